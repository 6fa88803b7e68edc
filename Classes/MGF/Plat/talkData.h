#pragma once

#include <string>

/// Where the game reports its events for a statistics service: currency granted and spent, purchases, levels and
/// clicks. No service stands behind it; every report returns at once.
class talkData
{
public:
    static talkData* getInstance();

    void startAccount() {}
    void setLevel(int) {}
    void setAccountType(int) {}
    void onLevelBegin(const char*) {}
    void onLevelCompleted(const char*) {}
    void onLevelFailed(const char*, const char*) {}
    void onBuyRequest(const char*, const char*, double, const char*, double, const char*) {}
    void onBuySuccessed(const char*) {}
    void onReward(int, const char*) {}
    void onPurchase(const char*, int, int) {}
    void onUseItem(int, int) {}
    void onEventParam(const char*) {}
    void onEventParamCount(const char*, const char*) {}
    void createItem(const char*, const std::string&, const std::string&) {}
    void useItem(const char*, const std::string&, const std::string&) {}
};
