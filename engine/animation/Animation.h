#pragma once

#include "engine/core/Ptr.h"
#include "engine/render/SpriteFrame.h"

#include <vector>

namespace engine {

/// A flip-book: sprite frames shown one after another, each for some units of a common delay.
class Animation : public Object
{
public:
    struct Frame
    {
        Ptr<SpriteFrame> picture;
        float delayUnits = 1;
    };

    /// Every frame for `delayPerFrame` seconds; the whole played `loops` times.
    static Animation* create(const std::vector<Ptr<SpriteFrame>>& pictures, float delayPerFrame, unsigned loops = 1);
    static Animation* create();
    bool init() { return true; }

    void addFrame(SpriteFrame* picture, float delayUnits = 1);
    const std::vector<Frame>& getFrames() const { return m_frames; }

    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setLoops(unsigned loops) { m_loops = loops; }
    unsigned getLoops() const { return m_loops; }
    /// Whether the sprite shows its own frame again once the animation ends or is stopped.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

    float getTotalDelayUnits() const;
    /// The seconds of one loop.
    float getDuration() const { return getTotalDelayUnits() * m_delayPerUnit; }

    Animation* clone() const;

private:
    std::vector<Frame> m_frames;
    float m_delayPerUnit = 0;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

} // namespace engine
