/*
 * Checks the easing curves first as plain functions of time, then through an action that moves a
 * node. One loop holds the listed curves to the rules they share, and a table pins single points
 * worked out from the formulas. The last test steps a scene frame by frame, so the eased move, its
 * end and its reverse are all read from the node's position.
 */
#include "engine/actions/Easing.h"

#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr Easing kAll[] = {Easing::Linear,       Easing::SineIn,    Easing::SineOut,    Easing::SineInOut,
                           Easing::In,           Easing::Out,       Easing::InOut,      Easing::QuadIn,
                           Easing::QuadOut,      Easing::QuadInOut, Easing::ElasticIn,  Easing::ElasticOut,
                           Easing::ElasticInOut, Easing::BackIn,    Easing::BackOut,    Easing::BackInOut,
                           Easing::BounceIn,     Easing::BounceOut, Easing::BounceInOut};

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndMirrorsItsReverse)
{
    for (Easing easing : kAll) {
        SCOPED_TRACE(static_cast<int>(easing));
        EXPECT_NEAR(ease(easing, 0), 0, 1e-5f);
        // The bare elastic formula gives about 1.0005 at t = 1 (1 + 0.5 / 1024), too far off for
        // this tolerance, so a curve has to meet its ends exactly.
        EXPECT_NEAR(ease(easing, 1), 1, 1e-5f);
        // The reverse curve, run backwards in time, is the same change: r(t) = 1 - e(1 - t). The rate curves are
        // the exception: out is the root, not the mirror, of in.
        if (easing == Easing::In || easing == Easing::Out)
            continue;
        for (float t : {0.1f, 0.3f, 0.5f, 0.8f})
            EXPECT_NEAR(ease(reversed(easing), t), 1 - ease(easing, 1 - t), 1e-4f);
    }
}

TEST(EasingTest, CurvesHaveTheirShape)
{
    struct Case
    {
        Easing easing;
        float t;
        float parameter;
        float expected;
    };
    // InOut at rate 2 doubles 0.25 to 0.5, squares it to 0.25 and halves that to 0.125. BounceOut
    // first touches 1 at 1 / 2.75. ElasticOut comes to 1 + 0.5 / 32, about 1.0156; its parameter
    // of 0 must act as a period of 0.3.
    const Case cases[] = {
        {Easing::SineIn, 0.5f, 0, 1 - std::cos(0.25f * 3.14159265f)},
        {Easing::SineOut, 0.5f, 0, std::sin(0.25f * 3.14159265f)},
        {Easing::SineInOut, 0.5f, 0, 0.5f},
        {Easing::In, 0.5f, 3, 0.125f},
        {Easing::Out, 0.125f, 3, 0.5f},
        {Easing::InOut, 0.25f, 2, 0.125f},
        {Easing::QuadInOut, 0.75f, 0, 0.875f},
        {Easing::BounceOut, 1 / 2.75f, 0, 1},
        {Easing::BackOut, 0.5f, 0, 1 + 2.70158f * -0.125f + 1.70158f * 0.25f},
        {Easing::ElasticOut, 0.5f, 0, std::pow(2.f, -5.f) * std::sin((5 - 0.75f) * 2 * 3.14159265f / 3) + 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ease(c.easing, c.t, c.parameter), c.expected, 1e-4f) << static_cast<int>(c.easing);
    EXPECT_LT(ease(Easing::BackIn, 0.2f), 0) << "back curves first move the other way";
    EXPECT_GT(ease(Easing::ElasticOut, 0.1f), 1) << "elastic curves overshoot";
}

class EaseActionTest : public test::SceneFixture
{};

TEST_F(EaseActionTest, EasedActionLandsExactlyAndReversesAlongTheMirror)
{
    Ptr<Node> node = Node::create();
    scene().addChild(node);
    auto* eased = Ease::create(MoveBy::create(1, {100, 0}), Easing::ElasticOut);
    // Held by a Ptr because it is run only after the first action has ended.
    Ptr<Ease> back = eased->reverse();
    EXPECT_EQ(back->getEasing(), Easing::ElasticIn);
    node->runAction(eased);
    step(0.5f);
    EXPECT_NEAR(node->getPositionX(), 100 * ease(Easing::ElasticOut, 0.5f), 1e-3f);
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 100);
    node->runAction(back);
    step(1);
    EXPECT_EQ(node->getPositionX(), 0);
}

} // namespace
