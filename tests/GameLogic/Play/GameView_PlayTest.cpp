#include "GameLogic/Play/GameView_Play.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "GameLogic/Common/Abs_GameDialog.h"
#include "GameLogic/Common/GameWidget_GoalPiece.h"
#include "GameLogic/Model/GameConfig_Play.h"
#include "GameLogic/Play/BattleGoalsLayer.h"
#include "GameLogic/Play/BattleScoreLayer.h"
#include "GameLogic/Play/GameWidget_ChessboardBar.h"
#include "GameLogic/Play/GameWidget_PlayTips.h"
#include "GameLogic/Play/GameWidget_PropBoxs.h"
#include "MGF/View/MGF_GameLayer.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "tests/GameLogic/Play/PlayFixture.h"
#include "tests/support/Paths.h"
#include "tests/support/TestPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

/// The views that the play screen opens, standing in for the real ones: each writes down its name and parameter.
std::vector<std::string> g_opened;

// Each name makes a class of its own, with its own registration, so another screen can be replaced
// by adding a name and a definition of m_pDynView.
template <const char* Name>
class StandIn : public Abs_MGF_UI_View
{
public:
    // Name and parameter are joined by a colon: the map opened with an empty parameter is
    // "MapScene:".
    explicit StandIn(const std::string& parameter) { g_opened.push_back(std::string(Name) + ":" + parameter); }
    static Abs_MGF_UI_View* createMe(const std::string& parameter)
    {
        return MGF_Mgr_DynamicView::make<StandIn>(parameter, Name);
    }
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
};

// A named array, because a string literal cannot be a template argument itself.
constexpr char kMap[] = "MapScene";
template <>
engine::Ptr<MGF_Mgr_DynamicView> StandIn<kMap>::m_pDynView = MGF_Mgr_DynamicView::create(kMap, &createMe);

// Looks at the node itself, then through its children depth first; returns nullptr when no node
// has the name.
const engine::Node* findNamed(const engine::Node* node, const std::string& name)
{
    if (node->getName() == name)
        return node;
    for (const auto& child : node->getChildren())
        if (const engine::Node* found = findNamed(child.get(), name))
            return found;
    return nullptr;
}

class GameView_PlayTest : public test::PlayFixture
{
protected:
    // Both values outlive a test. A pinned level left over from another test would open the wrong
    // map, and old entries would upset the counts.
    GameView_PlayTest()
    {
        g_opened.clear();
        GameConfig_Play::s_fUserCheckPoint = 0;
    }

    // Puts the screen up as the game does, by its name, and runs a few frames. The result is
    // nullptr when something other than the play screen is showing.
    GameView_Play* open(const std::string& parameter)
    {
        app().m_pRootLayer->setContentView("GameView_Play", parameter, 0);
        advance(0.1f);
        return dynamic_cast<GameView_Play*>(screen());
    }

    /// Plays the board's first hint by a finger, as long as the level goes on; false when the level did not end.
    bool playUntilTheEnd(GameView_Play& view)
    {
        // Any entry in g_opened also stops the play, which is why the tests empty that list before
        // they call this.
        return playHintsUntil(view, [] { return levelEnded() || !g_opened.empty(); });
    }

    /// The goals popups over the board.
    static int goalsOnScreen(const engine::Node& view)
    {
        // Looks only at the direct children of the view's first child, where the popup is put;
        // each match adds one.
        int found = 0;
        for (const auto& child : view.getChildren().front()->getChildren())
            found += dynamic_cast<BattleGoalsLayer*>(child.get()) != nullptr;
        return found;
    }

    // Counts entries equal to the whole text, so a test can demand that a screen was opened
    // exactly once.
    int opened(const std::string& entry) const { return int(std::count(g_opened.begin(), g_opened.end(), entry)); }
};

