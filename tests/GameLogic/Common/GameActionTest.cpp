/*
 * Runs the game's own actions on nodes in a test scene and checks what they leave behind. The
 * tests that play an action attach a node to the scene, start the action and move time on with
 * step(), sampling the node's state in between. The motion factories are also checked through the
 * sequence they return, its parts and its duration, and input they refuse must give a null
 * pointer.
 */
#include "GameLogic/Common/GameAction_Helper.h"
#include "GameLogic/Common/GameAction_NodeSwitchZorder.h"
#include "GameLogic/Common/GameAction_Shake2D.h"
#include "GameLogic/Common/GameAction_WidgetDelayTouch.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Widget.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class GameActionTest : public test::SceneFixture
{};

TEST_F(GameActionTest, ADelayedTouchTurnsAWidgetOffAndOnAndEnablesOtherTargetsAtTheEnd)
{
    engine::ui::Widget* widget = engine::ui::Widget::create();
    widget->setTouchEnabled(true);
    auto* item = engine::ui::MenuItem::create();
    item->setEnabled(false);
    engine::Layer* layer = engine::Layer::create();
    scene().addChild(widget);
    scene().addChild(item);
    scene().addChild(layer);
    // The widget starts with touch on and the item starts disabled, yet both must end enabled: the
    // action switches its target on at the end and does not restore the earlier state.
    widget->runAction(GameAction_WidgetDelayTouch::create(0.5f));
    item->runAction(GameAction_WidgetDelayTouch::create(0.5f)->clone());
    layer->runAction(GameAction_WidgetDelayTouch::create(0.5f));
    step(0.1f);
    EXPECT_FALSE(widget->isTouchEnabled());
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(layer->isTouchEnabled());
    // Five more steps of 0.1 bring the total to 0.6 s, past the delay of 0.5 s.
    step(0.1f, 5);
    EXPECT_TRUE(widget->isTouchEnabled());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(layer->isTouchEnabled()) << "a layer hears touches once the delay is over";
}

TEST_F(GameActionTest, ASwitchOfOrderSetsTheSameOrderClonedOrReversed)
{
    // The unary plus turns each captureless lambda into a function pointer. The list compiles only
    // while the three return the same pointer type, so clone() and reverse() must keep the type of
    // create().
    for (auto* make : {+[] { return GameAction_NodeSwitchZorder::create(7); },
                       +[] { return GameAction_NodeSwitchZorder::create(7)->clone(); },
                       +[] { return GameAction_NodeSwitchZorder::create(7)->reverse(); }}) {
        engine::Node* node = engine::Node::create();
        scene().addChild(node);
        node->runAction(make());
        step();
        EXPECT_EQ(node->getLocalZOrder(), 7);
    }
}

TEST_F(GameActionTest, AShakeJumpsAFullStrengthFirstThenShrinksAndEndsWhereItBegan)
{
    engine::Node* node = engine::Node::create();
    node->setPosition(100, 100);
    scene().addChild(node);
    node->runAction(GameAction_Shake2D::createWithStrength(0.5f, 8, 4));
    std::vector<engine::Vec2> offsets;
    // Twenty frames of 1/60 s are about 0.33 s, so the 0.5 s shake is still running for these
    // samples; the single long step further down runs it out.
    for (int i = 0; i < 20; ++i) {
        step(1.f / 60);
        offsets.push_back(node->getPosition() - engine::Vec2(100, 100));
    }
    for (std::size_t i = 1; i < offsets.size(); ++i) {
        EXPECT_LE(std::abs(offsets[i].x), std::abs(offsets[i - 1].x) + 1e-4f);
        EXPECT_LE(std::abs(offsets[i].y), std::abs(offsets[i - 1].y) + 1e-4f);
        // Each jump lands on the other side.
        EXPECT_LE(offsets[i].x * offsets[i - 1].x, 0);
    }
    step(0.5f);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100, 100));

    // The first jump, before any frame has shaken it further.
    auto* shake = GameAction_Shake2D::create(1, 6);
    // Started by hand, without a step, so the offset is exactly the strength of 6. Its sign is
    // left open, and stop() has to put the node back.
    shake->startWithTarget(node);
    EXPECT_EQ(std::abs(node->getPositionX() - 100), 6);
    EXPECT_EQ(std::abs(node->getPositionY() - 100), 6);
    shake->stop();
    EXPECT_EQ(node->getPosition(), engine::Vec2(100, 100));

    node->runAction(GameAction_Shake2D::create(0.2f, 0));
    for (int i = 0; i < 5; ++i) {
        step(1.f / 60);
        EXPECT_EQ(node->getPosition(), engine::Vec2(100, 100));
    }
    auto* reversed = GameAction_Shake2D::create(1, 6)->reverse();
    EXPECT_FLOAT_EQ(reversed->getDuration(), 1);
}

