#pragma once

#include "GameLogic/Board/Abs_ChessGame_model_Chessboard.h"
#include "GameLogic/Board/BoardTypes.h"
#include "GameLogic/Board/GameModel_ChessItemInfo.h"
#include "GameLogic/Board/GameModel_ChessRuleInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}
namespace MGF_DB {
class ResultSet;
}

/// The match-3 board of one level: a layer of pieces over a layer of cells, the level's rules and goals, and
/// the working lists of the current round. It has no clock and draws nothing: the board view calls its
/// operations in the phases of a round and animates the lists they leave behind.
///
/// Positions are (x, y) with row 0 at the bottom; the record of (x, y) is at index x + y * cols.
class GameModel_Chessboard : public Abs_ChessGame_model_Chessboard
{
public:
    using Bytes = std::vector<uint8_t>;

    /// Boards are square and hold at most 256 cells, since cells are kept in single bytes.
    static constexpr int kMaxSide = 16;
    static constexpr int kStarCount = 3;

    /// The model of the level being played; null when none is loaded.
    static GameModel_Chessboard* csp_instance;

    GameModel_Chessboard();
    ~GameModel_Chessboard() override;
    GameModel_Chessboard(const GameModel_Chessboard&) = delete;
    GameModel_Chessboard& operator=(const GameModel_Chessboard&) = delete;

    // Set-up and single cells.
    void clearInfo();
    bool init(int cols, int rows);
    /// Builds a board from its stored form: sizes, then cell and piece triples, little-endian.
    bool init(std::string_view text);
    GameModel_ChessItemInfo* getItemInfo(int x, int y);
    GameModel_ChessRuleInfo* getRuleInfo(int x, int y);
    void test_show_map(bool) {}
    void test_show_map_moveMode() {}
    int cellCount() const { return int(m_vItems.size()); }

    // Moves.
    void getMovetoXY(int x, int y, int direction, int& outX, int& outY) const;
    bool canRemove(int x, int y);
    bool IsSame(const GameModel_ChessItemInfo* piece, int x, int y);
    bool piece_canMove(int x, int y);
    bool canMove(int x, int y);
    bool canMoveEx(int x, int y);
    bool canSwapByReset(const GameModel_ChessItemInfo* piece, int x, int y);
    void piece_info_moveto(const GameModel_ChessItemInfo& piece, int x, int y);
    void piece_info_moveto(int x1, int y1, int x2, int y2);
    void piece_info_moveto(const GameModel_PieceDrop& drop);
    void piece_info_swap(int x1, int y1, int x2, int y2);
    void piece_setTipsArea(int x, int y, int w, int h);
    bool findCanRemove();

    // The first board.
    void chessboard_init_comb();
    void chessboard_init_builder(Bytes& fill);
    int chessboard_comb(bool levelStart);
    void piece_count_reset();

    // Levels.
    bool loadMapData(int mapId);
    bool retry() { return loadMapData(m_nMapId); }
    /// Loads a level from the texts of its row, columns 2 to 10 of the level table in order.
    bool loadMapRow(int mapId, const std::vector<std::string>& columns);
    static int getCheckInfo(int mapId, std::vector<GameModel_ItemGoal>& goals);
    void init_description(const std::vector<int>& values);
    static void init_goalInfo(const std::vector<int>& values, std::vector<GameModel_ItemGoal>& goals);
    void init_dropRuleInfo(const std::vector<int>& values);
    void init_keepGoalInfo(const std::vector<int>& values);
    void init_dropRateInfo(const std::vector<int>& values);
    void init_stealthInfo(const std::vector<int>& values);
    void init_canUsingPropInfo(const std::vector<int>& values);
    void init_mapInfo(const std::vector<int>& values);
    void init_itemInfo(const std::vector<int>& values);
    void initInfo_prop() {}
    void cb_loadMapData(MGF_DB::ResultSet*) {}
    void setPKDifficulty(int difficulty) { m_nPKDifficulty = difficulty; }
    int getPKDifficulty() const { return m_nPKDifficulty; }
    int getMapId() const { return m_nMapId; }

    // Moves, goals and results.
    int getPlaySteps() const { return int(m_nBaseSteps) + m_nExtraSteps - m_nUsedSteps; }
    void add_playSteps(int n) { m_nExtraSteps = uint16_t(m_nExtraSteps + n); }
    void func_addSteps();
    void resetPerGoalSteps() { m_nExtraSteps = 0; }
    int getPlayStepPer() const;
    bool isPlayerWeak() const;
    int getTotalProgressPer() const;
    int getProgressPer(int& band) const;
    int isHarvestMode();
    bool isEndPlay();
    bool isWin();
    bool getPlayResult(int& mapId, int& stars, int& percent, std::vector<GameModel_ItemGoal>& goals);
    int getBossID() const { return m_nBossID; }
    bool isBossLevel() const { return m_nBossID != 0; }
    int getBossHp(int& current, int& maximum) const;
    int getBossHpEx(int& lastHit, int& current, int& maximum) const;
    void getBossInfo(int& left, int& stars, int& percent) const;
    int getCombInfo() const;
    bool isGoalPiece(int index);
    void harvestReward();
    void cheat(engine::Object* sender, int kind);