TEST_F(GameView_PlayTest, TheParameterNamesTheLevelAndTheBossDifficulty)
{
    struct Case
    {
        const char* parameter;
        int mapId;
        int difficulty;
    };
    // The second part is the difficulty and is 0 when missing; a third part, as in "3_2_7",
    // changes nothing.
    for (const Case& c : {Case{"3", 3, 0}, Case{"3_2", 3, 2}, Case{"3_2_7", 3, 2}}) {
        GameView_Play* view = open(c.parameter);
        ASSERT_NE(view, nullptr) << c.parameter;
        EXPECT_EQ(view->getMapId(), c.mapId) << c.parameter;
        EXPECT_EQ(view->getBossDifficulty(), c.difficulty) << c.parameter;
        EXPECT_EQ(view->getModel()->getMapId(), c.mapId) << c.parameter;
    }
    // A tester's pinned level wins over the map's choice, but only above 1.
    GameConfig_Play::s_fUserCheckPoint = 1.0f;
    // A pinned value of exactly 1 leaves the map's choice of level 3 in force.
    EXPECT_EQ(open("3")->getMapId(), 3);
    GameConfig_Play::s_fUserCheckPoint = 4.9f;
    // The pinned value is cut down and not rounded: 4.9 opens level 4.
    EXPECT_EQ(open("3")->getMapId(), 4);
}

TEST_F(GameView_PlayTest, ALevelThatCannotBeReadGoesBackToTheMap)
{
    // An empty parameter, or one that starts with "_", names map 0, which no level has.
    for (const char* parameter : {"9999", "", "_2"}) {
        // Emptied for each parameter, so that the count of 1 belongs to that parameter alone.
        g_opened.clear();
        // Called directly, to see that no view is made. The change to the map comes with the
        // frames that follow.
        EXPECT_EQ(GameView_Play::createMe(parameter), nullptr) << parameter;
        advance(0.5f);
        EXPECT_EQ(opened("MapScene:"), 1) << parameter;
    }
}

TEST_F(GameView_PlayTest, TheBoardSlidesInAndOnlyThenTheGoalsShow)
{
    GameView_Play* view = open("1");
    ASSERT_NE(view, nullptr);
    // open() has run just a tenth of a second, so the board is still on its way.
    EXPECT_FALSE(view->getBoard()->isPlayerOperatingMode()) << "no play while the board slides in";
    EXPECT_EQ(goalsOnScreen(*view), 0);
    advance(0.7f);
    // After 0.8 seconds in all the slide is over, and input and goals come together.
    EXPECT_EQ(view->getScreenState(), GameView_Play::kIdle);
    EXPECT_TRUE(view->getBoard()->isPlayerOperatingMode());
    EXPECT_EQ(goalsOnScreen(*view), 1);
    advance(1);
    EXPECT_EQ(goalsOnScreen(*view), 1) << "once per start";
    advance(2);
    // By now 3.8 seconds have passed since the start.
    EXPECT_EQ(goalsOnScreen(*view), 0) << "and then they go by themselves";

    // Settled in the middle of the screen, inside it, below the bar.
    const engine::Rect screen = MGF_UI_Helper::getNodeToWorldBox(view);
    const engine::Rect board = MGF_UI_Helper::getNodeToWorldBox(view->getBoard());
    // The positions are compared in world coordinates, because the view, the board and the bar
    // each have a scale of their own.
    EXPECT_NEAR(board.midX(), screen.midX(), 1);
    EXPECT_GE(board.minX(), screen.minX());
    EXPECT_LE(board.maxX(), screen.maxX());
    const engine::Rect bar = MGF_UI_Helper::getNodeToWorldBox(view->getBar());
    // Heights grow upwards, so the board is below the bar when its top does not pass the bar's
    // bottom.
    EXPECT_LE(board.maxY(), bar.minY() + 1);
    EXPECT_NEAR(bar.maxY(), screen.maxY(), 1);
}

TEST_F(GameView_PlayTest, TheBarCountsTheMovesLeft)
{
    GameView_Play* view = open("1");
    advance(1);
    auto* steps = dynamic_cast<engine::ui::Text*>(engine::ui::Widget::find(view->getBar(), "steps"));
    ASSERT_NE(steps, nullptr);
    // The starting number is read from the model, so the test does not depend on the level's data.
    const int moves = view->getModel()->getPlaySteps();
    EXPECT_EQ(steps->getString(), std::to_string(moves));
    // The payload is the moves bought; empty or 0 means the usual five.
    int expected = moves;
    // The additions pile up: a level of 20 moves would show 25, then 28, then 33. The label is
    // checked right after each message, with no frame between.
    for (const auto& [payload, added] : {std::pair{"", 5}, {"3", 3}, {"0", 5}}) {
        app().postNotify("notify_chessboard_add_steps_5", payload, true);
        expected += added;
        EXPECT_EQ(steps->getString(), std::to_string(expected)) << '"' << payload << '"';
    }
    // The bar shows at most four goals, however many the level has.
    EXPECT_EQ(view->getBar()->getGoalPieces().size(), std::min<size_t>(view->getModel()->m_vGoals.size(), 4));
}

