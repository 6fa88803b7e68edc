/*
 * Drives the map by touch from a tapped point through its dialogs to what follows: a level
 * started, a road block passed, or nothing at all. Each test sets up the player's progress and
 * purse first, then shows the map, taps, and lets time pass so that the dialogs can come and go.
 * Results are read from the views on show, from the list of opened screens and from the player's
 * data. The road block tests differ in how the gate becomes passable, and those that go through it
 * share the same final walk.
 */
#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/Player/Block.h"
#include "GameLogic/Player/BossConfigData.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Shop/GameView_FirstBuy_Velmora.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/text/Label.h"
#include "tests/GameLogic/MapScene/MapDialogFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class MapDialogJourneyTest : public test::MapDialogFixture
{
protected:
    /// The save file read back, as the next start of the game would see it.
    static void reload()
    {
        // The points in memory are dropped between saving and loading, so the ones checked
        // afterwards come from the load and are not leftovers.
        data().saveUserDataLocal();
        data().GetUserData()->checkPoints.clear();
        data().loadLocalUserData();
    }
    static std::vector<int> reachedIds()
    {
        std::vector<int> ids;
        for (const auto& record : user().checkPoints)
            ids.push_back(record->id);
        return ids;
    }
    /// Goes through the open road block and checks that the player stands on the point behind it, as the map
    /// shows it and as the save file keeps it.
    void passThroughPopup(MapScene* map)
    {
        // The popup must already be showing; how the gate came to open is the caller's business.
        auto* popup = shown<GameView_RoadBlockPop>("GameView_RoadBlockPop");
        ASSERT_NE(popup, nullptr);
        advance(1);
        tap(popup, "continueBtn");
        advance(1);
        EXPECT_EQ(shown<GameView_RoadBlockPop>("GameView_RoadBlockPop"), nullptr);
        EXPECT_EQ(data().getCurrentCheckpointId(), kGate + 1);
        EXPECT_EQ(map->getCurPointId(), kGate + 1);
        // The map walks the player on and offers the next level.
        advance(4);
        EXPECT_NE(shown<GameView_LevelInfo>("GameView_LevelInfo"), nullptr);
        reload();
        EXPECT_EQ(data().getCurrentCheckpointId(), kGate + 1);
        // The gate keeps its own record, marked as passed, after the player has moved on to the
        // next point.
        EXPECT_TRUE(data().getCheckpointFromUserData(kGate)->pass);
    }
};

TEST_F(MapDialogJourneyTest, ALevelStartsFromItsPoint)
{
    reach(4);
    user().lives = 3;
    MapScene* map = showMap();
    tapPoint(map, 3);
    auto* dialog = shown<GameView_LevelInfo>("GameView_LevelInfo");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLevelId(), 3);
    advance(1);
    tap(dialog, "btnPlay");
    advance(0.5f);
    EXPECT_THAT(opened(), ElementsAre("GameView_Play(3)"));
}

TEST_F(MapDialogJourneyTest, ABossLevelStartsAfterTheDifficultyIsPaidFor)
{
    reach(8);
    user().lives = 3;
    user().bean = 1000;
    // The price comes from the boss's configuration, so the sums below hold whatever the table
    // charges.
    const int normal = ConfigData::getInstance()->getBossById(1)->normalBeans;
    MapScene* map = showMap();
    tapPoint(map, kBoss);
    auto* start = shown<GameView_LevelInfo>("GameView_LevelInfo");
    ASSERT_NE(start, nullptr);
    advance(1);
    tap(start, "btnPlay");
    auto* choice = shown<GameView_BossLevel>("GameView_BossLevel");
    ASSERT_NE(choice, nullptr);
    // The choice takes the place of the start dialog on the same map, and the level has not
    // started yet.
    EXPECT_EQ(choice->getParent(), map);
    EXPECT_EQ(shown<GameView_LevelInfo>("GameView_LevelInfo"), nullptr);
    advance(1);
    // A second press before the screen changes pays nothing more.
    const engine::Vec2 normalButton = middleOf(engine::ui::Widget::find(choice, "BuyButton_2"));
    for (int press = 0; press < 2; ++press) {
        // No time passes between the two presses, so the second arrives before the screen can
        // change.
        events().touchBegan(0, normalButton);
        events().touchEnded(0, normalButton);
    }
    advance(0.5f);
    // A single entry also shows that the second press did not start the level twice.
    EXPECT_THAT(opened(), ElementsAre("GameView_Play(5_1)"));
    EXPECT_EQ(user().bean, 1000 - normal);
    reload();
    EXPECT_EQ(user().bean, 1000 - normal);
}

