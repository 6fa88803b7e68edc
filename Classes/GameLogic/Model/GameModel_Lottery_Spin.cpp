// One spin: the price, the class drawn, the big reward when it is due, the win, and what is remembered of it.
#include "GameLogic/Model/GameModel_Lottery.h"

#include "GameLogic/Player/GameData.h"
#include "MGF/Plat/talkData.h"
#include "MGF/Util/MGF_Helper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr std::int8_t kLowestClass = 1;
constexpr std::int8_t kMiddleClass = 2;
constexpr std::int8_t kTopClass = 3;
/// Draws are made against numbers up to this, one above a full table, so a table never quite covers them.
constexpr int kDrawTop = 1001;
/// Deep in the player's favour the machine pays nothing but the lowest class...
constexpr int kPoolNoWin = -5000;
/// ...and a little less deep, never the top class.
constexpr int kPoolNoTop = -3000;
/// This many spins of the lowest class in a row, and the next spin shares the lowest class's weight out.
constexpr std::size_t kStreakLength = 4;

/// The weights with the lowest class's share handed to classes 2 and 3 in proportion to the second and third items.
std::vector<float> streakWeights(const std::vector<GameModel_LotteryItem>& items)
{
    const int second = items.size() > 1 ? items[1].drop : 0;
    const int third = items.size() > 2 ? items[2].drop : 0;
    const int shared = second + third;
    std::vector<float> weights;
    float lowest = 0;
    for (const GameModel_LotteryItem& item : items) {
        const float share = shared > 0 ? lowest / static_cast<float>(shared) : 0.0f;
        if (item.id == kLowestClass) {
            lowest += item.drop;
            weights.push_back(0);
        } else if (item.id == kMiddleClass) {
            weights.push_back(share * static_cast<float>(second) + static_cast<float>(second));
        } else if (item.id == kTopClass) {
            weights.push_back(share * static_cast<float>(third) + static_cast<float>(third));
        } else {
            weights.push_back(item.drop);
        }
    }
    return weights;
}

/// Both wins together; two boosters of different kinds stay apart, so that each is granted as itself.
void addWin(SlotsReward& win, const SlotsReward& more, SlotsReward& secondBooster)
{
    win.bean += more.bean;
    win.money += more.money;
    if (more.toolNum == 0 && more.toolId == 0)
        return;
    if (win.toolId == 0 || win.toolId == more.toolId) {
        win.toolId = more.toolId;
        win.toolNum += more.toolNum;
    } else {
        secondBooster.toolId = more.toolId;
        secondBooster.toolNum = more.toolNum;
    }
}

} // namespace

GameModel_LotterySpinInfo* GameModel_Lottery::spinByLevel(int level, bool free)
{
    GameModel_LotteryLevelInfo* band = getRuleInfoByLevel(static_cast<std::uint32_t>(level));
    if (!band)
        return nullptr;
    spin(band, free);
    return &lastSpin;
}

void GameModel_Lottery::newSpin(GameModel_LotteryLevelInfo* band, bool free)
{
    lastSpin.index = -1;
    lastSpin.failed = 1;
    if (!band)
        return;
    int cost = 0;
    if (!free) {
        if (!GameData::getInstance()->slotsUseBean(band->require_count))
            return;
        cost = band->require_count;
    }
    const std::int8_t drawn = drawClass(*band);
    lastSpin.failed = 0;
    const auto found = std::find_if(band->items.begin(), band->items.end(),
                                    [drawn](const GameModel_LotteryItem& item) { return item.id == drawn; });
    // A band without that class pays nothing; the last spin's item must not be shown or paid again.
    lastSpin.result = found == band->items.end() ? GameModel_LotteryItem{} : *found;
    lastSpin.index = found == band->items.end() ? -1 : static_cast<std::int32_t>(found - band->items.begin());
    countTowardsBigReward();
    SlotsReward win;
    switchLotteryInfo(lastSpin.result, &win);
    grant(win);
    remember(drawn);
    lastSpinTime = MGF_Helper::time_now();
    // The pool is kept in 32 bits and read from a file: at either end it stays there rather than wrapping round.
    pool = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{pool} + cost - win.bean,
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
    store();
}

