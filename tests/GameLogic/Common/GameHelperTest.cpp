/*
 * Plays the helper's ready-made animations on plain nodes and a real button, and checks positions,
 * scales and callbacks at chosen times. The nodes sit in a container of 600 x 1000, which show()
 * attaches to the application's content layer, and advance() then moves time on. Expected
 * coordinates follow from the container's size, the node's size and scale, and the place where the
 * node stood when the helper was called.
 */
#include "GameLogic/Common/GameHelper.h"

#include "MGF/View/MGF_GameLayer.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleTo.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "tests/MGF/App/AppFixture.h"

#include <gmock/gmock.h>

namespace {

class GameHelperTest : public test::AppFixture
{
protected:
    engine::Node* node(engine::Size size, engine::Vec2 at)
    {
        engine::Node* node = engine::Node::create();
        node->setContentSize(size);
        node->setPosition(at);
        container->addChild(node);
        return node;
    }
    // The action holds a reference to the counter, so the counter must live until the action has
    // run or is gone.
    engine::CallFunc* count(int& calls)
    {
        return engine::CallFunc::create([&calls] { ++calls; });
    }

    engine::Node* container = [] {
        engine::Node* layer = engine::Node::create();
        layer->setContentSize({600, 1000});
        return layer;
    }();
    // Holds the container for the whole test, also before show() gives it a parent. Members are
    // initialized in the order of declaration, so this has to stay below container.
    engine::Ptr<engine::Node> keep = container;

    void show() { app().m_pRootLayer->m_pContentLayer->addChild(container); }
};

TEST_F(GameHelperTest, ADialogDropsOrSlidesInToWhereItStands)
{
    show();
    engine::Node* panel = node({200, 300}, {300, 500});
    EXPECT_FLOAT_EQ(GameHelper::doEnterAnimation(true, panel, container), 0.45f);
    // The panel is moved out at once, before time passes: container height 1000, plus half the
    // panel's height, 150, plus 13. Where it stood before the call is where it will land.
    EXPECT_EQ(panel->getPosition(), engine::Vec2(300, 1000 + 150 + 13));
    advance(0.2f);
    // After 0.2 s it has overshot its place by the same 13, 500 - 13 = 487, and then settles back
    // up to 500.
    EXPECT_NEAR(panel->getPositionY(), 487, 0.5f);
    advance(0.3f);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(300, 500));

    GameHelper::doEnterAnimation(false, panel, container);
    // From the side the start is half the panel's width and 20 more beyond the left edge: -(100 +
    // 20) = -120.
    EXPECT_EQ(panel->getPosition(), engine::Vec2(-120, 500));
    advance(0.5f);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(300, 500));
    EXPECT_EQ(GameHelper::doEnterAnimation(true, nullptr, container), 0);
}

TEST_F(GameHelperTest, ADialogLeavesTheWayItCameAndThenRunsItsCalls)
{
    show();
    engine::Node* panel = node({200, 300}, {300, 500});
    int first = 0, second = 0;
    GameHelper::doRemoveAnimation(true, panel, container, count(first), count(second));
    // At 0.35 s the panel is already out, but a pause follows the motion, so neither call has run
    // yet. Both have run by 0.45 s.
    advance(0.35f);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(300, 1163));
    EXPECT_EQ(first + second, 0);
    advance(0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // Without calls the motion still ends with its pause.
    panel->setPosition(300, 500);
    GameHelper::doRemoveAnimation(false, panel, container, nullptr, nullptr);
    advance(0.3f);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(-120, 500));
    // The action still running here is that pause.
    EXPECT_EQ(panel->getNumberOfRunningActions(), 1u);
    advance(0.15f);
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
}

TEST_F(GameHelperTest, BarsComeInFromEachEdgeAndGoBackOut)
{
    show();
    struct Case
    {
        EDGE_TYEP edge;
        // At scale 2 the bar measures 200 x 100. At the top it rests at 1000 - 100 - 10 = 890, on
        // the right at 600 - 200 - 10 = 390, and at the left and bottom at the offset of 10. The
        // way out ends just past the edge, while the top bar's way in starts much higher, at 2000.
        engine::Vec2 start, in, out;
    };
    // A bar of 100 x 50 at scale 2 standing at (40, 60), with an offset of 10.
    for (const Case& c :
         {Case{EDGE_TOP, {40, 2000}, {40, 890}, {40, 1000}}, Case{EDGE_BOTTOM, {40, -100}, {40, 10}, {40, -100}},
          Case{EDGE_LEFT, {-200, 60}, {10, 60}, {-200, 60}}, Case{EDGE_RIGHT, {600, 60}, {390, 60}, {600, 60}}}) {
        engine::Node* bar = node({100, 50}, {40, 60});
        bar->setScale(2);
        int done = 0;
        GameHelper::doEdgeMoveInAnimation(c.edge, bar, container, 0.1f, 10, count(done));
        EXPECT_EQ(bar->getPosition(), c.start) << c.edge;
        advance(0.55f);
        EXPECT_EQ(bar->getPosition(), c.in) << c.edge;
        EXPECT_EQ(done, 1);
        GameHelper::doEdgeMoveOutAnimation(c.edge, bar, container, 0, count(done));
        advance(0.4f);
        EXPECT_EQ(bar->getPosition(), c.out) << c.edge;
        EXPECT_EQ(done, 2);
    }
    engine::Node* menu = node({100, 50}, {40, 60});
    GameHelper::doEdgeMoveInAnimation_toTopMenu(EDGE_TOP, menu, container, 0, nullptr);
    EXPECT_EQ(menu->getPosition(), engine::Vec2(40, 1000));
    advance(0.5f);
    // The menu has scale 1, so it rests at 1000 - 50 = 950. The call passed at the end may be
    // null.
    EXPECT_EQ(menu->getPosition(), engine::Vec2(40, 950));
}

