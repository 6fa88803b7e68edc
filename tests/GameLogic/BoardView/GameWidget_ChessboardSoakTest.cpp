#include "MGF/Util/MGF_Helper.h"
#include "tests/GameLogic/BoardView/BoardViewFixture.h"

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

constexpr int kBoosters[] = {1, 2, 6, 7, 8, 9, 10};
constexpr int kMovesPerLevel = 40;
constexpr int kRounds = 3000;

class GameWidget_ChessboardSoakTest : public BoardViewFixture
{
protected:
    void playOneRound()
    {
        if (MGF_Helper::rndInt(0, 9) == 0) {
            const int id = kBoosters[MGF_Helper::rndInt(0, 6)];
            MGF_App::getInstance()->postNotify("notify_chessboard_prop_chose", std::to_string(id), true);
            if (m_board->isPropOp())
                MGF_App::getInstance()->postNotify("notify_chessboard_prop_op", "true", true);
            return;
        }
        if (!m_model.m_vTips.empty() && MGF_Helper::rndInt(0, 3) != 0) {
            const auto& tip = m_model.m_vTips[size_t(MGF_Helper::rndInt(0, int(m_model.m_vTips.size()) - 1))];
            m_player->swap(tip[1], tip[2], tip[0]);
            return;
        }
        m_player->swap(MGF_Helper::rndInt(0, 8), MGF_Helper::rndInt(0, 8), MGF_Helper::rndInt(1, 4));
    }
};

TEST_F(GameWidget_ChessboardSoakTest, EveryRoundEndsUnlockedWithTheViewAgreeingWithTheModel)
{
    int levels = 0;
    load(kEveryKind, kMovesPerLevel);
    m_model.findCanRemove();
    for (int round = 0; round < kRounds; ++round) {
        playOneRound();
        ASSERT_TRUE(settle()) << "round " << round << " never ended; phase " << m_board->getGameStatus();
        step(0.2f); // let the pieces that left finish going
        expectViewAgrees();
        if (HasFatalFailure() || HasNonfatalFailure())
            FAIL() << "after round " << round;
        if (levelOver()) {
            EXPECT_FALSE(m_board->isPlayerOperatingMode());
            ++levels;
            m_model.clearInfo();
            load(kEveryKind, kMovesPerLevel);
            m_model.findCanRemove();
            continue;
        }
        ASSERT_TRUE(m_board->isPlayerOperatingMode()) << "round " << round;
    }
    EXPECT_GT(levels, 0);
}

} // namespace