bool GameModel_Lottery::lowStreak() const
{
    return history.size() >= kStreakLength &&
           std::all_of(history.begin(), history.end(), [](std::int8_t drawn) { return drawn <= kLowestClass; });
}

std::int8_t GameModel_Lottery::drawClass(const GameModel_LotteryLevelInfo& band) const
{
    if (pool <= kPoolNoWin)
        return kLowestClass;
    std::vector<float> weights;
    int r = 0;
    if (pool <= kPoolNoTop) {
        for (const GameModel_LotteryItem& item : band.items)
            weights.push_back(item.id == kTopClass ? 0.0f : static_cast<float>(item.drop));
        r = MGF_Helper::rndInt(1, kDrawTop);
    } else if (lowStreak()) {
        weights = streakWeights(band.items);
        r = MGF_Helper::rndInt(1, kDrawTop);
    } else {
        for (const GameModel_LotteryItem& item : band.items)
            weights.push_back(item.drop);
        r = MGF_Helper::rndInt(0, kDrawTop);
    }
    const auto drawnAt = static_cast<float>(r);
    for (int k = 0; k < static_cast<int>(weights.size()); ++k) {
        const auto lo = static_cast<float>(getmillPercent(weights, k - 1));
        const auto hi = static_cast<float>(getmillPercent(weights, k));
        if (lo < drawnAt && drawnAt <= hi)
            return band.items[static_cast<std::size_t>(k)].id;
    }
    return kLowestClass;
}

void GameModel_Lottery::countTowardsBigReward()
{
    ++lotteryCount;
    if (lotteryCount != reward.slot_count) {
        if (lotteryCount > reward.slot_count)
            lotteryCount -= reward.slot_count;
        lastSpin.bigReward.id = 0;
        return;
    }
    // A table that does not cover the draw gives no big reward, rather than the one before again.
    lastSpin.bigReward = GameModel_LotteryItem{};
    auto r = static_cast<float>(MGF_Helper::rndInt(0, kDrawTop));
    for (const GameModel_LotteryItem& item : reward.items) {
        if (r <= static_cast<float>(item.drop)) {
            lastSpin.bigReward = item;
            return;
        }
        r -= static_cast<float>(item.drop);
    }
}

void GameModel_Lottery::grant(SlotsReward& win) const
{
    SlotsReward big;
    SlotsReward secondBooster;
    if (switchLotteryInfo(lastSpin.bigReward, &big)) {
        addWin(win, big, secondBooster);
        talkData::getInstance()->onEventParam("slots获得大奖");
    }
    GameData* data = GameData::getInstance();
    data->getSlotsReward(win);
    if (secondBooster.toolId != 0)
        data->getSlotsReward(secondBooster);
}

void GameModel_Lottery::remember(std::int8_t drawn)
{
    if (history.size() >= kStreakLength)
        history.erase(history.begin(), history.end() - (kStreakLength - 1));
    history.push_back(drawn);
}

int GameModel_Lottery::getmillPercent(const std::vector<float>& weights, int k)
{
    if (k < 0 || weights.empty() || k >= static_cast<int>(weights.size()))
        return 0;
    int sum = 0;
    for (int i = 0; i <= k; ++i)
        sum = static_cast<int>(static_cast<float>(sum) + weights[static_cast<std::size_t>(i)]);
    return sum;
}

bool GameModel_Lottery::switchLotteryInfo(const GameModel_LotteryItem& item, SlotsReward* win)
{
    if (item.id == 0 || !win)
        return false;
    *win = SlotsReward{};
    if (item.name == "pea")
        win->bean += item.count;
    else if (item.name == "jewel")
        win->money += item.count;
    else if (item.name == "item") {
        win->toolNum += item.count;
        win->toolId += item.type;
    }
    return true;
}
