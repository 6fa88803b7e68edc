/*
 * Checks how a channel number becomes a base URL and ready-made header lines, and which source
 * wins when several name an endpoint. Known channels are looked up through configOf; the test of
 * unknown ones calls getNetConfig itself, since it expects 0 instead of 1. The base URL override
 * and the app's model are shared by the whole process, so the tests that set them undo them at the
 * end.
 */
#include "network/BaseDefine.h"

#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "engine/io/Settings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

namespace {

// A failed lookup is reported with its channel but does not stop the test; the caller's checks
// still run on the record that comes back.
NetConfig configOf(int channel)
{
    NetConfig config;
    EXPECT_EQ(BaseDefine::getNetConfig(channel, config), 1) << channel;
    return config;
}

TEST(BaseDefine, TheTestChannelSpeaksPlainHttpWithoutBlanks)
{
    const test::WritableFolder folder;
    const NetConfig config = configOf(0);
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means the URL starts with this text.
    EXPECT_EQ(config.baseUrl.rfind("http://", 0), 0u);
    EXPECT_TRUE(config.baseUrl.ends_with(":8080/functions/"));
    EXPECT_EQ(config.contentTypeHeader, "Content-Type:application/json");
    EXPECT_EQ(config.appIdHeader, "X-Nimbra-AppId:e1f0a9d3c7b2e8f6a0c4d9b7");
    EXPECT_EQ(config.apiKeyHeader, "X-Nimbra-APIKey:QtS2pjYpQgNcQtOqGj");
    EXPECT_EQ(config.userAgentHeader, "http_user_agent:blightacre");
}

TEST(BaseDefine, ProductionChannelsShareOneUrlAndDifferInTheirIds)
{
    const test::WritableFolder folder;
    const NetConfig first = configOf(10);
    const NetConfig last = configOf(610);
    EXPECT_EQ(first.baseUrl, last.baseUrl);
    EXPECT_EQ(first.baseUrl.rfind("https://", 0), 0u);
    EXPECT_TRUE(first.baseUrl.ends_with("/2.0/functions/"));
    // No real host is built in: the deployment names it in the settings.
    EXPECT_NE(first.baseUrl.find(".invalid/"), std::string::npos);
    // The id and key lines of production channels carry a blank after the colon, which those of
    // channel 0 do not.
    EXPECT_EQ(first.appIdHeader, "X-Nimbra-AppId: d2e7f1a8b3c9d4e0f5a6b2c8");
    EXPECT_EQ(last.apiKeyHeader, "X-Nimbra-APIKey: nBvCxZaSdFgHjKlPoIuYtReWqMnBvC");
    EXPECT_EQ(last.userAgentHeader, "http_user_agent:Quillbrook_IOS_Vanta");
    EXPECT_NE(first.appIdHeader, last.appIdHeader);
    for (int channel : {11, 100, 200, 300, 400, 500, 600})
        EXPECT_EQ(configOf(channel).baseUrl, first.baseUrl);
}

TEST(BaseDefine, UnknownChannelsLeaveTheRecordAsItWas)
{
    const test::LogCapture log;
    // 12, 99 and 101 lie right beside the known channels 11 and 100, so a lookup by range instead
    // of exact number would show up here.
    for (int channel : {1, 12, 99, 101, 700, -1}) {
        NetConfig config{"kept", "", "", "", ""};
        EXPECT_EQ(BaseDefine::getNetConfig(channel, config), 0) << channel;
        EXPECT_EQ(config.baseUrl, "kept");
        EXPECT_TRUE(config.contentTypeHeader.empty());
    }
    EXPECT_TRUE(log.contains("渠道ID=,700"));
}

TEST(BaseDefine, SettingsReplaceTheBuiltInEndpointButNeverReachTheLog)
{
    const test::WritableFolder folder;
    auto& settings = engine::Settings::instance();
    settings.setString("NetBaseUrl_10", "https://example.test/2.0/functions/");
    settings.setString("NetAppId_10", "0123456789abcdef01234567");
    settings.setString("NetApiKey_10", "SecretKeyOfTheDeployment");

    const test::LogCapture log;
    const NetConfig config = configOf(10);
    EXPECT_EQ(config.baseUrl, "https://example.test/2.0/functions/");
    EXPECT_EQ(config.appIdHeader, "X-Nimbra-AppId: 0123456789abcdef01234567");
    EXPECT_EQ(config.apiKeyHeader, "X-Nimbra-APIKey: SecretKeyOfTheDeployment");
    EXPECT_FALSE(log.contains("SecretKey"));

    // The override beats the stored setting, for channels 10 and 0 alike. Clearing it with an
    // empty text brings back channel 10's stored URL and keeps this address out of later tests.
    BaseDefine::setBaseUrlOverride("http://127.0.0.1:9/functions/");
    EXPECT_EQ(configOf(10).baseUrl, "http://127.0.0.1:9/functions/");
    EXPECT_EQ(configOf(0).baseUrl, "http://127.0.0.1:9/functions/");
    BaseDefine::setBaseUrlOverride("");
    EXPECT_EQ(configOf(10).baseUrl, "https://example.test/2.0/functions/");
}

TEST(BaseDefine, TheChannelIsTheGameModels)
{
    EXPECT_EQ(BaseDefine::getNetChannelID(), 0) << "no model yet";
    auto model = engine::make<Abs_MGF_GameModel>();
    model->m_nNetChannelID = 610;
    MGF_App::getInstance()->setModel(model);
    EXPECT_EQ(BaseDefine::getNetChannelID(), 610);
    // Drops the model with the app, so that later tests do not inherit channel 610.
    MGF_App::releaseInstance();
}

} // namespace
