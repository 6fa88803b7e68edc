#pragma once

#include <string>

/// What the platform services ask of the player data. The application installs it (SDKManager::setPlayerData);
/// until then purchase results and verdicts are logged and dropped, and only the notifications that need no
/// player data are scheduled.
class SDKPlayerData
{
public:
    virtual ~SDKPlayerData() = default;

    /// The host's result of a store purchase.
    virtual void APP_buyCoin(bool ok, const std::string& result) = 0;
    /// The host's verdict on a purchase it was asked to verify.
    virtual void paymentVertify(bool ok, const std::string& payload) = 0;
    /// Seconds until the lives are full again.
    virtual int getFullLifeTime() = 0;
    /// Seconds until the soonest plant of the player's farm is ripe; 0 when none grows.
    virtual int getFastestPlantTime() = 0;
    /// The player's switch for the reminder that the lives are full.
    virtual bool isLifeNotifyOn() = 0;
};
