/*
 * Sends a purchase to the host as JSON text and hands the host's answers to the player data. The
 * purchase result is carried to the main thread by a task, while the verdict is delivered at once
 * on the calling thread, so that call belongs on the main thread.
 */
#include "platform/SDKManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "platform/PlatBridge.h"
#include "platform/SDKPlayerData.h"

// The host reads this text as it stands, blanks included, so only the values are escaped.
void SDKManager::payToBuyCoin(int money, const std::string& id, const std::string& ex, int channel, int rate,
                              const std::string& playerID, const std::string& playerAreaID)
{
    // No quotes are written around the escaped values here, so plat_jsonString must supply them;
    // the numbers go in bare.
    const std::string json = "{\"channel\":" + std::to_string(channel) + ", \"money\":" + std::to_string(money) +
                             ", \"id\":" + plat_jsonString(id) + ", \"ex\":" + plat_jsonString(ex) +
                             ",\"rate\":" + std::to_string(rate) + ", \"playerID\":" + plat_jsonString(playerID) +
                             ", \"playerAreaID\":" + plat_jsonString(playerAreaID) + "}";
    plat_PayToBuyCoin(json);
}

void game_buyCoins(bool ok, const std::string& resultText)
{
    // Captures the text by copy, as the caller's string may be gone when the task runs.
    engine::Director::instance().runOnMain([ok, resultText] {
        if (SDKPlayerData* playerData = SDKManager::getInstance()->getPlayerData())
            playerData->APP_buyCoin(ok, resultText);
        else
            engine::logError("A purchase result came before the player data: %s", resultText.c_str());
    });
}

void game_verifyPayCoins(bool ok, const std::string& payload)
{
    if (SDKPlayerData* playerData = SDKManager::getInstance()->getPlayerData())
        playerData->paymentVertify(ok, payload);
    else
        engine::logError("A purchase verdict came before the player data");
}
