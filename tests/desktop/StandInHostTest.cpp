#include "desktop/StandInHost.h"

#include "desktop/PictureServer.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <rapidjson/document.h>

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using Sent = std::pair<int, std::string>;

class StandInHostTest : public ::testing::Test
{
protected:
    // Each call gives a new host on the same folder and picture server. The callback writes into
    // the fixture, so a host must not outlive it; the tests keep theirs in local variables.
    std::unique_ptr<host::StandInHost> makeHost(bool offline = false)
    {
        host::StandInHostOptions options{data.path(), "http://127.0.0.1:8080/functions/", offline, false, "1.0"};
        return std::make_unique<host::StandInHost>(
            options, [this](int id, const std::string& payload) { sent.emplace_back(id, payload); }, &pictures);
    }
    /// What the host answered to one message, and nothing older.
    std::vector<Sent> answer(host::StandInHost& host, int id, const std::string& payload)
    {
        // Cleared first, so an empty result means this message got no answer.
        sent.clear();
        host.onMessage(id, payload);
        return sent;
    }
    // Counts matches that do not overlap, since the search resumes after the whole part: "@_@_@"
    // holds "@_@" once. The part must not be empty, or the position would never move on.
    static int countOf(const std::string& text, const std::string& part)
    {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++count;
        return count;
    }

    TempFolder data;
    host::PictureServer pictures;
    std::vector<Sent> sent;
};

TEST_F(StandInHostTest, LaunchTellsOfTheAppAndAStableDevice)
{
    makeHost()->launch();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, 1);
    rapidjson::Document info;
    info.Parse(sent[0].second.c_str());
    ASSERT_TRUE(info.IsObject());
    EXPECT_STREQ(info["version"].GetString(), "1.0");
    EXPECT_EQ(sent[1].first, 100);
    EXPECT_THAT(sent[1].second, MatchesRegex("[0-9a-f]+"));

    const std::string device = sent[1].second;
    // Without this the second launch would be appended and index 1 would still be the first
    // launch's device.
    sent.clear();
    makeHost()->launch();
    EXPECT_EQ(sent.at(1), (Sent{100, device}));
}

TEST_F(StandInHostTest, SocialLoginIsRememberedUntilLogout)
{
    auto host = makeHost();
    const std::vector<Sent> login = answer(*host, 33, "");
    ASSERT_EQ(login.size(), 2u);
    EXPECT_EQ(login[0], (Sent{32, "1"}));
    EXPECT_EQ(login[1].first, 33);
    // Two separators mean three fields for the signed-in player.
    EXPECT_EQ(countOf(login[1].second, "@_@"), 2);

    // A new host on the same folder has to repeat the login by itself at launch, with the same
    // player.
    sent.clear();
    makeHost()->launch();
    EXPECT_THAT(sent, ::testing::Contains(Sent{32, "1"}));
    EXPECT_THAT(sent, ::testing::Contains(login[1]));

    // The logout goes to the first host, yet the next one launched must know of it, so the change
    // has to reach the shared folder.
    EXPECT_THAT(answer(*host, 34, ""), ElementsAre(Sent{32, "0"}));
    sent.clear();
    makeHost()->launch();
    EXPECT_EQ(sent.size(), 2u) << "no login after a logout";
    // With nobody signed in the friend list is a bare separator, not an empty string.
    EXPECT_THAT(answer(*host, 35, ""), ElementsAre(Sent{35, "@_@"}));
}

TEST_F(StandInHostTest, FriendsHavePicturesAndInvitationsAreAccepted)
{
    auto host = makeHost();
    answer(*host, 33, "");
    const std::string players = answer(*host, 35, "").at(0).second;
    const std::string invitable = answer(*host, 36, "").at(0).second;
    // Records of three fields joined by separators have one separator fewer than fields: two
    // friends give 5, and 5 + 1 = 6 divides by 3.
    EXPECT_EQ((countOf(players, "@_@") + 1) % 3, 0);
    EXPECT_GE((countOf(invitable, "@_@") + 1) / 3, 30);
    // Cutting the id "x" and the four characters after it leaves the part that the picture
    // addresses share. Counting that part counts pictures, and there must be one for each record
    // of three fields.
    const std::string pictureFolder = pictures.urlOf("x").substr(0, pictures.urlOf("x").size() - 5);
    EXPECT_EQ(countOf(invitable, pictureFolder), (countOf(invitable, "@_@") + 1) / 3);

    EXPECT_THAT(answer(*host, 37, R"({"inviteInfo":"Come","friends":"invitee-1,invitee-2"})"),
                ElementsAre(Sent{37, "invite-request,invitee-1,invitee-2"}));
    // With no friends chosen the answer is "0" in place of a request id and names.
    EXPECT_THAT(answer(*host, 37, R"({"inviteInfo":"Come","friends":""})"), ElementsAre(Sent{37, "0"}));
}

