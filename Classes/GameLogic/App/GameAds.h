#pragma once

#include "GameLogic/Common/GameAdServices.h"

namespace tillerhaven {

/// The advertising calls' answers: whether an ad is due and who is spared one from the player data and the play
/// settings, and the requests to the host's ad networks through the platform's ad service.
class GameAds : public GameAdServices
{
public:
    int isNeedPlayAd() override;
    bool hasFirstPurchase() const override;
    int getAdSwitch() const override;
    bool isGameMaster() const override;

    void showAd(int kind, const std::string& networks) override;
    void hideAd() override;
    void postAdReadyStatus(int kind, const std::vector<std::string>& networks) override;
    bool getAdReadyStatus(int kind, const std::vector<std::string>& networks) override;
};

} // namespace tillerhaven
