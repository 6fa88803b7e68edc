/*
 * Plays the farm screen from the outside: a test opens it through FarmFixture, taps its widgets,
 * lets the held requests be answered and then compares three views of a plot, namely the FarmPlant
 * on screen, the game's record and what the back-end has saved. Checks placed before answer() show
 * what happens while a request is under way, and checks after it show the result. The later tests
 * call the scene's callbacks, key handler and layout directly, and the last one measures the drawn
 * rectangles on several window shapes.
 */
#include "GameLogic/Farm/FarmScene.h"

#include "GameLogic/Common/CustomAlert.h"
#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/Farm/FarmNeedPlantFood.h"
#include "GameLogic/Farm/FarmPlant.h"
#include "GameLogic/Farm/FarmView_Friend.h"
#include "GameLogic/Farm/FarmView_FriendsCell.h"
#include "GameLogic/Farm/GameView_Cloud.h"
#include "GameLogic/Farm/GameView_Harvest.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "tests/GameLogic/Farm/FarmFixture.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// These ids serve both as plot numbers and as keys into ConfigData, since plot 1 grows carrots and
// plot 2 cabbages.
constexpr int kCarrot = 1, kCabbage = 2;

class FarmSceneTest : public FarmFixture
{
protected:
    GameData& data() { return *GameData::getInstance(); }
    UserData& user() { return *data().GetUserData(); }
    std::string text(const std::string& name)
    {
        // A missing node or one of another class reads as "?", so the comparison fails with a
        // message instead of on a null pointer.
        auto* label = dynamic_cast<engine::ui::Text*>(find(name));
        return label ? label->getString() : "?";
    }
    /// Sows the plot through the bottom panel's button.
    void sow(FarmScene* farm, int plot)
    {
        // The first tap chooses the plot and brings up the panel with the button. Once the answer
        // is in, the growing plant is chosen again, so the plot is still selected on return and
        // another tap on it would let it go.
        tap(farm->getFarmPlantByPlantId(plot)->getTouchArea());
        tap(find("SowButton"));
        answer();
        advance(0.5f);
    }
};

TEST_F(FarmSceneTest, TheMapsFarmButtonOpensThePlayersFarmOnceItHasCome)
{
    ScenePointList::instance().assign(line(12, 300));
    reach(7);
    data().AddSeed(1);
    app().jumpView("MapScene", "", 0);
    advance(1.5f);
    auto* map = dynamic_cast<MapScene*>(screen());
    ASSERT_NE(map, nullptr);
    tap(map->getSideButton("FarmButton"));
    // Whatever the tap asked of the back-end is held until here; the second that follows gives the
    // change of screen its time.
    answer();
    advance(1.0f);
    auto* farm = dynamic_cast<FarmScene*>(screen());
    ASSERT_NE(farm, nullptr);
    EXPECT_TRUE(farm->isMyFarm());
    ASSERT_NE(farm->getFarmPlantByPlantId(1), nullptr);
    EXPECT_EQ(farm->getFarmPlantByPlantId(1)->getPhase(), Plant::kEmpty);

    tap(farm->getQuitButton(), 1.0f);
    EXPECT_NE(dynamic_cast<MapScene*>(screen()), nullptr);
}

TEST_F(FarmSceneTest, BackOnTheMapTheFarmsBadgeCountsOnlyThePlayersOwnEmptyPlots)
{
    ScenePointList::instance().assign(line(12, 300));
    reach(7);
    // Leaves the farm and reads the badge on the map that follows. "hidden" covers a missing map,
    // a missing or invisible badge and one whose first child is no label, so one string comparison
    // checks the whole chain.
    const auto badgeOnReturn = [this](FarmScene* farm) {
        tap(farm->getQuitButton(), 1.0f);
        auto* map = dynamic_cast<MapScene*>(screen());
        const engine::Node* badge = map ? map->getFarmBadge() : nullptr;
        const auto* count = badge && !badge->getChildren().empty()
                                ? dynamic_cast<const engine::Label*>(badge->getChildren().front().get())
                                : nullptr;
        return badge && badge->isVisible() && count ? count->getString() : std::string("hidden");
    };
    // Two plots opened and none sown gives "2".
    EXPECT_EQ(badgeOnReturn(openFarm(2)), "2");

    auto* map = dynamic_cast<MapScene*>(screen());
    ASSERT_NE(map, nullptr);
    tap(map->getSideButton("FarmButton"));
    answer();
    advance(1.0f);
    auto* farm = dynamic_cast<FarmScene*>(screen());
    ASSERT_NE(farm, nullptr);
    farm->visitFriendFarm("sf_hazel");
    answer();
    advance(1.0f);
    ASSERT_FALSE(farm->isMyFarm());
    // Without an empty plot in the friend's farm the badge would be hidden anyway, and the last
    // check would prove nothing about whose plots are counted.
    ASSERT_GT(data().getFreePlantNum(), 0) << "the friend's farm has an empty plot";
    EXPECT_EQ(badgeOnReturn(farm), "hidden");
}