TEST_F(StandInHostTest, OfflineThereIsNoSocialNetwork)
{
    auto host = makeHost(true);
    // The match is exact, so a failed login must not send the separate message 32 that a
    // successful one begins with.
    EXPECT_THAT(answer(*host, 33, ""), ElementsAre(Sent{33, "0"}));
    EXPECT_THAT(answer(*host, 36, ""), ElementsAre(Sent{36, "@_@"}));
    EXPECT_THAT(answer(*host, 37, R"({"inviteInfo":"x","friends":"a"})"), ElementsAre(Sent{37, "0"}));
}

// The game goes online only on code 0: a name that does not resolve, no name, or a host playing offline says 1.
TEST_F(StandInHostTest, TheBackEndsHostResolvesOnlyWhenOnline)
{
    // Returns -1 when there is not exactly one reply or it has no info, so a missing answer cannot
    // pass for code 0 or 1. A document that was never parsed is null, not an object.
    const auto code = [this](host::StandInHost& host, const std::string& request) {
        const std::vector<Sent> reply = answer(host, 90, request);
        rapidjson::Document document;
        if (reply.size() == 1)
            document.Parse(reply[0].second.c_str());
        return document.IsObject() && document.HasMember("info") ? document["info"]["code"].GetInt() : -1;
    };
    auto online = makeHost();
    // The request carries a whole address, so scheme, port and path have to be taken off before
    // the name is looked up.
    EXPECT_EQ(code(*online, R"({"func":"getIpByHostname","info":{"hostname":"https://localhost:9/x"}})"), 0);
    // An IPv6 address contains colons itself; the brackets must be used to find where it ends and
    // the port begins.
    EXPECT_EQ(code(*online, R"({"func":"getIpByHostname","info":{"hostname":"http://[::1]:8080/"}})"), 0);
    EXPECT_EQ(code(*online, R"({"func":"getIpByHostname","info":{"hostname":""}})"), 1);
    EXPECT_EQ(code(*online, R"({"func":"getIpByHostname"})"), 1);
    // The ending .invalid is reserved and never resolves, and the space makes the name malformed
    // as well.
    EXPECT_EQ(code(*online, R"({"func":"getIpByHostname","info":{"hostname":"no such host.invalid"}})"), 1);
    auto offline = makeHost(true);
    // A numeric address needs no name service, so code 1 here can only come from the host being
    // offline.
    EXPECT_EQ(code(*offline, R"({"func":"getIpByHostname","info":{"hostname":"http://127.0.0.1:8080/"}})"), 1);
}

TEST_F(StandInHostTest, PurchasesSucceedWithUniqueOrders)
{
    auto host = makeHost();
    const std::string request = R"({"channel":0, "money":500, "id":"bagofcoins", "ex":"3","rate":100, )"
                                R"("playerID":"u", "playerAreaID":"0"})";
    const std::vector<Sent> first = answer(*host, 16, request);
    // The request is repeated unchanged, so a difference between the two answers has to come from
    // the host.
    const std::vector<Sent> second = answer(*host, 16, request);
    ASSERT_EQ(first.size(), 1u);
    // The payload is a status character followed by JSON, which is why parsing starts one
    // character in.
    ASSERT_EQ(first[0].second.front(), '0');
    rapidjson::Document result;
    result.Parse(first[0].second.c_str() + 1);
    ASSERT_TRUE(result.IsObject());
    // The requested money comes back as coins, and ex is returned as it was sent.
    EXPECT_EQ(result["coins"].GetInt(), 500);
    EXPECT_STREQ(result["ex"].GetString(), "3");
    EXPECT_NE(first[0].second, second.at(0).second) << "each order has a number of its own";
    // Message 19 is answered under another number, 17, with its payload untouched.
    EXPECT_THAT(answer(*host, 19, "receipt"), ElementsAre(Sent{17, "receipt"}));
}

TEST_F(StandInHostTest, ServicesAdsAndPluginsAreAnswered)
{
    auto host = makeHost();
    EXPECT_THAT(
        answer(*host, 90, R"({"func":"getIpByHostname","info":{"hostname":"http://127.0.0.1:8080/functions/"}})"),
        ElementsAre(Sent{90, R"({"func":"getIpByHostname","ret":true,)"
                             R"("hostname":"http://127.0.0.1:8080/functions/","info":{"code":0}})"}));
    // One answer for each network named, in the order of the request; an empty list gets none.
    EXPECT_THAT(answer(*host, 42, "chartboost,adcolony"),
                ElementsAre(Sent{42, R"({"plat":"chartboost","isReady":true})"},
                            Sent{42, R"({"plat":"adcolony","isReady":true})"}));
    EXPECT_THAT(answer(*host, 42, ""), IsEmpty());
    // Two networks are offered but only the first one plays, so a single finish arrives and one
    // reward is paid.
    EXPECT_THAT(answer(*host, 40, R"({"action":"show","type":2,"plat":"chartboost,adcolony"})"),
                ElementsAre(Sent{41, R"({"act":"finish","plat":"chartboost"})"}));
    EXPECT_THAT(answer(*host, 40, R"({"action":"show","type":2,"plat":"house,mopub"})"), IsEmpty());
    // The playerID inside info returns as userID at the top level, and the notify name is echoed
    // for the game to route the answer.
    EXPECT_THAT(answer(*host, 80, R"({"sdk":"sdk_vanta","func":"setUserID","notify":"N","info":{"playerID":"p"}})"),
                ElementsAre(Sent{80, R"({"func":"setUserID","ret":true,"notify":"N","userID":"p"})"}));
    // These messages are taken in silence; an unexpected answer would reach the game as a message
    // it never asked for.
    for (int id : {2, 3, 8, 12, 13, 15, 38, 39, 50, 70})
        EXPECT_THAT(answer(*host, id, "{}"), IsEmpty()) << id;

    // Plugin messages do not go through answer(), so the list is cleared by hand.
    sent.clear();
    host->onPluginMessage("GamePlugin_Sdk_Vanta", "plat_login", R"({"actNotifyName":"","actSession":"4"})");
    host->onPluginMessage("SystemDialog", "rateApp", R"({"actNotifyName":"MGF_Plat_Review","actSession":"77"})");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, 255);
    // Checked in fragments, which leaves the text between them open; the rating answer below is
    // compared whole. Both must return the actSession they were given.
    EXPECT_THAT(sent[0].second, HasSubstr(R"("actStatus":"success","actName":"plat_login")"));
    EXPECT_THAT(sent[0].second, HasSubstr(R"("actSession":"4","plat":"vanta")"));
    EXPECT_EQ(sent[1], (Sent{256, R"({"actStatus":"later","actName":"rateApp","actNotifyName":"MGF_Plat_Review",)"
                                  R"("actSession":"77"})"}));
}

TEST_F(StandInHostTest, PicturesAreServedOnLoopbackAsRealImages)
{
    ASSERT_TRUE(pictures.isRunning());
    const std::string url = pictures.urlOf("friend-1");
    const std::size_t path = url.find('/', std::string("http://").size());
    httplib::Client client(url.substr(0, path));
    const auto reply = client.Get(url.substr(path).c_str());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, host::PictureServer::pictureOf("friend-1"));
    EXPECT_NE(reply->body, host::PictureServer::pictureOf("friend-2"));

    // SDL reads straight from the reply's body without copying it, so the body must stay alive
    // during the load. The final 1 makes the loader close the stream, also when it fails.
    SDL_Surface* picture = IMG_Load_RW(SDL_RWFromConstMem(reply->body.data(), static_cast<int>(reply->body.size())), 1);
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 96);
    EXPECT_EQ(picture->h, 96);
    // Round, as the rings that hold it: clear in the corners, solid in the middle.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    // The RGBA32 format fixes the byte order as red, green, blue, alpha, so alpha is at offset 3.
    // Rows are stepped by pitch because a row may be padded beyond width * 4.
    const auto alphaAt = [rgba](int x, int y) {
        return static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    };
    EXPECT_EQ(alphaAt(0, 0), 0);
    EXPECT_EQ(alphaAt(95, 95), 0);
    EXPECT_EQ(alphaAt(48, 48), 255);
    EXPECT_EQ(alphaAt(48, 2), 255) << "the round reaches the edge";
    // A face, not a blank disc: dark eyes on either side of the middle, the skin between them.
    const auto brightnessAt = [rgba](int x, int y) {
        const Uint8* pixel = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return pixel[0] + pixel[1] + pixel[2];
    };
    // Brightness is the sum of three channels, from 0 to 765. The eyes sit 10 pixels to either
    // side of the middle column, 48 - 10 = 38 and 48 + 10 = 58.
    EXPECT_LT(brightnessAt(38, 41), 200);
    EXPECT_LT(brightnessAt(58, 41), 200);
    EXPECT_GT(brightnessAt(48, 41), brightnessAt(38, 41) + 150);
    // The conversion made a surface of its own, so both have to be freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(picture);

    // A path that climbs out of the picture folder has to end in a 404.
    EXPECT_EQ(client.Get("/pictures/../secret.png")->status, 404);
}

} // namespace
} // namespace test
