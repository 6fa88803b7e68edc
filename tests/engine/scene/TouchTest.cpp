/*
 * Checks the order in which a touch reaches listeners, who hears its end, and what happens when
 * nodes or listeners change while it is under way. Each listener made by the fixture appends its
 * node's name and a sign to one shared string, + for a beginning, - for an end and x for a cancel,
 * so a whole touch reads as one line. Touches go straight into the event dispatcher, so the
 * results can be read without stepping a frame.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

using engine::EventListenerTouchOneByOne;
using engine::Node;

namespace {

class TouchTest : public test::SceneFixture
{
protected:
    /// A node with a listener that logs under its name and claims when `claims`.
    Node* listening(Node* parent, const std::string& name, int z, bool claims, bool swallows)
    {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The name and the answer are copied because the callback outlives this call; the journal
        // is reached through the fixture.
        listener->onTouchBegan = [this, name, claims](engine::Touch*, engine::Event*) {
            journal += name + "+";
            return claims;
        };
        listener->onTouchEnded = [this, name](engine::Touch*, engine::Event*) { journal += name + "-"; };
        listener->onTouchCancelled = [this, name](engine::Touch*, engine::Event*) { journal += name + "x"; };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        // A plain pointer that holds no reference, kept so that a test can find the listener again
        // by name. Using a name twice replaces the earlier entry.
        listeners[name] = listener;
        return node;
    }

    void tap()
    {
        // The same id on both calls ties the end to its beginning.
        director().getEventDispatcher().touchBegan(0, {1, 1});
        director().getEventDispatcher().touchEnded(0, {1, 1});
    }

    std::string journal;
    std::map<std::string, engine::EventListener*> listeners;
};

} // namespace

TEST_F(TouchTest, TopmostFirstChildrenBeforeParentsAndOnlyClaimersHearTheRest)
{
    Node* parent = listening(&scene(), "P", 0, true, false);
    listening(parent, "a", 0, false, false);
    listening(parent, "b", 0, true, false);
    listening(parent, "behind", -1, true, false);
    listening(&scene(), "top", 1, false, false);
    tap();
    // top is in front but declines, so it hears no end. Under P, b was added after a at the same z
    // and so lies in front; P follows its children, and behind, at -1, follows P. The claimers b,
    // P and behind hear the end in that same order.
    EXPECT_EQ(journal, "top+b+a+P+behind+b-P-behind-");
}

TEST_F(TouchTest, ASwallowingClaimerStopsTheTouchAndAFixedPriorityDoesNotMoveItsListener)
{
    listening(&scene(), "under", 0, true, false);
    listening(&scene(), "popup", 1, true, true);
    listening(&scene(), "over", 2, false, false);
    auto* fixed = EventListenerTouchOneByOne::create();
    fixed->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        journal += "fixed+";
        return false;
    };
    // This listener stays silent in the expected journal: at priority 10 its turn comes after the
    // popup, which has swallowed the touch by then.
    director().getEventDispatcher().addEventListenerWithFixedPriority(fixed, 10);
    // Scene order wins over a popup's priority.
    director().getEventDispatcher().setPriority(listeners["under"], -129);
    tap();
    EXPECT_EQ(journal, "over+popup+popup-");
}

TEST_F(TouchTest, AListenerThatRemovesItsNodeMidTouchIsSafe)
{
    Node* node = listening(&scene(), "n", 0, true, false);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [node](engine::Touch*, engine::Event*) {
        // The fixture's listener on this node was added first, so it has already claimed the touch
        // when this one takes the node away. Both listeners are lost in the middle of the touch.
        node->removeFromParent();
        return true;
    };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    tap();
    step();
    // The first listener removed with its node hears no end; the node is gone.
    EXPECT_EQ(journal, "n+");
    EXPECT_EQ(scene().getChildrenCount(), 0u);
}

TEST_F(TouchTest, CancellingAllTouchesTellsTheClaimers)
{
    listening(&scene(), "n", 0, true, false);
    director().getEventDispatcher().touchBegan(3, {0, 0});
    director().getEventDispatcher().cancelAllTouches();
    director().getEventDispatcher().touchEnded(3, {0, 0});
    // The cancel ends the touch for good: the touchEnded that follows with the same id adds no n-.
    EXPECT_EQ(journal, "n+nx");
}

TEST_F(TouchTest, AListenerMayRemoveAndAddOthersMidTouch)
{
    listening(&scene(), "under", 0, true, false);
    Node* top = listening(&scene(), "top", 1, true, false);
    auto* topListener = static_cast<EventListenerTouchOneByOne*>(listeners["top"]);
    // Replaces the fixture's callback on a listener that is already registered, so it has to write
    // top+ itself. The fixture's onTouchEnded stays and supplies top-.
    topListener->onTouchBegan = [this, top](engine::Touch*, engine::Event*) {
        journal += "top+";
        // top does not swallow, so under would have been next to hear this touch. Its absence from
        // the journal shows that a removal takes effect within the touch.
        director().getEventDispatcher().removeEventListener(listeners["under"]);
        listening(top, "new", 0, true, false); // joins from the next touch on
        return true;
    };
    tap();
    EXPECT_EQ(journal, "top+top-");
    journal.clear();
    // With under already gone, this leaves new as the only listener for the second tap.
    director().getEventDispatcher().removeEventListener(topListener);
    tap();
    EXPECT_EQ(journal, "new+new-");
}

TEST_F(TouchTest, ALayerHearsTouchesOnlyWhileItsSwitchIsOnAndKeepsItAcrossParents)
{
    struct TouchLayer : engine::Layer
    {
        bool onTouchBegan(engine::Touch*, engine::Event*) override
        {
            *journal += "L+";
            return true;
        }
        void onTouchEnded(engine::Touch*, engine::Event*) override { *journal += "L-"; }
        // A local struct cannot reach the fixture's members, so it writes through this pointer,
        // which must be set before the first touch.
        std::string* journal = nullptr;
    };
    listening(&scene(), "under", 0, true, false);
    const engine::Ptr<TouchLayer> layer = engine::createAutoreleased<TouchLayer>();
    layer->journal = &journal;
    layer->setTouchEnabled(true); // before it enters: it listens once it is in the scene
    scene().addChild(layer, 1);
    tap();
    EXPECT_EQ(journal, "L+L-") << "a claiming layer swallows by default";

    journal.clear();
    // The Ptr keeps the layer alive without a parent. The touch switch is not set again before the
    // layer joins its new parent, so the next tap shows that it survived the move.
    layer->removeFromParent();
    Node* other = Node::create();
    scene().addChild(other, 2);
    other->addChild(layer);
    // The layer is still in front, now at z 2 through its parent, and still claims. Only the
    // swallowing is gone, so under hears the touch after it.
    layer->setSwallowsTouches(false);
    tap();
    EXPECT_EQ(journal, "L+under+L-under-");

    journal.clear();
    layer->setTouchEnabled(false);
    tap();
    EXPECT_EQ(journal, "under+under-");
}
