/*
 * Tests frame animation, which is split between a shared frame set and a small record for each
 * player. The set holds the frames and the statuses, each a list of frame numbers with a step time
 * and a loop flag. The record holds the step and elapsed time, which nextFrame moves on. Players
 * find their set by number in a registry, and a filler builds it when it is first needed.
 */
#include "MGF/View/MGF_UI_FrameAni.h"
#include "MGF/View/MGF_UI_Mgr_SpriteFrameSet.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "tests/support/SceneFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Registers a 4 by 4 picture of four bytes a pixel under the name and returns the frame, so that
// tests can compare frames by pointer.
engine::SpriteFrame* cachedFrame(const std::string& name)
{
    auto* texture = engine::Texture::createWithPixels(std::vector<std::uint8_t>(4 * 4 * 4, 255), 4, 4);
    auto* frame = engine::SpriteFrame::create(texture, {0, 0, 4, 4});
    engine::SpriteFrameCache::instance().addSpriteFrame(frame, name);
    return frame;
}

class FrameSetTest : public test::SceneFixture
{
protected:
    FrameSetTest()
    {
        // Starts from an empty cache, so that exactly hen_0.png to hen_3.png exist; the test of
        // missing frames depends on that.
        engine::SpriteFrameCache::destroyInstance();
        for (int i = 0; i < 4; ++i)
            frames.push_back(cachedFrame("hen_" + std::to_string(i) + ".png"));
    }
    // The registry outlives a test. A set left in it under the same number would keep the next
    // test's filler from running.
    ~FrameSetTest() override { MGF_UI_Mgr_SpriteFrameSet::getInstance()->cleanAll(); }

    /// Two steps of 0.1 s over frames 0 and 1.
    static void fillTwoSteps(MGF_UI_SpriteFrameSet* set, bool loop)
    {
        set->addFrame("hen_%d.png", 0, 4);
        set->pushStatus({0, 1}, 0.1f, loop);
    }

    std::vector<engine::SpriteFrame*> frames;
};

TEST_F(FrameSetTest, AStepALongTickAndTheEndKeepsTheLastFrame)
{
    // Each call passes 0.25 s, enough for two steps of 0.1 s, yet moves on by one step only. The
    // loop therefore alternates between 1 and 0.
    for (const bool loop : {false, true}) {
        MGF_UI_SpriteFrameSet set;
        fillTwoSteps(&set, loop);
        MGF_UI_AniInfo record;
        std::vector<int> steps;
        for (int i = 0; i < 4; ++i) {
            set.nextFrame(0.25f, &record);
            steps.push_back(record.m_nStep);
        }
        if (loop) {
            EXPECT_THAT(steps, ElementsAre(1, 0, 1, 0));
            EXPECT_FALSE(set.isEnd(&record));
            continue;
        }
        // The surplus time carries over: one step per call, then the end.
        EXPECT_TRUE(set.isEnd(&record));
        EXPECT_EQ(steps[0], 1);
        EXPECT_EQ(set.getCurFrame(&record), nullptr);
        auto* sprite = engine::Sprite::create();
        // Puts frame 1 on the sprite first. The ended record has no current frame, so the second
        // update must leave that picture in place.
        MGF_UI_AniInfo atOne;
        atOne.m_nStep = 1;
        set.updateFrame(&atOne, sprite);
        set.updateFrame(&record, sprite);
        EXPECT_EQ(sprite->getSpriteFrame(), frames[1]);
    }
}

TEST_F(FrameSetTest, ElapsedTimeCarriesOverExactly)
{
    MGF_UI_SpriteFrameSet set;
    fillTwoSteps(&set, false);
    MGF_UI_AniInfo record;
    EXPECT_TRUE(set.nextFrame(0.25f, &record));
    // One step is paid for per call: 0.25 - 0.1 = 0.15, then 0.15 + 0.25 - 0.1 = 0.30. The second
    // call returns false because it runs past the last step.
    EXPECT_NEAR(record.m_fElapsed, 0.15f, 1e-6);
    EXPECT_FALSE(set.nextFrame(0.25f, &record));
    EXPECT_NEAR(record.m_fElapsed, 0.30f, 1e-6);
}