TEST_F(FarmSceneTest, PlotsFillTheGridRowByRowAndOnlyOpenPlotsAreDrawn)
{
    FarmScene* farm = openFarm(5);
    ASSERT_NE(farm, nullptr);
    ASSERT_EQ(farm->getLandButtons().size(), 8u);
    // Three plots to a row, a quarter of the grid apart, starting at the top left. Index 4 is
    // column 1 of row 1: x = 0.25 * 2 = 0.5 and y = 0.75 - 0.25 = 0.5.
    const engine::Vec2 expected[] = {{0.25f, 0.75f}, {0.5f, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.5f}, {0.5f, 0.5f}};
    const engine::Size grid = farm->getLandContainer()->getContentSize();
    for (int i = 0; i < 5; ++i) {
        const engine::Vec2 at = farm->getLandButtons()[static_cast<std::size_t>(i)]->getPosition();
        EXPECT_FLOAT_EQ(at.x, expected[i].x * grid.width) << i;
        EXPECT_FLOAT_EQ(at.y, expected[i].y * grid.height) << i;
    }
    // Closed plots keep their slot as null, so the lists stay eight long and index i is plot i +
    // 1.
    EXPECT_EQ(farm->getLandButtons()[5], nullptr);
    EXPECT_EQ(farm->getPlants()[7], nullptr);
    EXPECT_TRUE(farm->getTopBar()->isVisible());
    EXPECT_FALSE(farm->getHomeButton()->isVisible());
    EXPECT_FALSE(farm->getFriendInfo()->isVisible());
}

TEST_F(FarmSceneTest, SowingShowsAndSavesTheGrowingPlantAndOffersTheSpeedUp)
{
    FarmScene* farm = openFarm(2);
    FarmPlant* carrot = farm->getFarmPlantByPlantId(kCarrot);
    tap(carrot->getTouchArea());
    EXPECT_EQ(farm->getSelectedPlantId(), kCarrot);
    EXPECT_TRUE(farm->getBottomPanel()->isVisible());
    EXPECT_TRUE(find("SowButton")->isVisible());
    EXPECT_FALSE(find("SpeedButton")->isVisible());

    tap(find("SowButton"));
    answer();
    advance(0.5f);
    // The table counts in seconds and the saved plot in milliseconds: 600 seconds for the carrot
    // are saved as 600000. The test leaves the back-end's clock alone, so the whole growing time
    // is still left.
    const int growSeconds = ConfigData::getInstance()->getPlantById(kCarrot)->growTime;
    EXPECT_EQ(record(kCarrot)->phase, Plant::kGrowing);
    EXPECT_EQ(carrot->getPhase(), record(kCarrot)->phase);
    EXPECT_EQ(savedPlot(data().getUserName(), kCarrot), growSeconds * 1000);
    // Picked again by itself: the growing plant offers its speed-up and shows what it needs.
    EXPECT_EQ(farm->getSelectedPlantId(), kCarrot);
    EXPECT_TRUE(find("SpeedButton")->isVisible());
    EXPECT_FALSE(find("SowButton")->isVisible());
    EXPECT_EQ(text("WaterLabel"), std::to_string(ConfigData::getInstance()->getPlantById(kCarrot)->waterNeed));

    // A second tap on the chosen plant, like a tap on the field, only lets it go.
    tap(carrot->getTouchArea());
    EXPECT_EQ(farm->getSelectedPlantId(), -1);
    advance(0.5f);
    EXPECT_FALSE(farm->getBottomPanel()->isVisible());
}

