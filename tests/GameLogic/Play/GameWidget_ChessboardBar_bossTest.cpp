/*
 * Plays rounds against the boss version of the chessboard bar and checks the hit points shown, the
 * two health bars, the goal icons and the notifications that close a round. The fixture loads the
 * boss level into one model, bar() builds a widget on it, and hit() records damage in the model
 * before starting the animation. Results come with time, so tests call advance() before reading
 * shownHp(), percent() or count(). Damage stays in the model, so a later bar() starts from it
 * unless done is set again.
 */
#include "GameLogic/Play/GameWidget_ChessboardBar_boss.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Common/GameWidget_GoalPiece.h"
#include "GameLogic/Model/GameModel.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "tests/GameLogic/Play/PlayFixture.h"

#include <gmock/gmock.h>

namespace {

constexpr int kBossLevel = 5;
// Has to agree with the hit points the loaded level gives the boss, as the tests compare the shown
// number with it.
constexpr int kBossHp = 40;

class GameWidget_ChessboardBar_bossTest : public test::PlayFixture
{
protected:
    GameWidget_ChessboardBar_bossTest()
    {
        m_listener = engine::Node::create();
        for (const char* name : {"notify_chessboard_end_hit_boss_ani", "notify_chessboard_after_hit_boss_ani"})
            app().addNotifyListener(name, m_listener.get(),
                                    [this, name](engine::Object*, const std::string&) { posts.push_back(name); });
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(m_model.loadMapData(kBossLevel));
    }
    // The callbacks capture this and write to posts, so they are unregistered while the members
    // still exist.
    ~GameWidget_ChessboardBar_bossTest() override { app().removeNotifyListener(m_listener.get()); }

    /// The bar of the boss level, on screen and laid out, showing the boss at full strength.
    GameWidget_ChessboardBar_boss& bar(float width = 768, float height = 1366)
    {
        m_bar = GameWidget_ChessboardBar_boss::create();
        m_bar->setModel(&m_model);
        app().m_pRootLayer->m_pContentLayer->addChild(m_bar.get());
        m_bar->changeSize(width, height);
        // What the play view does on the bar's call to redraw.
        m_bar->refresh_steps(&m_model);
        m_bar->refresh_goal(&m_model);
        // Notifications posted during setup must not count towards the round under test.
        posts.clear();
        return *m_bar;
    }
    /// A round that took `hits` hit points: the board's end of round, as the play view hands it on.
    void hit(int hits)
    {
        // The model takes the damage before the widget is called: with 10 hits on a fresh model,
        // done is 10 when playAniHitBoss reads the round, and the number is expected to fall from
        // 40 to 30.
        m_model.m_vGoals[0].done = uint16_t(m_model.m_vGoals[0].done + hits);
        m_bar->playAniHitBoss(&m_model);
        // Cleared between the two calls, so count() sees just what is posted from hitGoal onwards.
        posts.clear();
        m_bar->hitGoal(hits);
    }
    // Looks the text up in the current layout on each call, since changeSize can switch layouts. A
    // missing text gives an empty string, which fails a comparison instead of crashing.
    std::string shownHp() const
    {
        auto* number =
            dynamic_cast<engine::ui::Text*>(engine::ui::Widget::findIfPresent(m_bar->getLayout(), "stt_boss"));
        return number ? number->getString() : "";
    }
    float percent(const char* name) const
    {
        auto* widget =
            dynamic_cast<engine::ui::LoadingBar*>(engine::ui::Widget::findIfPresent(m_bar->getLayout(), name));
        // -1 lies outside the range of a percentage, so a missing bar cannot pass for an empty
        // one.
        return widget ? widget->getPercent() : -1;
    }
    int count(const char* name) const { return int(std::count(posts.begin(), posts.end(), name)); }

