// The board's conversation with the play screen and the guide, and the effects that pace a round.
#include "GameLogic/Player/GameData.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "tests/GameLogic/BoardView/BoardViewFixture.h"
#include "tests/support/Paths.h"

#include <algorithm>
#include <optional>

namespace {

using test::BoardViewFixture;

// Swapping (2, 2) up makes a row of three 2s along the top.
constexpr const char* kOneMove = R"(
    1 3 4 2 2
    3 4 2 5 1
    5 1 3 4 3
    4 5 1 3 5
)";

// Adds a second log to the fixture, m_heard, for just the posts a test asks for, and a switch to
// the built pictures that the destructor undoes. The base class's m_posts goes on recording its
// own fixed set beside it.
class GameWidget_ChessboardEffectsTest : public BoardViewFixture
{
protected:
    /// Records every post of `name` from now on.
    void hear(const std::string& name)
    {
        // Registered under the fixture's listener node, so the base destructor removes it with the
        // rest. Posts sent before the call are not in the log, so a test calls hear ahead of the
        // action it watches.
        MGF_App::getInstance()->addNotifyListener(
            name, m_listener.get(),
            [this, name](engine::Object*, const std::string& text) { m_heard.push_back(name + ":" + text); });
    }

    int heardOf(const std::string& name) const
    {
        // The colon closes the name, so a post whose name merely begins with the one asked for is
        // not counted.
        return int(std::count_if(m_heard.begin(), m_heard.end(),
                                 [&](const std::string& h) { return h.starts_with(name + ":"); }));
    }

    /// The pictures as the content build leaves them, for the tests that look for them.
    void useShippedArt()
    {
        // The search paths belong to the whole process, so the old ones are kept for the
        // destructor. Call this once in a test: a second call would save the paths already
        // replaced. It has to come before load when the layout itself needs the pictures.
        m_oldPaths = engine::files::searchPaths();
        engine::files::setSearchPaths({(test::buildFolder() / "res").string()});
    }

    ~GameWidget_ChessboardEffectsTest() override
    {
        if (m_oldPaths)
            engine::files::setSearchPaths(*m_oldPaths);
    }

    std::vector<std::string> m_heard;
    // Empty as long as useShippedArt has not run, which tells the destructor that there is nothing
    // to put back.
    std::optional<std::vector<std::string>> m_oldPaths;
};

TEST_F(GameWidget_ChessboardEffectsTest, ABossRoundWaitsForTheBossBarBeforeItGoesOn)
{
    // A boss of 40 hit points that the 2s hurt; the play screen's bar is slow here and ends its hit by hand.
    ASSERT_TRUE(m_model.loadMapRow(1, {"0,5,20,30,60,90,40,1", "2,0,40", "", "", "", "", "", "", ""}));
    // Drawn after the row is loaded, so the board has the boss from the row and the cells from the
    // picture. The steps of load are written out here because load would add its own moves and
    // fruit goal.
    test::drawBoard(m_model, kOneMove);
    m_model.piece_count_reset();
    m_board->setModel(&m_model, kCell, kCell);
    m_board->setPosition(m_board->getContentSize().width / 2, m_board->getContentSize().height / 2);
    // The fixture's listener would answer the hit at once and the round would never wait. Removal
    // by name takes out every listener of that name, so hear has to come after it.
    MGF_App::getInstance()->removeNotifyListener("notify_chessboard_boss_change");
    hear("notify_chessboard_boss_change");

    m_player->swap(2, 2, 1);
    auto hitHeard = [this] {
        return std::find(m_heard.begin(), m_heard.end(), "notify_chessboard_boss_change:-1") != m_heard.end();
    };
    // Gives the hit up to ten seconds and stops at the first frame after which it has been heard.
    for (int i = 0; i < 600 && !hitHeard(); ++i)
        step(kFrame);
    ASSERT_TRUE(hitHeard());
    // Five more seconds in which nobody answers, to show that the round does not go on by itself.
    step(kFrame, 300);
    EXPECT_EQ(m_board->getGameStatus(), 0) << "the round rests while the bar plays the hit";
    // Status 0 with input off is the mark of this wait; settle would not accept it as rest.
    EXPECT_FALSE(m_board->isPlayerOperatingMode());
    EXPECT_EQ(m_model.getMoveCollectedCount(), 0) << "the move's hit has been handed over";

    // The answer that the fixture's own listener would have sent; only now can the round finish.
    MGF_App::getInstance()->postNotify("notify_chessboard_end_hit_boss_ani", "", true);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(m_board->isPlayerOperatingMode());
    expectViewAgrees();
}