TEST_F(FarmSceneTest, SpeedingUpSpendsWaterAndSunAndRipensThePlantOnScreenAndOnTheBackEnd)
{
    FarmScene* farm = openFarm(1);
    sow(farm, kCarrot);
    const PlantConfigData* kind = ConfigData::getInstance()->getPlantById(kCarrot);
    // Water is exactly what is needed and sun is 4 more, so the 0 and 4 left afterwards show that
    // the need is subtracted and the stores are not simply emptied.
    user().water = kind->waterNeed;
    user().sun = kind->sunNeed + 4;
    tap(find("SpeedButton"));
    // Having exactly enough is no shortfall, so the dialog stays away.
    EXPECT_EQ(shown<FarmNeedPlantFood>(), nullptr);
    answer();
    advance(0.5f);
    EXPECT_EQ(user().water, 0);
    EXPECT_EQ(user().sun, 4);
    EXPECT_EQ(record(kCarrot)->phase, Plant::kRipe);
    EXPECT_EQ(farm->getFarmPlantByPlantId(kCarrot)->getPhase(), Plant::kRipe);
    // 0 ms left is a ripe plot; an empty one would read -1.
    EXPECT_EQ(savedPlot(data().getUserName(), kCarrot), 0);
    EXPECT_EQ(text("SunLabel"), "4");
}

TEST_F(FarmSceneTest, AShortfallIsBoughtForThePlotItWasOpenedForOrSendsThePlayerToTheShop)
{
    FarmScene* farm = openFarm(2);
    sow(farm, kCarrot);
    sow(farm, kCabbage);
    // sow() left the cabbage chosen, so this tap lets it go and the next one chooses the carrot.
    tap(farm->getFarmPlantByPlantId(kCabbage)->getTouchArea());
    tap(farm->getFarmPlantByPlantId(kCarrot)->getTouchArea());
    const PlantConfigData* kind = ConfigData::getInstance()->getPlantById(kCarrot);
    // Three short of water and none short of sun: the dialog lists 3 and 0 and asks 1 diamond.
    user().water = kind->waterNeed - 3;
    user().sun = kind->sunNeed;
    user().money = 0;
    tap(find("SpeedButton"));
    auto* dialog = shown<FarmNeedPlantFood>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text("ItemLabel_1"), "3");
    EXPECT_EQ(text("ItemLabel_2"), "0");
    EXPECT_EQ(text("CostLabel"), "1");

    // No diamonds: the offer comes up over the dialog, which stays.
    tap(find("BuyButton"));
    EXPECT_THAT(opened(), ElementsAre("GameView_FirstBuy_Velmora()"));
    // The same pointer shows that the dialog stayed open and was not closed and made again.
    EXPECT_EQ(shown<FarmNeedPlantFood>(), dialog);

    // Another plant chosen meanwhile does not change what the dialog buys.
    farm->selectPlant(farm->getFarmPlantByPlantId(kCabbage));
    user().money = 5;
    actions.clear();
    tap(find("BuyButton"));
    EXPECT_THAT(actions, Contains("useNutriment"));
    // Checked before answer(): the diamond is taken when the request goes out, 5 - 1 = 4, not when
    // the reply arrives.
    EXPECT_EQ(user().money, 4);
    answer();
    advance(0.5f);
    EXPECT_EQ(shown<FarmNeedPlantFood>(), nullptr);
    EXPECT_EQ(record(kCarrot)->phase, Plant::kRipe);
    EXPECT_EQ(record(kCabbage)->phase, Plant::kGrowing);
}

