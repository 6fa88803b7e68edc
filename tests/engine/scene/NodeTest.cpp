/*
 * Exercises scene nodes against a running director: reference counts, child order, entering and
 * leaving, timers, actions, transforms, colour cascade, deferred work and weak pointers. Two
 * helpers make hidden moments visible: an instant action that runs a given function, and a node
 * that writes its entering and leaving into a string list owned by the test. A typical test builds
 * nodes, hangs them under the fixture's scene, advances frames with step and then checks what the
 * callbacks changed through captured references. Where references or live objects are counted, the
 * release pool is drained by hand first, because the reference made by create belongs to the pool
 * until then.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/WeakPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <thread>

using engine::Node;
using engine::Ptr;
using engine::Vec2;

namespace {

/// Calls a function when stepped, then is done.
class CallOnce : public engine::ActionInstant
{
public:
    explicit CallOnce(std::function<void()> function) : m_function(std::move(function)) {}
    // The copy has its own function object, but variables captured by reference stay shared
    // between both. It comes back straight from new, without the autorelease that callOnce adds.
    CallOnce* clone() const override { return new CallOnce(m_function); }
    void update(float) override { m_function(); }

private:
    std::function<void()> m_function;
};

// Leaves the creation reference to the release pool, so the result can be passed straight to
// runAction and is not deleted by the caller.
engine::Action* callOnce(std::function<void()> function)
{
    auto* action = new CallOnce(std::move(function));
    action->autorelease();
    return action;
}

/// Records when it enters and leaves.
class Probe : public Node
{
public:
    static Probe* create(std::vector<std::string>* journal, std::string name)
    {
        auto* probe = new Probe;
        probe->m_journal = journal;
        probe->setName(std::move(name));
        probe->autorelease();
        return probe;
    }
    // Runs inside onEnter, after the journal line is written, so anything it adds to the tree is
    // recorded after this probe. May stay empty.
    std::function<void(Probe&)> whenEntering;

    void onEnter() override
    {
        // Node's own entering comes first, so the hook below acts on a node that has already
        // entered. onExit mirrors this and writes its line before Node's part.
        Node::onEnter();
        m_journal->push_back("enter " + getName());
        if (whenEntering)
            whenEntering(*this);
    }
    void onExit() override
    {
        m_journal->push_back("exit " + getName());
        Node::onExit();
    }

private:
    // Borrowed from the test and used without a null check: it must outlive the probe's last enter
    // or exit.
    std::vector<std::string>* m_journal = nullptr;
};

using NodeTest = test::SceneFixture;

} // namespace

TEST_F(NodeTest, CountsAreExact)
{
    Node* node = Node::create();
    EXPECT_EQ(node->referenceCount(), 1);
    scene().addChild(node);
    EXPECT_EQ(node->referenceCount(), 2);
    // Drops the reference that create left with the pool. Of the two held before, only the
    // parent's remains.
    engine::ReleasePool::instance().drain();
    EXPECT_EQ(node->referenceCount(), 1);

    // Timers, actions and listeners hold no lasting reference.
    node->schedule([](float) {}, 1, "tick");
    node->scheduleUpdate();
    node->runAction(callOnce([] {}));
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    EXPECT_EQ(node->referenceCount(), 1);

    // The parent's reference is now the last one, so removing the node ends it. The check below
    // asks only for fewer live objects, since other things tied to the node may end with it.
    const auto live = engine::Object::liveCount();
    node->removeFromParent();
    engine::ReleasePool::instance().drain();
    EXPECT_LT(engine::Object::liveCount(), live);
    EXPECT_EQ(director().getScheduler().isScheduled(node, "tick"), false);
}

TEST_F(NodeTest, EqualZKeepsInsertionOrderAndNegativeZGoesBehind)
{
    Node* parent = Node::create();
    const struct
    {
        const char* name;
        int z;
    } children[] = {{"a", 1}, {"b", 0}, {"c", 1}, {"d", -1}, {"e", 0}};
    for (const auto& child : children) {
        Node* node = Node::create();
        node->setName(child.name);
        parent->addChild(node, child.z);
    }
    std::string order;
    for (const auto& child : parent->getChildren())
        order += child->getName();
    // Sorted by z first and by insertion within one z: d at -1, b and e at 0, a and c at 1.
    EXPECT_EQ(order, "dbeac");

    // Reordering puts a child after the others of its new z.
    parent->getChildByName("b")->setLocalZOrder(1);
    order.clear();
    for (const auto& child : parent->getChildren())
        order += child->getName();
    // b leaves e alone at 0 and joins a and c at 1 as the newcomer, although it was inserted
    // before c.
    EXPECT_EQ(order, "deacb");
    EXPECT_EQ(Node::create()->getTag(), engine::kNoTag);
}

TEST_F(NodeTest, AddingToARunningParentEntersAtOnceEvenFromASiblingsEnter)
{
    std::vector<std::string> journal;
    Node* parent = Node::create();
    Probe* first = Probe::create(&journal, "first");
    // The parent is still entering its children when this adds one, so the child list grows during
    // the walk. The exact journal below shows that late enters inside addChild, ahead of second,
    // and that no probe enters twice.
    first->whenEntering = [&journal, parent](Probe&) { parent->addChild(Probe::create(&journal, "late")); };
    parent->addChild(first);
    parent->addChild(Probe::create(&journal, "second"));
    scene().addChild(parent);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter first", "enter late", "enter second"}));
    for (const auto& child : parent->getChildren())
        EXPECT_TRUE(child->isRunning()) << child->getName();
    // The probes write their exits into the journal, so they leave while it is still there.
    parent->removeFromParent();
}

TEST_F(NodeTest, TimersAndActionsBegunBeforeEnteringWaitForTheScene)
{
    // The Ptr owns the node while it has no parent; the reference from create belongs to the pool.
    Ptr<Node> node = Node::create();
    int ticks = 0, calls = 0;
    // An interval of 0 means a call in each frame, so ticks counts frames spent in the scene.
    node->schedule([&ticks](float) { ++ticks; }, 0, "tick");
    node->runAction(callOnce([&calls] { ++calls; }));
    step(0.1f, 3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(calls, 0);

    scene().addChild(node);
    step();
    // One step gives one tick: the three frames that passed before entering are not made up for.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeTest, RemovalCancelsTheWholeSubtreeEvenWhatIsDueThisFrame)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene().addChild(parent);
    int childCalls = 0, parentCalls = 0;
    // The parent's timer comes first and removes the subtree, so the child's, due in the same frame, must not run.
    parent->scheduleOnce([parent](float) { parent->removeFromParent(); }, 0.5f, "remove");
    // Due in the same frame on the very node being removed, so cancelling has to reach the
    // remaining timers of that node as well as those below it.
    parent->scheduleOnce([&parentCalls](float) { ++parentCalls; }, 0.5f, "parent");
    child->scheduleOnce([&childCalls](float) { ++childCalls; }, 0.5f, "child");
    child->runAction(callOnce([&childCalls] { ++childCalls; }));
    step(0.6f);
    EXPECT_EQ(childCalls, 1); // only the action, which stepped before the timers
    EXPECT_EQ(parentCalls, 0);
    // A second frame long enough for the timers would expose one that had been postponed rather
    // than cancelled.
    step(0.6f);
    EXPECT_EQ(childCalls, 1);
}

TEST_F(NodeTest, ANodeMayRemoveItselfInItsOwnCallbackAndGoOn)
{
    Node* node = Node::create();
    scene().addChild(node);
    node->runAction(callOnce([node] {
        node->removeFromParent();
        node->setPosition(3, 4); // still alive for the rest of the call
    }));
    // Drained before counting, so that nothing left over from the setup dies during the step. The
    // fall of two is then the node and its action alone.
    engine::ReleasePool::instance().drain();
    const auto live = engine::Object::liveCount();
    step();
    // The node and its action are gone once the call has returned.
    EXPECT_EQ(engine::Object::liveCount(), live - 2);
    EXPECT_EQ(scene().getChildrenCount(), 0u);
}

TEST_F(NodeTest, TimerRepeatsAndRescheduling)
{
    Node* node = Node::create();
    scene().addChild(node);
    int calls = 0;
    node->schedule([&calls](float) { ++calls; }, 0.1f, 10, 0, "ten");
    // The same key again changes nothing but the timing.
    node->schedule([&calls](float) { ++calls; }, 0.1f, 10, 0, "ten");
    step(0.1f, 20);
    // The ten repeats come on top of the first call, so 1 + 10 = 11. Twenty frames are more than
    // that needs, and two separate timers under the key would have counted to 22.
    EXPECT_EQ(calls, 11);
}

TEST_F(NodeTest, TimerKeepsToTheClockAtAnyFrameRate)
{
    Node* node = Node::create();
    scene().addChild(node);
    int seconds = 0;
    node->schedule([&seconds](float) { ++seconds; }, 1.0f, "clock");
    // 6000 frames of a sixtieth make 100 seconds. A timer that started from zero after each call,
    // losing the remainder, could need 61 frames a call and reach only 6000 / 61 = 98, which the
    // tolerance of one rejects.
    step(1.0f / 60, 6000);
    EXPECT_NEAR(seconds, 100, 1) << "a hundred seconds of frames make a hundred calls, not one for every 61 frames";
    // A stall of five seconds is one late call, not five at once.
    const int before = seconds;
    step(5.0f, 1);
    EXPECT_EQ(seconds, before + 1);
}

TEST_F(NodeTest, EmptyTimerCallbacksArePassedAndIgnored)
{
    Node* node = Node::create();
    scene().addChild(node);
    // Calling an empty std::function throws std::bad_function_call, so getting through the three
    // frames shows that the scheduler looks before it calls. An empty timer otherwise keeps its
    // normal life: the repeating one stays scheduled, the single one is used up.
    node->schedule({}, 0, "every frame");
    node->scheduleOnce({}, 0.1f, "once");
    director().getScheduler().scheduleUpdate(node, 0, {}, false);
    step(0.1f, 3);
    EXPECT_TRUE(director().getScheduler().isScheduled(node, "every frame"));
    EXPECT_FALSE(director().getScheduler().isScheduled(node, "once")) << "it ran its one call";
}

TEST_F(NodeTest, TransformsAndWorldBoxes)
{
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize({10, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(5, 5);
    child->setRotation(90); // clockwise
    parent->addChild(child);
    // Right at once, never drawn.
    const Vec2 corner = child->convertToWorldSpace({0, 0});
    // The anchor puts the corner at (-5, -10) from the child's position. A quarter turn clockwise
    // maps (x, y) to (y, -x), giving (-10, 5); adding the position gives (-5, 10), and the
    // parent's scale and place make it (90, 70).
    EXPECT_NEAR(corner.x, 100 + 2 * (5 - 10), 1e-3);
    EXPECT_NEAR(corner.y, 50 + 2 * (5 + 5), 1e-3);
    const engine::Rect box = child->getWorldBoundingBox();
    // The quarter turn swaps the sides of the 10 by 20 box and the parent doubles them: 40 by 20.
    EXPECT_NEAR(box.size.width, 40, 1e-3);
    EXPECT_NEAR(box.size.height, 20, 1e-3);
    const Vec2 back = child->convertToNodeSpace(corner);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);

    // A layer places its lower left corner but scales about its centre.
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize({100, 100});
    layer->setScale(0.5f);
    // The centre stays at 50 while the half width shrinks from 50 to 25, so the left edge moves
    // from 0 to 50 - 25 = 25.
    EXPECT_NEAR(layer->convertToWorldSpace({0, 0}).x, 25, 1e-3);
    EXPECT_EQ(layer->getContentSize(), director().getWinSize().width > 0 ? engine::Size(100, 100) : engine::Size());
}

// Each axis can turn by an angle of its own: the node leans without either axis growing longer.
TEST_F(NodeTest, TheTwoAxesTurnApart)
{
    // With no parent, position or size, world space shows the rotation alone, so the converted
    // unit points are the turned axes themselves.
    Node* node = Node::create();
    node->setRotation(90, 0);
    EXPECT_EQ(node->getRotation(), 90) << "the x axis's turn";
    EXPECT_EQ(node->getRotationY(), 0);
    const Vec2 x = node->convertToWorldSpace({1, 0}), y = node->convertToWorldSpace({0, 1});
    EXPECT_NEAR(x.x, 0, 1e-5);
    EXPECT_NEAR(x.y, -1, 1e-5) << "clockwise";
    EXPECT_NEAR(y.x, 0, 1e-5);
    EXPECT_NEAR(y.y, 1, 1e-5);
    node->setRotation(-3, -7);
    const Vec2 leanX = node->convertToWorldSpace({1, 0}), leanY = node->convertToWorldSpace({0, 1});
    EXPECT_NEAR(leanX.length(), 1, 1e-5);
    EXPECT_NEAR(leanY.length(), 1, 1e-5);
    EXPECT_NEAR(std::atan2(leanX.y, leanX.x) * 180 / std::numbers::pi, 3, 1e-3);
    // Negative angles turn anticlockwise, which takes the y axis from (0, 1) to (-sin 7°, cos 7°).
    // Negating x and passing it first measures the lean from the axis's rest position, so the
    // result is 7 and not 97.
    EXPECT_NEAR(std::atan2(-leanY.x, leanY.y) * 180 / std::numbers::pi, 7, 1e-3);
    // One angle turns both again.
    node->setRotation(30);
    EXPECT_EQ(node->getRotationX(), 30);
    EXPECT_EQ(node->getRotationY(), 30);
}

TEST_F(NodeTest, ColourAndOpacityCascadeButColourLayersKeepTheirs)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setColor({255, 0, 0});
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{255, 0, 0}));

    auto* dimmer = engine::LayerColor::create({0, 0, 0, 100});
    Node* onDimmer = Node::create();
    dimmer->addChild(onDimmer);
    // The layer's alpha of 100 stays its own. The child shows its full 255, whereas the plain
    // parent's 128 above came through to its child.
    EXPECT_EQ(onDimmer->getDisplayedOpacity(), 255);
}

// Setting what a node has already costs nothing; each setter, set again and then changed, still moves the node.
TEST_F(NodeTest, ASetterThatChangesNothingKeepsTheTransformAndAChangeStillMovesIt)
{
    // One setter under test, driven by a plain number. The values 1 and 2 must lead to different
    // boxes, and 1 should differ from the node's initial state.
    struct Case
    {
        const char* name;
        std::function<void(Node&, float)> set;
    };
    const Case cases[] = {
        {"position", [](Node& n, float v) { n.setPosition(v, 0); }},
        {"position y", [](Node& n, float v) { n.setPositionY(v); }},
        {"anchor",
         [](Node& n, float v) {
             // An anchor is a fraction of the size: 0.1 and then 0.2 of the ten points shift the
             // box by one and then two.
             n.setAnchorPoint({v / 10, 0});
         }},
        {"scale", [](Node& n, float v) { n.setScale(1 + v); }},
        {"scale x", [](Node& n, float v) { n.setScaleX(1 + v); }},
        {"scale y", [](Node& n, float v) { n.setScaleY(1 + v); }},
        {"rotation", [](Node& n, float v) { n.setRotation(v * 10); }},
        {"rotation y", [](Node& n, float v) { n.setRotation(0, v * 10); }},
        {"skew x", [](Node& n, float v) { n.setSkewX(v * 10); }},
        {"skew y", [](Node& n, float v) { n.setSkewY(v * 10); }},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        // Without a size the box would be a point at the origin, which scaling, turning, skewing
        // or a new anchor leaves where it is.
        node->setContentSize({10, 10});
        c.set(*node, 1);
        const engine::Rect first = node->getWorldBoundingBox();
        c.set(*node, 1);
        EXPECT_EQ(node->getWorldBoundingBox(), first) << c.name;
        c.set(*node, 2);
        // The box has been read twice by now, so a setter that failed to mark a kept transform as
        // stale would still give the first box here.
        EXPECT_NE(node->getWorldBoundingBox(), first) << c.name;
    }
}

// What a node shows follows from its own colour and its parent's: setting its own again skips nothing that differs.
TEST_F(NodeTest, SettingTheSameColourAgainStillShowsWhatItShould)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    child->setColor({200, 100, 50});
    child->setOpacity(200);
    parent->setColor({0, 255, 0});
    parent->setOpacity(0);
    // Each channel is the child's times the parent's over 255: 200 * 0, 100 * 255 and 50 * 0 give
    // (0, 100, 0). The grandchild's own white changes nothing.
    EXPECT_EQ(grandchild->getDisplayedColor(), (engine::Color3B{0, 100, 0}));
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 0);

    // Taken from its parent, it keeps the blend it had until its colour is set, to the same value or another.
    const Ptr<Node> keep = child;
    // Passing false takes the child out without cancelling its timers and actions; here only the
    // lost parent matters.
    child->removeFromParentAndCleanup(false);
    // Equal to the child's own colour but not to the one it displays. A shortcut that compared
    // only own values would leave the old parent's green blend in place.
    child->setColor({200, 100, 50});
    child->setOpacity(200);
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{200, 100, 50}));
    EXPECT_EQ(grandchild->getDisplayedColor(), (engine::Color3B{200, 100, 50}));
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 200);

    // Set again and again to what they are, then changed: the change reaches the bottom.
    for (int frame = 0; frame < 3; ++frame)
        child->setColor({200, 100, 50}), child->setOpacity(200);
    // By now the displayed values equal the child's own, so the repeats above could be skipped.
    // The change must still pass through the child to the grandchild.
    child->setColor({100, 100, 100});
    child->setOpacity(51);
    EXPECT_EQ(grandchild->getDisplayedColor(), (engine::Color3B{100, 100, 100}));
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 51);
}

TEST_F(NodeTest, RunningASceneIsDeferredToTheNextFrame)
{
    Ptr<engine::Scene> next = engine::Scene::create();
    director().replaceScene(next);
    EXPECT_NE(director().getRunningScene(), next.get());
    EXPECT_FALSE(next->isRunning());
    // The switch happens in this frame. Until then the director still answers with the old scene,
    // even right after replaceScene.
    step();
    EXPECT_EQ(director().getRunningScene(), next.get());
    EXPECT_TRUE(next->isRunning());
}

TEST_F(NodeTest, RunOnMainKeepsOrderAcrossThreads)
{
    std::vector<int> order;
    // The inner function copies i because it runs long after the loop has moved on. It may append
    // to order without a lock, since the appending happens in step, after the worker has ended.
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            director().runOnMain([&order, i] { order.push_back(i); });
    });
    // All hundred functions are queued once the worker is joined, so the empty list afterwards
    // shows that none of them ran on posting.
    worker.join();
    EXPECT_TRUE(order.empty());
    step();
    ASSERT_EQ(order.size(), 100u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST_F(NodeTest, AWeakPointerLetsGoWhenTheObjectGoes)
{
    engine::WeakPtr<Node> weak;
    {
        const Ptr<Node> node = Node::create();
        weak = node.get();
        // Leaves the local Ptr as the only owner. Otherwise the pool's reference would keep the
        // node alive past the block and the weak pointer would not expire.
        engine::ReleasePool::instance().drain();
        // The Ptr that lock returns is a temporary that ends with this statement, so it does not
        // prolong the node's life.
        EXPECT_EQ(weak.lock().get(), node.get());
    }
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(weak.lock().get(), nullptr);
}

TEST_F(NodeTest, HiddenNodesRunAndKnowTheirWorldBoxesWithoutBeingDrawn)
{
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setVisible(false);
    Node* child = Node::create();
    child->setContentSize({20, 10});
    child->setPosition(10, 10);
    parent->addChild(child);
    scene().addChild(parent);
    int ticks = 0, calls = 0;
    child->schedule([&ticks](float) { ++ticks; }, 0, "tick");
    child->runAction(callOnce([&calls] { ++calls; }));
    step();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(calls, 1);

    parent->setScale(2);
    // The point plus the child's position is (30, 20); doubled, (60, 40); plus the parent's
    // position, (160, 90).
    EXPECT_EQ(child->convertToWorldSpace({20, 10}), Vec2(160, 90)) << "no frame has run since the change";
}

TEST_F(NodeTest, TagsRepeatAndLookupGivesTheFirst)
{
    Node* parent = Node::create();
    for (const char* name : {"a", "b", "c"}) {
        Node* child = Node::create();
        child->setName(name);
        // a gets 7, while b and c share 5. A lookup that returned the first child or the last
        // match would therefore give a or c instead of b.
        parent->addChild(child, 0, std::string_view(name) == "a" ? 7 : 5);
    }
    ASSERT_TRUE(parent->getChildByTag(5));
    EXPECT_EQ(parent->getChildByTag(5)->getName(), "b");
    EXPECT_EQ(parent->getChildByTag(engine::kNoTag), nullptr);
}

TEST_F(NodeTest, ATimerMayCancelOthersDueInTheSameFrame)
{
    Node* first = Node::create();
    Node* second = Node::create();
    scene().addChild(first);
    scene().addChild(second);
    std::vector<std::string> heard;
    // Both timers fall due within the single step of 0.6 seconds. This one cancels the other by
    // its key before its turn comes, then removes the node whose own timer is running. The node
    // pointers are captured by value, the list by reference.
    first->scheduleOnce(
        [&, first, second](float) {
            heard.push_back("first");
            second->unschedule("second");
            second->stopAllActions();
            first->removeFromParent();
            first->setPosition(1, 1); // still alive for the rest of the call
        },
        0.5f, "first");
    second->scheduleOnce([&heard](float) { heard.push_back("second"); }, 0.5f, "second");
    step(0.6f);
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    EXPECT_FALSE(director().getScheduler().isScheduled(second, "second"));
}

TEST_F(NodeTest, ARetainedNodeOutlivesItsParentAndMovesOn)
{
    Ptr<Node> child = Node::create();
    {
        Node* parent = Node::create();
        scene().addChild(parent);
        parent->addChild(child);
        parent->removeFromParent();
        // Gives up the last reference to the parent and so destroys it, while the Ptr outside the
        // block keeps the child.
        engine::ReleasePool::instance().drain();
    }
    EXPECT_EQ(child->getParent(), nullptr) << "the parent went; the child must not point at it";
    child->removeFromParent(); // harmless

    int calls = 0;
    // Given while the node is outside the scene, so the action waits. Both moves below happen
    // before the single step, and it must still be there at the end.
    child->runAction(callOnce([&calls] { ++calls; }));
    Node* before = Node::create();
    scene().addChild(before);
    before->addChild(child);
    // Passing false is what saves the action: a plain removeFromParent cancels the timers and
    // actions of the subtree.
    child->removeFromParentAndCleanup(false);
    Node* after = Node::create();
    scene().addChild(after);
    after->addChild(child);
    step();
    EXPECT_EQ(calls, 1) << "moving without cleanup keeps the node's actions";
}
