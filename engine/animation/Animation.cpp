/*
 * Builds and copies the frame list that Animate plays, with each frame's length given in units of
 * one shared delay.
 */
#include "engine/animation/Animation.h"

namespace engine {

Animation* Animation::create()
{
    return createAutoreleased<Animation>();
}

Animation* Animation::create(const std::vector<Ptr<SpriteFrame>>& pictures, float delayPerFrame, unsigned loops)
{
    Animation* animation = create();
    for (const auto& picture : pictures)
        animation->addFrame(picture);
    animation->m_delayPerUnit = delayPerFrame;
    animation->m_loops = loops;
    return animation;
}

// Null pictures are dropped, so the list may be shorter than what was passed in; a negative or NaN
// delay becomes 0.
void Animation::addFrame(SpriteFrame* picture, float delayUnits)
{
    if (picture)
        m_frames.push_back({picture, delayUnits > 0 ? delayUnits : 0});
}

float Animation::getTotalDelayUnits() const
{
    float units = 0;
    for (const Frame& frame : m_frames)
        units += frame.delayUnits;
    return units;
}

// The copy has its own frame list but shares the pictures through their Ptr.
Animation* Animation::clone() const
{
    Animation* copy = create();
    copy->m_frames = m_frames;
    copy->m_delayPerUnit = m_delayPerUnit;
    copy->m_loops = m_loops;
    copy->m_restoreOriginalFrame = m_restoreOriginalFrame;
    return copy;
}

} // namespace engine
