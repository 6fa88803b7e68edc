/*
 * Builds the base URL and the header lines for a channel number. getNetConfig finds the channel in
 * a fixed table, then lets settings replace its URL, application ID and key; a base URL override
 * set at run time comes before both. getNetChannelID reads the current channel number from the
 * app's model.
 */
#include "network/BaseDefine.h"

#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"

#include <array>
#include <mutex>

namespace {

/// The test server answers on the local network; the cloud service's host is a deployment value left to the
/// settings, so a build that names none reaches nobody.
constexpr const char* kTestServerUrl = "http://localhost:8080/functions/";
constexpr const char* kProductionUrl = "https://cloud-functions.invalid/2.0/functions/";

struct Channel
{
    int number;
    const char* appId;
    const char* apiKey;
    const char* edition;
};

constexpr int kTestChannel = 0;

// The number is the lookup key and must be unique, since the search stops at the first match. It
// also ends the names of the channel's settings.
constexpr std::array kChannels{
    Channel{kTestChannel, "e1f0a9d3c7b2e8f6a0c4d9b7", "QtR4wnZpXsBfLoYcHu", "blightacre"},
    Channel{10, "d2e7f1a8b3c9d4e0f5a6b2c8", "QmTaYrXcNoPzGeWiHu", "Merrowquill"},
    Channel{11, "a9e3d7f2c1b8e4a0d6f3c9b5", "QsKd7RbTnHyGx5FeHu", "Acreloft"},
    Channel{100, "f4c8a2e6d0b9f3a7c5e1d8b2", "QzUrLbYtQxWvNgR8Hu", "Quillbrook_Android_Velmora"},
    Channel{200, "b7d1f5a9c3e8b2d6f0a4c7e9", "ZkRtYnBxQmVsUnPoLkJhGfDsAeWqXc", "Quillbrook_Android_Drevask"},
    Channel{300, "c3a7e1d5f9b4c8a2e6d0f3b7", "pQzRtWcLkVbNmYhXsJdGfTaEuIoRyP", "Quillbrook_Android_UBRA"},
    Channel{400, "e8b2d6f0a4c9e3b7d1f5a8c2", "hTqWeRtYuIoPaSdFgHjKlZxCvBnMqL", "Quillbrook_Android_ZNQ"},
    Channel{500, "d5f9b3a7e2c6d0f4b8a1e5c9", "gUiOpLkJhYtReWqAzSxDcFvBgNhMjK", "Quillbrook_Android_Pextra"},
    Channel{600, "a2c6e0b4d8f3a7c1e5b9d2f6", "rEwQaSdFzXcVbNmKlJhGfDsAqWeRtY", "Quillbrook_Android_Vanta"},
    Channel{610, "f7e1c5a9d3b8f2e6c0a4d7b1", "nBvCxZaSdFgHjKlPoIuYtReWqMnBvC", "Quillbrook_IOS_Vanta"},
};

// Guards s_baseUrlOverride, which may be set on one thread while another builds a config.
std::mutex s_overrideMutex;
std::string s_baseUrlOverride;

std::string setting(const char* name, int channel, const char* fallback)
{
    // Name and channel form the key: NetAppId and 10 read NetAppId_10, and the table's value is
    // the fallback.
    return engine::Settings::instance().getString(std::string(name) + "_" + std::to_string(channel), fallback);
}

std::string baseUrlOf(const Channel& channel)
{
    {
        // The lock covers only the override and is released before the settings are read. The
        // string is copied out while it is held.
        const std::lock_guard lock(s_overrideMutex);
        if (!s_baseUrlOverride.empty())
            return s_baseUrlOverride;
    }
    return setting("NetBaseUrl", channel.number, channel.number == kTestChannel ? kTestServerUrl : kProductionUrl);
}

} // namespace

namespace BaseDefine {

int getNetConfig(int channel, NetConfig& config)
{
    engine::log("渠道ID=,%d", channel);
    const auto* found = std::find_if(kChannels.begin(), kChannels.end(),
                                     [channel](const Channel& known) { return known.number == channel; });
    // An unknown channel returns 0 and leaves config as it was, so callers must check the result
    // before using it.
    if (found == kChannels.end())
        return 0;
    // The test server's lines have no blank after the colon; the cloud service's have one.
    const char* blank = channel == kTestChannel ? "" : " ";
    config.baseUrl = baseUrlOf(*found);
    config.contentTypeHeader = "Content-Type:application/json";
    config.appIdHeader = std::string("X-Nimbra-AppId:") + blank + setting("NetAppId", channel, found->appId);
    config.apiKeyHeader = std::string("X-Nimbra-APIKey:") + blank + setting("NetApiKey", channel, found->apiKey);
    // The edition comes from the table alone; no setting replaces it.
    config.userAgentHeader = std::string("http_user_agent:") + found->edition;
    return 1;
}

void setBaseUrlOverride(const std::string& baseUrl)
{
    // An empty string removes the override, and the settings and built-in URLs count again.
    const std::lock_guard lock(s_overrideMutex);
    s_baseUrlOverride = baseUrl;
}

int getNetChannelID()
{
    const MGF_App* app = MGF_App::getInstance();
    // Without an app or a model the result is 0, which is also the number of the test channel.
    return app && app->m_pModel ? app->m_pModel->m_nNetChannelID : 0;
}

} // namespace BaseDefine
