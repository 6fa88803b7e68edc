#include "GameLogic/Board/GameModel_Chessboard.h"

#include "tests/GameLogic/Board/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

/// A removal record as anchor x, y, row run and column run.
std::vector<int> fields(const GameModel_PieceRemove& g)
{
    return {g.x, g.y, g.colFirst, g.colLast, g.rowFirst, g.rowLast};
}

std::vector<std::vector<int>> scan(GameModel_Chessboard& model)
{
    model.piece_check_canRemove();
    std::vector<std::vector<int>> records;
    for (const auto& g : model.m_vRemoveInfo)
        records.push_back(fields(g));
    return records;
}

} // namespace

TEST(MatchScan, LongRunsAreOneRecordAndCrossingsJoin)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        2 3 4 3 4
        2 4 3 4 3
        2 2 2 3 4
        3 4 3 1 1
        1 1 1 1 1
    )");
    // The L of 2s is joined at its corner; the bottom five are one run. Row runs come last first.
    EXPECT_EQ(scan(model), (std::vector<std::vector<int>>{{0, 2, 0, 2, 2, 4}, {0, 0, 0, 4, 0, 0}}));
}

TEST(MatchScan, OnlyOneCrossingIsJoinedPerScan)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        3 4 5 3 4 2
        1 4 5 3 4 2
        1 1 1 2 2 2
        1 3 4 6 4 2
    )");
    // The 2s of the middle row are the later row run; they take the column of 2s. The 1s keep two records.
    EXPECT_EQ(scan(model), (std::vector<std::vector<int>>{{5, 1, 3, 5, 0, 3}, {0, 1, 0, 2, 0, 0}, {0, 0, 0, 0, 0, 2}}));
}

TEST(MatchScan, WhatLinesUp)
{
    struct Case
    {
        const char* picture;
        bool run;
    } cases[] = {
        {"g:1 g:1 g:2", false}, {"g:1 g:1 g:1", true}, {"S S S", false}, {"F F F", false},
        {"B B B", true},        {"2:1 2 2", true},     {"2@ 2 2", true}, {"1 1", false},
    };
    for (const Case& c : cases) {
        GameModel_Chessboard model;
        test::drawBoard(model, c.picture);
        model.getItemInfo(1, 0)->setBombStatus(false);
        EXPECT_EQ(model.piece_check_canRemove(), c.run) << c.picture;
    }
}