TEST_F(FarmSceneTest, HarvestingShowsWhatWasCreditedAndEmptiesThePlotOnceTheListCloses)
{
    FarmScene* farm = openFarm(1);
    sow(farm, kCarrot);
    // The back-end judges ripeness by its own clock, which is moved on by hand here; the countdown
    // on screen is run down separately by the loop below.
    backend.seconds += ConfigData::getInstance()->getPlantById(kCarrot)->growTime;
    // The plant ripens on screen as its countdown runs out; its record ripens with it, so the harvest goes out.
    farm->clearSelect();
    FarmPlant* carrot = farm->getFarmPlantByPlantId(kCarrot);
    // Stops at the first ripe second. The limit lies above the carrot's 600 seconds and ends the
    // loop if the plant fails to ripen, which the assertion after it then reports.
    for (int second = 0; second < 700 && carrot->getPhase() != Plant::kRipe; ++second)
        advance(1);
    advance(0.5f);
    ASSERT_EQ(carrot->getPhase(), Plant::kRipe);
    EXPECT_EQ(record(kCarrot)->phase, Plant::kRipe);
    EXPECT_FALSE(carrot->getFruits().empty());

    // Noted before the harvest, because the rows expected in the list follow from what has risen
    // since.
    const int beans = user().bean, diamonds = user().money;
    actions.clear();
    tap(carrot->getTouchArea());
    EXPECT_THAT(actions, ElementsAre("harvestPlant"));
    EXPECT_EQ(farm->getSelectedPlantId(), kCarrot);
    answer();
    auto* list = shown<GameView_Harvest>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(farm->getSelectedPlantId(), -1);
    // One row for each of the two currencies that rose: more beans and the same diamonds make 1.
    // The list may hold more rows than that, as a harvest can credit things not counted here,
    // hence the lower bound.
    const std::size_t rows = (user().bean > beans ? 1u : 0u) + (user().money > diamonds ? 1u : 0u);
    EXPECT_GE(list->getListView()->getItems().size(), rows);
    EXPECT_EQ(savedPlot(data().getUserName(), kCarrot), -1);
    EXPECT_EQ(record(kCarrot)->phase, Plant::kEmpty);
    // The record and the back-end are already empty, but the picture stays ripe behind the list
    // until it is closed.
    EXPECT_EQ(carrot->getPhase(), Plant::kRipe);

    advance(1.0f);
    tap(find("ContinueButton"), 1.0f);
    EXPECT_EQ(shown<GameView_Harvest>(), nullptr);
    EXPECT_EQ(carrot->getPhase(), Plant::kEmpty);
    EXPECT_TRUE(carrot->getFruits().empty());
}

TEST_F(FarmSceneTest, AFailedHarvestShowsTheBackEndsReasonAndTheNextTapOnlyLetsGo)
{
    FarmScene* farm = openFarm(1);
    sow(farm, kCarrot);
    // Ripe on this screen, but not yet by the back-end's clock.
    farm->clearSelect();
    // Only the plant on screen is set ripe here. backend.seconds is not moved, so the back-end
    // still sees a growing plot and refuses the harvest.
    farm->getFarmPlantByPlantId(kCarrot)->changePhase(Plant::kRipe, 0);
    farm->tickPlants(1);
    tap(farm->getFarmPlantByPlantId(kCarrot)->getTouchArea());
    answer();
    advance(0.5f);
    ASSERT_NE(shown<CustomAlert>(), nullptr);
    // A failed harvest keeps the plot chosen, whereas a successful one clears the selection. That
    // is why the tap after the alert lets go and does not ask again.
    EXPECT_EQ(farm->getSelectedPlantId(), kCarrot);
    EXPECT_EQ(shown<GameView_Harvest>(), nullptr);
    tap(find("ActionButton_1"), 1.0f);
    EXPECT_EQ(shown<CustomAlert>(), nullptr);
    tap(farm->getFarmPlantByPlantId(kCarrot)->getTouchArea());
    EXPECT_EQ(farm->getSelectedPlantId(), -1);
}

// A farm opened while a farm is on screen is made before the old one goes; the old one takes none of the
// pictures and movements the new one draws.
TEST_F(FarmSceneTest, AFarmOpenedFromAFarmKeepsItsPictures)
{
    // The returned pointer is dropped on purpose: it names the first farm, and the checks below
    // are about the second.
    openFarm(1);
    app().jumpView("FarmScene", "", 0);
    advance(0.2f);
    answer();
    advance(1.0f);
    auto* farm = dynamic_cast<FarmScene*>(screen());
    ASSERT_NE(farm, nullptr);
    for (const char* frame : {"dig.png", "land.png", "xuecao3.png", "xuecao4.png"})
        EXPECT_TRUE(engine::SpriteFrameCache::instance().hasSpriteFrame(frame)) << frame;
    ASSERT_NE(farm->getFarmPlantByPlantId(1), nullptr);
}