TEST_F(GameView_PlayTest, AWinSlidesOutToTheResultAndAFailureOffersMoves)
{
    GameView_Play* view = open("1");
    advance(1);
    app().postNotify("notify_chessboard_end_play_failure", "", true);
    advance(0.1f);
    Abs_MGF_UI_View* offer = MGF_Mgr_DynamicView::getViewWithViewType("BuyMovesLayer");
    ASSERT_NE(offer, nullptr);
    // The parameter "0" marks a level without a boss fight.
    EXPECT_EQ(offer->m_strViewParam, "0");
    // Removed by hand, without an answer, so that the same screen can go on to play the win.
    offer->removeFromParent();

    app().postNotify("notify_chessboard_end_play_win", "", true);
    // The win's banner is there as soon as the message has been posted.
    ASSERT_NE(view->getTips(), nullptr) << "the win shows first";
    advance(1);
    // The banner has stood for a second before the tap, which then shortens its stay.
    tap(*view->getTips()); // and a tap sends it off
    advance(0.6f);
    EXPECT_EQ(view->getTips(), nullptr);
    // Order matters here: the banner goes, the board slides out with its input off, and the result
    // opens only at the end of that slide.
    EXPECT_EQ(MGF_Mgr_DynamicView::getViewWithViewType("BattleScoreLayer"), nullptr) << "it waits for the slide-out";
    EXPECT_FALSE(view->getBoard()->isPlayerOperatingMode());
    advance(0.7f);
    Abs_MGF_UI_View* result = MGF_Mgr_DynamicView::getViewWithViewType("BattleScoreLayer");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->m_strViewParam, "0");
}

TEST_F(GameView_PlayTest, AWonLevelPlayedByTouchIsRecordedAndNextGoesBackToTheMap)
{
    GameView_Play* view = open("2");
    ASSERT_NE(view, nullptr);
    advance(1);
    // Playing stops at any entry in this list, so anything written while the screen opened has to
    // go first.
    g_opened.clear();
    // A short field: a few of each goal will do.
    for (GameModel_ItemGoal& goal : view->getModel()->m_vGoals)
        goal.required = 3;
    // Real touches on the board's own hints, so the moves, the counting of goals and the ending
    // are all run through.
    ASSERT_TRUE(playUntilTheEnd(*view));
    // Leaves time for the win's banner and the slide-out before the result is looked for.
    advance(4);
    auto* result = dynamic_cast<BattleScoreLayer*>(MGF_Mgr_DynamicView::getViewWithViewType("BattleScoreLayer"));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isWon());
    // A win costs no life.
    EXPECT_EQ(lives(), kLives);
    // The pass is recorded under the level's own id.
    EXPECT_TRUE(GameData::getInstance()->getCheckpointFromUserData(2)->pass);
    ASSERT_TRUE(tap(result->getLayout(), "NextButton"));
    advance(1);
    EXPECT_EQ(opened("MapScene:"), 1);
}

TEST_F(GameView_PlayTest, ALostLevelPlayedByTouchOffersMovesAndThenCostsALife)
{
    GameView_Play* view = open("2");
    ASSERT_NE(view, nullptr);
    advance(1);
    g_opened.clear();
    // Far more than the level's moves can collect, so the play is bound to end for want of moves.
    for (GameModel_ItemGoal& goal : view->getModel()->m_vGoals)
        goal.required = 999;
    ASSERT_TRUE(playUntilTheEnd(*view));
    EXPECT_EQ(view->getModel()->getPlaySteps(), 0);
    // Without this check a level that began with no moves at all would pass as well.
    EXPECT_GT(view->getModel()->getUsedSteps(), 0) << "played by touch";
    auto* offer = dynamic_cast<Abs_GameDialog*>(MGF_Mgr_DynamicView::getViewWithViewType("BuyMovesLayer"));
    ASSERT_NE(offer, nullptr);
    // The offer needs a moment to open before its button can be tapped.
    advance(0.5f);
    // The player turns the moves down: the screen slides out to the result.
    ASSERT_TRUE(tap(offer->getLayout(), "CloseButton"));
    advance(1.5f);
    auto* result = dynamic_cast<BattleScoreLayer*>(MGF_Mgr_DynamicView::getViewWithViewType("BattleScoreLayer"));
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->isWon());
    // The life is taken once the offer has been refused and the result is up.
    EXPECT_EQ(lives(), kLives - 1);
}

