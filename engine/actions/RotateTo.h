#pragma once

#include "engine/actions/RotateBy.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Turns a node to an angle over a time, the short way round.
class RotateTo : public RotateBy
{
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);

    RotateTo* clone() const override;
    RotateTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    float m_end = 0;
};

} // namespace engine
