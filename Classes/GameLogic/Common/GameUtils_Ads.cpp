/*
 * Passes the game's ad requests on to one service object, which is owned by a static slot inside a
 * function. Until setAdServices has filled the slot, requests do nothing and isReadyAdReward
 * answers false. Networks go to showAd as one comma-joined string but to the readiness calls as a
 * list.
 */
#include "GameLogic/Common/GameUtils.h"

#include "GameLogic/Common/GameAdServices.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

namespace {

// Ad kinds as the host knows them.
constexpr int kKindFullScreen = 2;
constexpr int kKindBanner = 1;
constexpr int kKindAny = 0;

// What isNeedPlayAd answers.
constexpr int kAdFromEither = 2;
constexpr int kAdFromMopub = 1;

const std::vector<std::string> kVideoNetworks{"chartboost", "adcolony"};

} // namespace

std::unique_ptr<GameAdServices>& GameUtils::adServicesSlot()
{
    // Built on first use, so a call made while other files' statics are still being set up finds a
    // valid, empty slot.
    static std::unique_ptr<GameAdServices> services;
    return services;
}

void GameUtils::setAdServices(std::unique_ptr<GameAdServices> services)
{
    // The service object held before is destroyed here, so a pointer taken earlier from
    // adServices() must not be used after this.
    adServicesSlot() = std::move(services);
}

GameAdServices* GameUtils::adServices()
{
    return adServicesSlot().get();
}

void GameUtils::showAd()
{
    GameAdServices* ads = adServices();
    if (!ads)
        return;
    std::vector<std::string> networks;
    // An answer of 2 leads to both networks and 1 to mopub alone. With other answers a game master
    // still gets the house ad, and everyone else gets none.
    switch (ads->isNeedPlayAd()) {
    case kAdFromEither: networks = {"house", "mopub"}; break;
    case kAdFromMopub: networks = {"mopub"}; break;
    default:
        if (ads->isGameMaster())
            networks = {"house"};
        break;
    }
    if (networks.empty())
        return;
    engine::log("show ad");
    ads->showAd(kKindFullScreen, MGF_Helper::string_join(networks, ","));
}

void GameUtils::showAdReward()
{
    if (GameAdServices* ads = adServices())
        ads->showAd(kKindFullScreen, MGF_Helper::string_join(kVideoNetworks, ","));
}

// Answers what the networks said, so that a video button shows only while a video can really be played.
bool GameUtils::isReadyAdReward()
{
    GameAdServices* ads = adServices();
    return ads && ads->getAdReadyStatus(kKindAny, kVideoNetworks);
}

void GameUtils::postMsgReadyAdReward()
{
    if (GameAdServices* ads = adServices())
        ads->postAdReadyStatus(kKindAny, {"chartboost"});
}

void GameUtils::showBannerAd()
{
    GameAdServices* ads = adServices();
    // Paying players see no banner.
    if (!ads || ads->hasFirstPurchase() || ads->getAdSwitch() <= 0)
        return;
    ads->showAd(kKindBanner, "mopub_bar");
}

void GameUtils::hideBannerAd()
{
    if (GameAdServices* ads = adServices())
        ads->hideAd();
}