// The social network's answer rebuilds the friend list while the friends' farms are on screen; a row tapped
// afterwards still visits its friend.
TEST_F(FarmSceneTest, ARowOfTheFriendsFarmsOutlivesARebuiltFriendList)
{
    FarmScene* farm = openFarm(1);
    // Settles whatever was sent during openFarm's closing second before the list is drawn.
    answer();
    tap(farm->getFriendsButton());
    auto* list = shown<FarmView_Friend>();
    ASSERT_NE(list, nullptr);
    auto* hazel = dynamic_cast<FarmView_FriendsCell*>(list->getListView()->getItems()[0].get());
    auto* last = dynamic_cast<FarmView_FriendsCell*>(list->getListView()->getItems().back().get());
    ASSERT_NE(hazel, nullptr);
    ASSERT_NE(last, nullptr);
    auto& friends = GameData::getInstance()->GetUserData()->friends;
    // The contents move into new Friend objects in the same order, as a rebuilt list would have
    // them. A row that kept a pointer to its old Friend would fail the identity check below.
    std::vector<std::shared_ptr<Friend>> rebuilt;
    rebuilt.reserve(friends.size());
    for (const auto& known : friends)
        rebuilt.push_back(std::make_shared<Friend>(std::move(*known)));
    friends = std::move(rebuilt);
    ASSERT_NE(hazel->getFriend(), nullptr);
    EXPECT_EQ(hazel->getFriend(), friends[0].get());
    // A friend who left the list leaves their row with nobody to visit.
    friends.pop_back();
    EXPECT_EQ(last->getFriend(), nullptr);

    actions.clear();
    tap(hazel, 1.0f);
    // A single request proves that the row found its friend in the new list and that nothing else
    // was fetched.
    EXPECT_THAT(actions, ElementsAre("getFarmData"));
    answer();
    advance(1.0f);
    EXPECT_EQ(farm->getFriendName()->getString(), "Hazel");
}

TEST_F(FarmSceneTest, VisitingAFriendBehindTheCloudsAndTakingFromARipePlant)
{
    FarmScene* farm = openFarm(1);
    answer();
    tap(farm->getFriendsButton());
    auto* list = shown<FarmView_Friend>();
    ASSERT_NE(list, nullptr);
    const auto& rows = list->getListView()->getItems();
    // The three friends come from the fixture's socialFriends hook, in that order, so row 0 is
    // Hazel.
    ASSERT_EQ(rows.size(), 3u);
    auto* hazel = dynamic_cast<FarmView_FriendsCell*>(rows[0].get());
    ASSERT_NE(hazel, nullptr);
    EXPECT_EQ(hazel->getNameLabel()->getString(), "Hazel");
    // The stand-in friends' farms all carry ripe fruit.
    EXPECT_TRUE(hazel->getStealBadge()->isVisible());

    actions.clear();
    tap(hazel, 1.0f);
    EXPECT_EQ(shown<FarmView_Friend>(), nullptr);
    EXPECT_THAT(actions, ElementsAre("getFarmData"));
    // The clouds are up while the request is still held; they part once the farm has been answered
    // and drawn.
    ASSERT_NE(farm->getCloud(), nullptr);
    answer();
    advance(1.0f);
    EXPECT_EQ(farm->getCloud(), nullptr);
    EXPECT_FALSE(farm->isMyFarm());
    EXPECT_FALSE(farm->getTopBar()->isVisible());
    EXPECT_TRUE(farm->getHomeButton()->isVisible());
    EXPECT_EQ(farm->getFriendName()->getString(), "Hazel");
    EXPECT_TRUE(farm->getFriendPicture()->showsDefault());

    // An unripe plot is not worth a theft; a ripe one gives one of its fruits and keeps the rest.
    FarmPlant* ripe = farm->getFarmPlantByPlantId(1);
    ASSERT_EQ(ripe->getPhase(), Plant::kRipe);
    const std::size_t fruits = ripe->getFruits().size();
    tap(ripe->getTouchArea());
    // Taking from a friend does not select the plot, so the panel for sowing and speeding up stays
    // down.
    EXPECT_EQ(farm->getSelectedPlantId(), -1);
    EXPECT_FALSE(farm->getBottomPanel()->isVisible());
    answer();
    advance(1.0f);
    ASSERT_NE(shown<GameView_Harvest>(), nullptr);
    // One fruit is gone from the screen and from the record alike: with 3 before, 2 are left in
    // both. This happens while the list is still open, unlike the player's own harvest, which
    // waits for it to close.
    EXPECT_EQ(ripe->getFruits().size(), fruits - 1);
    EXPECT_EQ(record(1)->gains, static_cast<int>(fruits - 1));
    tap(find("CloseButton"), 1.0f);
    EXPECT_EQ(shown<GameView_Harvest>(), nullptr);
    EXPECT_EQ(ripe->getPhase(), Plant::kRipe);

    actions.clear();
    tap(farm->getHomeButton());
    // The player's own farm is fetched anew on the way home and is not brought back from memory.
    EXPECT_THAT(actions, ElementsAre("getFarmData"));
    answer();
    advance(1.0f);
    EXPECT_TRUE(farm->isMyFarm());
    EXPECT_FALSE(farm->getFriendInfo()->isVisible());
}

