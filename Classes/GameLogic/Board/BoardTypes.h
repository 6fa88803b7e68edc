#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The small values and plain records that the board's rules pass around. They are stored in levels and
// exchanged with the board view byte for byte, so their widths are part of their meaning.

/// The type byte of a piece.
namespace PieceType {
constexpr uint8_t Empty = 0;
constexpr uint8_t FruitFirst = 1;
constexpr uint8_t FusionPartner = 6; ///< the fruit that fuses with a fusion piece
constexpr uint8_t EruptFruit = 5;    ///< the fruit an erupting obstacle throws
constexpr uint8_t FruitLast = 7;
constexpr uint8_t Stage = 8;   ///< obstacle cleared at its third stage
constexpr uint8_t Erupt = 9;   ///< obstacle that throws fruit every third hit
constexpr uint8_t Fusion = 10; ///< fuses with a clean fruit of type 6
constexpr uint8_t EggTwo = 11;
constexpr uint8_t EggThree = 12;
constexpr uint8_t Intermittent = 13;
constexpr uint8_t Jump = 14;
constexpr uint8_t Boom = 15;
constexpr uint8_t SuperTractor = 16;
constexpr uint8_t AirDrop = 17;
constexpr uint8_t Spider = 25;
constexpr uint8_t Random = 255; ///< in level data: draw this piece when the level starts

constexpr bool isFruit(int type)
{
    return type >= FruitFirst && type <= FruitLast;
}
constexpr int kFruitKinds = FruitLast - FruitFirst + 1;
} // namespace PieceType

/// The land byte of a cell.
namespace CellLand {
constexpr uint8_t None = 0;
constexpr uint8_t Base = 1;
constexpr uint8_t Fertilized = 2;
constexpr uint8_t Polluted = 3;
constexpr uint8_t SpiderWeb = 4;
} // namespace CellLand

/// A step to a neighbouring cell; row 0 is the bottom row.
namespace MoveDirection {
constexpr int None = 0;  ///< no step yet
constexpr int Up = 1;    ///< row + 1
constexpr int Right = 2; ///< column + 1
constexpr int Down = 3;  ///< row - 1
constexpr int Left = 4;  ///< column - 1
} // namespace MoveDirection

/// What a swap did.
namespace SwapResult {
constexpr int Nothing = 0;
constexpr int Match = 1;
constexpr int Fusion = 2;
constexpr int Boom = 3;
constexpr int SuperTractor = 4;
constexpr int AirDrop = 5;
} // namespace SwapResult

namespace BoosterId {
constexpr int Shovel = 1;
constexpr int FiveMoves = 2;
constexpr int Tractor = 6;
constexpr int PlusOne = 7;
constexpr int Hunter = 8;
constexpr int EggCracker = 9;
constexpr int Cleanup = 10;
/// A booster chosen before the level enters the board as a piece of its id plus this.
constexpr int PieceOffset = 12;
constexpr int Boom = PieceType::Boom - PieceOffset;
constexpr int SuperTractor = PieceType::SuperTractor - PieceOffset;
constexpr int AirDrop = PieceType::AirDrop - PieceOffset;

/// The boosters a level may put on its booster bar: each acts on the board while the level is played, and is a
/// booster of the tool table's in-level kind.
constexpr std::array<int, 6> kOnTheBar{Shovel, Tractor, PlusOne, Hunter, EggCracker, Cleanup};
/// The boosters a player takes into a level, all of the tool table's pre-level kind: one of each owned is spent as
/// the level starts, five moves are added or a piece is placed.
constexpr std::array<int, 4> kBeforeTheLevel{FiveMoves, Boom, SuperTractor, AirDrop};
} // namespace BoosterId

/// What `GameModel_ChessItemInfo::isEnd` asks the board to do with an obstacle.
namespace EndKind {
constexpr uint8_t Clear = 1;
constexpr uint8_t Jump = 2;
constexpr uint8_t Erupt = 3;
constexpr uint8_t Shake = 4;
} // namespace EndKind

/// What the shovel asks the board to do with the piece it hit.
namespace ShovelOutcome {
constexpr int None = 0;
constexpr int Remove = 1;
constexpr int Jump = 2;
constexpr int Erupt = 3;
constexpr int Shake = 4;
constexpr int Disturb = 5;
} // namespace ShovelOutcome

struct t_chess_pos
{
    uint8_t x = 0;
    uint8_t y = 0;
};

struct GameModel_ItemGoal
{
    uint8_t type = 0;
    uint8_t subType = 0;
    uint16_t required = 0;
    uint16_t done = 0;
};

/// One run, or a row run and a column run that cross at the anchor. A run is absent when its bounds are equal.
struct GameModel_PieceRemove
{
    uint8_t fusionType = 0;
    uint8_t fusionStage = 0;
    uint8_t x = 0;
    uint8_t y = 0;
    uint8_t colFirst = 0;
    uint8_t colLast = 0;
    uint8_t rowFirst = 0;
    uint8_t rowLast = 0;

    bool hasRowRun() const { return colFirst != colLast; }
    bool hasColumnRun() const { return rowFirst != rowLast; }
};

/// One move of the drop controller. A new-piece index of 0 moves a piece already on the board; k > 0 brings
/// in new piece k (1-based) of the model's new-piece list.
struct GameModel_PieceDrop
{
    uint8_t fromX = 0;
    uint8_t fromY = 0;
    uint8_t toX = 0;
    uint8_t toY = 0;
    int8_t newIndex = 0;
};

/// An obstacle's eruption: with targets, the thrown pieces land on the listed cells; without, it only shakes.
struct GameModel_EruptInfo
{
    uint8_t withTargets = 0;
    uint8_t type = 0;
    uint8_t stage = 0;
    uint8_t count = 0;
    uint8_t x = 0;
    uint8_t y = 0;
    uint8_t wanted = 0;
    std::vector<uint8_t> targets; ///< x, y pairs
};

/// What the piece at (x, y) becomes after a jump.
struct GameModel_JumpInfo
{
    uint8_t type = 0;
    uint8_t stage = 0;
    uint8_t count = 0;
    uint8_t x = 0;
    uint8_t y = 0;
};

/// A level's rule for pieces that come and go.
struct GameModel_StealthInfo
{
    uint8_t pieces = 0;
    uint8_t type = 0;
    uint8_t hiddenRounds = 0;
    uint8_t visibleRounds = 0;
    uint8_t vanishDelay = 0;
    uint8_t hostType = 0;  ///< type of the piece it takes the place of
    uint8_t hostStage = 0; ///< and that piece's stage
};

struct GameModel_IntermittentInfo
{
    static constexpr uint8_t kNowhere = 255;
    uint8_t id = 0;
    uint8_t timer = 0;
    uint8_t x = kNowhere;
    uint8_t y = kNowhere;
};

struct GameModel_SpiderInfo
{
    int32_t id = 0;
    int32_t index = 0;
    int32_t x = 0;
    int32_t y = 0;
};

/// A bomb's countdown in one round.
struct ItemInfo_BoomCountdown
{
    static constexpr uint8_t kKind = 5;
    uint8_t x = 0;
    uint8_t y = 0;
    uint8_t countdown = 0;
    uint8_t kind = kKind;
    uint8_t goalSlot = 0; ///< 1-based; 0 while the bomb still counts
};
