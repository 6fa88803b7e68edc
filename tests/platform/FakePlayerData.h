#pragma once

#include "platform/SDKPlayerData.h"

#include <string>
#include <vector>

namespace test {

/// Player data as the platform services see it: set what they read, and read what they were told.
class FakePlayerData : public SDKPlayerData
{
public:
    void APP_buyCoin(bool ok, const std::string& result) override
    {
        purchases.push_back((ok ? "ok " : "failed ") + result);
    }
    void paymentVertify(bool ok, const std::string& payload) override
    {
        verdicts.push_back((ok ? "valid " : "invalid ") + payload);
    }
    int getFullLifeTime() override { return fullLifeTime; }
    int getFastestPlantTime() override { return fastestPlantTime; }
    bool isLifeNotifyOn() override { return lifeNotifyOn; }

    int fullLifeTime = 0;
    int fastestPlantTime = 0;
    bool lifeNotifyOn = false;
    std::vector<std::string> purchases;
    std::vector<std::string> verdicts;
};

} // namespace test