TEST_F(GameView_PlayTest, GivingUpFromThePauseMenuCostsALifeAndCancellingPlaysOn)
{
    GameView_Play* view = open("2");
    ASSERT_NE(view, nullptr);
    // Until the goals have shown and gone by themselves.
    advance(5);
    // The pause button opens the settings; their "Leave level" button asks whether to give up.
    const engine::Node* pause = findNamed(view, "PauseButton");
    ASSERT_NE(pause, nullptr);
    // Drawn, pressed or not, as the settings cog of every screen, at its own size in the corner.
    EXPECT_FLOAT_EQ(pause->getScale(), 1.0f);
    EXPECT_EQ(pause->getPosition(), engine::Vec2(0, 0));
    const auto* item = dynamic_cast<const engine::ui::MenuItemSprite*>(pause);
    ASSERT_NE(item, nullptr);
    // The pressed and the unpressed picture must come from the same frame, so a press does not
    // change the drawing.
    for (const engine::Node* image : {item->getNormalImage(), item->getSelectedImage()}) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(image);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getSpriteFrame(), engine::SpriteFrameCache::instance().getSpriteFrameByName("zanting.png"));
    }
    tap(*pause);
    advance(0.6f);
    // The settings are found by their tag, 4, directly below the play screen. Back, tested further
    // down, opens them under the same tag.
    auto* settings = dynamic_cast<Abs_GameDialog*>(view->getChildByTag(4));
    ASSERT_NE(settings, nullptr);
    // The settings are given the level's id as their parameter.
    EXPECT_EQ(settings->m_strViewParam, "2");
    ASSERT_TRUE(tap(settings->getLayout(), "CustomButton_1"));
    advance(0.6f);
    // The question replaces the settings; the two are not on the screen together.
    EXPECT_EQ(view->getChildByTag(4), nullptr) << "the settings have gone";
    // Held, so that it can still be asked where it is once it has gone.
    engine::Ptr<Abs_GameDialog> ask =
        dynamic_cast<Abs_GameDialog*>(MGF_Mgr_DynamicView::getViewWithViewType("QuitLevelDialog"));
    ASSERT_NE(ask, nullptr);
    ASSERT_TRUE(tap(ask->getLayout(), "CancelButton"));
    advance(1);
    EXPECT_EQ(ask->getParent(), nullptr);
    // Cancelling has cost nothing, and play can go on.
    EXPECT_EQ(lives(), kLives);

    // The message with "0" asks the same question without the way through the settings.
    app().postNotify("notify_chessboard_show_pause", "0", true);
    advance(0.6f);
    // The holder now takes the new dialog and lets go of the first.
    ask = dynamic_cast<Abs_GameDialog*>(MGF_Mgr_DynamicView::getViewWithViewType("QuitLevelDialog"));
    ASSERT_NE(ask, nullptr);
    ASSERT_TRUE(tap(ask->getLayout(), "OKButton"));
    advance(1);
    auto* result = dynamic_cast<BattleScoreLayer*>(MGF_Mgr_DynamicView::getViewWithViewType("BattleScoreLayer"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getParent(), view) << "over the play screen";
    // "-1" tells the result that the level was left, which is what brings up its text for
    // quitting.
    EXPECT_EQ(result->m_strViewParam, "-1");
    EXPECT_EQ(lives(), kLives - 1);
    EXPECT_TRUE(shown(result->getLayout(), "FailedQuitContent"));
    EXPECT_TRUE(shown(result->getLayout(), "FailedImage")) << "a level left is a level failed";
}

