#include "GameLogic/Board/GameModel_Chessboard.h"

#include "tests/GameLogic/Board/BoardPicture.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <tuple>

namespace {

using Move = std::tuple<int, int, int>; // moving piece x, y and direction

/// Every swap that puts the moving piece into a line, found by trying each one.
std::set<Move> triedMoves(GameModel_Chessboard& model)
{
    std::set<Move> moves;
    for (int y = 0; y < model.getRows(); ++y) {
        for (int x = 0; x < model.getCols(); ++x) {
            for (int direction = 1; direction <= 4; ++direction) {
                int tx = 0, ty = 0;
                model.getMovetoXY(x, y, direction, tx, ty);
                if ((tx == x && ty == y) || !model.canMove(x, y) || !model.canMove(tx, ty))
                    continue;
                model.piece_info_swap(x, y, tx, ty);
                if (model.canRemove(tx, ty))
                    moves.insert({x, y, direction});
                model.piece_info_swap(x, y, tx, ty);
            }
        }
    }
    return moves;
}

void drawRandomBoard(GameModel_Chessboard& model, std::mt19937& random, int side)
{
    ASSERT_TRUE(model.init(side, side));
    for (int i = 0; i < side * side; ++i) {
        const int roll = int(random() % 20);
        GameModel_ChessItemInfo& piece = *model.getItemInfo(i % side, i / side);
        GameModel_ChessRuleInfo& cell = *model.getRuleInfo(i % side, i / side);
        piece.m_nType = uint8_t(1 + random() % 4);
        if (roll == 0) {
            cell.m_nBlock = 1;
            piece.m_nType = PieceType::Empty; // as the loader leaves every missing cell
        } else if (roll == 1)
            piece.m_nType = PieceType::Stage;
        else if (roll == 2)
            cell.m_nSkyLock = 1;
    }
}

} // namespace

TEST(MoveSearch, FindsExactlyTheSwapsThatMakeALine)
{
    std::mt19937 random(7);
    int boards = 0;
    while (boards < 300) {
        GameModel_Chessboard model;
        drawRandomBoard(model, random, 3 + int(random() % 6));
        if (model.piece_check_canRemove())
            continue; // the search is asked only of boards at rest
        ++boards;
        const bool found = model.findCanRemove();
        std::set<Move> hinted;
        for (const auto& tip : model.m_vTips) {
            ASSERT_EQ(tip.size(), 7u);
            for (size_t i = 1; i < tip.size(); i += 2) {
                ASSERT_LT(tip[i], model.getCols());
                ASSERT_LT(tip[i + 1], model.getRows());
            }
            hinted.insert({tip[1], tip[2], tip[0]});
            // The destination and the two line pieces are three in a row or a column, alike to the mover.
            int tx = 0, ty = 0;
            model.getMovetoXY(tip[1], tip[2], tip[0], tx, ty);
            std::set<std::pair<int, int>> line{{tx, ty}, {tip[3], tip[4]}, {tip[5], tip[6]}};
            ASSERT_EQ(line.size(), 3u);
            const bool row = tip[4] == ty && tip[6] == ty;
            const bool column = tip[3] == tx && tip[5] == tx;
            ASSERT_TRUE(row || column);
            const int low = row ? line.begin()->first : line.begin()->second;
            const int high = row ? line.rbegin()->first : line.rbegin()->second;
            EXPECT_EQ(high - low, 2);
            EXPECT_TRUE(model.IsSame(model.getItemInfo(tip[1], tip[2]), tip[3], tip[4]));
            EXPECT_TRUE(model.IsSame(model.getItemInfo(tip[1], tip[2]), tip[5], tip[6]));
        }
        EXPECT_EQ(found, !hinted.empty());
        EXPECT_EQ(hinted, triedMoves(model)) << test::pictureOf(model);
    }
}

TEST(MoveSearch, FirstHintFollowsTheScanOrder)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        3 4 2 2
        4 3 1 4
        1 1 3 4
    )");
    ASSERT_TRUE(model.findCanRemove());
    // The row scan meets the pair of 1s at the bottom first; the 1 above the right end drops into line.
    EXPECT_EQ(model.m_vTips[0], (GameModel_Chessboard::Bytes{3, 2, 1, 1, 0, 0, 0}));
}

TEST(MoveSearch, SeesNothingWhereNothingMoves)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1 1 2 1@");
    EXPECT_FALSE(model.findCanRemove()) << "the locked 1 would make a line but cannot move";
    EXPECT_TRUE(model.m_vTips.empty());
    model.getRuleInfo(3, 0)->m_nSkyLock = 0;
    EXPECT_TRUE(model.findCanRemove());
    GameModel_Chessboard tiny;
    test::drawBoard(tiny, "1 1");
    EXPECT_FALSE(tiny.findCanRemove());
}

TEST(MoveSearch, TheMiddleOfAColumnFromTheRightIsHintedFromBothEnds)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        1 3
        2 1
        1 4
    )");
    ASSERT_TRUE(model.findCanRemove());
    // The lower end finds the move first, then the upper end finds it again with the line pieces the other way.
    using Tip = GameModel_Chessboard::Bytes;
    EXPECT_EQ(model.m_vTips, (std::vector<Tip>{{4, 1, 1, 0, 0, 0, 2}, {4, 1, 1, 0, 2, 0, 0}}));
}
