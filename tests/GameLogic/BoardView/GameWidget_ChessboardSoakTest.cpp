/*
 * Plays thousands of random rounds on a board holding every kind of piece, land and lock, and
 * checks after each that the round ended and that the view matches the model. A round is a
 * booster, a move the model suggests or a blind swap. When a level ends, a fresh one is loaded and
 * play goes on. The totals at the end prove that the run reached wins and harvests, not only quiet
 * rounds.
 */
#include "MGF/Util/MGF_Helper.h"
#include "tests/GameLogic/BoardView/BoardViewFixture.h"

#include <algorithm>

namespace {

using test::BoardViewFixture;

// Every kind of piece, land and lock the board knows, on one board.
constexpr const char* kEveryKind = R"(
    1  2  3  4  5  6  7  1  2
    3  S  4  E  5  g  6  G  7
    2  1@ 3  4~ 6  5  I  1  3
    4  5  6  7+ 1  2  3  4  5
    6  J  7  1  B  2  T  3  A
    7  1  2  3  4= 5  6  7  1
    2  3  X  5  6  7  1  2  3
    5  6  7  1  2  3@ 4  5  6
    1  2  3  4  5  6  7  1  2
)";

// Seven ids, drawn below with an index from 0 to 6. Change that range together with this list.
constexpr int kBoosters[] = {1, 2, 6, 7, 8, 9, 10};
constexpr int kRounds = 3000;

class GameWidget_ChessboardSoakTest : public BoardViewFixture
{
protected:
    /// A level as the game loads one, with goals that a few dozen moves can meet, on the board of every kind.
    void loadLevel()
    {
        m_model.clearInfo();
        ASSERT_TRUE(m_model.loadMapRow(
            1, {"0,9,40,30,60,90", "1,0,20,3,0,20", "", "", "1,0,1,2,0,1,3,0,1,4,0,1", "", "", "", ""}));
        test::drawBoard(m_model, kEveryKind);
        m_model.piece_count_reset();
        m_board->setModel(&m_model, kCell, kCell);
        m_board->setPosition(m_board->getContentSize().width / 2, m_board->getContentSize().height / 2);
        // The level before ended with input locked, so the board has to be unlocked for the new
        // one.
        m_board->setGameOperatingMode(true);
        m_posts.clear();
        m_model.findCanRemove();
    }

    void playOneRound()
    {
        // One round in ten tries a booster. Three in four of the rest follow a tip if there is
        // one, and the others swap blindly, which may match nothing or point off the board.
        if (MGF_Helper::rndInt(0, 9) == 0) {
            const int id = kBoosters[MGF_Helper::rndInt(0, 6)];
            MGF_App::getInstance()->postNotify("notify_chessboard_prop_chose", std::to_string(id), true);
            // Confirms only if the choice left a booster armed.
            if (m_board->isPropOp())
                MGF_App::getInstance()->postNotify("notify_chessboard_prop_op", "true", true);
            return;
        }
        if (!m_model.m_vTips.empty() && MGF_Helper::rndInt(0, 3) != 0) {
            const auto& tip = m_model.m_vTips[size_t(MGF_Helper::rndInt(0, int(m_model.m_vTips.size()) - 1))];
            // A tip holds the direction first and the cell after it, while swap() wants the cell
            // first.
            m_player->swap(tip[1], tip[2], tip[0]);
            return;
        }
        m_player->swap(MGF_Helper::rndInt(0, 8), MGF_Helper::rndInt(0, 8), MGF_Helper::rndInt(1, 4));
    }
};

TEST_F(GameWidget_ChessboardSoakTest, EveryRoundEndsUnlockedWithTheViewAgreeingWithTheModel)
{
    int levels = 0;
    int won = 0;
    int harvests = 0;
    loadLevel();
    for (int round = 0; round < kRounds; ++round) {
        // Emptied each round, so that a harvest or win is counted once.
        m_posts.clear();
        playOneRound();
        ASSERT_TRUE(settle()) << "round " << round << " never ended; phase " << m_board->getGameStatus();
        step(0.2f); // let the pieces that left finish going
        expectViewAgrees();
        // Stops at the first mismatch, so that the message names the round that caused it.
        if (HasFatalFailure() || HasNonfatalFailure())
            FAIL() << "after round " << round;
        harvests += int(std::count(m_posts.begin(), m_posts.end(), "notify_chessboard_finish_goal:"));
        if (levelOver()) {
            EXPECT_FALSE(m_board->isPlayerOperatingMode());
            ++levels;
            won += int(std::count(m_posts.begin(), m_posts.end(), "notify_chessboard_end_play_win:"));
            loadLevel();
            continue;
        }
        ASSERT_TRUE(m_board->isPlayerOperatingMode()) << "round " << round;
    }
    EXPECT_GT(levels, 0);
    EXPECT_GT(won, 0) << "some levels are won";
    EXPECT_GT(harvests, 0) << "and some reach the harvest before their last move";
}

} // namespace
