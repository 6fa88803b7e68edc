/*
 * Tests an armature that works through a queue of animation requests. Each request names a
 * movement, a loop count and a mode that says how it enters the queue; the head plays, and its
 * completion brings on the next. A subclass records the begin, end and last hooks in order, so the
 * tests can compare the events with what is playing and what is still queued.
 */
#include "MGF/View/Game_UI_Armature.h"

#include "MGF/View/MGF_UI_Helper.h"
#include "tests/engine/animation/ArmatureFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// "peck" lasts 4 frames at 8 a second and plays once; "idle" loops.
constexpr float kPeckSeconds = 0.5f;

// Writes the three hooks into one list, so that their order across different hooks can be checked.
class RecordingArmature : public Game_UI_Armature
{
public:
    static RecordingArmature* create()
    {
        auto* armature = new RecordingArmature();
        armature->initWithName("hen");
        armature->autorelease();
        return armature;
    }
    void onEvent_beginEachAni(const std::string& name) override { events.push_back("begin " + name); }
    void onEvent_endEachAni(const std::string& name) override { events.push_back("end " + name); }
    void onEvent_endLastAni(const std::string& name) override { events.push_back("last " + name); }

    std::vector<std::string> events;
};

// The loop count also decides about events: requests with 0 report them, while those with -1, 1
// and 2 used here stay quiet.
MGF_UI_Ani_ArmatureInfo request(const std::string& name, int loop, int mode)
{
    MGF_UI_Ani_ArmatureInfo info;
    info.m_strAniName = name;
    info.m_nLoop = loop;
    info.m_nMode = mode;
    return info;
}

class Game_UI_ArmatureTest : public test::ArmatureFixture
{
protected:
    Game_UI_ArmatureTest()
    {
        // The file is loaded before the armature is created, since creation looks up "hen" by
        // name.
        engine::ArmatureCache::instance().addFile("anim/hen.ExportJson");
        hen = RecordingArmature::create();
        scene().addChild(hen);
    }
    // Empty when nothing plays, so a stopped player is not mistaken for one still in its last
    // movement.
    std::string playing() const { return hen->getPlayer().isPlaying() ? hen->getPlayer().getCurrentMovement() : ""; }

    RecordingArmature* hen = nullptr;
};

TEST_F(Game_UI_ArmatureTest, AHitThenAnEndlessStandBy)
{
    hen->play(request("peck", 0, MGF_UI_Ani_ArmatureInfo::Replace));
    hen->play(request("idle", -1, MGF_UI_Ani_ArmatureInfo::Append));
    EXPECT_EQ(playing(), "peck");
    // Every request starts the head again from its beginning, even one that only queues behind it.
    EXPECT_THAT(hen->events, ElementsAre("begin peck", "begin peck"));
    hen->events.clear();
    // The extra 0.05 s makes sure the completion falls inside this step.
    step(kPeckSeconds + 0.05f);
    // The last hook runs although "idle" is still queued, so it does not mean that the queue is
    // empty.
    EXPECT_THAT(hen->events, ElementsAre("end peck", "last peck"));
    EXPECT_EQ(playing(), "idle");
    step(2);
    EXPECT_EQ(hen->events.size(), 2u);
    ASSERT_EQ(hen->getQueue().size(), 1u);
    EXPECT_EQ(hen->getQueue()[0].m_strAniName, "idle");
}

TEST_F(Game_UI_ArmatureTest, ARequestWithoutAMovementStaysAndBlocksTheQueue)
{
    // No movement is called "fly", so it cannot play or complete, and the request behind it does
    // not get its turn.
    hen->play(request("fly", 0, MGF_UI_Ani_ArmatureInfo::Replace));
    hen->play(request("peck", 0, MGF_UI_Ani_ArmatureInfo::Append));
    step(1);
    EXPECT_EQ(playing(), "");
    EXPECT_THAT(hen->events, IsEmpty());
    EXPECT_EQ(hen->getQueue().size(), 2u);
    // ReplaceLast exchanges only the second entry, and "fly" still blocks the head; Replace below
    // gets rid of it.
    hen->play(request("peck", 0, MGF_UI_Ani_ArmatureInfo::ReplaceLast));
    EXPECT_EQ(playing(), "");
    hen->play(request("peck", 0, MGF_UI_Ani_ArmatureInfo::Replace));
    EXPECT_EQ(playing(), "peck");
}

TEST_F(Game_UI_ArmatureTest, QuietRequestsAdvanceAndAnInterruptionGivesWayBackToTheHead)
{
    hen->play(request("peck", 1, MGF_UI_Ani_ArmatureInfo::Replace));
    hen->play(request("peck", 2, MGF_UI_Ani_ArmatureInfo::Append));
    step(kPeckSeconds + 0.05f);
    // One length of "peck" finishes the first request, which leaves the queue without an event.
    EXPECT_EQ(hen->getQueue().size(), 1u);
    EXPECT_THAT(hen->events, IsEmpty());

    hen->play(request("idle", 1, MGF_UI_Ani_ArmatureInfo::Replace));
    // Interrupt goes in front of "idle" without removing it, so "idle" is the head again once
    // "peck" is done.
    hen->play(request("peck", 0, MGF_UI_Ani_ArmatureInfo::Interrupt));
    EXPECT_EQ(playing(), "peck");
    step(kPeckSeconds + 0.05f);
    EXPECT_EQ(playing(), "idle");
    EXPECT_THAT(hen->events, ElementsAre("begin peck", "end peck", "last peck"));
}

TEST_F(Game_UI_ArmatureTest, ReplacingTheLastOfAnEmptyQueueAppendsAndACompletionWithNothingQueuedIsIgnored)
{
    // There is no last entry to exchange, so the request is added and starts at once.
    hen->play(request("peck", 0, MGF_UI_Ani_ArmatureInfo::ReplaceLast));
    EXPECT_EQ(hen->getQueue().size(), 1u);
    EXPECT_EQ(playing(), "peck");
    Game_UI_Armature* plain = Game_UI_Armature::create("hen");
    ASSERT_NE(plain, nullptr);
    // Calls the completion handler directly while the queue is empty; it must not try to remove a
    // head that is not there.
    plain->movementCallback(plain, engine::MovementEvent::Complete, "peck");
    EXPECT_TRUE(plain->getQueue().empty());
    EXPECT_EQ(Game_UI_Armature::create("nobody"), nullptr);
}

TEST_F(Game_UI_ArmatureTest, TheLengthOfTheCurrentMovement)
{
    hen->play(request("peck", 0, MGF_UI_Ani_ArmatureInfo::Replace));
    // 4 frames at 8 a second last 0.5 s.
    EXPECT_FLOAT_EQ(MGF_UI_Helper::getArmatureAniDuration(hen, 8), kPeckSeconds);
    hen->getPlayer().setSpeed(2);
    EXPECT_FLOAT_EQ(MGF_UI_Helper::getArmatureAniDuration(hen, 8), 2 * kPeckSeconds);
    // A rate of 0 would mean dividing by zero; it gives a length of 0, as does a missing armature.
    EXPECT_EQ(MGF_UI_Helper::getArmatureAniDuration(hen, 0), 0);
    EXPECT_EQ(MGF_UI_Helper::getArmatureAniDuration(nullptr, 8), 0);
}

} // namespace
