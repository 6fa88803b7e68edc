#pragma once

#include "GameLogic/Board/BoardHost.h"

namespace tillerhaven {

/// The board's rules, answered by the game: sounds and notifications through the framework, texts and boss
/// shares from the game model, and the boosters of the coming level from the player's stock.
class GameBoardHost : public BoardHost
{
public:
    void playEffect(const std::string& name) override;
    void postNotify(const std::string& name, const std::string& text) override;
    std::string localizedText(const std::string& section, const std::string& key) override;
    std::optional<int> bossPercent(int difficulty) override;
    /// The in-level boosters the game model took from the stock when the level started.
    Boosters inLevelBoosters() override;
    /// The pre-level boosters spent on this start, count 1 for each that was owned.
    Boosters preLevelBoosters() override;
    bool useBooster(int id) override;
};

} // namespace tillerhaven
