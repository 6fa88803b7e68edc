#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

namespace engine {

/// The two control points and the end of a cubic curve.
struct BezierPath
{
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

/// Moves a node along a cubic curve whose points are offsets from where the node is when the action starts.
class BezierBy : public ActionInterval
{
public:
    static BezierBy* create(float duration, const BezierPath& path);
    bool init(float duration, const BezierPath& path);

    BezierBy* clone() const override;
    /// The same curve, from its end back to its start.
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    /// The point at `t` of the curve from `start` through the given points.
    static Vec2 pointAt(Vec2 start, const BezierPath& path, float t);

protected:
    Vec2 m_start;
    BezierPath m_path;
};

} // namespace engine
