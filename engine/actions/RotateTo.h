#pragma once

#include "engine/actions/RotateBy.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Turns a node to an angle over a time, each axis the short way round.
class RotateTo : public RotateBy
{
public:
    static RotateTo* create(float duration, float degrees);
    /// Turns the x axis and the y axis to angles of their own.
    static RotateTo* create(float duration, float xDegrees, float yDegrees);
    bool init(float duration, float degrees) { return init(duration, degrees, degrees); }
    bool init(float duration, float xDegrees, float yDegrees);

    RotateTo* clone() const override;
    RotateTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    float m_endX = 0, m_endY = 0;
};

} // namespace engine
