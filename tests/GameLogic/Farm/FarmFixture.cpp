/*
 * Runs the game's GameData against a LocalBackend by putting its own functions in place of the
 * network and social hooks. A request is logged in actions and parked in m_held until answer()
 * passes it to the back-end or fail() refuses it, so a test calls answer() and then advance()
 * before it looks at the screen. The constructor logs the player in and settles the first
 * requests, and openFarm() builds on that state.
 */
#include "tests/GameLogic/Farm/FarmFixture.h"

#include "GameLogic/Farm/FarmScene.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "tests/support/Paths.h"

#include <rapidjson/document.h>

namespace test {

FarmFixture::FarmFixture()
{
    engine::files::addSearchPath((buildFolder() / "res").string(), true);
    // The back-end's clock and the game's agree.
    backend.seconds = static_cast<std::int64_t>(kStartTime);
    GameDataHooks hooks;
    hooks.send = [this](const std::string& action, const std::string& body, GameDataHooks::Reply reply) {
        actions.push_back(action);
        m_held.push_back({action, body, std::move(reply)});
    };
    hooks.sendCustom = hooks.send;
    hooks.deviceId = [] { return std::string("device-farm"); };
    // Login, logout and the authorized check share this one flag; each lambda holds a reference,
    // so it outlives the constructor.
    auto authorized = std::make_shared<bool>(false);
    hooks.socialAuthorized = [authorized] { return *authorized; };
    hooks.socialLogin = [authorized](const GameDataHooks::LoginResult& done) {
        // Static because done receives a pointer to it.
        static const SocialUserData me{"fb-me", "Me", ""};
        *authorized = true;
        done(&me, true);
    };
    hooks.socialLogout = [authorized] { *authorized = false; };
    hooks.socialUser = [] { return std::optional<SocialUserData>(SocialUserData{"fb-me", "Me", ""}); };
    hooks.socialFriends = [](const GameDataHooks::FriendsResult& done) {
        done({{"friend-1", "Hazel", ""}, {"friend-2", "Rowan", ""}, {"friend-3", "Juniper", ""}}, true);
    };
    hooks.socialInviteFriends = [](const GameDataHooks::FriendsResult& done) { done({}, true); };
    GameData* data = GameData::getInstance();
    data->setHooks(std::move(hooks));
    data->InitGameData();
    data->FBLogin();
    answer();
    advance(0.5f);
    answer();
}

FarmFixture::~FarmFixture()
{
    GameData::getInstance()->stopSchedule();
}

void FarmFixture::answer()
{
    while (!m_held.empty()) {
        // The batch is moved out first, so a reply may send new requests into m_held without
        // disturbing the loop; the outer loop takes those next.
        auto requests = std::move(m_held);
        m_held.clear();
        for (auto& request : requests) {
            const auto result = backend.post(request.action, request.body);
            const bool ok = result && result->status == 200;
            request.reply(ok, ok ? result->body : request.body);
        }
    }
}

void FarmFixture::fail()
{
    // One pass only: requests sent by these failure replies stay held, unlike in answer().
    auto requests = std::move(m_held);
    m_held.clear();
    for (auto& request : requests)
        request.reply(false, request.body);
}

FarmScene* FarmFixture::openFarm(int plots)
{
    GameData* data = GameData::getInstance();
    for (int plot = 1; plot <= plots; ++plot)
        data->AddSeed(plot);
    data->getFarmDataByUserName(data->getUserName(), 0);
    answer();
    app().jumpView("FarmScene", "", 0);
    advance(0.2f);
    answer();
    advance(1.0f);
    return dynamic_cast<FarmScene*>(screen());
}

void FarmFixture::tap(const engine::Node* node, float after)
{
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    // Half the size in the node's own space, whatever its anchor: a 150 by 160 button is touched
    // at (75, 80).
    const engine::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::EventDispatcher& events = engine::Director::instance().getEventDispatcher();
    events.touchBegan(0, at);
    advance(1.f / 60);
    events.touchEnded(0, at);
    advance(after);
}

engine::Node* FarmFixture::find(const std::string& name) const
{
    Abs_MGF_UI_View* view = const_cast<FarmFixture*>(this)->screen();
    return view ? view->findDescendant(name) : nullptr;
}

int FarmFixture::savedPlot(const std::string& owner, int plot) const
{
    // Asks the back-end directly, so the check neither waits in m_held nor shows up in actions.
    const auto reply = backend.post("getFarmData", R"({"userName":")" + owner + R"(","landList":[]})");
    rapidjson::Document document;
    // -3 means no readable record, which keeps it apart from the -1 of an empty plot.
    if (!reply || document.Parse(reply->body.c_str()).HasParseError())
        return -3;
    return MGF_Helper::json_readInt(document, ("farm" + std::to_string(plot)).c_str(), -3);
}

const Plant* FarmFixture::record(int plot) const
{
    return GameData::getInstance()->getPlantById(plot);
}

} // namespace test
