/*
 * Drives the board through a simulated finger and a stepped clock and checks what a single action
 * does: taps, drags, boosters, the last move and attaching a model. Most tests load a board with
 * one matching swap, act, let the round settle and then compare the view with the model. Input is
 * locked when a round starts and comes back at its end, so isPlayerOperatingMode() serves as the
 * sign that a round is running. After the last move it stays locked.
 */
#include "GameLogic/Model/GameConfig_Play.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/GameLogic/BoardView/BoardViewFixture.h"
#include "tests/support/Paths.h"

namespace {

using test::BoardViewFixture;

// Swapping the 2 at (2, 2) up makes a row of three 2s in the top row. Nothing else on it matches.
constexpr const char* kOneMove = R"(
    1 3 4 2 2
    3 4 2 5 1
    5 1 3 4 3
    4 5 1 3 5
)";

using GameWidget_ChessboardTest = BoardViewFixture;

// A phase set with no delay stays put while input is allowed, and a delayed one does not count
// down either: a full second leaves the 0.3 s wait untouched. Once input is locked, 0.2 s is too
// little and the next 0.11 s brings it to 0.31 s. The extra hundredth keeps float rounding from
// deciding the result.
TEST_F(GameWidget_ChessboardTest, ClockRunsDelayedPhasesOnlyWhileInputIsLocked)
{
    load(kOneMove);
    m_board->setGameStatus(GameWidget_Chessboard::kPhaseCount, 0);
    step(kFrame, 10);
    EXPECT_EQ(m_board->getGameStatus(), GameWidget_Chessboard::kPhaseCount);

    // The settled-board phase goes on to the round's end, which hands input back.
    m_board->setGameStatus(GameWidget_Chessboard::kPhaseSettled, 0.3f);
    step(0.1f, 10);
    EXPECT_EQ(m_board->getGameStatus(), GameWidget_Chessboard::kPhaseSettled) << "frozen while input is allowed";
    m_board->setGameOperatingMode(false);
    step(0.1f, 2);
    EXPECT_EQ(m_board->getGameStatus(), GameWidget_Chessboard::kPhaseSettled);
    step(0.11f);
    EXPECT_EQ(m_board->getGameStatus(), 0);
    EXPECT_TRUE(m_board->isPlayerOperatingMode());
}

// The first tap selects (2, 2), and the second, on the cell above it, makes the swap and locks the
// board. Afterwards one move is used and the selection reads -1, which stands for none.
TEST_F(GameWidget_ChessboardTest, TwoTapsSwapAMatchAndTheRoundHandsTheBoardBack)
{
    load(kOneMove);
    m_player->tap(2, 2);
    EXPECT_EQ(m_board->getSelectedX(), 2);
    m_player->tap(2, 3);
    EXPECT_FALSE(m_board->isPlayerOperatingMode());
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_model.getUsedSteps(), 1);
    EXPECT_EQ(m_board->getSelectedX(), -1);
    expectViewAgrees();
}

// The pieces need half a second to go there and back: at 0.49 s the phase still waits, at 0.51 s
// the board is free. No move is spent and the pieces lie as before.
TEST_F(GameWidget_ChessboardTest, ASwapThatMatchesNothingGoesBackAndCostsNothing)
{
    load(kOneMove);
    const std::string before = test::pictureOf(m_model);
    m_player->swap(0, 0, 2);
    EXPECT_FALSE(m_board->isPlayerOperatingMode());
    step(0.49f);
    EXPECT_EQ(m_board->getGameStatus(), GameWidget_Chessboard::kPhaseRoundResult);
    step(0.02f);
    EXPECT_TRUE(m_board->isPlayerOperatingMode());
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_model.getUsedSteps(), 0);
    EXPECT_EQ(test::pictureOf(m_model), before);
    expectViewAgrees();
}

// The threshold lies between 0.36 and 0.4. The tap in between clears the selection left by the
// short drag, so the second drag starts from the same state as the first.
TEST_F(GameWidget_ChessboardTest, DragsSwapOnlyPastTheThreshold)
{
    load(kOneMove);
    m_player->drag(2, 2, 0, 0.36f);
    EXPECT_TRUE(m_board->isPlayerOperatingMode()) << "a short drag leaves the piece selected";
    EXPECT_TRUE(m_board->isTapSelected());
    m_player->tap(2, 2); // deselects
    EXPECT_FALSE(m_board->isTapSelected());
    m_player->drag(2, 2, 0, 0.4f);
    EXPECT_FALSE(m_board->isPlayerOperatingMode());
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_model.getUsedSteps(), 1);
}

