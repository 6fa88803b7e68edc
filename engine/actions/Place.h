#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Puts a node at a place at once.
class Place : public ActionInstant
{
public:
    static Place* create(Vec2 position);
    bool init(Vec2 position);

    Place* clone() const override { return create(m_position); }
    void update(float t) override;

private:
    Vec2 m_position;
};

} // namespace engine