TEST_F(GameWidget_ChessboardEffectsTest, ARunningGuideHearsOfMatchesAndOfBoosterTargets)
{
    GameData* data = GameData::getInstance();
    // GameData is shared by the whole process, so the flag raised here is lowered again further
    // down.
    data->inGuide = true;
    load(kOneMove);
    hear("notify_guide_hide");
    hear("notify_guide_step_change");
    m_player->swap(0, 0, 2); // matches nothing
    ASSERT_TRUE(settle());
    EXPECT_TRUE(m_heard.empty());
    m_player->swap(2, 2, 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(heardOf("notify_guide_hide"), 1);
    // The end of that round moves the guide on too.
    const auto stepsBefore = heardOf("notify_guide_step_change");
    EXPECT_EQ(stepsBefore, 1);

    m_board->setPropOp(GameWidget_Chessboard::kPropShovel);
    // With a booster selected, a tap on a cell names its target, and the guide hears of that
    // without any swap.
    m_player->tap(0, 0);
    EXPECT_EQ(heardOf("notify_guide_step_change"), stepsBefore + 1);
    // Drops the selection, so that the swap below is an ordinary move and not an aimed booster.
    m_board->disSelectPropItem();

    data->inGuide = false;
    // The listeners stay registered, so a log that is still empty after the next round means that
    // nothing was posted.
    m_heard.clear();
    m_player->swap(2, 2, 1);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(m_heard.empty()) << "without a guide nobody is told";
}

TEST_F(GameWidget_ChessboardEffectsTest, AimedBoostersAskAndPreselectFromTheMiddleWhilePlusOneActsAtOnce)
{
    load(kOneMove);
    hear("notify_chessboard_propchose_show_yes_no");
    m_board->setPropOp(GameWidget_Chessboard::kPropTractor);
    EXPECT_EQ(m_heard, std::vector<std::string>{"notify_chessboard_propchose_show_yes_no:1_6"});
    // The picture has four rows and five columns. Rows count from the bottom, so index 2 is the
    // third one up, and the middle column is 5 / 2 = 2.
    EXPECT_EQ(m_board->getTouchX(), 2) << "the first target from the third row and the middle column";
    EXPECT_EQ(m_board->getTouchY(), 2);
    // Answers no for the tractor, so the next booster does not meet a choice that is still open.
    MGF_App::getInstance()->postNotify("notify_chessboard_prop_op", "false", true);

    m_heard.clear();
    m_board->setPropOp(GameWidget_Chessboard::kPropPlusOne);
    EXPECT_TRUE(m_heard.empty()) << "no selector for a booster that acts at once";
    EXPECT_TRUE(m_board->isPlayerOperatingMode());
    // No booster stays selected: the plus one is done by the time setPropOp returns.
    EXPECT_EQ(m_board->getPropId(), 0);
}

TEST_F(GameWidget_ChessboardEffectsTest, TheEggCrackerShakesTheBoardAndPutsItBackWhereItStood)
{
    load(R"(
        1 3 4 2 5
        3 g 2 5 1
        5 1 3 4 3
        4 5 1 3 5
    )");
    // Read after load, which is what puts the board in its place.
    const engine::Vec2 home = m_board->getPosition();
    m_board->setPropOp(GameWidget_Chessboard::kPropEggCracker);
    EXPECT_FALSE(m_board->isPlayerOperatingMode());
    // Looks at the board in the middle of the shaking; settle then runs it to its end.
    step(0.5f);
    EXPECT_NE(m_board->getPosition(), home) << "shaking";
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_board->getPosition(), home);
    // The g is in the second line of the picture; with four rows counted from the bottom that is
    // cell (1, 2). The cracker has moved it on to stage 1.
    EXPECT_EQ(m_model.getItemInfo(1, 2)->m_nStage, 1);
    expectViewAgrees();
}

