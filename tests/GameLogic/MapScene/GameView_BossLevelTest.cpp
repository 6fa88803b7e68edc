/*
 * Drives the boss difficulty dialog through taps, simulated time and window turns, then checks
 * what it shows, charges, opens and announces. Prices are read from the dialog itself and tied to
 * the boss configuration in one test, so the others can fund the player relative to them without
 * fixed numbers. The same choice has two outcomes: normally the tap opens the play view, but while
 * a chessboard model exists it sends a continue notification. The remaining tests cover rejected
 * parameters, guide rectangles, drawing order and the fit of the panel in both orientations.
 */
#include "GameLogic/MapScene/GameView_BossLevel.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_BossAni.h"
#include "GameLogic/Common/Shader.h"
#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/Model/GameModel.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "tests/GameLogic/MapScene/MapDialogFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

namespace {

using testing::ElementsAre;

// Holds the state each test starts from. The default member initializers run before the
// constructor body, so the model already exists when its percentages are filled in, and the zero
// prices are overwritten there.
class GameView_BossLevelTest : public test::MapDialogFixture
{
protected:
    GameView_BossLevelTest()
    {
        reach(8);
        // The columns read this list backwards: easy shows the last entry, 30%, normal 20% and
        // hard the first, 10%. Three different values make a mixed-up index visible.
        model->m_vBossPercent = {10, 20, 30};
        easy = priceOf(GameModel::Easy);
        normal = priceOf(GameModel::Normal);
    }
    GameView_BossLevel* show(const std::string& param = "5_1")
    {
        return open<GameView_BossLevel>(GameView_BossLevel::createMe(param));
    }
    // Asks a dialog that is created but not opened, so no test starts with one on screen. If
    // creation fails the result is -1, which the comparison with the configuration row would then
    // expose.
    static int priceOf(int difficulty)
    {
        const auto* dialog = dynamic_cast<GameView_BossLevel*>(GameView_BossLevel::createMe("5_1"));
        return dialog ? dialog->priceOf(difficulty) : -1;
    }

