#pragma once

#include "engine/actions/MoveBy.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Moves a node to a place over a time. The way is measured when the action starts, not when it is made, so that
/// in a sequence it starts from where the steps before left the node.
class MoveTo : public MoveBy
{
public:
    static MoveTo* create(float duration, Vec2 end);
    bool init(float duration, Vec2 end);

    MoveTo* clone() const override;
    /// A move to a fixed place has no undoing.
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 m_end;
};

} // namespace engine