TEST_F(GameWidget_ChessboardEffectsTest, TheHarvestSweepArmsTheNextPhaseForItsCrossing)
{
    // Nine columns of 180 points: 11 cells at 960 points a second.
    useShippedArt();
    load(R"(
        1 2 3 4 5 1 2 3 4
        3 4 5 1 2 3 4 5 1
    )");
    // Input is off beforehand, so the last check shows that ending the sweep is what allows it
    // again.
    m_board->setGameOperatingMode(false);
    m_board->showHarvest(true);
    EXPECT_EQ(m_board->getGameStatus(), GameWidget_Chessboard::kPhaseRoundEnd);
    // The crossing covers the nine columns and two cells more: 11 * 180 = 1980 points, at 960 a
    // second 2.0625 seconds.
    EXPECT_FLOAT_EQ(m_board->getStatusDelay(), 2.0625f);
    // Asked for a second time on purpose; the count below would be 2 if each call added its own
    // lights.
    m_board->showHarvest(true);
    int lights = 0;
    for (const auto& child : m_board->getChildren())
        lights += child->getTag() == -32;
    EXPECT_EQ(lights, 1) << "the twinkling lights are there once";
    const auto* twinkle = dynamic_cast<const engine::SpriteBatch*>(m_board->getChildByTag(-32));
    ASSERT_NE(twinkle, nullptr);
    // Below zero, so the lights are drawn beneath the children of the board that have an order of
    // 0 or more.
    EXPECT_EQ(twinkle->getLocalZOrder(), -2);
    EXPECT_EQ(twinkle->getChildrenCount(), 300u);
    const auto* light = dynamic_cast<const engine::Sprite*>(twinkle->getChildren().front().get());
    ASSERT_TRUE(light && light->getTexture());
    EXPECT_TRUE(light->getTexture()->isAliased()) << "the lights are drawn sharp";

    m_board->showHarvest(false);
    EXPECT_EQ(m_board->getChildByTag(-32), nullptr);
    EXPECT_TRUE(m_board->isPlayerOperatingMode());
}

TEST_F(GameWidget_ChessboardEffectsTest, ACellTileGoesOnlyUnderLand)
{
    useShippedArt();
    // The frames have to be in the cache before load, which lays the tiles.
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("play_ui0.plist"));
    // The = after a piece puts land under its cell. Here that is (0, 1) and (2, 1) in the upper
    // row and (0, 0) and (1, 0) in the lower one, hence four tiles.
    load(R"(
        1= 2 3=
        4= 5= 1
    )");
    engine::Node* ground = m_board->getItemLayer(1);
    // The grid is one batch on the ground's sheet with a tile under each land cell: all first tiles of the pair,
    // from the bottom row up, then the second; (1, 0) takes the first and (0, 0) the second.
    const auto* grid = dynamic_cast<const engine::SpriteBatch*>(ground->getChildByTag(360));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getTexture(), engine::TextureCache::instance().addImage("play_ui0.png"));
    EXPECT_EQ(grid->getLocalZOrder(), 0);
    ASSERT_EQ(grid->getChildrenCount(), 4u);
    const auto* first = dynamic_cast<const engine::Sprite*>(grid->getChildren().front().get());
    const auto* last = dynamic_cast<const engine::Sprite*>(grid->getChildren().back().get());
    ASSERT_TRUE(first && last);
    // The order fits a first tile wherever column plus row is odd: (1, 0), (0, 1) and (2, 1) come
    // first, and (0, 0), the only even cell, is left for the end.
    EXPECT_EQ(first->getPosition(), m_board->getItemPos(1, 0));
    EXPECT_EQ(first->getSpriteFrame(), engine::SpriteFrameCache::instance().getSpriteFrameByName("chessboard_0.png"));
    EXPECT_EQ(last->getPosition(), m_board->getItemPos(0, 0));
    EXPECT_EQ(last->getSpriteFrame(), engine::SpriteFrameCache::instance().getSpriteFrameByName("chessboard_1.png"));
    // Looks only at direct children of the ground. The tiles of the grid are children of the batch
    // and are not counted, so a tile found here comes from the single-cell call just before.
    const auto tilesAt = [&](int x, int y) {
        return std::count_if(ground->getChildren().begin(), ground->getChildren().end(),
                             [&](const auto& child) { return child->getPosition() == m_board->getItemPos(x, y); });
    };
    m_board->chessboard_setItem_bg(2, 0, 0);
    EXPECT_EQ(tilesAt(2, 0), 0) << "a cell without land gets no tile";
    m_board->chessboard_setItem_bg(1, 0, 0);
    EXPECT_EQ(tilesAt(1, 0), 1);
    EXPECT_EQ(m_board->getItemRule(1, 0), m_model.getRuleInfo(1, 0));
}