TEST_F(GameActionTest, SteadyMovesByTimeAndBySpeed)
{
    // The distance is 1, so a speed of 0.002 takes 1 / 0.002 = 500 s, while 0.001 already counts
    // as no speed.
    EXPECT_EQ(GameAction_Helper::create_ConstSpeedMotion_withVelocity({0, 0}, {1, 0}, 0.001f), nullptr);
    auto* slow = GameAction_Helper::create_ConstSpeedMotion_withVelocity({0, 0}, {1, 0}, 0.002f);
    ASSERT_NE(slow, nullptr);
    EXPECT_FLOAT_EQ(slow->getDuration(), 500);

    using Points = std::vector<engine::Vec2>;
    EXPECT_EQ(GameAction_Helper::create_ConstSpeedMotion_withTime({0, 0}, Points{}, {}, {}), nullptr);
    EXPECT_EQ(GameAction_Helper::create_ConstSpeedMotion_withTime({0, 0}, Points{{1, 1}}, {1, 2}, {0}), nullptr);
    // Two moves and one pause make three actions: the pause of 0.001 s is dropped, and 1 + 2 + 0.5
    // gives 3.5 s.
    auto* path = dynamic_cast<engine::Sequence*>(
        GameAction_Helper::create_ConstSpeedMotion_withTime({0, 0}, Points{{10, 0}, {10, 10}}, {1, 2}, {0.001f, 0.5f}));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->getActions().size(), 3u);
    EXPECT_FLOAT_EQ(path->getDuration(), 3.5f);
}

TEST_F(GameActionTest, AMoveThatSpeedsUpCruisesAndSlowsDownArrivesOnTime)
{
    EXPECT_EQ(GameAction_Helper::create_AutoMotion_withTime({0, 0}, {100, 0}, 0, 1, 1), nullptr);
    EXPECT_EQ(GameAction_Helper::create_AcceleratedMotion_withTime({0, 0}, {100, 0}, 0.001f, 0), nullptr);
    for (const float cruise : {0.f, 1.f}) {
        auto* motion = dynamic_cast<engine::Sequence*>(
            GameAction_Helper::create_AutoMotion_withTime({0, 0}, {100, 0}, 1, cruise, 1));
        ASSERT_NE(motion, nullptr);
        EXPECT_EQ(motion->getActions().size(), cruise > 0 ? 3u : 2u);
        engine::Node* node = engine::Node::create();
        scene().addChild(node);
        node->runAction(motion);
        std::vector<float> xs;
        for (int i = 0; i < 60 * static_cast<int>(2 + cruise); ++i) {
            step(1.f / 60);
            xs.push_back(node->getPositionX());
            ASSERT_TRUE(std::isfinite(xs.back()));
        }
        // Never back, never past the end, and there at the end.
        for (std::size_t i = 1; i < xs.size(); ++i)
            EXPECT_GE(xs[i] + 1e-3f, xs[i - 1]);
        EXPECT_FLOAT_EQ(node->getPositionX(), 100);
        // Without a cruise there are 120 samples, so index 120 used below would be out of range.
        if (cruise == 0)
            continue;
        // The braking starts at the cruise speed: no jump where the two meet.
        const std::size_t brake = 120;
        // Speeding up and cruising take 60 frames each, so xs[119] is the last cruise position.
        // The second braking frame is compared with the last cruise frame, and 10% leaves room for
        // the slowing already begun.
        const float before = xs[brake - 1] - xs[brake - 2], after = xs[brake + 1] - xs[brake];
        EXPECT_NEAR(after, before, before * 0.1f);
    }
}

} // namespace