TEST_F(FrameSetTest, SwitchingStatusRestartsOnlyWhenItChangesOrIsForced)
{
    MGF_UI_SpriteFrameSet set;
    fillTwoSteps(&set, true);
    // A status without frames is refused and takes no number, so the next one becomes 1, after the
    // 0 that fillTwoSteps added.
    EXPECT_EQ(set.pushStatus({}, 0.1f, true), -1);
    EXPECT_EQ(set.pushStatus({2, 3}, 0.1f, true), 1);
    MGF_UI_AniInfo record;
    set.nextFrame(0.15f, &record);
    // Status 0 is already current and nothing is forced, so step 1 and the 0.05 s left over from
    // 0.15 stay.
    set.switchStatus(0, &record, false);
    EXPECT_EQ(record.m_nStep, 1);
    EXPECT_NEAR(record.m_fElapsed, 0.05f, 1e-6);
    set.switchStatusAndJumpSameFrame(1, &record);
    // The jump keeps step 1 while changing status, and the second entry of {2, 3} is frame 3.
    EXPECT_EQ(set.getCurFrame(&record), frames[3]);
    set.switchStatus(1, &record, true);
    EXPECT_EQ(record.m_nStep, 0);
    EXPECT_EQ(record.m_fElapsed, 0);
}

TEST_F(FrameSetTest, MissingFramesCloseUpAndFrameNumbersPastTheEndShowTheLast)
{
    MGF_UI_SpriteFrameSet set;
    set.addFrame("hen_%d.png", 2, 5); // 2 and 3 exist
    set.addFrame("hen_%s.png", 0, 2); // not an integer pattern: makes no names
    ASSERT_EQ(set.getFrameCount(), 2u);
    // Frame numbers count the frames found, not the numbers in their names: 0 is hen_2.png, and 7
    // is past the end and falls back to hen_3.png.
    set.pushStatus({0, 7}, 0.1f, false);
    MGF_UI_AniInfo record;
    EXPECT_EQ(set.getCurFrame(&record), frames[2]);
    set.nextFrame(0.1f, &record);
    EXPECT_EQ(set.getCurFrame(&record), frames[3]);
}

TEST_F(FrameSetTest, PlayersShareTheirSetAndKeepTheirOwnPlace)
{
    int fills = 0;
    const auto filler = [&fills](MGF_UI_SpriteFrameSet* set) {
        ++fills;
        fillTwoSteps(set, true);
    };
    auto* first = MGF_UI_FrameAni::create();
    scene().addChild(first);
    first->setTypeEx(7, filler);
    EXPECT_EQ(first->getSpriteFrame(), frames[0]);
    // Moves the first player on before the second exists, so the two show different frames of the
    // same set.
    step(0.1f);
    auto* second = MGF_UI_FrameAni::create();
    scene().addChild(second);
    second->setTypeEx(7, filler);
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(first->getSpriteFrame(), frames[1]);
    EXPECT_EQ(second->getSpriteFrame(), frames[0]);
}

TEST_F(FrameSetTest, APlayerRemovesItselfWhenAStatusThatDoesNotLoopEnds)
{
    auto* player = MGF_UI_FrameAni::create();
    scene().addChild(player);
    player->setAutoReleaseAfterPlayEnd(true);
    player->setTypeEx(3, [](MGF_UI_SpriteFrameSet* set) { fillTwoSteps(set, false); });
    // One step brings up the second frame and the player stays; the next step ends the status and
    // removes it from the scene.
    step(0.1f);
    EXPECT_EQ(player->getParent(), &scene());
    step(0.1f);
    EXPECT_EQ(scene().getChildrenCount(), 0u);
}

TEST_F(FrameSetTest, ReplacingASetDeletesTheOldOneButLeavesTheFrameCache)
{
    // Counts deletions in a variable outside the object, which can still be read after the set is
    // gone.
    struct Counted : MGF_UI_SpriteFrameSet
    {
        explicit Counted(int* gone) : gone(gone) {}
        ~Counted() override { ++*gone; }
        int* gone;
    };
    int gone = 0;
    auto& registry = *MGF_UI_Mgr_SpriteFrameSet::getInstance();
    auto* old = new Counted(&gone);
    // The number is set before the set is added, because the registry replaces and finds sets by
    // it.
    old->setSetID(5);
    old->addFrame("hen_%d.png", 0, 1);
    registry.add(old);
    auto* replacement = new Counted(&gone);
    replacement->setSetID(5);
    registry.add(replacement);
    // The registry owns what it is given: adding a set under a number already taken deletes the
    // old one.
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(registry.getGameAniFrameSet(5), replacement);
    // Handing in the set that is already there changes nothing.
    registry.add(replacement);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(registry.getGameAniFrameSet(5), replacement);
    // Other sets' frames stay cached by name.
    EXPECT_TRUE(engine::SpriteFrameCache::instance().hasSpriteFrame("hen_0.png"));
    registry.cleanAll();
    EXPECT_EQ(gone, 2);
    EXPECT_EQ(registry.getGameAniFrameSet(5), nullptr);
}

} // namespace
