// How long the board keeps a finger waiting, measured on the real play screen by touches on the manual clock: from
// the frame in which the last piece came to rest to the first frame in which a touch on a piece is taken.

#include "GameLogic/App/GameBoardHost.h"
#include "GameLogic/Board/GameModel_ChessRuleInfo.h"
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "GameLogic/Model/GameConfig_Play.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Play/GameView_Play.h"
#include "GameLogic/Player/ConfigData.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "tests/GameLogic/Play/PlayFixture.h"
#include "tests/support/TestPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr float kFrame = 1.f / 60;
/// The round's own waits once the pieces lie still: the settling before the result, and the combo picture's show.
constexpr float kSettleSeconds = 0.6f;
constexpr float kComboSeconds = 1.1f;
/// The longest a round runs before its pieces rest; past it a move is taken to have hung.
constexpr float kLongestRound = 40;
constexpr int kMovesPerLevel = 60;

class SwipeTimingTest : public test::PlayFixture
{
protected:
    static constexpr int kLevels = 10;

    SwipeTimingTest()
    {
        MGF_Helper::rndSeed(1);
        GameConfig_Play::s_fUserCheckPoint = 0;
        ConfigData::getInstance()->initConfig();
        BoardHost::install(&m_host);
        openLevelsUpTo(kLevels);
        // The boss's turn: from the board's call for the hit to the boss's word that it has played it.
        m_listener = engine::Node::create();
        app().addNotifyListener("notify_chessboard_boss_change", m_listener.get(),
                                [this](engine::Object*, const std::string& text) {
                                    if (text == "-1")
                                        m_turnFrom = m_clock;
                                });
        app().addNotifyListener("notify_chessboard_end_hit_boss_ani", m_listener.get(),
                                [this](engine::Object*, const std::string&) {
                                    if (m_turnFrom >= 0)
                                        m_bossTurn += m_clock - m_turnFrom;
                                    m_turnFrom = -1;
                                });
    }
    ~SwipeTimingTest() override
    {
        app().removeNotifyListener(m_listener.get());
        BoardHost::install(nullptr);
    }

    GameView_Play* open(const std::string& parameter)
    {
        app().m_pRootLayer->setContentView("GameView_Play", parameter, 0);
        advance(0.1f);
        return dynamic_cast<GameView_Play*>(screen());
    }

    /// Where every piece stands and how large it is drawn: a change from one frame to the next is a piece moving.
    static std::vector<std::tuple<float, float, float, bool>> pose(GameWidget_Chessboard& board)
    {
        std::vector<std::tuple<float, float, float, bool>> pose;
        if (engine::Node* layer = board.getItemLayer(GameWidget_Chessboard::kPieceLayer))
            for (const auto& piece : layer->getChildren())
                pose.emplace_back(piece->getPositionX(), piece->getPositionY(), piece->getScale(), piece->isVisible());
        return pose;
    }

    /// A piece the player may pick up, or nothing on a board without one.
    static std::optional<std::pair<int, int>> movable(GameModel_Chessboard& model)
    {
        for (int y = 0; y < model.getRows(); ++y)
            for (int x = 0; x < model.getCols(); ++x)
                if (model.getRuleInfo(x, y)->isFree() && model.canMove(x, y) && model.getItemInfo(x, y))
                    return std::pair{x, y};
        return std::nullopt;
    }

    struct Wait
    {
        float afterRest = -1; ///< seconds from the last piece at rest to the touch taken; -1 when never taken
        bool combo = false;   ///< the round showed a combo picture
        bool tip = false;     ///< a timed tip covered the board, and took the touches, for a while
        float bossTurn = 0;   ///< seconds the boss took to play its hit
        float settling = 0;   ///< the longest settling the round asked for: longer than usual after a reshuffle
        int refused = 0;      ///< touches on a resting board that were turned away
        int answered = 0;     ///< of them, those answered with the busy mark or taken by a tip on show
    };

    /// Swaps the first hint and then touches a piece every frame until one is taken.
    Wait playOneMove(GameView_Play& view, test::TestPlayer& player)
    {
        GameWidget_Chessboard& board = *view.getBoard();
        GameModel_Chessboard& model = *view.getModel();
        const auto tip = model.m_vTips[0];
        player.swap(tip[1], tip[2], tip[0]);
        Wait wait;
        m_bossTurn = 0;
        auto last = pose(board);
        float restAt = 0;
        for (float t = 0; t < kLongestRound; t += kFrame) {
            advance(kFrame);
            m_clock += kFrame;
            wait.bossTurn = m_bossTurn;
            if (board.getGameStatus() == GameWidget_Chessboard::kPhaseSettled)
                wait.settling = std::max(wait.settling, board.getStatusDelay());
            if (board.getChildByName("BusyMark"))
                board.getChildByName("BusyMark")->removeFromParent();
            wait.combo = wait.combo || model.getCombInfo() > 0;
            if (auto now = pose(board); now != last) {
                last = std::move(now);
                restAt = t;
                continue;
            }
            if (model.isEndPlay() && !board.isPlayerOperatingMode())
                return wait;
            const auto cell = movable(model);
            if (!cell)
                continue;
            const bool tip = view.getTips() != nullptr;
            wait.tip = wait.tip || tip;
            player.tap(cell->first, cell->second);
            if (board.getSelectedX() == cell->first && board.getSelectedY() == cell->second) {
                player.tap(cell->first, cell->second); // put it down again
                wait.afterRest = t - restAt;
                return wait;
            }
            ++wait.refused;
            wait.answered += tip || board.getChildByName("BusyMark") ? 1 : 0;
        }
        return wait;
    }

