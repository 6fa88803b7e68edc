#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Turns a node by an angle over a time, degrees clockwise; each axis from where it stood.
class RotateBy : public ActionInterval
{
public:
    static RotateBy* create(float duration, float degrees);
    /// Turns the x axis and the y axis by angles of their own.
    static RotateBy* create(float duration, float xDegrees, float yDegrees);
    bool init(float duration, float degrees) { return init(duration, degrees, degrees); }
    bool init(float duration, float xDegrees, float yDegrees);

    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_startX = 0, m_startY = 0;
    float m_deltaX = 0, m_deltaY = 0;
};

} // namespace engine
