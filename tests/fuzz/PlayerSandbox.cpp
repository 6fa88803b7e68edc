/*
 * Wires a new player data object to hooks that stay inside the process. Requests pile up in sent
 * with their reply callbacks until a target answers them, while the social hooks call back before
 * they return.
 */
#include "tests/fuzz/PlayerSandbox.h"

#include "GameLogic/Player/ConfigData.h"
#include "MGF/App/MGF_App.h"

namespace fuzz {

PlayerSandbox::PlayerSandbox() : m_data(engine::make<GameData>())
{
    // Read once per process; later sandboxes use the tables that ConfigData holds by then, such as
    // those a target has read itself.
    static const bool tablesRead = [] {
        ConfigData::getInstance()->initConfig();
        return true;
    }();
    (void)tablesRead;
    // The lambda keeps this, so the sandbox must stay at one address while its hooks are in use.
    const auto hold = [this](const std::string& action, const std::string&, GameDataHooks::Reply reply) {
        sent.push_back({action, std::move(reply)});
    };
    GameDataHooks hooks;
    hooks.send = hold;
    hooks.sendCustom = hold;
    hooks.deviceId = [] { return std::string("fuzz-device"); };
    hooks.socialAuthorized = [] { return true; };
    hooks.socialLogin = [](const GameDataHooks::LoginResult& done) {
        // Static because the callback gets a pointer, which stays valid after the hook returns.
        static const SocialUserData me{"fuzz-me", "Fuzz", "fuzz.png"};
        done(&me, true);
    };
    hooks.socialLogout = [] {};
    hooks.socialUser = [] { return std::optional<SocialUserData>(SocialUserData{"fuzz-me", "Fuzz", "fuzz.png"}); };
    hooks.socialFriends = [](const GameDataHooks::FriendsResult& done) { done({}, true); };
    hooks.socialInviteFriends = [](const GameDataHooks::FriendsResult& done) { done({}, true); };
    hooks.socialInvite = [](const std::vector<std::string>& ids, const std::string&,
                            const GameDataHooks::InviteResult& done) { done(true, ids); };
    m_data->setHooks(std::move(hooks));
}

PlayerSandbox::~PlayerSandbox()
{
    m_data->stopSchedule();
    // The application holds its listeners; the game's one player data lives as long as it does, these go now.
    MGF_App::getInstance()->removeNotifyListener(m_data.get());
}

} // namespace fuzz
