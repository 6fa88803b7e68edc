// The host's messages, as the host hands them over: an id as text, then one text, here split at the first line
// break. Each is dispatched at the next frame, as on a device, to a game whose player data is wired to the bridge
// as at launch, so that the social, store and verification answers reach it. No back-end is configured, so that
// what the answers send fails at once, as offline.
#include "GameLogic/App/PlayerDataWiring.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "engine/scene/Director.h"
#include "platform/PlatBridge.h"
#include "tests/fuzz/FuzzSandbox.h"

namespace {

constexpr float kFrame = 1.f / 60;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    static const bool wired = [] {
        ConfigData::getInstance()->initConfig();
        tillerhaven::wirePlayerData();
        GameData::getInstance()->loadLocalUserData();
        return true;
    }();
    fuzz::require(wired, "the player data is wired");
    const auto parts = fuzz::split(fuzz::text(bytes, size), '\n', 2);
    plat_receive(parts[0], parts[1]);
    engine::Director::instance().step(kFrame);
    return 0;
}