    // Boosters.
    bool canShovel(int x, int y);
    bool canHitByProp(int x, int y, int id);
    void func_shovel(int x, int y);
    void func_crackAllEgg(int type);
    std::vector<int> func_cureAllPlant();
    std::vector<int> getPropInfo() const;

    // Swaps.
    bool canSwap(int x, int y, int direction);
    int hasRemoveByMove(int x, int y, int direction);
    int doFusionBySwap(int x, int y, int tx, int ty);
    int doBoomBySwap(int x, int y, int tx, int ty);
    int doSuperTractorBySwap(int tx, int ty, int direction);
    int doAirDropBySwap(int x, int y, int tx, int ty);
    void piece_remove_one_silent(int x, int y);
    void clearPlayerStepInfo();

    // Matches and removal.
    bool piece_check_canRemove();
    void calculate_removePiece();
    bool getRemoveInfo(GameModel_PieceRemove& group);
    void checkFusionRemoveInfo();
    void piece_setGoalStatus_piece(GameModel_ChessItemInfo& piece);
    void piece_setGoalStatus_allPiece();
    void piece_setGoalStatus_allWillRemovePieceEx();
    void piece_setGoalStatus_allWillRemovePiece();
    void piece_setGoalStatus_silentRemovePiece();
    void piece_setGoalStatus_silentRemovePieceEx(const Bytes& cells);
    void piece_remove_allWillRemovePiece();

    // Patterns.
    void calculate_removePiece_line_horizontal(const GameModel_PieceRemove& group, int n);
    void calculate_removePiece_line_vertical(const GameModel_PieceRemove& group, int n);
    void calculate_removePiece_line_cross(const GameModel_PieceRemove& group, int n);
    void calculate_removePiece_line_cross(const GameModel_PieceRemove& group, int n, int unused);
    void piece_remove_one(int x, int y);
    void piece_remove_oneLine_x(int y);
    void piece_remove_oneLine_x_ex(int y) { piece_remove_oneLine_x(y); }
    void piece_remove_oneLine_y(int x);
    void piece_remove_oneArea(int x, int y, int r);
    void piece_remove_allOfOneType(int type);
    void piece_remove_allOfOneType(int x, int y);
    void piece_remove_allOfOneTypeEx(int x, int y);
    void piece_plusOneCountWithCollection();
    void piece_plusCount(int x, int y, int n);
    void piece_plusCount(int index, int n);

    // Obstacles.
    void piece_changeStatusWithRemove();
    void addEruptInfo(GameModel_EruptInfo& erupt);
    void addJumpInfo(GameModel_JumpInfo& leave, GameModel_JumpInfo& land);
    bool getXYByInfo(int& x, int& y, const GameModel_ChessItemInfo* piece) const;
    void refreshInfo_erupt();
    void refreshInfo_jump();
    void refreshInfo_rabbit() {}
    bool hasPiece_changeByRemoeSur() const { return !m_vSurroundChange.empty(); }
    bool hasPiece_erupt() const { return !m_vEruptInfo.empty(); }
    bool hasPiece_jump() const { return false; }
    void piece_clear_allLandInfo();

    // Land and pollution.
    void piece_check_byLand();
    void GrassLandAddCount();
    Bytes piece_getPolluteBlock_WillRemovePiece();
    bool piece_removeInfo_check_canPollute(const GameModel_PieceRemove& group, Bytes& out);
    bool piece_removeInfo_check_canPollute(const GameModel_PieceRemove& group);
    bool piece_hasPolluteBlock_WillRemovePiece();
    bool piece_hasPolluteBlock();
    bool isPollution(int x, int y);
    void pollute(int x, int y);
    void purify(int x, int y);
    void fertilize(int x, int y);

    // Pieces that come and go, and spiders.
    void initInfo_intermittent();
    bool getInfo_intermittent(const GameModel_IntermittentInfo& info, GameModel_StealthInfo& rule) const;
    void refreshInfo_intermittent(Bytes& vanished, Bytes& appeared);
    void removesurround_intermittent(uint8_t x, uint8_t y);
    void SpiderInfoInit();
    static void SpiderInfoSort(std::vector<GameModel_SpiderInfo>& list);

    // Refill.
    int piece_builder();
    bool piece_auotPlumbDrop(int x, int y);
    void piece_findPath(const Bytes& path);
    void piece_check_canMove_passive() {}

    // Reshuffle.
    bool chessboard_reset_comb(Bytes& cells);
    void getRndItems(Bytes& picks, const Bytes& skip, int n);

    // Level values.
    int getBaseSteps() const { return m_nBaseSteps; }
    int getExtraSteps() const { return m_nExtraSteps; }
    int getUsedSteps() const { return m_nUsedSteps; }
    int getBossMaxHp() const { return m_nBossHP; }
    int getBossHeadStart() const { return m_nBossHeadStart; }
    int getStar(int i) const { return m_nStar[i]; }
    int getPlayState() const { return m_nPlayState; }
    uint32_t getRoundCollected() const { return m_nCombo; }
    int getMoveCollectedCount() const { return m_nLastHit; }
    int getMoveCollectedPieces() const { return m_nMovePieces; }