    GameModel m_gameModel;
    tillerhaven::GameBoardHost m_host;
    engine::Ptr<engine::Node> m_listener;
    float m_clock = 0;
    float m_turnFrom = -1;
    float m_bossTurn = 0;
};

TEST_F(SwipeTimingTest, OnceThePiecesRestEveryLevelTakesTheNextTouchWithinTheRoundsOwnWaits)
{
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameView_Play* view = open(std::to_string(level));
        ASSERT_NE(view, nullptr);
        advance(4); // the board slides in and the goals show
        test::TestPlayer player(*view->getBoard(), GameView_Play::kCellSize);
        for (int move = 0; move < kMovesPerLevel && !view->getModel()->isEndPlay(); ++move) {
            GameModel_Chessboard& model = *view->getModel();
            for (int frame = 0; frame < kSettleFrames && !view->getBoard()->isPlayerOperatingMode(); ++frame)
                advance(kFrame);
            if (!model.findCanRemove())
                break;
            const Wait wait = playOneMove(*view, player);
            std::printf(
                "level %d move %d: taken %.2f s after the last piece rested (combo %d, tip %d, boss's turn %.2f s; "
                "%d touches turned away, %d of them answered)\n",
                level, move + 1, wait.afterRest, wait.combo, wait.tip, wait.bossTurn, wait.refused, wait.answered);
            if (wait.afterRest < 0)
                break; // the level ended
            EXPECT_EQ(wait.answered, wait.refused) << "every touch turned away says so, move " << move + 1;
            // A tip on show holds the board as long as it shows; otherwise the board waits only for the round.
            if (!wait.tip)
                EXPECT_LE(wait.afterRest, std::max(kSettleSeconds, wait.settling) + (wait.combo ? kComboSeconds : 0) +
                                              wait.bossTurn + 2 * kFrame)
                    << "move " << move + 1;
        }
    }
}

// Once the last move is used the board plays out its cascade and waits for the win's tip or the offer of more moves;
// a finger on the board all that time is answered on every frame, never turned away without a sign.
TEST_F(SwipeTimingTest, AfterTheLastMoveEveryTouchOnTheBoardSaysItIsBusyUntilTheResultShows)
{
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        app().m_pRootLayer->removeAllDialog();
        GameView_Play* view = open(std::to_string(level));
        ASSERT_NE(view, nullptr);
        advance(4);
        GameModel_Chessboard& model = *view->getModel();
        GameWidget_Chessboard& board = *view->getBoard();
        test::TestPlayer player(board, GameView_Play::kCellSize);
        for (int move = 0; move < kMovesPerLevel && !model.isEndPlay(); ++move) {
            for (int frame = 0; frame < kSettleFrames && (!board.isPlayerOperatingMode() || view->getTips()); ++frame)
                advance(kFrame);
            ASSERT_TRUE(board.isPlayerOperatingMode());
            const auto tip = model.m_vTips[0];
            player.swap(tip[1], tip[2], tip[0]);
        }
        ASSERT_TRUE(model.isEndPlay());
        const auto resultShown = [] {
            return MGF_Mgr_DynamicView::getViewWithViewType("BattleScoreLayer") ||
                   MGF_Mgr_DynamicView::getViewWithViewType("BuyMovesLayer");
        };
        int onBoard = 0;
        int answered = 0;
        for (float t = 0; t < kLongestRound && !resultShown(); t += kFrame) {
            advance(kFrame);
            if (engine::Node* old = board.getChildByName("BusyMark"))
                old->removeFromParent();
            if (view->getTips() || !board.isVisible())
                continue; // the tip on show takes the touches itself; a board slid away takes none
            ++onBoard;
            player.tap(model.getCols() / 2, model.getRows() / 2);
            answered += board.getChildByName("BusyMark") ? 1 : 0;
        }
        EXPECT_TRUE(resultShown());
        EXPECT_GT(onBoard, 30) << "the board holds a finger for a while after the last move";
        EXPECT_EQ(answered, onBoard);
        EXPECT_EQ(board.getSelectedX(), -1) << "nothing is picked up once the moves are used";
    }
}

} // namespace
