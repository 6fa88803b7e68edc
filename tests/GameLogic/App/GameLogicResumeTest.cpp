/*
 * Hands remote configuration answers straight to GameLogic and counts the forced-update alerts
 * that result. The first test is one sequence: the version and the demand from one answer stay in
 * force for the next, and the alerts add up, so its steps cannot be reordered.
 */
#include "GameLogic/App/GameLogic.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_GameLayer.h"
#include "engine/scene/Node.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// Recognises an alert only by its z-order of 100 among the root layer's direct children.
int forcedUpdateAlerts()
{
    int count = 0;
    for (const auto& child : MGF_App::getInstance()->m_pRootLayer->getChildren())
        count += child->getLocalZOrder() == 100 ? 1 : 0;
    return count;
}

TEST(GameLogicResumeTest, EveryResumeThatFindsAnOlderBuildAddsTheForcedUpdateAlert)
{
    test::GameHarness game;
    MGF_App::getInstance()->m_appInfo.m_strVersion = "1.9";
    GameLogic* logic = GameLogic::csp_instance;
    ASSERT_NE(logic, nullptr);

    // 1.10 reads as 1.1, which is older than 1.9.
    logic->onRet_getRemoteURL(true, R"({"gameConfig":{"gameVersion":"1.10","forceUpdate":1}})");
    EXPECT_EQ(forcedUpdateAlerts(), 0);
    // A failed request is ignored, although its 2.0 would be newer than 1.9.
    logic->onRet_getRemoteURL(false, R"({"gameConfig":{"gameVersion":"2.0","forceUpdate":1}})");
    EXPECT_EQ(forcedUpdateAlerts(), 0);

    logic->onRet_getRemoteURL(true, R"({"gameConfig":{"gameVersion":"2.0"}})");
    EXPECT_EQ(GameData::getInstance()->gameVersion, "2.0");
    EXPECT_EQ(forcedUpdateAlerts(), 1);
    // Without "forceUpdate" the earlier demand still holds; of another type, it counts as absent.
    logic->onRet_getRemoteURL(true, R"({"gameConfig":{"forceUpdate":"0"}})");
    // This answer names no version, so the 2.0 kept from before still counts and a second alert
    // joins the first.
    EXPECT_EQ(forcedUpdateAlerts(), 2);
    logic->onRet_getRemoteURL(true, R"({"gameConfig":{"forceUpdate":0}})");
    // The number 0 withdraws the demand; the two earlier alerts stay.
    EXPECT_EQ(forcedUpdateAlerts(), 2);
}

TEST(GameLogicResumeTest, AResumeTellsTheScreensEvenWithoutAnAnswer)
{
    test::GameHarness game;
    int told = 0;
    auto* listener = engine::Node::create();
    game.application();
    MGF_App::getInstance()->m_pRootLayer->addChild(listener);
    MGF_App::getInstance()->addNotifyListener("notify_resume", listener,
                                              [&told](engine::Object*, const std::string&) { ++told; });
    GameLogic::csp_instance->onResume();
    // Checked without letting a frame pass, so the notification must go out within onResume()
    // itself.
    EXPECT_EQ(told, 1);
}

} // namespace
