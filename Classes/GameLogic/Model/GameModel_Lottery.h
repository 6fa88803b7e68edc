#pragma once

#include "GameLogic/Model/GameModel_LotteryLevelInfo.h"
#include "GameLogic/Model/GameModel_LotteryRewardInfo.h"
#include "GameLogic/Model/GameModel_LotterySpinInfo.h"
#include "GameLogic/Player/SlotsReward.h"

#include <cstdint>
#include <vector>

/// The slot machine: its rules from "slots.xml", its state kept in "slot.db", and the spin.
///
/// A spin is settled here before any reel turns: the price is taken, the result drawn and the win granted, so that
/// leaving the screen in the middle of the show loses nothing.
class GameModel_Lottery
{
public:
    /// Reads the rules; false when the file is missing, empty or not well-formed.
    bool init_rule();
    /// Reads the stored state; a missing file leaves the state as it is. Always true.
    bool load();
    void store();

    /// The band with the greatest `lv` below the level (for bands in ascending order); null when none is.
    GameModel_LotteryLevelInfo* getRuleInfoByLevel(std::uint32_t level);
    /// The first spin of each calendar day is free.
    bool canFreeSpin() const;
    /// Empties `out`, then appends the spins since the last big reward and the spins per big reward.
    void getLotteryReward(std::vector<int>& out) const;
    GameModel_LotterySpinInfo* getLastSpinInfo() { return &lastSpin; }
    void resetLotteryCount();

    /// One spin for the player's level; null, with nothing changed, when no band serves that level.
    GameModel_LotterySpinInfo* spinByLevel(int level, bool free);
    void spin(GameModel_LotteryLevelInfo* band, bool free) { newSpin(band, free); }
    void newSpin(GameModel_LotteryLevelInfo* band, bool free);
    /// The running total of the weights up to and including position k; 0 for a position outside the list.
    static int getmillPercent(const std::vector<float>& weights, int k);
    /// Turns an item into a win; false, with the win untouched, for an empty item or no win.
    static bool switchLotteryInfo(const GameModel_LotteryItem& item, SlotsReward* win);

    std::uint32_t lotteryCount = 0;
    /// Seconds since 1970; 0 means never.
    std::int64_t lastSpinTime = 0;
    /// Beans paid for spins less beans won by them.
    std::int32_t pool = 0;
    /// Classes of the last spins, oldest first.
    std::vector<std::int8_t> history;
    std::vector<GameModel_LotteryLevelInfo> levels;
    GameModel_LotteryRewardInfo reward;
    GameModel_LotterySpinInfo lastSpin;

private:
    std::int8_t drawClass(const GameModel_LotteryLevelInfo& band) const;
    bool lowStreak() const;
    void countTowardsBigReward();
    void grant(SlotsReward& win) const;
    void remember(std::int8_t drawn);
};