// Measured as a player's finger would: once the last piece has come to rest the board is held only for the settling
// wait of the round, a touch in that time is answered with a busy mark and selects nothing, and the first touch after
// it is taken.
TEST_F(GameWidget_ChessboardTest, OnceThePiecesRestTheBoardIsBusyOnlyWhileItSettlesAndSaysSo)
{
    // The mark is the selection's ring, from the pieces' sheet.
    const auto paths = engine::files::searchPaths();
    engine::files::setSearchPaths({(test::buildFolder() / "res").string()});
    const bool sheet = engine::SpriteFrameCache::instance().addSpriteFramesWithFile("pieces.plist");
    // Put back before the assertion, so that a missing sheet does not leave the changed paths to
    // later tests.
    engine::files::setSearchPaths(paths);
    ASSERT_TRUE(sheet);
    load(kOneMove);
    m_player->swap(2, 2, 1);
    // Both times start at -1 for "not seen yet". The loop ends at the first frame with input
    // allowed, or after five seconds if that never comes, and the checks below then fail.
    float restAt = -1;
    float takenAt = -1;
    bool marked = false;
    for (float t = 0; t < 5 && takenAt < 0; t += kFrame) {
        step(kFrame);
        if (restAt < 0 && m_board->getGameStatus() == GameWidget_Chessboard::kPhaseSettled)
            restAt = t;
        if (m_board->isPlayerOperatingMode()) {
            takenAt = t;
        } else if (restAt >= 0 && !marked) {
            // Tapped while the board is held, until one tap has left its mark.
            m_player->tap(0, 0);
            marked = m_board->getChildByName("BusyMark") != nullptr;
            EXPECT_EQ(m_board->getSelectedX(), -1) << "nothing is taken while the round holds the board";
        }
    }
    ASSERT_GE(restAt, 0);
    EXPECT_TRUE(marked);
    // The settling wait is 0.6 s. Both moments are seen only at frame ends, hence the two frames
    // of tolerance.
    EXPECT_NEAR(takenAt - restAt, 0.6f, 2 * kFrame);
    m_player->tap(0, 0);
    EXPECT_EQ(m_board->getSelectedX(), 0) << "the first touch once the board is back is taken";
    step(1);
    EXPECT_EQ(m_board->getChildByName("BusyMark"), nullptr) << "the mark fades and goes";
}

// The board is five cells wide and four high, and its far edges are outside: x = 5 * kCell would
// fall into column 5, which does not exist. One point less belongs to column 4, the last one.
TEST_F(GameWidget_ChessboardTest, TouchesOnTheFarEdgesAreNotTheBoards)
{
    load(kOneMove);
    m_player->touchAt({float(5 * kCell), 10});
    m_player->touchAt({10, float(4 * kCell)});
    EXPECT_EQ(m_board->getSelectedX(), -1);
    m_player->touchAt({float(5 * kCell) - 1, 10});
    EXPECT_EQ(m_board->getSelectedX(), 4);
}

TEST_F(GameWidget_ChessboardTest, CancellingABoosterAlsoDropsTheTapSelection)
{
    load(kOneMove);
    m_player->tap(0, 0);
    ASSERT_TRUE(m_board->isTapSelected());
    MGF_App::getInstance()->postNotify("notify_chessboard_prop_chose", "6", true);
    EXPECT_EQ(m_board->getPropId(), 6);
    MGF_App::getInstance()->postNotify("notify_chessboard_prop_op", "false", true);
    EXPECT_EQ(m_board->getPropId(), 0);
    EXPECT_FALSE(m_board->isTapSelected());
    // (1, 0) lies next to (0, 0), the cell tapped first. With that selection still in place, this
    // tap would be taken as the second half of a swap.
    m_player->tap(1, 0);
    EXPECT_TRUE(m_board->isPlayerOperatingMode()) << "the tap selects; it does not swap from a stale cell";
    EXPECT_EQ(m_board->getSelectedX(), 1);
}

// Confirming with no stock must disarm the booster and leave input allowed straight away, with no
// round to settle.
TEST_F(GameWidget_ChessboardTest, AnAimedBoosterWithoutStockOrTargetSpendsNothing)
{
    load(kOneMove);
    m_host.boostersLeft = 0;
    m_board->setPropOp(GameWidget_Chessboard::kPropTractor);
    MGF_App::getInstance()->postNotify("notify_chessboard_prop_op", "true", true);
    EXPECT_TRUE(m_board->isPlayerOperatingMode());
    EXPECT_EQ(m_board->getPropId(), 0);
    expectViewAgrees();
}

TEST_F(GameWidget_ChessboardTest, TheTractorClearsItsRowAndTheBoardRefills)
{
    load(kOneMove);
    m_board->setPropOp(GameWidget_Chessboard::kPropTractor);
    // The tractor gets its row from setPropOp(), so it can be confirmed without a tap first. -1
    // would mean that no row was chosen.
    ASSERT_NE(m_board->getTouchY(), -1) << "a target is chosen for the player";
    MGF_App::getInstance()->postNotify("notify_chessboard_prop_op", "true", true);
    EXPECT_FALSE(m_board->isPlayerOperatingMode());
    ASSERT_TRUE(settle());
    expectViewAgrees();
}

// The level has a single move. settle() also succeeds when the level is over, so the locked input
// has to be checked apart from it. The failure message must be the last thing posted.
TEST_F(GameWidget_ChessboardTest, TheLastMoveEndsTheLevelWithInputLocked)
{
    load(kOneMove, 1);
    m_player->swap(2, 2, 1);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(m_board->isPlayerOperatingMode());
    ASSERT_FALSE(m_posts.empty());
    EXPECT_EQ(m_posts.back(), "notify_chessboard_end_play_failure:");
    expectViewAgrees();
}

// A second setModel() must replace the widgets of the first and not add to them.
TEST_F(GameWidget_ChessboardTest, AttachingAModelAgainShowsOneWidgetPerPiece)
{
    load(kOneMove);
    m_board->setModel(&m_model, kCell, kCell);
    step(0.2f);
    expectViewAgrees();
}

} // namespace
