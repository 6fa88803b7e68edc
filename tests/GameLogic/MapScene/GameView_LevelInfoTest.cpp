/*
 * Checks the level dialog from the outside: a parameter string goes into createMe, the fixture
 * puts the result on an empty screen, and the cases read its widgets or tap its buttons. What the
 * dialog does in return is seen in the notifications the recorder hears, in the views listed by
 * opened() and in the dialog's parent. The player, the boosters and the map points are shared
 * data, so a case changes them before the dialog or the tap that has to see the change. Cases that
 * go on using a dialog after it has closed hold a Ptr to it.
 */
#include "GameLogic/MapScene/GameView_LevelInfo.h"

#include "GameLogic/Common/FriendRankLayer.h"
#include "GameLogic/Common/GameWidget_BossAni.h"
#include "GameLogic/Common/Shader.h"
#include "GameLogic/MapScene/Tool_Node.h"
#include "MGF/Storage/MGF_IO.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "tests/GameLogic/MapScene/MapDialogFixture.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace {

using testing::ElementsAre;

class GameView_LevelInfoTest : public test::MapDialogFixture
{
protected:
    // The cases lean on this number: points up to 8 have a record, point 11 has none, and a
    // parameter that cannot be read falls back to 8.
    GameView_LevelInfoTest() { reach(8); }

