/*
 * Puts a real board widget over a model drawn from a text picture and runs it frame by frame
 * without a play screen. Posts travel through MGF_App: the host forwards the ones it is given, and
 * the listeners registered here answer the board or record what they hear. A test calls load, acts
 * through the player or the board, waits with settle and then compares widgets and model with
 * expectViewAgrees. The host and the listeners are registered globally and hold pointers into the
 * fixture, so the destructor takes both out again.
 */
#pragma once

#include "GameLogic/Board/BoardHost.h"
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_ChessPiece.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "MGF/App/MGF_App.h"
#include "engine/scene/Node.h"
#include "tests/GameLogic/Board/BoardPicture.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestPlayer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A board view over a drawn board on the undrawn engine, with the play screen's part of the conversation
/// played by the fixture: it starts the harvest sweep when the goals are met and ends the boss's hit at once.
class BoardViewFixture : public SceneFixture
{
protected:
    static constexpr int kCell = 180;
    static constexpr float kFrame = 1.f / 60;

    struct Host : BoardHost
    {
        void postNotify(const std::string& name, const std::string& text) override
        {
            MGF_App::getInstance()->postNotify(name, text, true);
        }
        // Counts down after the comparison: with one booster left the call succeeds and leaves 0,
        // and the next one is refused. The starting value is in practice endless; a test sets
        // boostersLeft lower to run out.
        bool useBooster(int) override { return boostersLeft-- > 0; }
        int boostersLeft = 1 << 30;
    };

    BoardViewFixture()
    {
        // Installed before the board is created, so that the host is in place for whatever the
        // board does from its first moment.
        BoardHost::install(&m_host);
        m_listener = engine::Node::create();
        MGF_App* app = MGF_App::getInstance();
        app->addNotifyListener("notify_chessboard_finish_goal", m_listener.get(),
                               [this](engine::Object*, const std::string&) { m_board->showHarvest(true); });
        // Only the text "-1" is a hit that waits for an answer; other texts pass without a reply.
        // The answer is posted from within the listener, so the hit is over as soon as it is
        // announced.
        app->addNotifyListener(
            "notify_chessboard_boss_change", m_listener.get(), [](engine::Object*, const std::string& text) {
                if (text == "-1")
                    MGF_App::getInstance()->postNotify("notify_chessboard_end_hit_boss_ani", "", true);
            });
        // These posts are kept as name:text for levelOver and for the tests. The finished goal
        // thus has two listeners, one that starts the sweep and this one that records it.
        for (const char* name :
             {"notify_chessboard_end_play_win", "notify_chessboard_end_play_failure", "notify_chessboard_end_nochess",
              "notify_chessboard_step_change", "notify_chessboard_finish_goal"}) {
            app->addNotifyListener(name, m_listener.get(), [this, name](engine::Object*, const std::string& text) {
                m_posts.push_back(std::string(name) + ":" + text);
            });
        }
        m_board = GameWidget_Chessboard::create();
        scene().addChild(m_board.get());
        m_player = std::make_unique<TestPlayer>(*m_board, float(kCell));
    }

    ~BoardViewFixture() override
    {
        // Removes every callback registered under this node at once, including those that tests
        // add with it; they capture the fixture and must not outlive it.
        MGF_App::getInstance()->removeNotifyListener(m_listener.get());
        BoardHost::install(nullptr);
    }

    /// Lays the board out from a picture (see drawBoard) with a number of moves and one fruit goal far off.
    void load(const std::string& picture, int moves = 30)
    {
        // The model is complete before setModel shows it: cells first, then moves and goal, then
        // the counts.
        drawBoard(m_model, picture);
        m_model.add_playSteps(moves);
        m_model.m_vGoals.push_back({1, 0, 500, 0});
        m_model.piece_count_reset();
        m_board->setModel(&m_model, kCell, kCell);
        const engine::Size size = m_board->getContentSize();
        m_board->setPosition(size.width / 2, size.height / 2);
        // Cleared last, so that posts from the layout or from a board loaded earlier cannot make
        // levelOver true.
        m_posts.clear();
    }

    /// Runs frames until the board rests with input allowed, or the level is over; false after `seconds`.
    bool settle(float seconds = 60)
    {
        // Time here is simulated: 60 seconds are about 3600 frames. A frame runs before the first
        // check, so a swap made just before gets the chance to start its round.
        for (float t = 0; t < seconds; t += kFrame) {
            step(kFrame);
            // Status 0 alone is not rest: a round that waits for the boss bar has it too, with
            // input off. Actions still running on the board also count as unrest.
            if (m_board->getGameStatus() == 0 && m_board->isPlayerOperatingMode() &&
                m_board->getNumberOfRunningActions() == 0)
                return true;
            // Once the level has ended, neither input nor the end of all actions is waited for.
            if (m_board->getGameStatus() == 0 && levelOver())
                return true;
        }
        return false;
    }

    bool levelOver() const
    {
        // The shared beginning of the names covers both the win and the failure.
        for (const std::string& post : m_posts) {
            if (post.starts_with("notify_chessboard_end_play"))
                return true;
        }
        return false;
    }

    /// Every piece of the model has exactly one widget, tagged for its cell and showing its type.
    void expectViewAgrees()
    {
        // Grouped by tag rather than looked up one by one, so that two widgets left on the same
        // cell show up as a count of 2.
        std::map<int, std::vector<GameWidget_ChessPiece*>> byTag;
        for (const auto& child : m_board->getItemLayer(GameWidget_Chessboard::kPieceLayer)->getChildren()) {
            // Children without a positive tag stand for no cell and are passed over. A tagged
            // child that is no piece widget is stored as null and fails the check below.
            if (child->getTag() > 0)
                byTag[child->getTag()].push_back(dynamic_cast<GameWidget_ChessPiece*>(child.get()));
        }
        for (int y = 0; y < m_model.getRows(); ++y) {
            for (int x = 0; x < m_model.getCols(); ++x) {
                const GameModel_ChessItemInfo& piece = *m_model.getItemInfo(x, y);
                const auto found = byTag.find(m_model.getItemTag(x, y));
                const size_t widgets = found == byTag.end() ? 0 : found->second.size();
                if (piece.isNull()) {
                    EXPECT_EQ(widgets, 0u) << "an empty cell has a widget at " << x << "," << y;
                    continue;
                }
                ASSERT_EQ(widgets, 1u) << "widgets at " << x << "," << y;
                const GameWidget_ChessPiece* widget = found->second.front();
                ASSERT_NE(widget, nullptr);
                // A three-stage egg at stage 3 is drawn as the piece it hatches into, so the type
                // expected of the widget differs from the model's.
                int type = piece.m_nType;
                if (type == PieceType::EggThree && piece.m_nStage == 3)
                    type = PieceType::Fusion;
                EXPECT_EQ(widget->getShownType(), type) << "at " << x << "," << y;
                // Compared exactly, so this holds only for a board at rest, not while pieces are
                // still falling.
                EXPECT_EQ(widget->getPosition(), m_board->getItemPos(x, y)) << "at " << x << "," << y;
            }
        }
    }

    Host m_host;
    GameModel_Chessboard m_model;
    engine::Ptr<engine::Node> m_listener;
    engine::Ptr<GameWidget_Chessboard> m_board;
    std::unique_ptr<TestPlayer> m_player;
    std::vector<std::string> m_posts;
};

} // namespace test
