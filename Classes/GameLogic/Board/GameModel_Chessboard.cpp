/*
 * Sets up the two layers of the board and hands out pointers into them by position. Both layers
 * are sized together in init, so one index serves a piece and its cell; a later init fills them
 * anew, and pointers taken before it should not be kept. A stored board is read in full before
 * chessboard_init_comb runs on it.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "GameLogic/Board/BoardAssert.h"
#include "MGF/Storage/MGF_Ext_DataStream.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kAssertSource = "Classes/GameLogic/GameModel_Chessboard";

} // namespace

GameModel_Chessboard* GameModel_Chessboard::csp_instance = nullptr;

GameModel_Chessboard::GameModel_Chessboard()
{
    csp_instance = this;
    clearInfo();
}

// A newer model may already have taken over the pointer, which must then survive the end of the
// older one.
GameModel_Chessboard::~GameModel_Chessboard()
{
    if (csp_instance == this)
        csp_instance = nullptr;
}

void GameModel_Chessboard::clearInfo()
{
    m_nExtraSteps = 0;
    m_nUsedSteps = 0;
    m_nCombo = 0;
    m_nLastHit = 0;
    m_nMovePieces = 0;
    m_nPlayState = 0;
}

bool GameModel_Chessboard::init(int cols, int rows)
{
    BOARD_ASSERT(cols > 0 && rows > 0, "w>0 && h>0");
    // A board of no cells would leave every rule dividing by its width; the size stays as it was.
    if (cols < 1 || rows < 1)
        return false;
    m_nCols = uint16_t(cols);
    m_nRows = uint16_t(rows);
    const size_t cells = size_t(cols) * size_t(rows);
    m_vItems.assign(cells, GameModel_ChessItemInfo{});
    m_vRules.assign(cells, GameModel_ChessRuleInfo{});
    return true;
}

bool GameModel_Chessboard::init(std::string_view text)
{
    if (!readStoredBoard(text))
        return false;
    test_show_map(false);
    chessboard_init_comb();
    return true;
}

// After the sizes come three bytes per cell, then three per piece, so a 2 by 2 board has 12 and
// 12. A negative size turns into a large unsigned one and is refused by the limit.
bool GameModel_Chessboard::readStoredBoard(std::string_view text)
{
    MGF_Ext_DataStream stream;
    stream.parse(std::string(text), false);
    const int cols = uint16_t(stream.read_int16());
    const int rows = uint16_t(stream.read_int16());
    if (cols > kMaxSide || rows > kMaxSide || !init(cols, rows))
        return false;
    const auto byte = [&] { return uint8_t(stream.read_int8()); };
    for (int i = 0; i < cellCount(); ++i) {
        ruleAt(i)->m_nBlock = byte();
        itemAt(i)->m_nIntermittent = byte();
        // The third byte is not kept but has to be read, or the values after it would shift.
        byte();
    }
    for (auto& piece : m_vItems) {
        piece.m_nType = byte();
        piece.m_nCount = byte();
        piece.m_nStage = byte();
    }
    return true;
}

GameModel_ChessItemInfo* GameModel_Chessboard::getItemInfo(int x, int y)
{
    BOARD_ASSERT(x >= 0 && x < m_nCols, "x [0,m_nCols)");
    BOARD_ASSERT(y >= 0 && y < m_nRows, "y [0,m_nRows)");
    const unsigned index = unsigned(x + y * m_nCols);
    if (index >= m_vItems.size()) {
        engine::log("WRONG GameModel_Chessboard::getItemInfo");
        return nullptr;
    }
    return itemAt(int(index));
}

GameModel_ChessRuleInfo* GameModel_Chessboard::getRuleInfo(int x, int y)
{
    BOARD_ASSERT(x >= 0 && x < m_nCols, "x [0,m_nCols)");
    BOARD_ASSERT(y >= 0 && y < m_nRows, "y [0,m_nRows)");
    const unsigned index = unsigned(x + y * m_nCols);
    // Callers keep to the board; a stray position gets a cell that does not exist rather than a wild read.
    if (index >= m_vRules.size()) {
        static GameModel_ChessRuleInfo missing;
        // The shared cell is rebuilt each time, since a caller may have written to it.
        missing = GameModel_ChessRuleInfo{};
        missing.m_nBlock = 1;
        return &missing;
    }
    return ruleAt(int(index));
}

bool GameModel_Chessboard::isFreeAt(int x, int y)
{
    // onBoard must come first: with 8 columns, (8, 0) has index 8, which is the cell (0, 1).
    return onBoard(x, y) && getRuleInfo(x, y)->isFree();
}
