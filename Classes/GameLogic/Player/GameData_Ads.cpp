/*
 * Pays rewarded videos, decides when an interstitial is due, and books slot stakes and prizes.
 * initVideoAD fills the reward table and restores the day's count from the settings, so it must
 * run before playVideoAD tests that count and playVideoADHandle uses it to pick the next reward.
 * Balances change in the user data and are kept with saveUserDataLocal, apart from the settings
 * that hold the video count and time. The slot functions share nothing with the videos beyond
 * those balances.
 */
#include "GameLogic/Player/GameData.h"

#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"

#include <rapidjson/document.h>

namespace {

constexpr const char* kVideoCountKey = "videoAD";
constexpr const char* kVideoTimeKey = "videoADTime";
// Rewarded videos a day.
constexpr int kDailyVideos = 5;
// Interstitial periods change at these levels.
constexpr int kMiddleLevels = 21;
constexpr int kLateLevels = 60;
constexpr int kAllOfOneKind = 100;
constexpr int kHouseAndMopub = 2;
constexpr int kMopubOnly = 1;

std::string localTime(std::time_t time)
{
    return MGF_Helper::time_ttos(&time);
}

} // namespace

void GameData::initVideoAD()
{
    // Order matters: the day's count is the index, so the first finished video pays 2 diamonds and
    // the second 500 beans.
    adRewards = {{"jewel", 2}, {"pea", 500}, {"pea", 500}, {"jewel", 1}, {"jewel", 1}, {"jewel", 2}};
    engine::Settings& settings = engine::Settings::instance();
    videoADCount = settings.getInt(kVideoCountKey, 0);
    videoADDay = settings.getInt(kVideoTimeKey, 0);
    const std::time_t day = videoADDay;
    const std::time_t today = now();
    engine::log("记录时间：%s", localTime(day).c_str());
    engine::log("当前时间：%s", localTime(today).c_str());
    // With no stored time the value is 0, a day long past, so a first start also takes this
    // branch.
    if (!MGF_Helper::time_isSameDay(&day, &today)) {
        videoADCount = 0;
        settings.setInt(kVideoCountKey, 0);
        settings.flush();
    }
}

void GameData::playVideoADHandle(const std::string& payload)
{
    engine::log("已经接收到视频广告播放完毕的消息--%s", payload.c_str());
    rapidjson::Document message;
    if (!MGF_Helper::json_readFromString(payload, message) || !message.IsObject() || !message.HasMember("act") ||
        !message.HasMember("plat"))
        return;
    const std::string act = MGF_Helper::json_readString(message, "act", "");
    const std::string plat = MGF_Helper::json_readString(message, "plat", "");
    if (act != "finish")
        return;
    // Diamonds that came with the video, whatever the network; kept at once.
    if (const int extra = MGF_Helper::string_atoi(MGF_Helper::json_readString(message, "ex", ""), 0); extra > 0) {
        // Credited before the network check below, so a network that is turned away there has
        // still paid its extra diamonds.
        AddMoney(static_cast<unsigned>(extra), true);
        saveUserDataLocal();
    }
    if (!MGF_Helper::string_eq_case(plat, "Adcolony") && !MGF_Helper::string_eq_case(plat, "chartboost"))
        return;
    removeWaitDlg();
    // A count beyond the table pays nothing, but the video is still counted and announced.
    if (videoADCount >= 0 && videoADCount < static_cast<int>(adRewards.size())) {
        const ADReward& reward = adRewards[static_cast<std::size_t>(videoADCount)];
        if (reward.kind == "jewel")
            AddMoney(static_cast<unsigned>(reward.count), true);
        else
            AddBean(static_cast<unsigned>(reward.count), true);
        created(reward.kind == "jewel" ? "钻石" : "豆子", "视频广告", reward.count);
        saveUserDataLocal();
    }
    // Raised only after the reward was looked up: count 0 pays the first entry, then 1 is stored
    // and posted.
    ++videoADCount;
    videoADDay = now();
    engine::Settings& settings = engine::Settings::instance();
    settings.setInt(kVideoCountKey, videoADCount);
    settings.setInt(kVideoTimeKey, videoADDay);
    settings.flush();
    engine::log("视频广告完毕，已经发了奖励，发送完毕消息--%d", videoADCount);
    post("notify_ad_moview_end", MGF_Helper::string_itoa(videoADCount), false);
}

bool GameData::playVideoAD() const
{
    // True for counts up to 4: 4 gives 5 < 6 and allows the fifth video, 5 gives 6 < 6 and
    // refuses.
    return videoADCount + 1 < kDailyVideos + 1;
}

int GameData::isNeedPlayAd()
{
    // Every call counts, even for a player who has purchased, so ask once per occasion.
    ++adCheckCount;
    if (firstPurchaseDone)
        return 0;
    const int level = getCurrentCheckpointId();
    const int period = level < kMiddleLevels ? ad1 : (level < kLateLevels ? ad2 : ad3);
    // A period below 1 means no ads and is tested first, which keeps the modulo from dividing by
    // zero. With period 3, calls 3, 6 and 9 pass.
    if (period < 1 || adCheckCount % period != 0)
        return 0;
    if (adPercent <= 0)
        return kMopubOnly;
    if (adPercent >= kAllOfOneKind)
        return kHouseAndMopub;
    // adPercent is the share of the house-and-mopub kind.
    return getRandomInt(0, kAllOfOneKind) < adPercent ? kHouseAndMopub : kMopubOnly;
}

bool GameData::slotsUseBean(int beans)
{
    // A negative stake is refused before the cast, which would turn it into a huge unsigned
    // amount.
    const bool paid = beans >= 0 && ReduceBean(static_cast<unsigned>(beans));
    if (paid)
        used("豆子", "slots使用", beans);
    saveUserDataLocal();
    return paid;
}

void GameData::getSlotsReward(const SlotsReward& reward)
{
    // The three prizes are independent and may all be paid; one save at the end covers them.
    bool granted = false;
    if (reward.bean > 0) {
        AddBean(static_cast<unsigned>(reward.bean), false);
        created("豆子", "slots获得", reward.bean);
        granted = true;
    }
    if (reward.money > 0) {
        AddMoney(static_cast<unsigned>(reward.money), false);
        created("钻石", "slots获得", reward.money);
        granted = true;
    }
    if (reward.toolId > 0 && reward.toolNum > 0) {
        AddTool(reward.toolId, static_cast<unsigned>(reward.toolNum));
        created(std::to_string(reward.toolId) + "号道具", "slots获得", reward.toolNum);
        granted = true;
    }
    if (granted)
        saveUserDataLocal();
}

void GameData::slotsEnd()
{
    post("notify_bean_change", MGF_Helper::string_itoa(userData->bean), false);
    post("notify_money_change", MGF_Helper::string_itoa(userData->money), false);
}
