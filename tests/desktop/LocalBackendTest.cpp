// The desktop host's parts with the back-end it starts for the game.

#include "desktop/LocalBackend.h"

#include "backend/Server.h"
#include "desktop/StandInHost.h"
#include "network/TestChannel.h"
#include "platform/PlatMsgId.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <rapidjson/document.h>

#include <regex>

namespace test {
namespace {

// Joins the two halves: the friend ids the host hands to the game are looked up one by one in the
// back-end that was started beside it.
TEST(LocalBackendTest, TheHostsFriendsAreTheBackEndsPlayers)
{
    TempFolder data;
    host::HostOptions options;
    options.launch.dataFolder = data.path();
    std::string error;
    const auto server = host::startLocalBackend(options, error);
    ASSERT_TRUE(server) << error;
    std::smatch address;
    // The options are changed by the call: the address of the started server is written into them,
    // and both address fields must agree.
    const std::string url = options.launch.backendUrl;
    // The group captures the port, which the client below needs as a number.
    ASSERT_TRUE(std::regex_match(url, address, std::regex(R"(http://127\.0\.0\.1:(\d+)/functions/)"))) << url;
    EXPECT_EQ(options.backendUrl, url);

    std::vector<std::string> friendList;
    host::StandInHost standIn(
        {data.path(), url, false, false, "1.0"},
        [&friendList](int id, const std::string& payload) {
            if (id == static_cast<int>(PlatMsgId::GetFriendList))
                friendList.push_back(payload);
        },
        nullptr);
    // The login has to come first; the friend list is asked for on behalf of a signed-in player.
    standIn.onMessage(static_cast<int>(PlatMsgId::LoginToService), "");
    standIn.onMessage(static_cast<int>(PlatMsgId::GetFriendList), "");
    ASSERT_EQ(friendList.size(), 1u);

    // Every friend the host names is a player of the back-end, under the game's own credentials.
    httplib::Client client("127.0.0.1", std::stoi(address[1]));
    const httplib::Headers headers{{"X-Nimbra-AppId", TestChannel::kAppId}, {"X-Nimbra-APIKey", TestChannel::kApiKey}};
    // An id is recognised by the separator right after it, and group 1 leaves that separator out.
    const std::regex id("(friend-\\d+)@_@");
    int friends = 0;
    for (auto it = std::sregex_iterator(friendList[0].begin(), friendList[0].end(), id); it != std::sregex_iterator();
         ++it, ++friends) {
        const auto reply =
            client.Post("/functions/getFriend", headers, R"({"fbId":")" + (*it)[1].str() + "\"}", "application/json");
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->status, 200);
        rapidjson::Document answer;
        answer.Parse(reply->body.c_str());
        EXPECT_STRNE(answer["friendName"].GetString(), "") << (*it)[1];
        EXPECT_GT(answer["checkpointData"].Size(), 0u) << (*it)[1];
    }
    // Without this a list with no ids would skip the loop and pass.
    EXPECT_GT(friends, 0);
}

// The first round is offline with no address set, the second is online with an address already
// named.
TEST(LocalBackendTest, NothingStartsOfflineOrWhenABackEndIsNamed)
{
    TempFolder data;
    for (const bool offline : {true, false}) {
        host::HostOptions options;
        options.launch.dataFolder = data.path();
        options.launch.offline = offline;
        if (!offline)
            options.backendUrl = options.launch.backendUrl = "http://example.invalid/functions/";
        const std::string before = options.launch.backendUrl;
        std::string error;
        EXPECT_FALSE(host::startLocalBackend(options, error));
        // An empty error tells "nothing to start" apart from a start that failed.
        EXPECT_EQ(error, "");
        // The address must be left as it was, or the game would be sent elsewhere.
        EXPECT_EQ(options.launch.backendUrl, before);
    }
}

} // namespace
} // namespace test