TEST_F(MapDialogJourneyTest, ARoadBlockOpensOnceItsWaitIsOver)
{
    // The argument is the number of minutes already waited: one less than the full wait leaves one
    // minute, hence the 60 seconds expected below.
    standAtGate(kGateMinutes - 1);
    MapScene* map = showMap();
    tapPoint(map, kGate);
    auto* dialog = shown<GameView_RoadBlock>("GameView_RoadBlock");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getRemainTime(), 60);
    // The minute runs out while the dialog shows.
    engine::clock::advance(61);
    // The clock now stands one second past the 60 that were left; this gives the open dialog time
    // to notice and make way for the popup.
    advance(1.5f);
    EXPECT_EQ(shown<GameView_RoadBlock>("GameView_RoadBlock"), nullptr);
    passThroughPopup(map);
}

TEST_F(MapDialogJourneyTest, ARoadBlockOpensWithTheHelpOfThreeFriends)
{
    standAtGate(0);
    // "ann" helps twice but fills only one of the three places, so the fourth call is the one that
    // completes the set: ann, bob, cid.
    for (const char* name : {"ann", "bob", "ann", "cid"})
        data().helpUnlockBlock(name);
    const Block& block = *data().getCheckpointFromUserData(kGate)->block;
    EXPECT_EQ(block.helpFriend1 + block.helpFriend2 + block.helpFriend3, "annbobcid");
    MapScene* map = showMap();
    tapPoint(map, kGate);
    // The wait has only just begun, yet with three helpers the popup shows instead of the waiting
    // dialog.
    EXPECT_EQ(shown<GameView_RoadBlock>("GameView_RoadBlock"), nullptr);
    passThroughPopup(map);
}

TEST_F(MapDialogJourneyTest, ARoadBlockOpensAtOnceForDiamonds)
{
    standAtGate(0);
    user().money = 10;
    MapScene* map = showMap();
    tapPoint(map, kGate);
    auto* dialog = shown<GameView_RoadBlock>("GameView_RoadBlock");
    ASSERT_NE(dialog, nullptr);
    advance(1);
    tap(dialog, "unlockBtn");
    advance(1);
    // Opening the gate costs 9 of the 10 diamonds, and the map's top bar must show the remaining 1
    // without the map being rebuilt.
    EXPECT_EQ(user().money, 1);
    EXPECT_EQ(map->getTopMenu()->getDiamondObj()->getString(), "1");
    passThroughPopup(map);
    // Walking through the gate afterwards charges nothing more.
    EXPECT_EQ(user().money, 1);
}

TEST_F(MapDialogJourneyTest, AClosedRoadBlockPopupOpensNothingAndComesBack)
{
    // One minute past the full wait, the gate can be opened without help or diamonds.
    standAtGate(kGateMinutes + 1);
    MapScene* map = showMap();
    tapPoint(map, kGate);
    auto* popup = shown<GameView_RoadBlockPop>("GameView_RoadBlockPop");
    ASSERT_NE(popup, nullptr);
    advance(1);
    tap(popup, "closeBtn");
    advance(1);
    // Closing the popup leaves the player standing at the gate; only its continue button moves
    // them on.
    EXPECT_EQ(data().getCurrentCheckpointId(), kGate);
    tapPoint(map, kGate);
    EXPECT_NE(shown<GameView_RoadBlockPop>("GameView_RoadBlockPop"), nullptr);
}

// The first-purchase offer opens by itself over the map on every fifth start; until it is closed it is the only
// thing a touch reaches: a tap on a level point just beside its panel, or on the map's own buttons, does nothing.
TEST_F(MapDialogJourneyTest, TheOfferThatOpensByItselfKeepsTouchesOffTheMap)
{
    MGF_Mgr_DynamicView::create("GameView_FirstBuy_Velmora", &GameView_FirstBuy_Velmora::createMe);
    reach(4);
    data().startGameNum = 5;
    MapScene* map = showMap();
    auto* offer = shown<GameView_FirstBuy_Velmora>("GameView_FirstBuy_Velmora");
    ASSERT_NE(offer, nullptr);
    advance(1);
    const engine::Rect panel = MGF_UI_Helper::getNodeToWorldBox(offer->getPanel());
    // The taps land 10 units outside the panel: below its middle, left of its middle, and to the
    // right near its bottom corner.
    for (const engine::Vec2 at :
         {engine::Vec2{panel.midX(), panel.minY() - 10}, engine::Vec2{panel.minX() - 10, panel.midY()},
          engine::Vec2{panel.maxX() + 10, panel.minY() + 10}})
        tapAt(at);
    tapPoint(map, 3);
    advance(1);
    EXPECT_EQ(shown<GameView_LevelInfo>("GameView_LevelInfo"), nullptr);
    EXPECT_TRUE(opened().empty());
    // Comparing with the first pointer shows that the taps beside the panel neither closed the
    // offer nor replaced it.
    EXPECT_EQ(shown<GameView_FirstBuy_Velmora>("GameView_FirstBuy_Velmora"), offer);
    tap(offer, "closeBtn");
    advance(1);
    // The same tap that did nothing before now opens the level, so it was the offer that held it
    // back and not a missed point.
    tapPoint(map, 3);
    EXPECT_NE(shown<GameView_LevelInfo>("GameView_LevelInfo"), nullptr) << "the map takes touches again";
}

} // namespace