// Sends the screen messages that are right, incomplete or nearly right, and checks that it acts on
// the exact ones.
TEST_F(GameView_PlayTest, TheLevelFlowsReadTheirPayloadsExactly)
{
    GameView_Play* view = open("8");
    ASSERT_NE(view, nullptr);
    advance(5); // past the goals
    // A booster to confirm slides the selector in over the booster row, and back.
    app().postNotify("notify_chessboard_propchose_show_yes_no", "1", true);
    EXPECT_FALSE(view->isSelectorShown()) << "one value is no request";
    // The first value shows the selector with 1 and hides it with 0; the second, 7, is the
    // booster's id. The row is hidden while the selector stands in its place.
    app().postNotify("notify_chessboard_propchose_show_yes_no", "1_7", true);
    EXPECT_TRUE(view->isSelectorShown());
    EXPECT_FALSE(view->getPropBoxs()->isVisible());
    app().postNotify("notify_chessboard_propchose_show_yes_no", "0_7", true);
    EXPECT_FALSE(view->isSelectorShown());
    EXPECT_TRUE(view->getPropBoxs()->isVisible());

    // Only "0", "1" and "2" are answers of the pause flow.
    for (const char* other : {"00", "1 ", "3", ""}) {
        // "00" and "1 " would pass for 0 and 1 if the text were read as a number, so the
        // comparison has to be made on the text itself.
        app().postNotify("notify_chessboard_show_pause", other, true);
        advance(0.1f);
        EXPECT_EQ(MGF_Mgr_DynamicView::getViewWithViewType("QuitLevelDialog"), nullptr) << '"' << other << '"';
        EXPECT_EQ(MGF_Mgr_DynamicView::getViewWithViewType("BattleScoreLayer"), nullptr) << '"' << other << '"';
    }

    // Back opens the settings and, pressed again, closes them.
    view->onKeyBack();
    EXPECT_NE(view->getChildByTag(4), nullptr);
    view->onKeyBack();
    advance(0.1f);
    EXPECT_EQ(view->getChildByTag(4), nullptr);

    // Retry opens the level start from the play screen: the map id negated, then the boss type.
    app().postNotify("notify_chessboard_end_play_retry", "", true);
    advance(0.1f);
    Abs_MGF_UI_View* start = MGF_Mgr_DynamicView::getViewWithViewType("GameView_LevelInfo");
    ASSERT_NE(start, nullptr);
    // Level 8 without a boss gives "-8,0".
    EXPECT_EQ(start->m_strViewParam, "-8,0");
}

// A key is "play_chessboard" alone for the whole board, or followed by column, row, width and
// height in cells, each after an "@".
TEST_F(GameView_PlayTest, TheTutorialCanPointAtBlocksOfCellsClippedToTheBoard)
{
    GameView_Play* view = open("2");
    advance(1);
    const int columns = view->getModel()->getCols();
    const int rows = view->getModel()->getRows();
    const engine::Rect board = MGF_UI_Helper::getNodeToWorldBox(view->getBoard());
    EXPECT_EQ(view->getGuideRect("play_chessboard"), board);
    struct Case
    {
        std::string key;
        int x, y, w, h;
    };
    // The second block starts two columns from the right edge and asks for five, so two are left.
    // The third starts at -3, which is moved to 0 while its width stays 2; it is not shortened by
    // the part that lay outside.
    const Case cases[] = {
        {"play_chessboard@2@3@4@1", 2, 3, 4, 1},
        {"play_chessboard@" + std::to_string(columns - 2) + "@0@5@1", columns - 2, 0, 2, 1},
        {"play_chessboard@-3@0@2@1", 0, 0, 2, 1},
    };
    // The size of a cell is worked out from the board as it stands on the screen, so the board's
    // scale is already in it.
    const float cellW = board.size.width / float(columns);
    const float cellH = board.size.height / float(rows);
    for (const Case& c : cases) {
        const engine::Rect cells = view->getGuideRect(c.key);
        EXPECT_NEAR(cells.minX(), board.minX() + float(c.x) * cellW, 0.5f) << c.key;
        // Rows are counted from the bottom of the board, so row 3 begins three cells above its
        // lower edge.
        EXPECT_NEAR(cells.minY(), board.minY() + float(c.y) * cellH, 0.5f) << c.key;
        EXPECT_NEAR(cells.size.width, float(c.w) * cellW, 0.5f) << c.key;
        EXPECT_NEAR(cells.size.height, float(c.h) * cellH, 0.5f) << c.key;
    }
    // An unknown name, a block on something that is not the board, and a booster that the row does
    // not hold all give an empty rectangle.
    for (const char* unknown : {"play_nothing", "play_other@1@1@1@1", "play_prop_12"})
        EXPECT_EQ(view->getGuideRect(unknown), engine::Rect{}) << unknown;
    const engine::Rect pause = view->getGuideRect("play_menu");
    EXPECT_GT(pause.size.width, 0);
    EXPECT_NEAR(pause.minX(), MGF_UI_Helper::getNodeToWorldBox(view).minX(), 1) << "in the corner";
}

