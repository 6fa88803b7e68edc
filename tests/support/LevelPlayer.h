#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameModel_Chessboard;

namespace test {

/// Every level of a built level database, in order.
std::vector<int> shippedLevels(const std::filesystem::path& levelDatabase);

/// A swap on a board: the cell (row 0 at the bottom) and the way to drag it (1 up, 2 right, 3 down, 4 left).
struct Swap
{
    int x = 0;
    int y = 0;
    int direction = 0;
};

/// The swap that the careful player below would make on the board as it stands; none when there is none.
std::optional<Swap> bestSwap(GameModel_Chessboard& model);

/// How one play of a level ended.
struct LevelOutcome
{
    bool loaded = false;
    bool won = false;
    int stars = 0;
    /// Percent of the goals collected; on a boss level the score.
    int percent = 0;
    int movesLeft = 0;
    int movesMade = 0;
    /// Each goal as "done/required".
    std::string goals;
    /// Set when the board stopped answering: a round that never ended.
    std::string problem;
};

/// Plays the shipped levels as a careful player without boosters would: it looks at the board, picks the swap
/// that does most for the goals, and makes it with a finger on the board view, round after round, until the
/// level is over. Boss levels are played at the difficulty that costs nothing.
///
/// It runs the engine's director itself, so it needs no running test; one at a time per process.
class LevelPlayer
{
public:
    /// Plays the levels of that level database.
    explicit LevelPlayer(const std::filesystem::path& levelDatabase);
    ~LevelPlayer();
    LevelPlayer(const LevelPlayer&) = delete;
    LevelPlayer& operator=(const LevelPlayer&) = delete;

    /// One play of a level from the board that the seed draws.
    LevelOutcome play(int level, int seed);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace test