TEST_F(FarmSceneTest, OneCloudAtMostAndNoneWithoutAFarmToAskFor)
{
    FarmScene* farm = openFarm(1);
    // Cleared so that the empty list below shows that an empty name sends no request.
    actions.clear();
    farm->visitFriendFarm("");
    EXPECT_EQ(farm->getCloud(), nullptr);
    EXPECT_TRUE(actions.empty());
    farm->visitFriendFarm("sf_hazel");
    GameView_Cloud* cloud = farm->getCloud();
    // The second visit starts while the first cloud is still up and has to use that one.
    farm->visitFriendFarm("sf_rowan");
    EXPECT_EQ(farm->getCloud(), cloud);
    int clouds = 0;
    // getCloud() gives one pointer and could not reveal a second cloud, so the children themselves
    // are counted.
    for (const auto& child : farm->getChildren())
        clouds += dynamic_cast<GameView_Cloud*>(child.get()) ? 1 : 0;
    EXPECT_EQ(clouds, 1);
    answer();
    advance(1.0f);
    EXPECT_EQ(farm->getCloud(), nullptr);
    // With everything answered, the farm of the later visit is the one on show.
    EXPECT_EQ(farm->getOwnerUserName(), "sf_rowan");
}

TEST_F(FarmSceneTest, BackFromTheBackgroundTheFarmOnShowIsAskedForAgainAndReplacedProgressLeadsToTheMap)
{
    FarmScene* farm = openFarm(1);
    farm->visitFriendFarm("sf_hazel");
    answer();
    advance(1.0f);
    ASSERT_EQ(farm->getCloud(), nullptr);
    actions.clear();
    app().postNotify("notify_resume", "", true);
    // No time passes between the notice and this check, so the request goes out within the notice
    // itself.
    EXPECT_THAT(actions, ElementsAre("getFarmData"));
    EXPECT_NE(farm->getCloud(), nullptr);
    answer();
    advance(1.0f);
    EXPECT_EQ(farm->getCloud(), nullptr);
    EXPECT_EQ(farm->getOwnerUserName(), "sf_hazel");

    data().inGuide = true;
    actions.clear();
    app().postNotify("notify_resume", "", true);
    EXPECT_TRUE(actions.empty()) << "a guide holds the farm still";
    // GameData is one instance shared by the whole program, so the flag is put back before the
    // test goes on.
    data().inGuide = false;

    app().postNotify("notify_get_overwrite_checkpoint", "", true);
    advance(0.5f);
    EXPECT_NE(dynamic_cast<MapScene*>(screen()), nullptr);
}

TEST_F(FarmSceneTest, AFailedFetchKeepsTheFarmAndStillOpensTheClouds)
{
    FarmScene* farm = openFarm(1);
    farm->visitFriendFarm("sf_hazel");
    FarmPlant* before = farm->getFarmPlantByPlantId(1);
    // The visit's own request stays held; the failed result is handed to the callback directly.
    farm->farmDataCallBack("0_0");
    advance(1.0f);
    EXPECT_EQ(farm->getCloud(), nullptr);
    // The same pointer means that the plots were not drawn again.
    EXPECT_EQ(farm->getFarmPlantByPlantId(1), before);
    bool notice = false;
    // The notice is recognised by its view type string, since shown() would need a class to look
    // for.
    for (const auto& child : farm->getChildren())
        if (auto* view = dynamic_cast<Abs_MGF_UI_View*>(child.get()))
            notice = notice || view->m_strViewType == "AlertPanel";
    EXPECT_TRUE(notice);
}

