/*
 * Checks the board itself: numbering and lookup of cells, creation with a size or from stored
 * bytes, move targets, runs of three, moving piece records, exchanges while rearranging, and the
 * filter for hints. Boards are either created empty or drawn as text, where the lowest text row is
 * y 0. Several tests change a piece directly between two questions, so the answers have to come
 * from the board as it stands at that moment.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "tests/GameLogic/Board/BoardPicture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

TEST(Chessboard, TagsNumberCellsFromOneRowByRow)
{
    GameModel_Chessboard model;
    ASSERT_TRUE(model.init(9, 9));
    // A tag is y * columns + x + 1. With 9 columns, (8,0) gives 9 and (0,1) gives 10; getItemPos
    // reverses this.
    EXPECT_EQ(model.getItemTag(0, 0), 1);
    EXPECT_EQ(model.getItemTag(8, 0), 9);
    EXPECT_EQ(model.getItemTag(0, 1), 10);
    EXPECT_EQ(model.getItemPos(9).x, 8);
    EXPECT_EQ(model.getItemPos(10).y, 1);
}

TEST(Chessboard, LookupsOutsideTheBoardAreReported)
{
    GameModel_Chessboard model;
    ASSERT_TRUE(model.init(9, 9));
    // The capture has to start before the faulty lookups, whose messages are checked below.
    const test::LogCapture log;
    EXPECT_EQ(model.getItemInfo(0, 9), nullptr);
    EXPECT_TRUE(log.contains("WRONG GameModel_Chessboard::getItemInfo"));
    // A column that is too large is reported but not refused: 0 * 9 + 9 is index 9, which is cell
    // (0,1). A row that is too large ends past the last cell and gives null.
    EXPECT_EQ(model.getItemInfo(9, 0), model.getItemInfo(0, 1));
    EXPECT_TRUE(log.contains("Assert failed: x [0,m_nCols)"));
    EXPECT_TRUE(log.contains("Classes/GameLogic/GameModel_Chessboard function:getItemInfo line:"));
    // The result is used without a null check, so a lookup this far out must still return an
    // object, one on which no piece can be placed.
    EXPECT_FALSE(model.getRuleInfo(-3, 40)->canPlace()) << "a stray cell lookup finds no cell, not stray memory";
}

TEST(Chessboard, InitGivesEmptyPiecesOnExistingCellsAndRefusesNoSize)
{
    GameModel_Chessboard model;
    ASSERT_TRUE(model.init(3, 2));
    EXPECT_EQ(model.cellCount(), 6);
    EXPECT_TRUE(model.getItemInfo(2, 1)->isNull());
    EXPECT_TRUE(model.getRuleInfo(2, 1)->canPlace());
    EXPECT_EQ(model.getRuleInfo(2, 1)->m_nLand, 0);
    const test::LogCapture log;
    // The size is refused before anything is replaced, so the 3 x 2 board keeps its 6 cells.
    EXPECT_FALSE(model.init(0, 4));
    EXPECT_TRUE(log.contains("w>0 && h>0"));
    EXPECT_EQ(model.cellCount(), 6);
}

TEST(Chessboard, TheLiveModelIsReachable)
{
    EXPECT_EQ(GameModel_Chessboard::csp_instance, nullptr);
    {
        // The constructor publishes the model through csp_instance and the destructor takes it
        // back, hence the inner block.
        GameModel_Chessboard model;
        EXPECT_EQ(GameModel_Chessboard::csp_instance, &model);
        model.add_playSteps(4);
        // The 4 added moves are dropped again, which brings the moves left back to the base
        // number.
        model.clearInfo();
        EXPECT_EQ(model.getPlaySteps(), model.getBaseSteps());
    }
    EXPECT_EQ(GameModel_Chessboard::csp_instance, nullptr);
}

TEST(Chessboard, StoredBoardsBuildAPlayableBoard)
{
    // 3 x 3: one missing cell, the rest fruit that form no line.
    std::string stored{3, 0, 3, 0};
    // After four bytes of sizes come nine cell records of three bytes, then nine piece records of
    // three bytes. A leading 1 in a cell record marks the missing cell, here index 4, which is
    // (1,1).
    for (int i = 0; i < 9; ++i)
        stored += std::string{char(i == 4 ? 1 : 0), 0, 0};
    const int types[] = {1, 2, 1, 2, 0, 2, 3, 1, 3};
    for (int type : types)
        stored += std::string{char(type), 1, 0};
    GameModel_Chessboard model;
    ASSERT_TRUE(model.init(std::string_view(stored)));
    EXPECT_EQ(model.getCols(), 3);
    EXPECT_FALSE(model.getRuleInfo(1, 1)->canPlace());
    EXPECT_EQ(model.getItemInfo(2, 2)->m_nType, 3);

    GameModel_Chessboard other;
    // The length is passed because the text contains zero bytes; without it the view would end
    // after the first character.
    EXPECT_FALSE(other.init(std::string_view("\x20\x00\x20\x00", 4))) << "32 columns do not fit in a byte of cells";
}

TEST(Chessboard, MoveTargetsStayOnTheBoard)
{
    GameModel_Chessboard model;
    ASSERT_TRUE(model.init(9, 9));
    // Directions 1 to 4 are up, right, down and left, with y growing upwards: (4,4) moved by 1
    // gives (4,5). Any step off the board and the values 0 and 5 give back the starting cell.
    struct Case
    {
        int x, y, direction, tx, ty;
    } cases[] = {{8, 4, 2, 8, 4}, {0, 0, 3, 0, 0}, {0, 0, 4, 0, 0}, {3, 8, 1, 3, 8},
                 {4, 4, 1, 4, 5}, {4, 4, 3, 4, 3}, {4, 4, 0, 4, 4}, {4, 4, 5, 4, 4}};
    for (const Case& c : cases) {
        int tx = -1, ty = -1;
        model.getMovetoXY(c.x, c.y, c.direction, tx, ty);
        EXPECT_EQ(tx, c.tx);
        EXPECT_EQ(ty, c.ty);
    }
}

TEST(Chessboard, LinesOfThreeAlongRowsAndColumns)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        2 5 S 3
        2 4 S 3
        1 1 2 S
    )");
    EXPECT_FALSE(model.canRemove(0, 0));
    EXPECT_FALSE(model.canRemove(2, 1)) << "obstacles never line up";
    // The bottom row becomes 1 1 1. Setting its first piece to 2 next breaks that run and
    // completes 2 2 2 in column 0, which is then found from its upper end.
    model.getItemInfo(2, 0)->m_nType = 1;
    EXPECT_TRUE(model.canRemove(0, 0));
    model.getItemInfo(0, 0)->m_nType = 2;
    EXPECT_TRUE(model.canRemove(0, 2));
}

TEST(Chessboard, MovingAPieceLeavesAnEmptyRecordBehind)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        1 4:1
        . 2
    )");
    // The source comes first, then the target: the 4 at (1,1) replaces the 2 at (1,0).
    model.piece_info_moveto(1, 1, 1, 0);
    EXPECT_EQ(model.getItemInfo(1, 0)->m_nType, 4);
    EXPECT_TRUE(model.getItemInfo(1, 1)->isNull());
    EXPECT_EQ(model.getItemInfo(1, 1)->m_nStage, 1) << "only the type is cleared";

    model.m_vNewItems.push_back(*model.getItemInfo(0, 1));
    // The last number picks the new piece, counted from 1, so 1 means the first entry of
    // m_vNewItems. With one entry in the list, 5 names none and the move is ignored.
    model.piece_info_moveto(GameModel_PieceDrop{0, 2, 0, 0, 1});
    EXPECT_EQ(model.getItemInfo(0, 0)->m_nType, 1);
    model.piece_info_moveto(GameModel_PieceDrop{0, 2, 0, 0, 5});
    EXPECT_EQ(model.getItemInfo(0, 0)->m_nType, 1) << "an unknown new piece changes nothing";
}

TEST(Chessboard, ExchangesDuringRearrangingSkipLikeAndLevelPieces)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1 1 2 3 #");
    // A piece is refused for having the reference's type, or for being marked as fixed. Locking
    // the cell of the 2 later refuses an exchange that was allowed a moment before.
    GameModel_ChessItemInfo reference = *model.getItemInfo(0, 0);
    model.getItemInfo(3, 0)->m_bResetFixed = 1;
    EXPECT_FALSE(model.canSwapByReset(&reference, 1, 0));
    EXPECT_TRUE(model.canSwapByReset(&reference, 2, 0));
    EXPECT_FALSE(model.canSwapByReset(&reference, 3, 0));
    EXPECT_FALSE(model.canSwapByReset(&reference, 4, 0));
    model.getRuleInfo(2, 0)->m_bCombLocked = 1;
    EXPECT_FALSE(model.canSwapByReset(&reference, 2, 0));
}

TEST(Chessboard, HintAreaKeepsOnlyHintsInside)
{
    GameModel_Chessboard model;
    ASSERT_TRUE(model.init(5, 5));
    // Each hint is a leading number followed by three x,y pairs. All three cells must lie in the
    // area.
    model.m_vTips = {{1, 2, 2, 2, 3, 2, 4}, {3, 0, 0, 1, 0, 2, 0}, {2, 4, 4, 3, 4, 2, 4}};
    model.piece_setTipsArea(2, 2, 0, 0);
    EXPECT_TRUE(model.m_vTips.empty());
    // The filter erases from m_vTips itself, so the list has to be filled again for the next area.
    model.m_vTips = {{1, 2, 2, 2, 3, 2, 4}, {3, 0, 0, 1, 0, 2, 0}, {2, 4, 4, 3, 4, 2, 4}};
    // The last two arguments are extents whose far edge belongs to the area: 2 + 2 reaches column
    // and row 4. The hint along row 0 goes, and the other two keep their order.
    model.piece_setTipsArea(2, 2, 2, 2);
    ASSERT_EQ(model.m_vTips.size(), 2u);
    EXPECT_EQ(model.m_vTips[1][0], 2);
    // Widening the area does not bring the dropped hint back.
    model.piece_setTipsArea(0, 0, 4, 4);
    EXPECT_EQ(model.m_vTips.size(), 2u);
}