TEST_F(GameView_PlayTest, TestBuildsEndTheLevelFromTheCorners)
{
    // The flag is up only while the screen is built, as that is when the corner buttons are made.
    // It is lowered at once, so that no other test inherits it.
    GameConfig_Play::s_bIsGM = true;
    GameView_Play* view = open("2");
    GameConfig_Play::s_bIsGM = false;
    advance(4); // past the goals
    engine::Node* win = nullptr;
    // The button lies two levels below the view's first child, so each of that child's children is
    // asked for it.
    for (const auto& child : view->getChildren().front()->getChildren()) {
        if (engine::Node* found = child->getChildByName("CheatWin"))
            win = found;
    }
    ASSERT_NE(win, nullptr);
    tap(*win);
    EXPECT_TRUE(view->getModel()->isWin()) << "every goal met";
    EXPECT_NE(view->getTips(), nullptr) << "and the win shown";
}

// Works out the board's place from the sizes around it and expects the screen to come to the same
// scale and position.
TEST_F(GameView_PlayTest, APortraitBoardFillsTheHeightBetweenTheBarAndTheBoosterRow)
{
    GameView_Play* view = open("1");
    advance(1);
    const engine::Size size = view->getContentSize();
    ASSERT_LT(size.width, size.height);
    const GameWidget_PropBoxs* boosters = view->getPropBoxs();
    ASSERT_NE(boosters, nullptr);
    // The row's own scaled height sets the board's floor, whatever the pause button beside it measures.
    const float b = boosters->getContentSize().height * boosters->getScaleY();
    // The height left between the bar and the booster row.
    const float a = size.height - view->getBar()->getBarPadding(true) * view->getBar()->getScaleY() - b;
    const engine::Size board = view->getBoard()->getContentSize();
    // A margin of 24 is kept on each side, 48 in all, and the tighter direction decides. A board
    // of 640 by 640 on a screen 768 wide with 1000 free in height gets the smaller of 1.125 and
    // 1.4875, so 1.125.
    EXPECT_FLOAT_EQ(view->getBoard()->getScale(), std::min((size.width - 48) / board.width, (a - 48) / board.height));
    EXPECT_FLOAT_EQ(view->getBoard()->getPositionX(), size.width / 2);
    // The middle of the free height, raised by the booster row: with 1000 free above a row of 100
    // that is 476 + 24 + 100 = 600.
    EXPECT_FLOAT_EQ(view->getBoard()->getPositionY(), (a - 48) / 2 + 24 + b);
}

TEST_F(GameView_PlayTest, ATurnToLandscapeLaysTheBoardBesideTheBar)
{
    GameView_Play* view = open("1");
    advance(1);
    // The view is already open, so this tests the new layout of a running screen and not a fresh
    // start.
    app().onChangeScreenSize(1280, 720, true, nullptr);
    advance(0.1f);
    ASSERT_GT(view->getContentSize().width, view->getContentSize().height);
    const engine::Rect screen = MGF_UI_Helper::getNodeToWorldBox(view);
    const engine::Rect board = MGF_UI_Helper::getNodeToWorldBox(view->getBoard());
    const engine::Rect bar = MGF_UI_Helper::getNodeToWorldBox(view->getBar());
    // In landscape the bar stands on the left and the board begins where it ends, with one unit
    // allowed for rounding.
    EXPECT_GE(board.minX(), bar.maxX() - 1);
    EXPECT_LE(board.maxY(), screen.maxY());
    EXPECT_GE(board.minY(), screen.minY());
}

