#pragma once

#include <string>
#include <vector>

/// What the advertising calls need from the player data and from the host's ad service. The application installs
/// one with `GameUtils::setAdServices`; until it does, no ad is asked for.
class GameAdServices
{
public:
    virtual ~GameAdServices() = default;

    /// Counts the call and says whether a full-screen ad is due: 0 none, 1 or 2 the kind to offer.
    virtual int isNeedPlayAd() = 0;
    /// The player has bought something with real money.
    virtual bool hasFirstPurchase() const = 0;
    /// The back-end's banner switch "ad1"; 0 until the version check has answered.
    virtual int getAdSwitch() const = 0;
    /// The play settings' game-master switch.
    virtual bool isGameMaster() const = 0;

    /// Host ad requests: show ads of a kind from networks named in a comma-separated list, hide the banner, ask
    /// which networks have an ad ready, and look up what they answered.
    virtual void showAd(int kind, const std::string& networks) = 0;
    virtual void hideAd() = 0;
    virtual void postAdReadyStatus(int kind, const std::vector<std::string>& networks) = 0;
    virtual bool getAdReadyStatus(int kind, const std::vector<std::string>& networks) = 0;
};