    GameModel_Chessboard m_model;
    engine::Ptr<GameWidget_ChessboardBar_boss> m_bar;
    std::vector<std::string> posts;
    engine::Ptr<engine::Node> m_listener;
};

TEST_F(GameWidget_ChessboardBar_bossTest, TheDuelShowsBothSidesAndTheGoalsWithoutCounts)
{
    GameWidget_ChessboardBar_boss& duel = bar();
    ASSERT_NE(duel.getLayout(), nullptr);
    ASSERT_NE(duel.getBoss(), nullptr);
    ASSERT_NE(duel.getRole(), nullptr);
    EXPECT_NE(duel.getBoss()->getParent(), nullptr);
    EXPECT_NE(duel.getRole()->getParent(), nullptr);
    EXPECT_EQ(shownHp(), std::to_string(kBossHp));
    EXPECT_EQ(percent("pro_boss"), 100);
    EXPECT_EQ(duel.getGoalPieces().size(), m_model.m_vGoals.size());
    // The flag follows the orientation in these checks: true in portrait expects the full height,
    // false in landscape a quarter of the width.
    EXPECT_FLOAT_EQ(duel.getBarPadding(true), duel.getContentSize().height);
    duel.changeSize(1366, 768);
    EXPECT_NE(duel.getBoss()->getParent(), nullptr) << "moved into the new layout";
    EXPECT_FLOAT_EQ(duel.getBarPadding(false), duel.getContentSize().width / 4);
}

// The board waits for the end of every round's hit: it must come once, or the level stands still or runs twice.
TEST_F(GameWidget_ChessboardBar_bossTest, EveryRoundTellsTheBoardOnceThatItsHitIsOver)
{
    for (const bool withBoss : {true, false}) {
        // A boss whose armature the game does not have: the round must still end.
        GameModel gameModel;
        if (!withBoss)
            gameModel.m_vMapBossId = {kBossLevel, 99};
        // All below the 40 hit points, so the boss survives each round; 0 covers a round that does
        // no damage.
        for (const int hits : {0, 3, 25}) {
            SCOPED_TRACE(testing::Message() << (withBoss ? "boss" : "no boss") << ", hits " << hits);
            // Without this reset the damage would add up: after the round of 3, the round of 25
            // would show 12 instead of 15.
            m_model.m_vGoals[0].done = 0;
            GameWidget_ChessboardBar_boss& duel = bar();
            EXPECT_EQ(duel.getBoss() != nullptr, withBoss);
            hit(hits);
            // Long enough for a wrongly repeated notification to arrive and be counted too.
            advance(4);
            EXPECT_EQ(count("notify_chessboard_end_hit_boss_ani"), 1);
            EXPECT_FALSE(duel.isHitPending());
            EXPECT_EQ(shownHp(), std::to_string(kBossHp - hits));
            duel.removeFromParent();
        }
    }
}

TEST_F(GameWidget_ChessboardBar_bossTest, TheHitPointsDropWhenTheApplesLandAndTheTrailStopsAtThem)
{
    bar();
    // A quarter is 10 of 40, leaving 30, which is the 75 percent expected below.
    const int hits = kBossHp / 4;
    hit(hits);
    advance(0.3f);
    // The pig is still throwing.
    EXPECT_EQ(shownHp(), std::to_string(kBossHp));
    advance(1.2f);
    EXPECT_EQ(shownHp(), std::to_string(kBossHp - hits));
    EXPECT_FLOAT_EQ(percent("pro_boss"), 75);
    EXPECT_GT(percent("pro_boss_tmp"), 75) << "the lost share drains away behind";
    advance(1);
    EXPECT_FLOAT_EQ(percent("pro_boss_tmp"), 75);
    EXPECT_EQ(count("notify_chessboard_after_hit_boss_ani"), 0);
}

// The bars count whole percents, cut down: a boss with 39 of its 40 hit points stands at 97, with 1 at 2.
TEST_F(GameWidget_ChessboardBar_bossTest, ABarDrawnAfterAHitShowsWholePercents)
{
    for (const auto& [dealt, shown] : {std::pair{1, 97}, std::pair{kBossHp - 1, 2}}) {
        SCOPED_TRACE(dealt);
        // Damage is set before the bar is built and no hit is played, so both bars must agree at
        // once, with no trail between them.
        m_model.m_vGoals[0].done = uint16_t(dealt);
        bar();
        EXPECT_EQ(percent("pro_boss"), shown);
        EXPECT_EQ(percent("pro_boss_tmp"), shown);
        m_bar->removeFromParent();
    }
}

// The goal icons fill three eighths of their box, counted in whole units: 112 of a box 300 wide.
TEST_F(GameWidget_ChessboardBar_bossTest, TheGoalIconsTakeThreeEighthsOfTheirBoxInWholeUnits)
{
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape);
        GameWidget_ChessboardBar_boss& duel = landscape ? bar(1366, 768) : bar();
        const engine::Node* box = engine::ui::Widget::find(duel.getLayout(), "con_items");
        const int width = static_cast<int>(box->getContentSize().width);
        const int height = static_cast<int>(box->getContentSize().height);
        ASSERT_FALSE(duel.getGoalPieces().empty());
        for (const GameWidget_GoalPiece* icon : duel.getGoalPieces()) {
            const engine::Size size = icon->getContentSize();
            // Multiplying before dividing matters in whole numbers: 3 * 300 / 8 is 112, while 3 *
            // (300 / 8) would be 111. The smaller ratio keeps the icon inside both limits.
            EXPECT_FLOAT_EQ(icon->getScale(),
                            std::min(float(3 * width / 8) / size.width, float(3 * height / 8) / size.height));
        }
        if (duel.getGoalPieces().size() == 1)
            EXPECT_EQ(duel.getGoalPieces()[0]->getPosition(), (engine::Vec2{float(width / 2), float(height / 2)}));
        m_bar->removeFromParent();
    }
}

TEST_F(GameWidget_ChessboardBar_bossTest, TheLastHitBeatsTheBossOnce)
{
    bar();
    // Takes all 40 points in one round, so the defeat notification is due as well as the usual end
    // of round, each exactly once.
    hit(kBossHp);
    advance(4);
    EXPECT_EQ(shownHp(), "0");
    EXPECT_EQ(count("notify_chessboard_after_hit_boss_ani"), 1);
    EXPECT_EQ(count("notify_chessboard_end_hit_boss_ani"), 1);
    EXPECT_EQ(m_bar->getBoss()->getShownHp(), 0);
}

} // namespace
