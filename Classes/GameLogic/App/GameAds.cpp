/*
 * Each call is a plain hand-over, and nothing is kept here. The questions read GameData and
 * GameConfig_Play afresh every time, so an answer follows a change in either at once, and the
 * requests pass to the static MGF_Plat_Ad service with their arguments unchanged.
 */
#include "GameLogic/App/GameAds.h"

#include "GameLogic/Model/GameConfig_Play.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/Plat/MGF_Plat_Ad.h"

namespace tillerhaven {

int GameAds::isNeedPlayAd()
{
    return GameData::getInstance()->isNeedPlayAd();
}

bool GameAds::hasFirstPurchase() const
{
    return GameData::getInstance()->firstPurchaseDone;
}

int GameAds::getAdSwitch() const
{
    return GameData::getInstance()->ad1;
}

bool GameAds::isGameMaster() const
{
    return GameConfig_Play::s_bIsGM;
}

void GameAds::showAd(int kind, const std::string& networks)
{
    MGF_Plat_Ad::showAd(kind, networks);
}

void GameAds::hideAd()
{
    MGF_Plat_Ad::hideAd();
}

void GameAds::postAdReadyStatus(int kind, const std::vector<std::string>& networks)
{
    MGF_Plat_Ad::postAdReadyStatus(kind, networks);
}

bool GameAds::getAdReadyStatus(int kind, const std::vector<std::string>& networks)
{
    return MGF_Plat_Ad::getAdReadyStatus(kind, networks);
}

} // namespace tillerhaven