    // The lists of a round, which the board view reads and empties. Cells in byte lists are x, y pairs
    // unless said otherwise.
    std::vector<GameModel_ChessItemInfo> m_vNewItems; ///< new pieces of the current drop step
    std::vector<GameModel_StealthInfo> m_vStealthInfo;
    std::vector<GameModel_IntermittentInfo> m_vIntermittentInfo;
    std::vector<GameModel_EruptInfo> m_vEruptInfo;
    std::vector<GameModel_JumpInfo> m_vJumpInfo; ///< in pairs: the cell left, then the landing cell
    Bytes m_vSilentRemove;
    Bytes m_vCountRise;
    Bytes m_vSurroundChange;
    Bytes m_vSpawners;          ///< cell indices of missing cells that release new pieces downward
    std::vector<Bytes> m_vTips; ///< direction, then the moving piece and two line pieces
    std::vector<GameModel_PieceRemove> m_vRemoveInfo;
    Bytes m_vFertilized;
    Bytes m_vAirDrop;  ///< cell indices
    Bytes m_vDropRate; ///< type, stage, weight
    Bytes m_vKeepGoal; ///< type, stage, count
    Bytes m_vDropRule; ///< type, stage; consumed from the front
    Bytes m_vCanUsingProp;
    std::vector<GameModel_ItemGoal> m_vGoals;
    Bytes m_vHarvest;
    std::vector<GameModel_SpiderInfo> m_vSpiders;

private:
    GameModel_ChessItemInfo* itemAt(int index) { return &m_vItems[size_t(index)]; }
    GameModel_ChessRuleInfo* ruleAt(int index) { return &m_vRules[size_t(index)]; }
    bool onBoard(int x, int y) const { return x >= 0 && y >= 0 && x < m_nCols && y < m_nRows; }
    bool isFreeAt(int x, int y);
    bool isCollectable(int x, int y);
    int matchingGoal(const GameModel_ChessItemInfo& piece) const;
    int goalRequired() const;
    int goalDone() const;
    int bossDealt() const { return m_nBossHeadStart + goalDone(); }
    int countMovable(int type, int stage);
    int starsReached(int value) const;
    bool fillOnce(const std::vector<GameModel_ChessItemInfo>& items, const std::vector<GameModel_ChessRuleInfo>& rules,
                  uint16_t extraSteps);
    void placePreLevelBoosters(int& randomCells);
    void appendKeepGoalPairs(Bytes& fill);
    bool drawByRate(uint8_t& type, uint8_t& stage);
    void rearrangeCandidate(int cx, int cy, bool levelStart);
    bool chooseCandidates(const GameModel_PieceRemove& group, bool levelStart, std::vector<t_chess_pos>& out);
    bool usableForComb(int x, int y, bool levelStart);
    void scanRows(std::vector<GameModel_PieceRemove>& rows);
    void scanColumns(std::vector<GameModel_PieceRemove>& columns);
    void collectNeighbours(const GameModel_PieceRemove& group, std::vector<int>& cells);
    void reactToRemoval(int index);
    bool spreadsPollution(const GameModel_PieceRemove& group);
    void shovelOutcome(int x, int y, int outcome, const Bytes& list);
    void applyShape(const GameModel_PieceRemove& group);
    void oneTypeRemoval(const GameModel_PieceRemove& group, bool rowRun, bool columnRun);
    void addCountAt(int x, int y, int n);
    void crossSides(const GameModel_PieceRemove& group, int n);
    void superTractorBand(int tx, int ty, int direction);
    bool reshuffleAttempt(Bytes& cells, int& failures);
    /// Opens a cell to a new layout; a cell that takes no piece is locked and emptied instead, and gives false.
    bool openForLayout(int index);
    /// Puts a hidden piece in place of a free host piece; false when there is none.
    bool intermittentAppear(GameModel_IntermittentInfo& info, const GameModel_StealthInfo& rule);
    bool readStoredBoard(std::string_view text);

    std::vector<GameModel_ChessItemInfo> m_vItems;
    std::vector<GameModel_ChessRuleInfo> m_vRules;
    uint32_t m_nCombo = 0; ///< goal count collected since the move began
    uint16_t m_nBaseSteps = 0;
    uint16_t m_nExtraSteps = 0;
    uint16_t m_nUsedSteps = 0;
    uint16_t m_nBossHP = 0;
    uint16_t m_nBossHeadStart = 0;
    int16_t m_nMovePieces = 0; ///< goal pieces collected since the move began
    uint16_t m_nLastHit = 0;   ///< goal count collected since the move began: the boss's hit
    uint16_t m_nBossID = 0;
    uint8_t m_nLevelKind = 0;
    uint16_t m_nMapId = 0;
    uint16_t m_nStar[kStarCount] = {};
    int32_t m_nPKDifficulty = 0;
    uint8_t m_nPlayState = 0;
};