TEST_F(FarmSceneTest, RepliesForMissingPlotsOrShortParametersChangeNothing)
{
    FarmScene* farm = openFarm(1);
    farm->harvestCallBack("1_2_3");
    // Plot 7 is not drawn on a farm opened with a single plot, so there is nothing to select or
    // change.
    farm->startPlantCallBack("7");
    farm->useNurimentCallBack("0");
    advance(0.5f);
    EXPECT_EQ(shown<GameView_Harvest>(), nullptr);
    // A reply whose plot has been drawn anew in the meantime still finds it by its id.
    farm->startPlantCallBack("1");
    // Draws the plots anew between the reply and its delayed effect. A FarmPlant pointer kept from
    // the reply would be out of date by then, while the id 1 still leads to the new one.
    farm->loadFarmData();
    advance(0.5f);
    EXPECT_EQ(farm->getSelectedPlantId(), 1);
}

TEST_F(FarmSceneTest, TheBackKeyClosesTheTopDialogThenThePanelThenOpensTheSettings)
{
    FarmScene* farm = openFarm(1);
    tap(farm->getFarmPlantByPlantId(1)->getTouchArea());
    // The dialog is laid over a farm whose panel is already up, so the key has two things to close
    // and has to take the upper one first.
    farm->addChild(GameView_Harvest::createMe(""), 1);
    farm->onKeyBack();
    advance(1.0f);
    EXPECT_EQ(shown<GameView_Harvest>(), nullptr);
    EXPECT_TRUE(farm->getBottomPanel()->isVisible());
    farm->onKeyBack();
    advance(0.5f);
    EXPECT_FALSE(farm->getBottomPanel()->isVisible());
    farm->onKeyBack();
    EXPECT_THAT(opened(), ElementsAre("GameSettingLayer(3)"));

    data().inGuide = true;
    // During a guide neither the key nor a reload opens anything, so the list still holds just the
    // entry from before.
    farm->onKeyBack();
    farm->loadFarmData();
    EXPECT_THAT(opened(), ElementsAre("GameSettingLayer(3)"));
    data().inGuide = false;
}

TEST_F(FarmSceneTest, GuideRectanglesPointAtTheirWidgetsAndAreEmptyWithoutThem)
{
    FarmScene* farm = openFarm(1);
    EXPECT_GT(farm->getGuideRect("farm_seed").size.width, 0);
    EXPECT_GT(farm->getGuideRect("farm_land").size.width, 0);
    EXPECT_GT(farm->getGuideRect("farm_friend").size.width, 0);
    EXPECT_GT(farm->getGuideRect("farm_water").size.width, 0);
    // An unknown name gives an empty rectangle, the same answer as a known name whose widget is
    // missing.
    EXPECT_EQ(farm->getGuideRect("farm_unknown").size.width, 0);
    // Takes away all plot records but keeps the list at its full length. After the reload no plot
    // is drawn, so the names that point into a plot have no widget left.
    GameData::getInstance()->getFarmData()->plants.assign(FarmData::kPlots, nullptr);
    farm->loadFarmData();
    EXPECT_EQ(farm->getGuideRect("farm_seed").size.width, 0);
    EXPECT_EQ(farm->getGuideRect("farm_progress_bar").size.width, 0);
    EXPECT_EQ(farm->getGuideRect("farm_land").size.width, 0);
}

TEST_F(FarmSceneTest, PortraitAndLandscapePlaceTheGridAndScaleTheBars)
{
    FarmScene* farm = openFarm(1);
    struct Case
    {
        engine::Size size;
        float barScale, gridScale, gridY;
    };
    // Upright, the grid stands at a quarter of the height, 1920 / 4 = 480, at full size; lying
    // down, at half of it, 1080 / 2 = 540, and shrunk to 0.9.
    const Case cases[] = {{{1080, 1920}, 1.0f, 1.0f, 480}, {{1920, 1080}, 1.0f, 0.9f, 540}};
    for (const Case& c : cases) {
        farm->changeSize(c.size.width, c.size.height, c.size.width > c.size.height, 1);
        EXPECT_FLOAT_EQ(farm->getTopBar()->getScale(), c.barScale);
        EXPECT_FLOAT_EQ(farm->getBottomPanel()->getScale(), c.barScale);
        EXPECT_FLOAT_EQ(farm->getLandContainer()->getScale(), c.gridScale);
        EXPECT_FLOAT_EQ(farm->getLandContainer()->getPositionY(), c.gridY);
    }
}