    GameView_LevelInfo* show(const std::string& param)
    {
        // Null if createMe opens nothing, as it does for a point the map lacks; otherwise the
        // dialog is on the screen and a second of frames has passed.
        return open<GameView_LevelInfo>(GameView_LevelInfo::createMe(param));
    }
    /// A level database whose point n asks for n goals.
    static void writeGoals()
    {
        // The rows are written after the fixture has run initConfig, so the centring case relies
        // on goals being looked up when a dialog is made and not kept from the start. It has to
        // run before the first show.
        sqlite3* db = nullptr;
        // A failed ASSERT leaves this helper only, not the test that called it, which then goes on
        // with the goals that were there before.
        ASSERT_EQ(sqlite3_open(MGF_IO::file_get_cfgPath("map.db").c_str(), &db), SQLITE_OK);
        // The old rows go first, so no other goals are left for these points. Each goal takes
        // three numbers: the row of point 3 has nine of them and so gives three icons.
        sqlite3_exec(db,
                     "DELETE FROM mapData;"
                     "INSERT INTO mapData(mapID, goal) VALUES (1, '1,0,10'), (2, '1,0,10,2,0,10'),"
                     "(3, '1,0,10,2,0,10,3,0,10'), (4, '1,0,10,2,0,10,3,0,10,4,0,10');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    static std::vector<float> iconXs(GameView_LevelInfo* dialog)
    {
        // The order is that of the children. Compared with ElementsAre, a surplus, missing or
        // swapped icon fails as well as a misplaced one.
        std::vector<float> xs;
        for (const auto& icon : dialog->getWidget("requiredPanel", "target")->getChildren())
            xs.push_back(icon->getPositionX());
        return xs;
    }
    static bool lit(GameView_LevelInfo* dialog, int star)
    {
        // The stars are named star_1 to star_3, and each has a child called light whose visibility
        // is the only thing that tells a won star from a lost one.
        return dialog->getWidget("star_" + std::to_string(star), "light")->isVisible();
    }
};

TEST_F(GameView_LevelInfoTest, ReadsThePointAndWhereItWasOpenedFromItsParameter)
{
    // The first number is the point, and its sign tells where the dialog was opened: 6 from the
    // map, -6 over the play screen, both for point 6. The second is the type.
    struct Case
    {
        std::string param;
        int id;
        bool fromMap;
        int type;
    };
    // The last three have no, one or three parts instead of two. They are not read in part:
    // "3,0,1" gives point 8, the last one reached, and not point 3.
    for (const Case& c : {Case{"6,0", 6, true, 0}, Case{"-6,0", 6, false, 0}, Case{"5,1", 5, true, 1},
                          Case{"", 8, true, 0}, Case{"7", 8, true, 0}, Case{"3,0,1", 8, true, 0}}) {
        auto* dialog = dynamic_cast<GameView_LevelInfo*>(GameView_LevelInfo::createMe(c.param));
        // Stops the test here, since the lines below go through the pointer.
        ASSERT_NE(dialog, nullptr) << c.param;
        EXPECT_EQ(dialog->getLevelId(), c.id) << c.param;
        EXPECT_EQ(dialog->isFromMap(), c.fromMap) << c.param;
        EXPECT_EQ(dialog->getType(), c.type) << c.param;
        // The ranking must be asked for the same point as the dialog, with the sign already taken
        // off and the fallback applied.
        EXPECT_EQ(dialog->getRankLayer()->getCheckId(), c.id) << c.param;
    }
    // A point the map does not have opens nothing.
    EXPECT_EQ(GameView_LevelInfo::createMe("0,0"), nullptr);
    // The fixture's map ends at point 12, so 99 lies past its end as 0 lies before its start.
    EXPECT_EQ(GameView_LevelInfo::createMe("99,0"), nullptr);
}

TEST_F(GameView_LevelInfoTest, LightsTheStarsWonOnTheLevel)
{
    for (int stars = 0; stars <= 3; ++stars) {
        // The record is changed before the dialog is made, so a new one is needed for each count.
        // With 2 stars the first two lights are on and the third is off.
        data().getCheckpointFromUserData(2)->star = stars;
        GameView_LevelInfo* dialog = show("2,0");
        EXPECT_EQ(lit(dialog, 1), stars > 0) << stars;
        EXPECT_EQ(lit(dialog, 2), stars > 1) << stars;
        EXPECT_EQ(lit(dialog, 3), stars > 2) << stars;
    }
    // Not reached: no record, no stars.
    GameView_LevelInfo* unreached = show("11,0");
    // Point 11 is on the map, so the dialog does open, but the player has got only as far as 8.
    EXPECT_FALSE(lit(unreached, 1));
}

TEST_F(GameView_LevelInfoTest, CentresTheGoalIconsOnTheirRow)
{
    writeGoals();
    // The middle comes from the layout's own panel, so a panel of another width does not break the
    // case.
    const float middle = show("1,0")->getWidget("requiredPanel", "target")->getContentSize().width / 2;
    EXPECT_THAT(iconXs(show("1,0")), ElementsAre(middle));
    EXPECT_THAT(iconXs(show("2,0")), ElementsAre(middle - 60, middle + 60));
    EXPECT_THAT(iconXs(show("3,0")), ElementsAre(middle - 120, middle, middle + 120));
    // Icons stand 120 apart around the middle: icon i of n is at middle + (i - (n - 1) / 2) * 120.
    // With four, the first is 1.5 steps to the left, which is 180, and the second half a step,
    // which is 60.
    EXPECT_THAT(iconXs(show("4,0")), ElementsAre(middle - 180, middle - 60, middle + 60, middle + 180));
    for (const auto& icon : show("3,0")->getWidget("requiredPanel", "target")->getChildren()) {
        EXPECT_FLOAT_EQ(icon->getScaleX(), 0.5f);
        // The height is cut to a whole number and then halved as one, so a panel 75 high gives 37
        // and not 37.5.
        EXPECT_FLOAT_EQ(icon->getPositionY(),
                        static_cast<float>(static_cast<int>(icon->getParent()->getContentSize().height) / 2));
    }
}

TEST_F(GameView_LevelInfoTest, ABossLevelShowsItsTipsInsteadOfGoals)
{
    // Point 5 is the fixture's boss level, and the 1 after it is the type the dialog goes by.
    GameView_LevelInfo* dialog = show("5,1");
    EXPECT_FALSE(engine::ui::Widget::find(dialog, "requiredPanel")->isVisible());
    // The boss stands unhurt above the tips.
    const GameWidget_BossAni* boss = nullptr;
    // The boss and the band that holds it are found by class, two levels below the panel. The band
    // is then reached as the boss's parent.
    for (const auto& band : dialog->getPanel()->getChildren())
        for (const auto& child : band->getChildren())
            if (const auto* found = dynamic_cast<const GameWidget_BossAni*>(child.get()))
                boss = found;
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getMaxHp(), 100);
    EXPECT_EQ(boss->getShownHp(), 100);
    // The two tips stand left of the boss in the black-outlined large letters, at 0.45.
    const engine::Node* band = boss->getParent();
    // All places below are in the band's own coordinates, measured from its middle, so they hold
    // for any panel width.
    const float w = band->getContentSize().width, h = band->getContentSize().height;
    EXPECT_EQ(h, 250);
    EXPECT_EQ(band->getPosition(), (engine::Vec2{0, 340}));
    EXPECT_EQ(boss->getPosition(), (engine::Vec2{w / 2 + 170, 80}));
    std::vector<engine::Vec2> tips;
    for (const auto& child : band->getChildren())
        if (const auto* tip = dynamic_cast<const engine::Label*>(child.get())) {
            EXPECT_FLOAT_EQ(tip->getScale(), 0.45f);
            EXPECT_TRUE(tip->hasOutline());
            EXPECT_EQ(tip->getOutlineColor(), (engine::Color4B{0, 0, 0, 180}));
            EXPECT_EQ(tip->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
            // Gathered in child order, which the check below takes as upper tip first.
            tips.push_back(tip->getPosition());
        }
    // With the band 250 high the tips are at 185 and 145, both 100 to the left of the middle,
    // while the boss is 170 to the right of it.
    EXPECT_THAT(tips, ElementsAre(engine::Vec2{w / 2 - 100, h / 2 + 60}, engine::Vec2{w / 2 - 100, h / 2 + 20}));
    // White letters would not read on the cream paper: both tips stand on one notice board, drawn under them, clear
    // of the boss and inside the panel's wooden frame (a tenth of its width).
    const engine::Node* board = band->getChildByName("MessageBoard");
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isVisible());
    const engine::Rect around = board->getBoundingBox();
    // Turns true when the walk reaches the board. A label met earlier would be drawn beneath it,
    // as siblings of equal order are drawn in the order of the list.
    bool boardDrawn = false;
    for (const auto& child : band->getChildren()) {
        boardDrawn = boardDrawn || child.get() == board;
        if (const auto* tip = dynamic_cast<const engine::Label*>(child.get())) {
            EXPECT_TRUE(boardDrawn) << "the board is drawn first";
            // Two opposite corners are enough, because both boxes are upright rectangles.
            const engine::Rect letters = tip->getBoundingBox();
            EXPECT_TRUE(around.contains(letters.origin) && around.contains({letters.maxX(), letters.maxY()}));
        }
    }
    EXPECT_FALSE(around.intersects(boss->getBoundingBox()));
    EXPECT_GE(around.minX(), w / 10);
    EXPECT_LE(around.maxX(), w * 9 / 10);
}

TEST_F(GameView_LevelInfoTest, TheDimmerShadesTheWholeViewUnderTheRankingAndThePanel)
{
    GameView_LevelInfo* dialog = show("3,0");
    const Shader* dimmer = nullptr;
    // A Shader with opacity 0 dims nothing and is passed over, so only a visible one can count as
    // the dimmer.
    for (const auto& child : dialog->getChildren())
        if (const auto* found = dynamic_cast<const Shader*>(child.get()); found && found->getOpacity() > 0)
            dimmer = found;
    ASSERT_NE(dimmer, nullptr);
    EXPECT_EQ(dimmer->getColor(), (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(dimmer->getOpacity(), 130);
    EXPECT_EQ(dimmer->getContentSize(), dialog->getContentSize());
}

TEST_F(GameView_LevelInfoTest, OverThePlayScreenPlayRestartsInPlaceAndCloseLeavesForTheMap)
{
    // Listening starts before the dialog opens, so that nothing it sends is missed.
    recorder->listen("notify_chessboard_end_play_continue");
    // Without a life the button would offer lives instead of starting the level.
    user().lives = 2;
    GameView_LevelInfo* dialog = show("-6,0");
    // Leaving the screen may drop the last other reference to the dialog; this one keeps it valid
    // for the getParent check.
    const engine::Ptr<GameView_LevelInfo> keep = dialog;
    tap(dialog, "btnPlay");
    EXPECT_EQ(dialog->getParent(), nullptr);
    // The dialog goes first and the message follows later. A tap takes two frames, and at that
    // moment nothing may have been heard yet.
    EXPECT_TRUE(recorder->heard.empty());
    advance(0.3f);
    // The message carries the plain point 6, without the minus sign of the parameter.
    EXPECT_THAT(recorder->heard, ElementsAre("notify_chessboard_end_play_continue(6)"));
    // The level restarts in the play screen that is already there, so no view is opened.
    EXPECT_TRUE(opened().empty());

    tap(show("-6,0"), "btnClose");
    advance(1);
    EXPECT_NE(dynamic_cast<MapScene*>(screen()), nullptr);
}

TEST_F(GameView_LevelInfoTest, ClosingFromTheMapTellsTheOpenerAndBringsTheBarsBack)
{
    recorder->listen("notify_map_bar_show");
    recorder->listen("notify_map_bar_hide");
    GameView_LevelInfo* dialog = show("6,0");
    EXPECT_THAT(recorder->heard, ElementsAre("notify_map_bar_hide()"));
    // Takes the place of whoever opened the dialog. It only notes the pointer it is given, which
    // the case compares and does not follow.
    struct Opener : engine::Object
    {
        void closed(engine::Node* dialog) { told = dialog; }
        engine::Node* told = nullptr;
    };
    const auto opener = engine::make<Opener>();
    dialog->setCallbackFunc(opener.get(), &Opener::closed);
    const engine::Ptr<GameView_LevelInfo> keep = dialog;
    tap(dialog, "btnClose");
    advance(1);
    EXPECT_EQ(opener->told, dialog);
    EXPECT_EQ(dialog->getParent(), nullptr);
    // The whole list is compared, so a second hide or show would fail too.
    EXPECT_THAT(recorder->heard, ElementsAre("notify_map_bar_hide()", "notify_map_bar_show()"));
}

TEST_F(GameView_LevelInfoTest, WithoutLivesPlayOffersLivesAndTheDialogStays)
{
    user().lives = 0;
    GameView_LevelInfo* dialog = show("6,0");
    // An order unlike the 1 that open() gives, so that the check on the lives view below proves
    // the value was taken over from the dialog.
    dialog->setLocalZOrder(3);
    tap(dialog, "btnPlay");
    EXPECT_THAT(opened(), ElementsAre("GameView_BuyLifes()"));
    EXPECT_THAT(commands(), ElementsAre("GameView_BuyLifes.ask_friends(GameView_AskLives,)"));
    EXPECT_EQ(dialog->getParent(), screen());
    EXPECT_EQ(MGF_Mgr_DynamicView::getViewWithViewType("GameView_BuyLifes")->getLocalZOrder(), 3);
    // The button has to work again after the refusal; the second tap below depends on it.
    EXPECT_TRUE(engine::ui::Widget::find(dialog, "btnPlay")->isEnabled());

    user().lives = 1;
    tap(dialog, "btnPlay");
    advance(0.5f);
    // One life is enough to play. The list still holds the earlier view, since opened() gathers
    // entries until it is cleared.
    EXPECT_THAT(opened(), ElementsAre("GameView_BuyLifes()", "GameView_Play(6)"));
}

TEST_F(GameView_LevelInfoTest, TheBackKeyWaitsForARunningGuide)
{
    GameView_LevelInfo* dialog = show("6,0");
    const engine::Ptr<GameView_LevelInfo> keep = dialog;
    // While this flag is set, the back key must leave the dialog where it is, even after a full
    // second.
    data().inGuide = true;
    dialog->onKeyBack();
    advance(1);
    EXPECT_EQ(dialog->getParent(), screen());
    // The map asks its dialog to go whatever runs.
    dialog->doQuitEvent();
    advance(1);
    EXPECT_EQ(dialog->getParent(), nullptr);
    // GameData is a single shared object, so the flag is put back for whatever runs next.
    data().inGuide = false;
}

TEST_F(GameView_LevelInfoTest, TheToolPanelIsTheGuidesTarget)
{
    GameView_LevelInfo* dialog = show("6,0");
    const engine::Rect tools = MGF_UI_Helper::getNodeToWorldBox(engine::ui::Widget::find(dialog, "toolPanel"));
    EXPECT_EQ(dialog->getGuideRect("levelinfo_tools"), tools);
    // The part from the @ on makes no difference to the area found. A name the dialog does not
    // know gives an empty rectangle.
    EXPECT_EQ(dialog->getGuideRect("levelinfo_tools@2"), tools);
    EXPECT_EQ(dialog->getGuideRect("boss_hp@1"), engine::Rect{});
}

TEST_F(GameView_LevelInfoTest, BoosterSlotsShowLocksCountsOrThePlus)
{
    // Eight points reached: the boosters of the first three slots are open, the last two locked.
    data().AddTool(1, 3);
    GameView_LevelInfo* dialog = show("6,0");
    const auto& slots = dialog->getToolNodes();
    ASSERT_EQ(slots.size(), 5u);
    std::vector<int> tools;
    tools.reserve(slots.size());
    for (const auto& slot : slots)
        tools.push_back(slot->getToolId());
    // Slots are not in the order of the tool ids: tool 1, of which the player has three, sits in
    // slots[1], and slots[0] holds tool 2, of which there are none.
    EXPECT_THAT(tools, ElementsAre(2, 1, 3, 4, 5));
    EXPECT_TRUE(slots[0]->getPlus()->isVisible());
    EXPECT_FALSE(slots[0]->getCountPanel()->isVisible());
    EXPECT_FALSE(slots[1]->getPlus()->isVisible());
    EXPECT_EQ(textOf(slots[1]->getNumText()), "3");
    // A locked slot shows neither the plus nor a count, so it cannot lead to the shop.
    for (int locked : {3, 4}) {
        EXPECT_TRUE(slots[locked]->isLocked());
        EXPECT_FALSE(slots[locked]->getPlus()->isVisible());
        EXPECT_FALSE(slots[locked]->getCountPanel()->isVisible());
    }
    // The slots keep their places in the layout, now turning about their middles.
    const engine::ui::Widget* first = slots[0]->getPanel();
    // The layout's corner 12, 10 plus half of 116 by 130 gives 70, 75: the position is now that of
    // the middle, with the slot still in the same place.
    EXPECT_EQ(first->getPosition(), (engine::Vec2{12 + 116 / 2.f, 10 + 130 / 2.f}));
    EXPECT_FLOAT_EQ(first->getScaleX(), 1.0f);
}

TEST_F(GameView_LevelInfoTest, ABoughtBoosterShowsWhenTheShopClosesButNotOnceTheDialogIsGone)
{
    GameView_LevelInfo* dialog = show("6,0");
    const auto& slots = dialog->getToolNodes();
    tapAt(middleOf(slots[0]->getPlus()));
    EXPECT_THAT(opened(), ElementsAre("GameView_BuyTools(2)"));
    data().AddTool(2, 1);
    // Called by hand, as the shop opened here sells nothing: the tool is added above and the
    // dialog then told to look again.
    dialog->updateTool(nullptr);
    EXPECT_FALSE(slots[0]->getPlus()->isVisible());
    EXPECT_EQ(textOf(slots[0]->getNumText()), "1");

    // The slots belong to the dialog, so it must stay alive while they are read after closing.
    const engine::Ptr<GameView_LevelInfo> keep = dialog;
    tap(dialog, "btnClose");
    data().AddTool(3, 1);
    dialog->updateTool(nullptr);
    // The player now owns tool 3, yet the plus stays: a dialog that is closing no longer follows
    // the tools. Its plus opens no shop either, so the list below does not grow.
    EXPECT_TRUE(slots[2]->getPlus()->isVisible());
    tapAt(middleOf(slots[2]->getPlus()));
    EXPECT_THAT(opened(), ElementsAre("GameView_BuyTools(2)"));
}

TEST_F(GameView_LevelInfoTest, InLandscapeTheRankingIsAColumnAtTheRightEdge)
{
    // The frame is turned before the dialog is made, so this covers the layout a new dialog
    // chooses and not a turn while it is open.
    turn({1280, 720});
    GameView_LevelInfo* dialog = show("6,0");
    const engine::Size size = dialog->getContentSize();
    // The panel is scaled to fit the height: at a height of 720 it would be about 0.755.
    EXPECT_FLOAT_EQ(dialog->getPanel()->getScaleX(), size.height / 954);
    EXPECT_EQ(dialog->getRankLayer()->getContentSize(), (engine::Size{270, size.height}));
    EXPECT_FLOAT_EQ(dialog->getRankLayer()->getPositionX(), size.width - 240);
}

} // namespace
