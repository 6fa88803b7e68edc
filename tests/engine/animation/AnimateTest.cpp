/*
 * Plays frame animations on a sprite and reads back which frame it shows after each step. The
 * fixture cuts one texture into four frames: three for the animations and a fourth as the sprite's
 * own, so a restored frame can't be mistaken for an animated one.
 */
#include "engine/animation/Animate.h"

#include "engine/actions/RepeatForever.h"
#include "engine/render/Sprite.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class AnimateTest : public test::SceneFixture
{
protected:
    AnimateTest()
    {
        Texture* texture = Texture::createWithPixels(std::vector<std::uint8_t>(16 * 4 * 4, 255), 16, 4);
        for (int i = 0; i < 4; ++i)
            frames.emplace_back(SpriteFrame::create(texture, {4.f * i, 0, 4, 4}, false, {}, {4, 4}));
        sprite = Sprite::createWithSpriteFrame(frames[3]);
        scene().addChild(sprite);
    }

    /// Which of the first three frames the sprite shows; 3 for its own.
    int shown() const
    {
        // Compares by identity, as the frames all look alike; -1 means the sprite shows none of
        // them.
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (sprite->getSpriteFrame() == frames[i].get())
                return static_cast<int>(i);
        return -1;
    }

    std::vector<Ptr<SpriteFrame>> frames;
    Ptr<Sprite> sprite;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayThroughEveryLoop)
{
    Animation* animation = Animation::create({frames[0], frames[1]}, 0.25f, 2);
    // Two units of 0.25 s, so a loop lasts 0.25 + 0.25 + 0.5 = 1 s, and two loops take 2 s.
    animation->addFrame(frames[2], 2);
    auto* animate = Animate::create(animation);
    EXPECT_EQ(animate->getDuration(), 2);
    sprite->runAction(animate);
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        step(0.25f);
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 0, 1, 2, 2, 2})) << "the last frame stays up at the end";
}

TEST_F(AnimateTest, RestoresTheSpritesOwnFrameWhenAskedAndReversesTheFrames)
{
    const Ptr<Animation> animation = Animation::create({frames[0], frames[1], frames[2]}, 0.25f);
    animation->setRestoreOriginalFrame(true);
    Action* running = sprite->runAction(Animate::create(animation));
    step(0.125f);
    EXPECT_EQ(shown(), 0);
    // Stopped midway, the animation must still put the sprite's own frame back.
    sprite->stopAction(running);
    EXPECT_EQ(shown(), 3);

    sprite->runAction(RepeatForever::create(Animate::create(animation)->reverse()));
    step(0.125f);
    EXPECT_EQ(shown(), 2);
    step(0.25f);
    EXPECT_EQ(shown(), 1);
    // 0.875 s in all: one round of 0.75 s and 0.125 s of the next, which again starts with the
    // last frame.
    step(0.5f);
    EXPECT_EQ(shown(), 2) << "round again";
}

} // namespace