TEST_F(GameWidget_ChessboardEffectsTest, TheLandsOutlineIsLaidCornersFirstThenEdgeByEdgeThenRowByRow)
{
    useShippedArt();
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("play_ui0.plist"));
    // Land lies under (0, 1), (1, 1), (0, 0) and (2, 0). Outline pieces sit on the corner points
    // of cells, 4 by 3 for this board; of these twelve points only (3, 2) touches no land and gets
    // nothing.
    load(R"(
        1= 2= 3
        4= 5  6=
    )");
    // The outline is searched for by its order of 1 and by having children, as the test has no tag
    // to ask for.
    const engine::Node* outline = nullptr;
    for (const auto& child : m_board->getItemLayer(1)->getChildren())
        if (child->getLocalZOrder() == 1 && child->getChildrenCount() > 0)
            outline = child.get();
    ASSERT_NE(outline, nullptr);
    std::vector<std::pair<int, int>> points;
    for (const auto& piece : outline->getChildren()) {
        // Turns a position back into a corner point: x = 540 gives 540 / 180 = 3.
        const std::pair point{int(piece->getPositionX()) / kCell, int(piece->getPositionY()) / kCell};
        // Pieces that follow each other at the same point are merged into one entry, so the test
        // fixes the order of the points and not how many pieces each one needs.
        if (points.empty() || points.back() != point)
            points.push_back(point);
    }
    // The corners (the top right one is open all round), the left edge between two land cells, the right edge
    // where its land ends, the bottom edge where a run begins and then where one ends, the top edge between two
    // land cells and then where its run ends, and the inner points.
    const std::vector<std::pair<int, int>> expected{{0, 0}, {0, 2}, {3, 0}, {0, 1}, {3, 1}, {2, 0},
                                                    {1, 0}, {2, 2}, {1, 2}, {1, 1}, {2, 1}};
    EXPECT_EQ(points, expected);
}

TEST_F(GameWidget_ChessboardEffectsTest, OnlyActiveSpidersCarryAMarker)
{
    useShippedArt();
    // The number after X: is the spider's stage. The upper line of the picture is row 1, so stage
    // 11 is at (1, 1) and stage 2 at (0, 0).
    load(R"(
        X:1 X:11 X:0
        X:2 X:10 1
    )");
    // Of the five stages, 1 and 11 are marked while 0, 2 and 10 are not, so neither the size of
    // the number nor its being above zero decides.
    const struct
    {
        int x, y;
        bool marked;
    } cases[] = {{0, 1, true}, {1, 1, true}, {2, 1, false}, {0, 0, false}, {1, 0, false}};
    for (const auto& c : cases) {
        engine::Node* widget = m_board->getItem(c.x, c.y, GameWidget_Chessboard::kPieceLayer);
        ASSERT_NE(widget, nullptr) << c.x << "," << c.y;
        const int stage = m_model.getItemInfo(c.x, c.y)->m_nStage;
        // The marker is tagged with the stage itself, so the spider of stage 11 is asked for a
        // child with tag 11.
        EXPECT_EQ(widget->getChildByTag(stage) != nullptr, c.marked) << "stage " << stage;
    }
}

// The silk that active spiders ask for around them belongs to no layer of the board: nothing shows it, even with
// its picture at hand.
TEST_F(GameWidget_ChessboardEffectsTest, TheSilkAroundActiveSpidersShowsNothing)
{
    useShippedArt();
    // Loaded so that the silk's frame really exists; with the picture absent, the test would pass
    // without proving anything.
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("pieces.plist"));
    const engine::SpriteFrame* silk = engine::SpriteFrameCache::instance().getSpriteFrameByName("item_201.png");
    ASSERT_NE(silk, nullptr);
    // The child counts of layers 1 to 4, taken once for each board so that the two can be
    // compared.
    const auto layerSizes = [this] {
        std::vector<std::size_t> sizes;
        for (int layer = 1; layer <= 4; ++layer)
            sizes.push_back(m_board->getItemLayer(layer)->getChildrenCount());
        return sizes;
    };
    // Both boards have the same pieces in the same cells and differ only in the spiders' stages, 0
    // here and then 1 and 11. A node added for the silk would therefore change a count.
    load(R"(
        X:0 1 2
        3 X:0 4
        5 1 2
    )");
    const std::vector<std::size_t> without = layerSizes();
    load(R"(
        X:1 1 2
        3 X:11 4
        5 1 2
    )");
    EXPECT_EQ(layerSizes(), without);
    // Equal counts would miss silk that took another node's place, so the frames of the sprites
    // are looked at as well.
    for (int layer = 1; layer <= 4; ++layer)
        for (const auto& child : m_board->getItemLayer(layer)->getChildren())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()))
                EXPECT_NE(sprite->getSpriteFrame(), silk) << "layer " << layer;
}

} // namespace
