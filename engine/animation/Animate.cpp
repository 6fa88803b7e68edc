/*
 * Turns the progress of an interval action into sprite frames. startWithTarget notes the sprite's
 * own frame and forgets the last index shown, update finds the frame due and touches the sprite
 * only when the index changes, and stop puts the noted frame back if the animation asks for it.
 * clone and reverse build new Animation objects, so the source stays as it was.
 */
#include "engine/animation/Animate.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr std::size_t kNone = ~std::size_t(0);
} // namespace

Animate* Animate::create(Animation* animation)
{
    return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation)
{
    if (!animation)
        return false;
    m_animation = animation;
    return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

Animate* Animate::clone() const
{
    return create(m_animation->clone());
}

Animate* Animate::reverse() const
{
    Animation* backwards = Animation::create();
    const auto& frames = m_animation->getFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        backwards->addFrame(it->picture, it->delayUnits);
    backwards->setDelayPerUnit(m_animation->getDelayPerUnit());
    backwards->setLoops(m_animation->getLoops());
    backwards->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(backwards);
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    m_original = sprite ? sprite->getSpriteFrame() : nullptr;
    // No frame has this index, so the first update sets a picture even on a rerun.
    m_shown = kNone;
}

void Animate::stop()
{
    if (auto* sprite = dynamic_cast<Sprite*>(getTarget());
        sprite && m_original && m_animation->getRestoreOriginalFrame())
        sprite->setSpriteFrame(m_original.get());
    m_original.reset();
    ActionInterval::stop();
}

// Walks the summed delays: with delays 1, 2, 1 a position of 1 falls in frame 1, since a frame
// ends just before its sum. A frame of zero units can show only as the last one. The list must not
// be empty, or size() - 1 wraps; update checks that first.
std::size_t Animate::frameAt(float units) const
{
    const auto& frames = m_animation->getFrames();
    float end = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        end += frames[i].delayUnits;
        if (units < end)
            return i;
    }
    return frames.size() - 1;
}

void Animate::update(float t)
{
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    const auto& frames = m_animation->getFrames();
    if (!sprite || frames.empty())
        return;
    const auto loops = static_cast<float>(std::max(1u, m_animation->getLoops()));
    // Within the last loop at the end, so that the last frame stays up.
    const float intoLoop = t >= 1 ? 1 : t * loops - std::floor(t * loops);
    // With 4 units and 2 loops, t = 0.625 is 0.25 into the second loop, so unit 1.
    const std::size_t index = frameAt(intoLoop * m_animation->getTotalDelayUnits());
    if (index != m_shown) {
        m_shown = index;
        sprite->setSpriteFrame(frames[index].picture.get());
    }
}

} // namespace engine
