#pragma once

#include "engine/actions/Action.h"
#include "engine/animation/Animation.h"
#include "engine/core/Ptr.h"

namespace engine {

class SpriteFrame;

/// Plays an animation on a sprite, all its loops. On a node that is not a sprite it only takes its time.
class Animate : public ActionInterval
{
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    Animate* clone() const override;
    /// The frames in the opposite order.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Animation* getAnimation() const { return m_animation.get(); }

private:
    /// The frame showing at `units` into a loop.
    std::size_t frameAt(float units) const;

    Ptr<Animation> m_animation;
    Ptr<SpriteFrame> m_original;
    std::size_t m_shown = ~std::size_t(0);
};

} // namespace engine
