/*
 * Checks how actions are put together: in sequence, side by side, repeated, sped up, reversed,
 * cloned and stopped. Calls placed between the timed actions write words to a shared journal,
 * which shows what fired and in which order, while the node's position and scale show how far the
 * timed ones came. Running an action only registers it; the work happens as the scene is stepped.
 * Many steps are longer than one action, to see that the time left over passes to the next.
 */
#include "engine/actions/Sequence.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Speed.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class SequenceTest : public test::SceneFixture
{
protected:
    SequenceTest()
    {
        node = Node::create();
        scene().addChild(node);
    }

    // Makes an action that adds the word to the journal each time it fires, so a repeat or a
    // reverse shows up as a second entry.
    CallFunc* note(std::string word)
    {
        return CallFunc::create([this, word = std::move(word)] { journal.push_back(word); });
    }

    Ptr<Node> node;
    std::vector<std::string> journal;
};

TEST_F(SequenceTest, StepsFirstOnTheFrameAfterItStarts)
{
    node->runAction(Sequence::create(note("a"), DelayTime::create(0.5f), note("b")));
    EXPECT_TRUE(journal.empty());
    step(0.25f);
    EXPECT_EQ(journal, std::vector<std::string>{"a"});
    // The delay ends exactly here; the call behind it fires and the sequence is dropped in the
    // same frame.
    step(0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, LongFrameFiresEverySkippedInstantInOrder)
{
    node->runAction(Sequence::create(note("a"), DelayTime::create(0.25f), note("b"), MoveBy::create(0.25f, {8, 0}),
                                     note("c"), DelayTime::create(1), note("d")));
    // Takes in the first delay and the whole move, 0.5 s together, and leaves 0.25 s for the
    // one-second delay, so "d" has to wait.
    step(0.75f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(node->getPositionX(), 8) << "an action covered whole ends where it should";
    step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(SequenceTest, MoveToReadsItsStartWhenItBegins)
{
    // Had MoveTo read its start when it was created, it would run from 0 to 0, and the node would
    // not be at 50 halfway back.
    node->runAction(Sequence::create(MoveBy::create(0.5f, {100, 0}), MoveTo::create(0.5f, {0, 0})));
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    step(0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(50, 0));
    step(0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(SequenceTest, OfTwoActionsOnOnePropertyTheLaterWins)
{
    // Both write the whole position each frame in the order they were started, so the result is
    // the second one's and not the sum (100, 100).
    node->runAction(MoveTo::create(1, {100, 0}));
    node->runAction(MoveTo::create(1, {0, 100}));
    step(1);
    EXPECT_EQ(node->getPosition(), Vec2(0, 100));
}

TEST_F(SequenceTest, StoppingDropsTheCallsNotYetReached)
{
    Action* sequence = node->runAction(Sequence::create(note("a"), DelayTime::create(1), note("b")));
    step(0.5f);
    node->stopAction(sequence);
    step(2);
    EXPECT_EQ(journal, std::vector<std::string>{"a"});
}

TEST_F(SequenceTest, CallThatRemovesTheNodeEndsTheSequenceThere)
{
    auto* child = Node::create();
    node->addChild(child);
    // Keeps the child alive once its parent lets go of it, so it can still be examined below.
    const Ptr<Node> watched = child;
    child->runAction(Sequence::create(note("a"), RemoveSelf::create(), note("never")));
    step(0.1f);
    EXPECT_EQ(journal, std::vector<std::string>{"a"});
    EXPECT_EQ(watched->getParent(), nullptr);
    EXPECT_EQ(watched->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, CallMayStopAllAndRunAnew)
{
    // The call stops the very sequence that is being stepped, which must survive this and not go
    // on to its next action.
    node->runAction(Sequence::create(CallFunc::createWithNode([this](Node* target) {
                                         target->stopAllActions();
                                         target->runAction(note("again"));
                                     }),
                                     note("never")));
    step(0.1f);
    EXPECT_TRUE(journal.empty()) << "the new action starts on the next frame";
    step(0.1f);
    EXPECT_EQ(journal, std::vector<std::string>{"again"});
}

TEST_F(SequenceTest, EmptyCallablesArePassedAndIgnored)
{
    // Calling an empty std::function throws, so the actions have to test for one first.
    node->runAction(Sequence::create(CallFunc::create({}), CallFunc::createWithNode({}), note("after")));
    step(0.1f);
    EXPECT_EQ(journal, std::vector<std::string>{"after"});
}

TEST_F(SequenceTest, RepeatPlaysEveryRoundALongFrameCovers)
{
    int calls = 0;
    auto* round = Sequence::create(DelayTime::create(0.25f), CallFunc::create([&calls] { ++calls; }));
    node->runAction(Repeat::create(round, 3));
    step(0.5f);
    EXPECT_EQ(calls, 2);
    // Time for twenty more rounds, but only the third is left to play.
    step(5);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, RepeatForeverCarriesTimeOverAndStopsOnlyWhenStopped)
{
    int calls = 0;
    auto* round = Sequence::create(DelayTime::create(0.25f), CallFunc::create([&calls] { ++calls; }));
    node->runAction(RepeatForever::create(round));
    step(1);
    EXPECT_EQ(calls, 4);
    // Four frames of 0.125 s. Each round needs two of them, so time must add up across frames to
    // give two more calls.
    step(0.125f, 4);
    EXPECT_EQ(calls, 6);
    node->stopAllActions();
    step(1);
    EXPECT_EQ(calls, 6);
}

TEST_F(SequenceTest, RepeatForeverOfNothingRunsOnceAFrame)
{
    int calls = 0;
    // A round without length never uses up the frame's time; playing rounds until the time is gone
    // would not end.
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&calls] { ++calls; }))));
    step(1, 3);
    EXPECT_EQ(calls, 3);
}

TEST_F(SequenceTest, SpawnRunsSideBySideForTheLongest)
{
    auto* spawn = Spawn::create(MoveBy::create(0.5f, {10, 0}), ScaleTo::create(1, 3), note("at once"));
    // The longest of 0.5, 1 and 0 seconds.
    EXPECT_EQ(spawn->getDuration(), 1);
    node->runAction(spawn);
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(journal, std::vector<std::string>{"at once"});
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(node->getScale(), 3);
}

TEST_F(SequenceTest, SpeedScalesTime)
{
    auto* speed = Speed::create(MoveBy::create(1, {100, 0}), 2);
    node->runAction(speed);
    step(0.25f);
    EXPECT_EQ(node->getPositionX(), 50);
    // The new speed counts only from here: 0.25 s at speed 2 made 50, and 0.25 s at speed 1 adds
    // 25.
    speed->setSpeed(1);
    step(0.25f);
    EXPECT_EQ(node->getPositionX(), 75);
}

TEST_F(SequenceTest, ReverseRunsBackwardsAndCloneRunsAgain)
{
    auto* there = Sequence::create(MoveBy::create(0.5f, {10, 0}), note("turn"), MoveBy::create(0.5f, {0, 20}));
    // Keeps the sequence for the clone below, after the outer sequence that ran it has ended.
    const Ptr<Sequence> original = there;
    node->runAction(Sequence::create(there, there->reverse()));
    step(1);
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    // The reverse plays the last move first, so the 20 upwards is undone before the 10 across. The
    // call sits between the two and fires again.
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"turn", "turn"}));

    auto* other = Node::create();
    scene().addChild(other);
    other->runAction(original->clone());
    step(1);
    EXPECT_EQ(other->getPosition(), Vec2(10, 20));
    EXPECT_EQ(Sequence::create(MoveTo::create(1, {}))->reverse(), nullptr) << "a move to a place has no reverse";
}

TEST_F(SequenceTest, TagsFindAndStopActions)
{
    auto* move = MoveBy::create(1, {100, 0});
    move->setTag(7);
    node->runAction(move);
    // The same pointer comes back: the node runs the action it was given and not a copy.
    EXPECT_EQ(node->getActionByTag(7), move);
    node->stopActionByTag(7);
    step(1);
    EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(SequenceTest, ActionsBegunBeforeEnteringWaitForTheScene)
{
    const Ptr<Node> outside = Node::create();
    outside->runAction(MoveBy::create(1, {100, 0}));
    step(1);
    EXPECT_EQ(outside->getPositionX(), 0);
    scene().addChild(outside);
    // The second that passed outside the scene is not made up; the move begins on entering.
    step(0.5f);
    EXPECT_EQ(outside->getPositionX(), 50);
}

} // namespace
