#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Changes a node's colour to another over a time, from the colour it has when the action starts.
class TintTo : public ActionInterval
{
public:
    static TintTo* create(float duration, Color3B color);
    bool init(float duration, Color3B color);

    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B m_start;
    Color3B m_end;
};

} // namespace engine
