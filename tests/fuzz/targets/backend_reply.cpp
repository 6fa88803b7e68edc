// The back-end's replies, as the player data takes them, to a player who has just started. The input is a few
// replies apart by zero bytes; the first byte of each picks the request it answers, the rest is its body, so that a
// reply may find what an earlier one left (a farm, a friend list, a mailbox).
#include "tests/fuzz/FuzzSandbox.h"
#include "tests/fuzz/PlayerSandbox.h"

#include <array>

namespace {

using Handler = void (GameData::*)(bool, const std::string&);

constexpr std::array kHandlers = {
    &GameData::NET_getServerUserData, &GameData::NET_updateMoneyToServer,
    &GameData::NET_updateCheckpoint,  &GameData::NET_FBLogin,
    &GameData::NET_getFriendData,     &GameData::NET_getInviteList,
    &GameData::NET_inviteFriend,      &GameData::NET_askLife,
    &GameData::NET_sendLife,          &GameData::NET_getHelpMessage,
    &GameData::NET_getBlockMessage,   &GameData::NET_getSendMessage,
    &GameData::NET_getReceiveMessage, &GameData::NET_acceptMessage,
    &GameData::NET_refuseMessage,     &GameData::NET_getFarmData,
    &GameData::NET_getFarmState,      &GameData::NET_startPlant,
    &GameData::NET_useNutriment,      &GameData::NET_harvestPlant,
    &GameData::NET_stealPlant,        &GameData::NET_getStealList,
    &GameData::NET_buyCoin,           &GameData::NET_sendErrorPayment,
    &GameData::NET_paymentVertify,    &GameData::NET_getServerMoney,
    &GameData::NET_PlatLoginToServer, &GameData::NET_userTransfer,
    &GameData::NET_getUserRecord,     &GameData::NET_setUserRecord,
};

constexpr std::size_t kMostReplies = 6;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    fuzz::PlayerSandbox player;
    player.data().loadLocalUserData();
    for (const std::string& reply : fuzz::split(fuzz::text(bytes, size), '\0', kMostReplies)) {
        if (reply.empty())
            continue;
        const Handler handler = kHandlers[static_cast<std::uint8_t>(reply[0]) % kHandlers.size()];
        (player.data().*handler)(true, reply.substr(1));
    }
    // The requests the replies led to fail, as they would with the back-end gone.
    for (int round = 0; round < 3 && !player.sent.empty(); ++round) {
        auto requests = std::move(player.sent);
        player.sent.clear();
        for (auto& request : requests)
            request.reply(false, "");
    }
    fuzz::removeFile(GameData::kSaveFile);
    return 0;
}
