#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// What the board's rules need from the rest of the game: sound, notifications, texts and the player's choices.
/// The application installs the real one; until then, and in tests that install none, a host that does nothing
/// answers, so the rules run with no screen at all.
class BoardHost
{
public:
    /// A booster id and a count.
    using Boosters = std::vector<std::pair<int, int>>;

    virtual ~BoardHost() = default;

    virtual void playEffect(const std::string& /*name*/) {}
    /// Posts a notification at once: its listeners run inside the call.
    virtual void postNotify(const std::string& /*name*/, const std::string& /*text*/) {}
    virtual std::string localizedText(const std::string& /*section*/, const std::string& /*key*/) { return {}; }
    /// The share of a boss's hit points the player has to deal at a difficulty, in percent; none when unknown.
    virtual std::optional<int> bossPercent(int /*difficulty*/) { return std::nullopt; }
    /// The boosters the player owns that work inside a level.
    virtual Boosters inLevelBoosters() { return {}; }
    /// The boosters chosen for the coming level, count 1 when chosen.
    virtual Boosters preLevelBoosters() { return {}; }
    /// Spends one booster of the player's stock; false when the player has none to spend.
    virtual bool useBooster(int /*id*/) { return true; }

    static BoardHost& get();
    /// Installs a host that outlives its use; null brings back the one that does nothing.
    static void install(BoardHost* host);
};
