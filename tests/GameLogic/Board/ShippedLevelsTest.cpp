/*
 * Plays each level found in the built database to the end of its moves on the bare model, with no
 * widgets. The test copies the database into a writable folder, reads the level numbers from the
 * built file, then seeds, loads and plays one level after another by taking the model's first
 * hint. A round is a swap, a settling, the bomb countdown and a second settling, in that order.
 * The model carries all the board state; the drop and countdown controllers work on it through a
 * pointer.
 */
#include "GameLogic/Board/GameCtrl_Chessboard_BoomCountdown.h"
#include "GameLogic/Board/GameCtrl_Chessboard_Drop.h"
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "tests/GameLogic/Board/BoardPicture.h"
#include "tests/support/Paths.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Bounds the cascades of one settling, so that a board which keeps forming lines cannot hang the
// test.
constexpr int kCascadeLimit = 100;

/// The level numbers in the built level database.
std::vector<int> shippedLevels()
{
    std::vector<int> ids;
    sqlite3* db = nullptr;
    const auto built = test::buildFolder() / "res" / "map.db";
    // Read-only mode without the create flag makes a missing file an open error instead of a new
    // empty database. The list then stays empty, and the size check in the test reports it.
    if (sqlite3_open_v2(built.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "select mapID from mapData order by mapID", -1, &query, nullptr);
        while (sqlite3_step(query) == SQLITE_ROW)
            ids.push_back(sqlite3_column_int(query, 0));
        // An open statement would make sqlite3_close refuse and keep the connection, so it is
        // finalized first.
        sqlite3_finalize(query);
    }
    // Reached after a failed open too, since SQLite can hand out a handle even then.
    sqlite3_close(db);
    return ids;
}

/// Plays out what a round does after a swap, without the pictures: removals, reactions, drops and cascades.
void settleRound(GameModel_Chessboard& model)
{
    GameCtrl_Chessboard_Drop drop;
    for (int cascade = 0; cascade < kCascadeLimit; ++cascade) {
        model.calculate_removePiece();
        model.piece_changeStatusWithRemove();
        model.piece_getPolluteBlock_WillRemovePiece();
        model.piece_setGoalStatus_silentRemovePieceEx(model.m_vSilentRemove);
        // Emptied once the goals have been given the list, so the next cascade does not hand over
        // the same entries again.
        model.m_vSilentRemove.clear();
        model.piece_setGoalStatus_allWillRemovePieceEx();
        model.piece_setGoalStatus_allWillRemovePiece();
        model.piece_remove_allWillRemovePiece();
        model.m_vSurroundChange.clear();
        model.m_vCountRise.clear();
        model.refreshInfo_erupt();
        model.refreshInfo_jump();
        // The call does its work in the condition and is repeated until it reports nothing left to
        // drop.
        while (drop.piece_autoDrop(&model)) {
        }
        model.piece_clear_allLandInfo();
        model.GrassLandAddCount();
        model.piece_check_byLand();
        if (!model.piece_check_canRemove())
            return;
        model.checkFusionRemoveInfo();
    }
}

} // namespace

TEST(ShippedLevels, EveryOneLoadsAndPlays)
{
    const test::WritableFolder folder;
    std::filesystem::create_directories(folder.path() / "game_cfg");
    const auto built = test::buildFolder() / "res" / "map.db";
    ASSERT_TRUE(std::filesystem::exists(built)) << "the build compiles the levels first";
    std::filesystem::copy_file(built, folder.path() / "game_cfg" / "map.db");
    const std::vector<int> ids = shippedLevels();
    // Also keeps an empty list from passing the test without a single level played.
    ASSERT_GE(ids.size(), 6u);
    for (size_t i = 0; i < ids.size(); ++i) {
        // The first number is compared with 0, so it may be 1 or 2. After level 7, both 8 and 9
        // pass and 10 does not.
        const int id = ids[i];
        // Levels are numbered by their map point; only a road block, which has no board, leaves a gap.
        EXPECT_LE(id - (i ? ids[i - 1] : 0), 2) << "level " << id << " follows a gap of more than one point";
        test::seedBoard(id);
        GameModel_Chessboard model;
        ASSERT_TRUE(model.loadMapData(id)) << "level " << id;
        ASSERT_TRUE(model.findCanRemove()) << "level " << id << " starts with a move";
        EXPECT_FALSE(model.piece_check_canRemove()) << "level " << id << " starts with no line";
        EXPECT_FALSE(model.m_vGoals.empty()) << "level " << id;

        // Take the first hint for every move the level gives; the board must stay whole and playable.
        GameCtrl_Chessboard_BoomCountdown bombs;
        while (!model.isEndPlay()) {
            // The tips are read only after this search has succeeded. A reshuffle costs no move
            // and goes back to the loop's head, so the new board is searched before a hint is
            // taken.
            if (!model.findCanRemove()) {
                GameModel_Chessboard::Bytes cells;
                ASSERT_TRUE(model.chessboard_reset_comb(cells)) << "level " << id << "\n" << test::pictureOf(model);
                continue;
            }
            const auto tip = model.m_vTips[0];
            // Read before the swap, because hasRemoveByMove itself spends the move.
            const int steps = model.getPlaySteps();
            // A hint beside an air drop sets the air drop off instead: combinations come before lines.
            ASSERT_NE(model.hasRemoveByMove(tip[1], tip[2], tip[0]), SwapResult::Nothing) << "level " << id;
            EXPECT_EQ(model.getPlaySteps(), steps - 1);
            settleRound(model);
            bombs.reset();
            bombs.countdown(&model);
            // The countdown can change the board after it has come to rest, so it is settled once
            // more before the cells are checked.
            settleRound(model);
            GameModel_Chessboard::Bytes vanished, appeared;
            model.refreshInfo_intermittent(vanished, appeared);
            model.isHarvestMode();
            // One index covers the board row by row: with 9 columns, cell 20 is column 2 of row 2.
            for (int c = 0; c < model.cellCount(); ++c)
                ASSERT_NE(model.getItemInfo(c % model.getCols(), c / model.getCols())->m_nType, PieceType::Random);
        }
        int done = 0;
        for (const auto& goal : model.m_vGoals)
            done += goal.done;
        EXPECT_GT(done, 0) << "level " << id << " collects something\n" << test::pictureOf(model);
    }
}
