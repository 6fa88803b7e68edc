/*
 * Keeps pieces in step with the land under them and spreads pollution through groups about to be
 * removed. Polluted land taints its piece and fertilized land cures it, while other land changes
 * nothing. The spreading functions work on the groups in m_vRemoveInfo, so they need that list
 * filled by a match search and not yet cleared. Several functions named like queries also change
 * pieces.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "engine/core/Log.h"

namespace {

constexpr uint8_t kGrassCount = 3;

} // namespace

void GameModel_Chessboard::piece_check_byLand()
{
    for (int i = 0; i < cellCount(); ++i) {
        if (ruleAt(i)->isPolluteLand())
            itemAt(i)->pollute();
        else if (ruleAt(i)->isFertilizeLand())
            itemAt(i)->fertilize();
    }
}

void GameModel_Chessboard::GrassLandAddCount()
{
    for (int i = 0; i < cellCount(); ++i) {
        GameModel_ChessItemInfo& piece = *itemAt(i);
        // Demanding a count of exactly 1 means a piece already raised to 3 is passed over when
        // this runs again.
        if (matchingGoal(piece) < 0 || !ruleAt(i)->isFertilizeLand() || piece.isPollute() ||
            piece.getBoomCountdown() >= 0 || piece.m_bBomb || piece.m_nCount != 1)
            continue;
        engine::log("check grass land add count:idx:%d,count:%d", i, piece.m_nCount);
        piece.m_nCount = kGrassCount;
    }
}

bool GameModel_Chessboard::isPollution(int x, int y)
{
    const GameModel_ChessItemInfo* piece = getItemInfo(x, y);
    return piece && piece->isPollute();
}

void GameModel_Chessboard::pollute(int x, int y)
{
    if (GameModel_ChessItemInfo* piece = getItemInfo(x, y))
        piece->pollute();
}

void GameModel_Chessboard::purify(int x, int y)
{
    if (GameModel_ChessItemInfo* piece = getItemInfo(x, y))
        piece->fertilize();
}

void GameModel_Chessboard::fertilize(int x, int y)
{
    getRuleInfo(x, y)->fertilize();
}

bool GameModel_Chessboard::spreadsPollution(const GameModel_PieceRemove& group)
{
    // One polluted piece in either run taints the whole group. Callers finish this test before
    // changing anything, so they do not mistake their own spreading for a source.
    if (group.hasRowRun())
        for (int x = group.colFirst; x <= group.colLast; ++x)
            if (isPollution(x, group.y))
                return true;
    if (group.hasColumnRun())
        for (int y = group.rowFirst; y <= group.rowLast; ++y)
            if (isPollution(group.x, y))
                return true;
    return false;
}

bool GameModel_Chessboard::piece_removeInfo_check_canPollute(const GameModel_PieceRemove& group, Bytes& out)
{
    if (!spreadsPollution(group))
        return false;
    // Reports only newly polluted pieces. Where a row and a column cross, the second visit finds
    // the piece already polluted, so its position is listed once.
    const auto spread = [&](int x, int y) {
        if (isPollution(x, y))
            return;
        pollute(x, y);
        out.insert(out.end(), {uint8_t(x), uint8_t(y)});
    };
    if (group.hasRowRun())
        for (int x = group.colFirst; x <= group.colLast; ++x)
            spread(x, group.y);
    if (group.hasColumnRun())
        for (int y = group.rowFirst; y <= group.rowLast; ++y)
            spread(group.x, y);
    return true;
}

// Spreads without recording positions. True means the group held pollution, even if every piece
// was polluted beforehand.
bool GameModel_Chessboard::piece_removeInfo_check_canPollute(const GameModel_PieceRemove& group)
{
    if (!spreadsPollution(group))
        return false;
    if (group.hasRowRun())
        for (int x = group.colFirst; x <= group.colLast; ++x)
            pollute(x, group.y);
    if (group.hasColumnRun())
        for (int y = group.rowFirst; y <= group.rowLast; ++y)
            pollute(group.x, y);
    return true;
}

GameModel_Chessboard::Bytes GameModel_Chessboard::piece_getPolluteBlock_WillRemovePiece()
{
    Bytes polluted;
    // Groups are handled in list order, so pollution spread by one group can pass to a later group
    // sharing a cell, but not back to an earlier one.
    for (const GameModel_PieceRemove& group : m_vRemoveInfo)
        piece_removeInfo_check_canPollute(group, polluted);
    return polluted;
}

bool GameModel_Chessboard::piece_hasPolluteBlock_WillRemovePiece()
{
    bool spread = false;
    // The compound assignment still makes the call after spread is true; a short-circuiting test
    // would leave later groups unpolluted.
    for (const GameModel_PieceRemove& group : m_vRemoveInfo)
        spread |= piece_removeInfo_check_canPollute(group);
    return spread;
}

// Brings pieces into line with their land and tells whether any changed. Pieces that already agree
// are not counted, so a second call straight after returns false.
bool GameModel_Chessboard::piece_hasPolluteBlock()
{
    int changed = 0;
    for (int i = 0; i < cellCount(); ++i) {
        GameModel_ChessItemInfo& piece = *itemAt(i);
        if (piece.isPollute() && ruleAt(i)->isFertilizeLand()) {
            piece.fertilize();
            ++changed;
        } else if (!piece.isPollute() && ruleAt(i)->isPolluteLand()) {
            piece.pollute();
            ++changed;
        }
    }
    return changed > 0;
}