    engine::Ptr<GameModel> model = engine::make<GameModel>();
    int easy = 0;
    int normal = 0;
};

TEST_F(GameView_BossLevelTest, ShowsEachDifficultyWithItsShareOfHitPointsAndItsPrice)
{
    const BossConfigData* row = ConfigData::getInstance()->getBossById(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(easy, row->easyBeans);
    EXPECT_EQ(normal, row->normalBeans);
    GameView_BossLevel* dialog = show();
    EXPECT_EQ(textOf(dialog, "HPPercent_1"), "30%");
    EXPECT_EQ(textOf(dialog, "HPPercent_2"), "20%");
    EXPECT_EQ(textOf(dialog, "HPPercent_3"), "10%");
    EXPECT_EQ(textOf(dialog, "CostPeas_1"), std::to_string(easy));
    EXPECT_EQ(textOf(dialog, "CostPeas_2"), std::to_string(normal));
    EXPECT_EQ(textOf(dialog, "CostPeas_3"), GameUtils::localText("dlg_sel_boss_lvl", "cost_free"));
    // Each column's boss stands in the mood of the hit points it starts with: easy, normal, hard.
    std::vector<int> shown;
    // Bosses are gathered in column order from the direct children of each layer. A missing or
    // doubled boss changes the length of the list, so the final match also proves there is exactly
    // one per column.
    for (int n = 1; n <= 3; ++n)
        for (const auto& child : engine::ui::Widget::find(dialog, "Boss_Layer_" + std::to_string(n))->getChildren())
            if (const auto* boss = dynamic_cast<const GameWidget_BossAni*>(child.get()))
                shown.push_back(boss->getShownHp() * 100 / boss->getMaxHp());
    EXPECT_THAT(shown, ElementsAre(10, 50, 100));
}

TEST_F(GameView_BossLevelTest, AParameterThatNamesNoKnownBossOpensNothing)
{
    // The first six are malformed: empty, a part missing, a part that is no number, or one part
    // too many. The last three are well formed, and each changes just one number of the accepted
    // 5_1.
    for (const char* param : {"", "5", "5_", "_1", "5_x", "5_1_2", "99_1", "5_9", "0_1"})
        EXPECT_EQ(GameView_BossLevel::createMe(param), nullptr) << param;
}

TEST_F(GameView_BossLevelTest, EachDifficultyCostsItsBeansAndStartsTheLevel)
{
    struct Case
    {
        const char* button;
        int beans;
        int left;
        const char* play;
    };
    // The number after the underscore runs against the button order: button 1 starts 5_2 and
    // button 3 starts 5_0. The easy case holds exactly the price, so an exact balance must be
    // enough; the normal case keeps 7 beans over, and hard must work with none.
    for (const Case& c :
         {Case{"BuyButton_1", easy, 0, "GameView_Play(5_2)"}, Case{"BuyButton_2", normal + 7, 7, "GameView_Play(5_1)"},
          Case{"BuyButton_3", 0, 0, "GameView_Play(5_0)"}}) {
        // The record of opened views is shared by the passes, so it is emptied to leave only this
        // tap's view in the match.
        opened().clear();
        user().bean = c.beans;
        tap(show(), c.button);
        advance(0.2f);
        EXPECT_EQ(user().bean, c.left) << c.button;
        EXPECT_THAT(opened(), ElementsAre(c.play)) << c.button;
    }
}

TEST_F(GameView_BossLevelTest, ShortOfBeansTheBeanShopOpensOverTheChoiceAndNothingIsPaid)
{
    // One bean short is the closest failing balance, the counterpart of the exact balance that
    // succeeds above.
    user().bean = easy - 1;
    GameView_BossLevel* dialog = show();
    // An unusual order on the dialog shows that the shop takes over the dialog's own value.
    dialog->setLocalZOrder(4);
    tap(dialog, "BuyButton_1");
    advance(0.5f);
    EXPECT_THAT(opened(), ElementsAre("GameView_Market(0)"));
    EXPECT_EQ(MGF_Mgr_DynamicView::getViewWithViewType("GameView_Market")->getLocalZOrder(), 4);
    EXPECT_EQ(user().bean, easy - 1);
    EXPECT_EQ(dialog->getParent(), screen());
}

TEST_F(GameView_BossLevelTest, OverThePlayScreenTheLevelRestartsOnceTheChoiceHasGoneEvenIfTheWindowTurns)
{
    recorder->listen("notify_chessboard_end_play_continue");
    // Nothing below uses this object; it only has to stay alive, since its existence is what turns
    // the choice into a restart.
    const auto board = std::make_unique<GameModel_Chessboard>();
    // Enough for two payments, so a second tap that was also charged would leave 0 beans instead
    // of one price.
    user().bean = normal * 2;
    GameView_BossLevel* dialog = show();
    // This reference keeps the dialog valid after it has left the screen, so its parent can still
    // be asked for.
    const engine::Ptr<GameView_BossLevel> keep = dialog;
    tap(dialog, "BuyButton_2");
    tap(dialog, "BuyButton_2");
    // The notification must wait for the dialog to go; the turn that follows falls inside that
    // wait and must neither lose nor repeat it.
    EXPECT_TRUE(recorder->heard.empty());
    turn({1280, 720});
    advance(0.5f);
    EXPECT_THAT(recorder->heard, ElementsAre("notify_chessboard_end_play_continue(5_1)"));
    EXPECT_EQ(user().bean, normal);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_TRUE(opened().empty());
}

TEST_F(GameView_BossLevelTest, CloseLeavesTheLevelAndBringsTheMapBarsBack)
{
    recorder->listen("notify_chessboard_end_play_quit");
    recorder->listen("notify_map_bar_show");
    GameView_BossLevel* dialog = show();
    const engine::Ptr<GameView_BossLevel> keep = dialog;
    tap(dialog, "CloseButton");
    advance(1);
    // The order counts here: the level is quit before the map bars return.
    EXPECT_THAT(recorder->heard, ElementsAre("notify_chessboard_end_play_quit()", "notify_map_bar_show()"));
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_TRUE(opened().empty());
}

TEST_F(GameView_BossLevelTest, GivesTheGuideTheBeanCounterAndTheButtons)
{
    GameView_BossLevel* dialog = show();
    const engine::Rect beans = MGF_UI_Helper::getNodeToWorldBox(dialog->getTopMenu()->getBeanObj());
    const engine::Rect wide = dialog->getGuideRect("boss_hp@0");
    // The area for index 0 reaches 1.2 counter widths to the left of the bean counter and is twice
    // as high; indexes from 1 name the buttons.
    EXPECT_FLOAT_EQ(wide.origin.x, beans.origin.x - 1.2f * beans.size.width);
    EXPECT_FLOAT_EQ(wide.size.height, 2.0f * beans.size.height);
    EXPECT_EQ(dialog->getGuideRect("boss_hp@2"),
              MGF_UI_Helper::getNodeToWorldBox(engine::ui::Widget::find(dialog, "BuyButton_2")));
    // A key without an index, an index past the last button and another dialog's key each give an
    // empty rectangle.
    for (const char* key : {"boss_hp", "boss_hp@4", "levelinfo_tools@1"})
        EXPECT_EQ(dialog->getGuideRect(key), engine::Rect{}) << key;
}

TEST_F(GameView_BossLevelTest, TheTopBarComesFirstAndTheLayoutIsDrawnOverIt)
{
    GameView_BossLevel* dialog = show();
    const engine::Node* bar = dialog->getTopMenu();
    const engine::Node* layout = dialog->getLayout();
    ASSERT_EQ(bar->getParent(), dialog);
    ASSERT_EQ(layout->getParent(), dialog);
    EXPECT_LT(bar->getLocalZOrder(), layout->getLocalZOrder());
    // No shade of the layout's own lies over the bar; the map is shaded from beneath it, as under the other dialogs.
    EXPECT_EQ(engine::ui::Widget::findIfPresent(dialog, "Dimmer"), nullptr);
    const auto& children = dialog->getChildren();
    // The shade is looked up by its type among the dialog's direct children.
    const auto shade = std::find_if(children.begin(), children.end(),
                                    [](const auto& child) { return dynamic_cast<Shader*>(child.get()) != nullptr; });
    ASSERT_NE(shade, children.end());
    EXPECT_EQ((*shade)->getOpacity(), 130);
    EXPECT_EQ((*shade)->getColor(), (engine::Color3B{0, 0, 0}));
    const auto atBar =
        std::find_if(children.begin(), children.end(), [bar](const auto& child) { return child.get() == bar; });
    // The two may share a z order, so the child positions are compared as well to settle which is
    // drawn first.
    EXPECT_LE((*shade)->getLocalZOrder(), bar->getLocalZOrder());
    EXPECT_LT(shade - children.begin(), atBar - children.begin()) << "drawn before the bar";
}

// In landscape the panel is fitted by its own height, yet stands below the dialog's top bar with its title and close
// button; opened there, or turned there from portrait, where it stands in the middle at its full size (or as wide as
// the screen, when that is narrower).
TEST_F(GameView_BossLevelTest, InLandscapeThePanelStandsBelowTheTopBarWithItsTitle)
{
    // World y grows upwards, so a part is below the bar when its top edge does not pass the bar's
    // bottom edge. Half a unit is allowed for rounding, also where the panel meets the bottom of
    // the screen.
    const auto below = [](GameView_BossLevel* dialog, const char* name) {
        const engine::Rect bar = dialog->getTopMenu()->getWorldBoundingBox();
        const engine::Rect part = engine::ui::Widget::find(dialog, name)->getWorldBoundingBox();
        EXPECT_LE(part.maxY(), bar.minY() + 0.5f) << name;
        EXPECT_GE(dialog->getPanel()->getWorldBoundingBox().minY(), -0.5f);
    };
    for (engine::Size frame : {engine::Size{1280, 720}, engine::Size{1920, 1080}, engine::Size{1280, 1000}}) {
        SCOPED_TRACE(frame.width);
        // Turning before opening tests the layout made at creation; the end of the test covers a
        // dialog turned while open.
        turn(frame);
        GameView_BossLevel* dialog = show();
        EXPECT_LE(dialog->getPanel()->getScaleX(), dialog->getPanel()->getContentSize().height / 954 + 1e-4f);
        EXPECT_LE(dialog->getTopMenu()->getPositionY() +
                      dialog->getTopMenu()->getContentSize().height * dialog->getTopMenu()->getScaleY(),
                  dialog->getContentSize().height + 0.5f);
        for (const char* name : {"TitleBar", "CloseButton"})
            below(dialog, name);
        dialog->removeFromParent();
    }
    turn({720, 1280});
    GameView_BossLevel* dialog = show();
    const engine::Ptr<GameView_BossLevel> keep = dialog;
    // The upright screen is narrower than the panel with the close button at its corner: the two are fitted across.
    ASSERT_LT(dialog->getContentSize().width, dialog->getPanel()->getContentSize().width);
    const engine::Rect close =
        MGF_UI_Helper::getNodeToWorldBox(engine::ui::Widget::find(dialog->getPanel(), "CloseButton"));
    // The close button's right edge is converted from world to dialog coordinates, where it must
    // touch the dialog's right edge.
    EXPECT_NEAR(dialog->convertToNodeSpace({close.maxX(), close.minY()}).x, dialog->getContentSize().width, 0.01f);
    EXPECT_FLOAT_EQ(dialog->getPanel()->getPositionY(), dialog->getContentSize().height / 2);
    turn({1280, 720});
    advance(1);
    for (const char* name : {"TitleBar", "CloseButton"})
        below(dialog, name);
}

} // namespace