// The banner that tells of the goals met stands across the middle of the screen; turned on a 16:9 screen, the bar's
// first row of goals stands above it, their counts in sight.
TEST_F(GameView_PlayTest, TurnedTheFirstRowOfGoalsStandsClearOfTheBannerAcrossTheMiddle)
{
    // The game's own design size: a 16:9 screen shows 1366 x 768.
    app().m_pModel->m_nDesignWidth = app().m_pModel->m_nDesignHeight = 1366;
    // Opened after the design size is set, so the screen is laid out by it from the start.
    GameView_Play* view = open("1");
    advance(1);
    app().onChangeScreenSize(1280, 720, true, nullptr);
    advance(1);
    // The width is fixed at 1366; 1366 times 720 / 1280 is 768.375, and 768 is used. The check
    // makes sure that the places below are measured on the intended screen.
    ASSERT_EQ(view->getContentSize(), (engine::Size{1366, 768}));
    MGF_App::getInstance()->postNotify("notify_chessboard_finish_goal", "All goals met!", true);
    advance(0.6f);
    ASSERT_NE(view->getTips(), nullptr);
    const engine::Node* words = findNamed(view->getTips(), "TipText");
    ASSERT_NE(words, nullptr);
    const engine::Node* banner = nullptr;
    // The ribbon has no name to look for, so it is found as a sprite beside the words, under the
    // same parent.
    for (const auto& part : words->getParent()->getChildren())
        if (dynamic_cast<const engine::Sprite*>(part.get()))
            banner = part.get();
    ASSERT_NE(banner, nullptr) << "the ribbon";
    const engine::Rect ribbon = MGF_UI_Helper::getNodeToWorldBox(banner);
    const auto& goals = view->getBar()->getGoalPieces();
    ASSERT_FALSE(goals.empty());
    // The first row holds up to two goals; a level with one goal has just that one checked.
    for (std::size_t i = 0; i < std::min<std::size_t>(goals.size(), 2); ++i) {
        const engine::Rect goal = MGF_UI_Helper::getNodeToWorldBox(goals[i]);
        // Above means a larger height, so a goal's lower edge has to lie over the ribbon's upper
        // edge.
        EXPECT_GT(goal.minY(), ribbon.maxY()) << i;
    }
}

TEST_F(GameView_PlayTest, TheBackgroundFillsTheScreenBehindTheBoardInBothOrientations)
{
    GameView_Play* view = open("1");
    advance(1);
    // Portrait comes first and the same screen is then turned, so the picture has to be fitted
    // again and not just once.
    for (const bool landscape : {false, true}) {
        if (landscape) {
            app().onChangeScreenSize(1280, 720, true, nullptr);
            advance(0.1f);
        }
        // Looked up afresh in each orientation, so no pointer from before the turn is used.
        const engine::Node* background = view->getBoard()->getParent()->getChildByName("Background");
        ASSERT_NE(background, nullptr) << landscape;
        // The lower order puts the picture behind the board, though both have the same parent.
        EXPECT_LT(background->getLocalZOrder(), view->getBoard()->getLocalZOrder());
        // The backdrops are JPEG pictures; without the game's table of them a level has the first.
        const engine::Texture* texture = engine::TextureCache::instance().getTextureForKey("play_bg_1.jpg");
        EXPECT_NE(texture, nullptr);
        EXPECT_EQ(dynamic_cast<const engine::Sprite*>(background)->getTexture(), texture);
        const engine::Rect screen = MGF_UI_Helper::getNodeToWorldBox(view);
        const engine::Rect picture = MGF_UI_Helper::getNodeToWorldBox(background);
        // The picture may reach past the screen on any side, but may fall short of it by no more
        // than one unit.
        EXPECT_LE(picture.minX(), screen.minX() + 1) << landscape;
        EXPECT_GE(picture.maxX(), screen.maxX() - 1) << landscape;
        EXPECT_LE(picture.minY(), screen.minY() + 1) << landscape;
        EXPECT_GE(picture.maxY(), screen.maxY() - 1) << landscape;
    }
}

} // namespace
