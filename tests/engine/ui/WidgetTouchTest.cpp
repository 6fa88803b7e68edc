/*
 * Sends touches through the event dispatcher and compares the journal, entry by entry, with what
 * the widgets should have heard. The buttons share one place, so two in a scene overlap and the
 * one added later lies on top. An entry ends in an asterisk if the widget was highlighted while
 * its listener ran, so the journal also shows whether the highlight changed before or after that
 * call.
 */
#include "engine/render/ScissorNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "tests/engine/ui/UiFixture.h"

#include <gmock/gmock.h>

using engine::ui::Button;
using engine::ui::Panel;
using testing::ElementsAre;

namespace {

class WidgetTouchTest : public test::UiFixture
{
protected:
    /// A 100 x 40 button centred at (100, 100), in the scene.
    Button* button(const std::string& name, engine::Node* parent = nullptr)
    {
        Button* button = Button::create();
        button->setFrames(frame(100, 40), nullptr, nullptr);
        // The name must be set before listen, which copies it into its listeners; a later name
        // would not show in the journal.
        button->setName(name);
        // The button covers x 50 to 150 and y 80 to 120, so (95, 100) hits it and (300, 300)
        // misses. In a holder at the origin it covers the same points.
        button->setPosition({100, 100});
        (parent ? parent : &scene())->addChild(button);
        listen(button);
        return button;
    }
};

} // namespace

TEST_F(WidgetTouchTest, ATapLightsTheButtonBeforeItsHandlerAndClicksOnRelease)
{
    Button* ok = button("ok");
    press({110, 105});
    EXPECT_TRUE(ok->isHighlighted());
    drag({120, 110});
    release({120, 110});
    EXPECT_FALSE(ok->isHighlighted());
    // The highlight is on before began is heard and off before ended is heard, and the click comes
    // last.
    EXPECT_THAT(journal, ElementsAre("ok:began*", "ok:moved*", "ok:ended", "ok:click"));
}

TEST_F(WidgetTouchTest, ReleasingOutsideIsCancelledAndTheHighlightFollowsTheFinger)
{
    button("ok");
    press({100, 100});
    drag({300, 300});
    drag({100, 100});
    drag({300, 300});
    release({300, 300});
    // Moves still reach the button while the finger is outside, but without the asterisk. The
    // release at (300, 300) gives cancelled in place of ended, and no click.
    EXPECT_THAT(journal, ElementsAre("ok:began*", "ok:moved", "ok:moved*", "ok:moved", "ok:cancelled"));
}

TEST_F(WidgetTouchTest, OnlyTheTopmostOfTwoOverlappingButtonsHearsTheTouch)
{
    button("below");
    button("above");
    tap({100, 100});
    EXPECT_THAT(journal, ElementsAre("above:began*", "above:ended", "above:click"));
}

TEST_F(WidgetTouchTest, WidgetsThatCannotBeTouchedLetTheTouchThrough)
{
    struct Case
    {
        const char* what;
        // Runs once both buttons and the holder are in the scene, and changes only the top button
        // or its holder.
        void (*prepare)(Button& top, Panel& holder);
        bool topHears;
    };
    const Case cases[] = {
        {"shown", [](Button&, Panel&) {}, true},
        {"hidden", [](Button& top, Panel&) { top.setVisible(false); }, false},
        {"disabled", [](Button& top, Panel&) { top.setEnabled(false); }, false},
        {"touch off", [](Button& top, Panel&) { top.setTouchEnabled(false); }, false},
        {"under a hidden ancestor", [](Button&, Panel& holder) { holder.setVisible(false); }, false},
        {"clipped out",
         [](Button&, Panel& holder) {
             holder.setClippingEnabled(true);
             // The top button itself still reaches x 150; only the holder's narrower box keeps the
             // touch from it.
             holder.setContentSize({90, 200});
         },
         false},
        {"clipped but inside", [](Button&, Panel& holder) { holder.setClippingEnabled(true); }, true},
        {"transparent", [](Button& top, Panel&) { top.setOpacity(0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene().removeAllChildren();
        // The cases share one fixture, so an entry left by the last case would be the one that
        // front() reads.
        journal.clear();
        button("below");
        Panel* holder = Panel::create();
        holder->setContentSize({200, 200});
        scene().addChild(holder);
        Button* top = button("top", holder);
        c.prepare(*top, *holder);
        // The touch lies at x 95, which a holder cut to 90 points wide leaves out.
        tap({95, 100});
        // The first entry is enough to tell who took the touch. The button below stays touchable
        // in each case, so it hears the tap when the top one does not.
        EXPECT_EQ(journal.front(), c.topHears ? "top:began*" : "below:began*");
    }
}

TEST_F(WidgetTouchTest, AScissorNodeCutsTouchesAsItCutsDrawing)
{
    button("below");
    auto* scissor = engine::ScissorNode::create();
    // The node cuts at x 90: the tap at 95 falls through to the button below, the one at 85
    // reaches the top button.
    scissor->setContentSize({90, 200});
    scene().addChild(scissor);
    button("top", scissor);
    tap({95, 100});
    tap({85, 100});
    EXPECT_THAT(journal,
                ElementsAre("below:began*", "below:ended", "below:click", "top:began*", "top:ended", "top:click"));
}

TEST_F(WidgetTouchTest, ATouchablePanelSwallowsWhatLiesBelowIt)
{
    button("below");
    Panel* dimmer = Panel::create();
    dimmer->setContentSize({540, 960});
    dimmer->setName("dimmer");
    scene().addChild(dimmer);
    // A new panel takes no touches, so the tap passes through it although it covers the button.
    tap({100, 100});
    EXPECT_THAT(journal, ElementsAre("below:began*", "below:ended", "below:click"));

    journal.clear();
    dimmer->setTouchEnabled(true);
    listen(dimmer);
    tap({100, 100});
    EXPECT_THAT(journal, ElementsAre("dimmer:began*", "dimmer:ended", "dimmer:click"));
}

TEST_F(WidgetTouchTest, AHandlerMayRemoveItsButtonAndAWidgetThatLeavesMidTouchHearsNoMore)
{
    Button* closing = button("closing");
    // Takes the button out of the scene while its own click is still being delivered.
    closing->addClickEventListener(
        [](engine::Object* sender) { static_cast<engine::Node*>(sender)->removeFromParent(); });
    tap({100, 100});
    step();
    EXPECT_EQ(scene().getChildrenCount(), 0u);

    journal.clear();
    Button* leaving = button("leaving");
    press({100, 100});
    // Removal ends the scene's hold on the button, and the test adds it again below, so this
    // pointer keeps it alive between.
    const engine::Ptr<Button> keep = leaving;
    leaving->removeFromParent();
    release({100, 100});
    // The release falls where the button was, yet neither ended nor click is heard.
    EXPECT_THAT(journal, ElementsAre("leaving:began*", "leaving:cancelled"));
    // Back in the scene it takes touches again.
    journal.clear();
    // The listeners are still attached from before, so listen is not called again; a second call
    // would write each entry twice.
    scene().addChild(leaving);
    tap({100, 100});
    EXPECT_THAT(journal, ElementsAre("leaving:began*", "leaving:ended", "leaving:click"));
}