/// The painted part of a plot's picture, in the farm's space: the sheet trims the picture's transparent edges away.
engine::Rect bedOnScreen(const FarmScene* farm, const engine::ui::Button* land)
{
    const engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().getSpriteFrameByName("land.png");
    const engine::Size whole = frame->getOriginalSize(), painted = frame->getTrimmedSize();
    // The offset moves the painted part's centre away from the whole picture's. A 200 by 100
    // picture with offset (0, -10) has its middle at (100, 40), so a painted part of 160 by 60
    // starts at (20, 10). This fits the button's space as long as the button has the untrimmed
    // picture's size.
    const engine::Vec2 middle{whole.width / 2 + frame->getOffset().x, whole.height / 2 + frame->getOffset().y};
    // Going through world space brings in the grid's scale and position, so the result can be
    // compared directly with the tray and the bar.
    return MGF_UI_Helper::getWorldToNodeBox(
        farm, land->nodeToWorldTransform().applyToRect(
                  {middle.x - painted.width / 2, middle.y - painted.height / 2, painted.width, painted.height}));
}

// The grid's figures are fixed; the pictures are drawn to them. On every window shape, each countdown stands in the
// lawn clear of every bed, the beds stand apart, on the screen and under the top bar, and the risen tray covers
// none of them.
TEST_F(FarmSceneTest, OnEveryWindowShapeTheCountdownsAndTheTrayLeaveEveryBedInSight)
{
    // All eight plots have to be open: a closed one has a null button, which bedOnScreen() would
    // dereference.
    FarmScene* farm = openFarm(8);
    const engine::Size shapes[] = {{768, 1366}, {1366, 768}, {1024, 1366}, {1366, 1024}, {1080, 1920}};
    for (const engine::Size& shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        farm->changeSize(shape.width, shape.height, shape.width > shape.height, 1);
        const engine::Size view = farm->getContentSize();
        const engine::ui::Widget* tray = farm->getBottomPanel();
        const engine::ui::Widget* bar = farm->getTopBar();
        // Worked out from size and scale, measured from the screen's bottom edge, so the tray need
        // not be raised for the test. The bar is measured down from the top edge in the same way.
        const float trayTop = tray->getContentSize().height * tray->getScaleY();
        const float barBottom = view.height - bar->getContentSize().height * bar->getScaleY();
        std::vector<engine::Rect> beds;
        for (const engine::ui::Button* land : farm->getLandButtons())
            beds.push_back(bedOnScreen(farm, land));
        // Stops here if a bed is missing, as the loops below use the same index for beds and
        // plants.
        ASSERT_EQ(beds.size(), 8u);
        for (std::size_t i = 0; i < beds.size(); ++i) {
            EXPECT_GT(beds[i].minY(), trayTop) << "bed " << i + 1;
            EXPECT_LT(beds[i].maxY(), barBottom) << "bed " << i + 1;
            EXPECT_GE(beds[i].minX(), 0) << "bed " << i + 1;
            EXPECT_LE(beds[i].maxX(), view.width) << "bed " << i + 1;
            const engine::Rect timer = MGF_UI_Helper::getWorldToNodeBox(
                farm, MGF_UI_Helper::getNodeToWorldBox(farm->getPlants()[i]->getProgressBar()));
            EXPECT_LT(timer.maxY(), barBottom) << "countdown " << i + 1;
            // A countdown has to clear its own bed too, so j runs over all of them. Only the
            // comparison of beds skips j == i, because a rectangle intersects itself.
            for (std::size_t j = 0; j < beds.size(); ++j) {
                EXPECT_FALSE(timer.intersects(beds[j])) << "countdown " << i + 1 << " over bed " << j + 1;
                if (j != i)
                    EXPECT_FALSE(beds[i].intersects(beds[j])) << "bed " << i + 1 << " on bed " << j + 1;
            }
        }
    }
}

} // namespace
} // namespace test
