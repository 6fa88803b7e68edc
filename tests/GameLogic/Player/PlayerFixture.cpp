/*
 * Sets up the surroundings the player tests share: small tables, a clock that stands still, and
 * hooks that keep requests and events for the test instead of passing them on. What GameData sends
 * lands in the sent list and waits until answerAll() or answerFromServer() replies, which lets a
 * test look at a request first and choose its outcome. App, tables and clock are shared by the
 * process, so the constructor puts them into a known state and the destructor undoes what could
 * reach the next test.
 */
#include "tests/GameLogic/Player/PlayerFixture.h"

#include "engine/io/Settings.h"
#include "tests/support/BackendFixture.h"

namespace test {
namespace {

// Boosters: 1 recovers in two hours and is used in a level; 2 is picked before one; 3 is sold in every phase.
constexpr const char* kTools = "id,name,type,before,during,after,amount,hours,unlock,note,icon,picture\n"
                               "1,Trowel,1,0,-300,0,1,2,1,,t1,b1\n"
                               "2,Seedling,2,-400,0,0,1,2,6,,t2,b2\n"
                               "3,Rake,1,10,0,-200,3,0,1,,t3,b3\n";

// Plant 1 grows in a minute and needs 10 sun and 10 water.
constexpr const char* kPlants = "id,name,grow,a,b,sun,water\n"
                                "1,Carrot,60,0,0,10,10\n"
                                "2,Leek,600,0,0,20,30\n";

} // namespace

void NotifyRecorder::watch(const std::string& name)
{
    // The name is copied into the callback because it outlives this call. The listener is
    // registered under the recorder itself, which is how the destructor removes all its names at
    // once.
    MGF_App::getInstance()->addNotifyListener(name, this, [name](engine::Object* self, const std::string& payload) {
        static_cast<NotifyRecorder*>(self)->heard.push_back(name + " " + payload);
    });
}

// The order matters: the clock and the table files have to be in place before the tables are read,
// and the tables before the first GameData is made.
PlayerFixture::PlayerFixture()
{
    // What an earlier test in the process left queued is not this test's to hear.
    MGF_App::getInstance()->m_arrNotifyPending.clear();
    engine::clock::setManual(kNow);
    folder.write("tool.txt", kTools);
    folder.write("plant.txt", kPlants);
    readTables();
    restart();
}

// The app outlives the test and would go on calling a recorder that is gone, so its listeners are
// removed before the members are destroyed.
PlayerFixture::~PlayerFixture()
{
    MGF_App::getInstance()->removeNotifyListener(recorder.get());
    MGF_App::getInstance()->m_arrNotifyPending.clear();
    m_data->stopSchedule();
    engine::clock::useSystemClock();
}

void PlayerFixture::readTables()
{
    ConfigData::getInstance()->initConfig();
}

// Only the player data is replaced. The requests held, the events reported, the social state and
// the files stay, as they stand for the world outside the game. References taken from data() or
// user() before this call must not be used after it.
void PlayerFixture::restart()
{
    // The old instance's timers are stopped first, so that two players do not run side by side.
    if (m_data)
        m_data->stopSchedule();
    m_data = engine::make<GameData>();
    // Makes the two senders, which differ only in the flag they record. The flag is copied into
    // the inner function because the outer one has returned by the time a request is sent.
    auto hold = [this](bool custom) {
        return [this, custom](const std::string& action, const std::string& body, GameDataHooks::Reply reply) {
            sent.push_back({action, body, custom, std::move(reply)});
        };
    };
    GameDataHooks hooks;
    hooks.send = hold(false);
    hooks.sendCustom = hold(true);
    hooks.deviceId = [] { return std::string("device-7"); };
    // The host's social network answers at once, from what the test has set up.
    hooks.socialAuthorized = [this] { return socialAuthorized; };
    hooks.socialLogin = [this](const GameDataHooks::LoginResult& done) {
        // The state changes before the callback runs, so code called from there already sees the
        // player signed in. A failed login hands over no user.
        socialAuthorized = socialWorks;
        done(socialWorks ? &me : nullptr, socialWorks);
    };
    hooks.socialLogout = [this] { socialAuthorized = false; };
    hooks.socialUser = [this] { return std::optional<SocialUserData>(me); };
    hooks.socialFriends = [this](const GameDataHooks::FriendsResult& done) { done(socialFriends, socialWorks); };
    hooks.socialInviteFriends = [this](const GameDataHooks::FriendsResult& done) { done(inviteFriends, socialWorks); };
    hooks.socialInvite = [this](const std::vector<std::string>& ids, const std::string&,
                                const GameDataHooks::InviteResult& done) {
        // The ids are noted even when the invitation fails, so a test can see what was attempted.
        invited.push_back(ids);
        done(socialWorks, ids);
    };
    hooks.analytics.createItem = [this](const std::string& item, const std::string& source, const std::string& n) {
        reported.push_back("create " + item + " " + source + " " + n);
    };
    hooks.analytics.useItem = [this](const std::string& item, const std::string& source, const std::string& n) {
        reported.push_back("use " + item + " " + source + " " + n);
    };
    hooks.analytics.onPurchase = [this](const std::string& item, int count, int price) {
        reported.push_back("purchase " + item + " " + std::to_string(count) + " " + std::to_string(price));
    };
    hooks.analytics.onEventParam = [this](const std::string& event) { reported.push_back("event " + event); };
    hooks.analytics.onEventParamCount = [this](const std::string& event, const std::string& n) {
        reported.push_back("event " + event + " " + n);
    };
    m_data->setHooks(std::move(hooks));
}

std::vector<std::string> PlayerFixture::queued(const std::string& name) const
{
    // The queue is only read, not emptied, so a second call returns the earlier payloads again
    // along with new ones.
    std::vector<std::string> payloads;
    for (const auto& request : MGF_App::getInstance()->m_arrNotifyPending)
        if (request->m_strName == name)
            payloads.push_back(request->m_strParam);
    return payloads;
}

void PlayerFixture::answerAll(bool ok, const std::string& text)
{
    // The list is taken over before any reply runs, because a reply may send new requests. These
    // stay in sent for the test and are not answered in this round.
    auto requests = std::move(sent);
    sent.clear();
    // A failed request gets its own body back in place of the text.
    for (auto& request : requests)
        request.reply(ok, ok ? text : request.body);
}

void PlayerFixture::answerFromServer(const LocalBackend& backend)
{
    // Each round answers what the replies of the round before have sent, such as a fetch that
    // follows a login. The loop ends only when a round sends nothing more.
    while (!sent.empty()) {
        auto requests = std::move(sent);
        sent.clear();
        for (auto& request : requests) {
            const auto result = backend.post(request.action, request.body);
            // No result at all counts as a failure, just like any status other than 200.
            const bool ok = result && result->status == 200;
            request.reply(ok, ok ? result->body : request.body);
        }
    }
}

std::vector<std::string> PlayerFixture::actions() const
{
    std::vector<std::string> names;
    for (const auto& request : sent)
        names.push_back(request.action);
    return names;
}

} // namespace test
