/*
 * Turns one row of level texts into a playable board. loadMapRow checks the column count, the
 * board side and the boss hit points, empties the lists of the previous round and hands each text,
 * split into integers, to its reader. The order matters: the description sizes the board, the map
 * text sets up the cells, and the item text comes last because pieces are wiped from cells that
 * cannot hold one.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "GameLogic/Board/BoardHost.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

#include <algorithm>

// A level is one row of texts, each a list of comma-separated integers. Values are stored as their low byte
// where the model keeps bytes; the tests for zero look at the whole value.

namespace {

enum Column
{
    DescriptionColumn,
    GoalColumn,
    DropRuleColumn,
    KeepGoalColumn,
    DropRateColumn,
    StealthColumn,
    CanUsingPropColumn,
    MapColumn,
    ItemColumn,
    ColumnCount
};

// Positions in the description text. Star3 is the last of 6 values and BossId the last of 8, so in
// a text of 7 the boss part is ignored.
enum DescriptionValue
{
    Side = 1,
    Steps,
    Star1,
    Star2,
    Star3,
    BossHp,
    BossId,
    LevelValues = 6, ///< a description with fewer values leaves the board as it was
    BossValues = 8,
};

constexpr int kFullPercent = 100;
constexpr uint8_t kCellMissing = 1;
constexpr uint8_t kCellSpawner = 2;
constexpr uint8_t kCellBase = 0;
constexpr uint8_t kCellFertilized = 4;
constexpr uint8_t kCellPolluted = 5;
constexpr int kSkyLockCode = 3;
constexpr int kStealthValues = 7;
constexpr int kPlaying = 1;
constexpr uint8_t kNormalLevel = 1;
constexpr uint8_t kBossLevel = 2;

/// Splits at ","; a piece that is not a plain integer reads as 0, so "" gives one 0.
std::vector<int> splitInts(const std::string& text)
{
    std::vector<int> values;
    MGF_Helper::string_splitInt(text, values, ",");
    return values;
}

/// Appends groups of `size` values as bytes, skipping a group when one of the values at `required` is 0.
void takeGroups(const std::vector<int>& values, size_t size, std::initializer_list<size_t> required,
                std::vector<uint8_t>& out)
{
    out.clear();
    // An incomplete group at the end is dropped. With size 2 and position 0 required, 5,0,0,7,9
    // gives the bytes 5,0: the pair 0,7 is skipped and the lone 9 has no partner.
    for (size_t group = 0; group + size <= values.size(); group += size) {
        bool skip = false;
        for (size_t at : required)
            skip |= values[group + at] == 0;
        for (size_t i = 0; i < size && !skip; ++i)
            out.push_back(uint8_t(values[group + i]));
    }
}

} // namespace

// The checks come before the first reader, so a refused row returns false with the lists and the
// play state untouched; only m_nMapId is already set.
bool GameModel_Chessboard::loadMapRow(int mapId, const std::vector<std::string>& columns)
{
    m_nMapId = uint16_t(mapId);
    if (columns.size() < ColumnCount)
        return false;
    const std::vector<int> description = splitInts(columns[DescriptionColumn]);
    const int n = int(description.size());
    if (n >= LevelValues && (description[Side] < 1 || description[Side] > kMaxSide)) {
        engine::logError("level %d: board size %d is not from 1 to %d", mapId, description[Side], kMaxSide);
        return false;
    }
    // Tested as the 16 bits that will be stored: 65536 hit points would become 0 and are refused
    // like a plain 0.
    if (n >= BossValues && description[BossId] != 0 && uint16_t(description[BossHp]) == 0) {
        engine::logError("level %d: boss %d has no hit points", mapId, description[BossId]);
        return false;
    }
    // A level starts with no round in progress, also when it is loaded again over a lost one.
    for (Bytes* list : {&m_vSilentRemove, &m_vCountRise, &m_vSurroundChange, &m_vFertilized, &m_vAirDrop})
        list->clear();
    m_vEruptInfo.clear();
    m_vJumpInfo.clear();
    m_vNewItems.clear();
    init_description(description);
    using Reader = void (GameModel_Chessboard::*)(const std::vector<int>&);
    // The entries run from top to bottom. init_mapInfo has to be done before init_itemInfo below,
    // which asks the cells whether they can hold a piece.
    static constexpr struct
    {
        Column column;
        Reader read;
        const char* log;
    } kReaders[] = {{DropRuleColumn, &GameModel_Chessboard::init_dropRuleInfo, "map info :dropRule[%s]"},
                    {KeepGoalColumn, &GameModel_Chessboard::init_keepGoalInfo, "map info :keepGoal[%s]"},
                    {DropRateColumn, &GameModel_Chessboard::init_dropRateInfo, "map info :Rate[%s]"},
                    {StealthColumn, &GameModel_Chessboard::init_stealthInfo, "map info :stealth[%s]"},
                    {CanUsingPropColumn, &GameModel_Chessboard::init_canUsingPropInfo, "map info :singProp[%s]"},
                    {MapColumn, &GameModel_Chessboard::init_mapInfo, "map info :%s"}};
    init_goalInfo(splitInts(columns[GoalColumn]), m_vGoals);
    engine::log("map info :goal[%s]", columns[GoalColumn].c_str());
    for (const auto& reader : kReaders) {
        (this->*reader.read)(splitInts(columns[reader.column]));
        engine::log(reader.log, columns[reader.column].c_str());
    }
    engine::log("init_itemInfo:%s", columns[ItemColumn].c_str());
    init_itemInfo(splitInts(columns[ItemColumn]));
    engine::log("data info :%s", columns[ItemColumn].c_str());
    test_show_map(false);
    chessboard_init_comb();
    initInfo_intermittent();
    m_nPlayState = kPlaying;
    return true;
}

// Resets the step and boss counters even when the text is too short to give new ones. The board is
// square: one side serves for both directions.
void GameModel_Chessboard::init_description(const std::vector<int>& values)
{
    m_nBaseSteps = 0;
    m_nUsedSteps = 0;
    m_nBossHP = 0;
    m_nBossHeadStart = 0;
    if (values.size() >= LevelValues) {
        init(values[Side], values[Side]);
        m_nBaseSteps = uint16_t(values[Steps]);
        m_nStar[0] = uint16_t(values[Star1]);
        m_nStar[1] = uint16_t(values[Star2]);
        m_nStar[2] = uint16_t(values[Star3]);
    }
    if (values.size() >= BossValues) {
        m_nBossHP = uint16_t(values[BossHp]);
        m_nBossID = uint16_t(values[BossId]);
        // The difficulty decides how much of the boss the player has to beat; the rest is gone at the start.
        const int percent = BoardHost::get().bossPercent(m_nPKDifficulty).value_or(kFullPercent);
        // The division rounds the player's share down, so the odd point falls to the head start:
        // 99 hit points at 50 percent give 4950 / 100 = 49, and 50 are gone at once. Without a
        // percentage for the difficulty the head start is 0.
        m_nBossHeadStart = uint16_t(m_nBossHP - percent * m_nBossHP / kFullPercent);
    }
    m_nLevelKind = m_nBossID != 0 ? kBossLevel : kNormalLevel;
}

void GameModel_Chessboard::init_goalInfo(const std::vector<int>& values, std::vector<GameModel_ItemGoal>& goals)
{
    goals.clear();
    for (size_t i = 0; i + 3 <= values.size(); i += 3) {
        const GameModel_ItemGoal goal{uint8_t(values[i]), uint8_t(values[i + 1]), uint16_t(values[i + 2]), 0};
        // A type of 256 is stored in a byte as 0, so it is dropped like a written 0; so is an
        // amount of 65536.
        if (values[i] != 0 && values[i + 2] != 0 && goal.type != 0 && goal.required != 0)
            goals.push_back(goal);
    }
}

// Pairs of type and stage, which piece_builder uses up from the front.
void GameModel_Chessboard::init_dropRuleInfo(const std::vector<int>& values)
{
    takeGroups(values, 2, {0}, m_vDropRule);
}

// Triples of type, stage and the number to keep on the board, as piece_builder reads them.
void GameModel_Chessboard::init_keepGoalInfo(const std::vector<int>& values)
{
    takeGroups(values, 3, {0, 2}, m_vKeepGoal);
}

void GameModel_Chessboard::init_dropRateInfo(const std::vector<int>& values)
{
    takeGroups(values, 3, {0, 2}, m_vDropRate);
}

void GameModel_Chessboard::init_stealthInfo(const std::vector<int>& values)
{
    Bytes bytes;
    takeGroups(values, kStealthValues, {0, 1}, bytes);
    m_vStealthInfo.clear();
    // A time of no rounds would make a piece vanish before it ever showed; such a rule counts one round.
    const auto atLeastOne = [](uint8_t rounds) { return std::max<uint8_t>(rounds, 1); };
    for (size_t i = 0; i + kStealthValues <= bytes.size(); i += kStealthValues)
        m_vStealthInfo.push_back({bytes[i], bytes[i + 1], atLeastOne(bytes[i + 2]), atLeastOne(bytes[i + 3]),
                                  atLeastOne(bytes[i + 4]), bytes[i + 5], bytes[i + 6]});
}

// The list ends at the first 0: 3,0,5 gives only 3, and an empty text gives an empty list.
void GameModel_Chessboard::init_canUsingPropInfo(const std::vector<int>& values)
{
    m_vCanUsingProp.clear();
    for (int value : values) {
        if (value == 0)
            break;
        m_vCanUsingProp.push_back(uint8_t(value));
    }
}

// Reads a ground code and a sky code for each cell, row by row. Cells beyond the end of the text
// and surplus values are left alone.
void GameModel_Chessboard::init_mapInfo(const std::vector<int>& values)
{
    m_vSpawners.clear();
    const size_t cells = std::min(m_vRules.size(), values.size() / 2);
    for (size_t k = 0; k < cells; ++k) {
        GameModel_ChessRuleInfo& cell = m_vRules[k];
        switch (uint8_t(values[2 * k])) {
        case kCellMissing: cell.m_nBlock = 1; break;
        // A spawner is blocked like a missing cell, but its number is remembered, in a byte, so it
        // has to stay below 256.
        case kCellSpawner:
            cell.m_nBlock = 1;
            m_vSpawners.push_back(uint8_t(k));
            break;
        case kCellBase: cell.m_nLand = CellLand::Base; break;
        case kCellFertilized: cell.m_nLand = CellLand::Fertilized; break;
        case kCellPolluted: cell.m_nLand = CellLand::Polluted; break;
        default: break;
        }
        cell.m_nSkyLock = values[2 * k + 1] == kSkyLockCode ? 1 : 0;
    }
}

void GameModel_Chessboard::init_itemInfo(const std::vector<int>& values)
{
    const size_t cells = std::min(m_vItems.size(), values.size() / 2);
    for (size_t k = 0; k < cells; ++k) {
        GameModel_ChessItemInfo& piece = m_vItems[k];
        const uint8_t type = uint8_t(values[2 * k]);
        // Pieces whose type the level spells out are fixed; empty and random ones are not.
        piece.m_bResetFixed = type != PieceType::Empty && type != PieceType::Random;
        piece.m_nType = type;
        piece.m_nCount = 1;
        piece.m_nStage = uint8_t(values[2 * k + 1]);
        piece.setBombStatus(false);
    }
    // Runs over the whole board, not just the cells the text covered, so a cell that cannot hold a
    // piece ends up empty whatever the text says.
    for (size_t k = 0; k < m_vItems.size(); ++k)
        if (!m_vRules[k].canPlace())
            m_vItems[k].m_nType = PieceType::Empty;
}
