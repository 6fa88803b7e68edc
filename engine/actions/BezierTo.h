#pragma once

#include "engine/actions/BezierBy.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Moves a node along a cubic curve through points in its parent's space.
class BezierTo : public BezierBy
{
public:
    static BezierTo* create(float duration, const BezierPath& path);

    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    BezierPath m_absolute;
};

} // namespace engine
