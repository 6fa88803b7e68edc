/*
 * Checks pieces that come and go with the rounds, and the list of spiders. Such pieces are set up
 * from the stealth entries by initInfo_intermittent; after that each refresh counts as one round
 * and reports what vanished and what appeared. The expectations therefore depend on the exact
 * number of refreshes made before them.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "tests/GameLogic/Board/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

// vanished holds x,y pairs, while appeared holds three values for each piece, beginning with x and
// y. Two pieces thus give 4 values when they go and 6 when they come.
struct Round
{
    GameModel_Chessboard::Bytes vanished, appeared;
};

Round refresh(GameModel_Chessboard& model)
{
    Round round;
    model.refreshInfo_intermittent(round.vanished, round.appeared);
    return round;
}

} // namespace

TEST(Intermittent, PiecesComeStayGoAndComeBack)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        4 1 4 2
        2 4 1 4
    )");
    model.m_vGoals = {{1, 0, 99, 0}};
    // The first number asks for two pieces. The 3 and the 2 after the type are the rounds spent
    // hidden and in sight.
    model.m_vStealthInfo = {{2, PieceType::Intermittent, 3, 2, 1, 4, 0}};
    model.initInfo_intermittent();
    test::seedBoard(9);
    Round first = refresh(model);
    ASSERT_EQ(first.appeared.size(), 6u) << "both appear in the first round";
    // The two pieces must not share a cell.
    EXPECT_NE(std::pair(first.appeared[0], first.appeared[1]), std::pair(first.appeared[3], first.appeared[4]));
    // They come with the first refresh, the second one reports nothing vanished, and the third
    // takes them away.
    for (int round = 0; round < 1; ++round)
        EXPECT_TRUE(refresh(model).vanished.empty());
    Round gone = refresh(model);
    EXPECT_EQ(gone.vanished.size(), 4u) << "gone after two rounds in sight";
    // Two refreshes stay quiet and the third brings both pieces back.
    for (int round = 0; round < 2; ++round)
        EXPECT_TRUE(refresh(model).appeared.empty()) << round;
    EXPECT_EQ(refresh(model).appeared.size(), 6u) << "back after three rounds hidden";
}

TEST(Intermittent, ADisturbedPieceVanishesAfterItsDelay)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "4 1 2");
    model.m_vGoals = {{1, 0, 99, 0}};
    // With 5 rounds in sight the piece would not be due at the next refresh, so its vanishing
    // there comes from the disturbance. The board has one 4, at (0,0), and the piece is expected
    // in that place.
    model.m_vStealthInfo = {{1, PieceType::Intermittent, 3, 5, 1, 4, 0}};
    model.initInfo_intermittent();
    ASSERT_EQ(refresh(model).appeared.size(), 3u);
    model.removesurround_intermittent(0, 0);
    EXPECT_EQ(model.getItemInfo(0, 0)->m_nAniStatus, GameModel_ChessItemInfo::kDisturbed);
    const uint8_t timer = model.m_vIntermittentInfo[0].timer;
    model.removesurround_intermittent(0, 0);
    EXPECT_EQ(model.m_vIntermittentInfo[0].timer, timer) << "a second disturbance changes nothing";
    EXPECT_EQ(refresh(model).vanished, (GameModel_Chessboard::Bytes{0, 0}));
    EXPECT_TRUE(model.getItemInfo(0, 0)->isNull());
}

TEST(Intermittent, NoHostNoAppearanceAndZeroTimesCountOne)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1 2 3");
    model.m_vGoals = {{1, 0, 99, 0}};
    // The times are given as 0 and stored as 1, so a round count never starts at nothing.
    model.init_stealthInfo({1, 13, 0, 0, 0, 4, 0});
    ASSERT_EQ(model.m_vStealthInfo.size(), 1u);
    EXPECT_EQ(model.m_vStealthInfo[0].hiddenRounds, 1);
    model.initInfo_intermittent();
    EXPECT_TRUE(refresh(model).vanished.empty()) << "a piece that never showed does not vanish";
    EXPECT_TRUE(refresh(model).appeared.empty());
}

TEST(Spiders, AreListedByTheirNumber)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "X:3w X:1w X:2w X:0");
    // The number after the colon becomes the id, and the list is ordered by it: id 1 stands at x
    // 1, and id 3, last in the list, has cell index 0. The piece with number 0 is left out.
    model.SpiderInfoInit();
    ASSERT_EQ(model.m_vSpiders.size(), 3u);
    EXPECT_EQ(model.m_vSpiders[0].id, 1);
    EXPECT_EQ(model.m_vSpiders[0].x, 1);
    EXPECT_EQ(model.m_vSpiders[2].index, 0);
}