TEST_F(GameHelperTest, AWobbleStartsSmallForItsDelayAndEndsAtTheScale)
{
    show();
    engine::Node* button = node({10, 10}, {0, 0});
    button->setScale(2);
    int done = 0;
    GameHelper::doShakeAnimation(button, 0.5f, count(done));
    advance(0.45f);
    // During the delay the button waits at 0.8 of its scale, 2 * 0.8 = 1.6. The wobble then ends
    // with both axes back at 2.
    EXPECT_FLOAT_EQ(button->getScale(), 1.6f);
    advance(0.5f);
    EXPECT_FLOAT_EQ(button->getScaleX(), 2);
    EXPECT_FLOAT_EQ(button->getScaleY(), 2);
    EXPECT_EQ(done, 1);
}

TEST_F(GameHelperTest, APulseStopsAtTheScaleItStartedFrom)
{
    show();
    engine::Node* button = node({10, 10}, {0, 0});
    GameHelper::doZoomAnimation(button, 0.1f);
    advance(1.2f);
    EXPECT_NEAR(button->getScale(), 0.9f, 1e-4);
    // A second pulse replaces the scale to return to, and does not stop the first.
    GameHelper::doZoomAnimation(button, 0.1f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 2u);
    // The recorded scale is now 0.9, taken at the second call, so that is what the node returns to
    // and not the original 1. One of the two pulses goes on running.
    GameHelper::removeZoomAnimation(button);
    EXPECT_NEAR(button->getScale(), 0.9f, 1e-4);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u);

    engine::Node* plain = node({10, 10}, {0, 0});
    plain->runAction(engine::ScaleTo::create(1, 2))->setTag(GameHelper::kZoomActionTag);
    // An action that merely carries the pulse's tag is left alone when no pulse was started on the
    // node.
    GameHelper::removeZoomAnimation(plain);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 1u);

    GameHelper::doZoomAnimationOnce(plain, 0.5f);
    advance(2.5f);
    EXPECT_FLOAT_EQ(plain->getScale(), 1);
}

TEST_F(GameHelperTest, APressedButtonShrinksAtOnceAndSpringsBackOnce)
{
    auto* texture = engine::Texture::createWithPixels(std::vector<std::uint8_t>(100 * 40 * 4, 255), 100, 40);
    engine::ui::Button* button = engine::ui::Button::create();
    button->setFrames(engine::SpriteFrame::create(texture, {0, 0, 100, 40}), nullptr, nullptr);
    button->setPosition({300, 300});
    button->setScale(2);
    std::vector<int> actions;
    button->addTouchEventListener([&](engine::Object* sender, engine::ui::TouchEventType type) {
        GameHelper::updateButtonState(static_cast<engine::ui::Widget*>(sender), type, 2, nullptr);
        actions.push_back(static_cast<int>(button->getNumberOfRunningActions()));
    });
    container->addChild(button);
    show();
    // A long scaling is under way when the press comes. The press must stop it, or it would pull
    // the scale away from the pressed size.
    button->runAction(engine::ScaleTo::create(10, 3));
    auto& events = engine::Director::instance().getEventDispatcher();
    const engine::Vec2 at = button->convertToWorldSpaceAR({});
    events.touchBegan(0, at);
    EXPECT_FLOAT_EQ(button->getScale(), 1.8f);
    // A move of 2 stays inside the button, so the touch ends on it.
    events.touchMoved(0, at + engine::Vec2(2, 0));
    events.touchEnded(0, at + engine::Vec2(2, 0));
    // Actions running after press, move and release: the press stops the long scaling and sets 2 *
    // 0.9 = 1.8 directly, and the release starts a single action that springs back.
    EXPECT_THAT(actions, testing::ElementsAre(0, 0, 1));
    advance(0.85f);
    EXPECT_FLOAT_EQ(button->getScale(), 2);
    EXPECT_FALSE(GameHelper::getInstance()->m_bButtonHighlighted);
}

} // namespace
