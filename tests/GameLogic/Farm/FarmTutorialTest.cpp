// The farm's tutorial after the game was quit inside it: the next run's map shows the way back to the farm, and the
// farm goes on from the guide that its first plot calls for, so that the tutorial always ends.
#include "GameLogic/Farm/FarmPlant.h"
#include "GameLogic/Farm/FarmScene.h"
#include "GameLogic/Guide/GuideScene.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/MapScene/buttonSprite.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/HarvestDrop.h"
#include "GameLogic/Player/ScenePointList.h"
#include "MGF/View/MGF_GameLayer.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tests/GameLogic/Farm/FarmFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kFarmsLevel = 6, kFirstPlot = 1;
constexpr int kWayToTheFarm = 26;
constexpr int kOfferEveryRuns = 5;
constexpr const char* kOffer = "GameView_FirstBuy_Velmora()";

/// How far the first plot had come when the game was quit.
enum class Plot
{
    Empty,
    Growing,
    Ripe,
    Harvested,
};

struct Quit
{
    const char* name;
    /// The guides seen to their end, as the player data kept them.
    std::vector<int> seen;
    Plot plot;
    /// The guide that the farm goes on with; 0 for none.
    int farmGuide;
};

void PrintTo(const Quit& quit, std::ostream* out)
{
    *out << quit.name;
}

class FarmTutorialTest : public FarmFixture
{
protected:
    FarmTutorialTest()
    {
        ScenePointList::instance().assign(line(12, 300));
        reach(kFarmsLevel);
        data().farmOpen = 1;
        // A run that offers the first purchase as the map opens.
        data().startGameNum = kOfferEveryRuns;
        opened().clear();
    }
    ~FarmTutorialTest() override
    {
        data().inGuide = false;
        if (overlay)
            overlay->removeFromParent();
    }

    static GameData& data() { return *GameData::getInstance(); }

    /// The first plot as the quit left it, on the back-end.
    void leavePlot(Plot plot)
    {
        data().AddSeed(kFirstPlot);
        data().getFarmDataByUserName(data().getUserName(), 0);
        answer();
        if (plot == Plot::Empty)
            return;
        data().startPlant(kFirstPlot);
        answer();
        if (plot == Plot::Growing)
            return;
        const PlantConfigData* kind = ConfigData::getInstance()->getPlantById(kFirstPlot);
        data().GetUserData()->water = kind->waterNeed;
        data().GetUserData()->sun = kind->sunNeed;
        data().useNutriment(kFirstPlot, kind->waterNeed, kind->sunNeed);
        answer();
        if (plot == Plot::Ripe)
            return;
        HarvestDrop drop;
        data().harvestPlant(kFirstPlot, drop);
        answer();
    }

    /// A new run on what the last one saved: the overlay reads the guides seen, and neither the farm nor the offer has
    /// been shown yet.
    void startAgain(const std::vector<int>& seen)
    {
        data().clearGuideData();
        for (const int id : seen)
            data().setGuideIndex(id);
        data().farmWayShown = false;
        data().firstBuyShown = false;
        overlay = dynamic_cast<GuideScene*>(MGF_Mgr_DynamicView::createView("GuideScene", ""));
        ASSERT_NE(overlay, nullptr);
        overlay->setVisible(false);
        app().m_pRootLayer->addChild(overlay, 16);
    }

    MapScene* openMap()
    {
        data().mapMoveToNext = false;
        app().jumpView("MapScene", "", 0);
        advance(4);
        return dynamic_cast<MapScene*>(screen());
    }

    bool guideShown(int id) const
    {
        return data().inGuide && overlay->isVisible() && overlay->getGuideId() == id && overlay->getStep() == 1;
    }

    /// The farm's level, tapped as a player would after dragging it on screen.
    void tapTheLevel(MapScene& map)
    {
        engine::ui::ScrollView* scroll = map.getScrollView();
        scroll->setContentOffset(
            {0, std::clamp(scroll->getContentSize().height / 2 - map.getPoint(kFarmsLevel)->getPositionY(),
                           scroll->minContentOffset().y, 0.f)});
        advance(0.1f);
        tap(map.getPoint(kFarmsLevel), 1.5f);
    }

    GuideScene* overlay = nullptr;
};

class FarmTutorialQuitTest : public FarmTutorialTest, public testing::WithParamInterface<Quit>
{};

// The map shows the way to the farm once more, by touch through the guide's hole; the farm then shows the guide
// that its first plot calls for. A farm with nothing to show yet leaves the player free, and the map, with the farm
// seen in this run, leads there no more: the level opens.
TEST_P(FarmTutorialQuitTest, AQuitInsideTheFarmsTutorialLeadsBackToTheFarmWhichGoesOnFromThere)
{
    const Quit& quit = GetParam();
    leavePlot(quit.plot);
    startAgain(quit.seen);
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(guideShown(kWayToTheFarm)) << "the map leads to the farm";
    // The guide's hole over the farm button would leave no way to close the offer; it waits for a later map.
    EXPECT_THAT(opened(), Not(Contains(kOffer)));
    tap(map->getSideButton("FarmButton"));
    answer();
    advance(1.0f);
    auto* farm = dynamic_cast<FarmScene*>(screen());
    ASSERT_NE(farm, nullptr);
    EXPECT_THAT(data().getGuideIndex(), Contains(kWayToTheFarm));
    if (quit.farmGuide != 0) {
        EXPECT_TRUE(guideShown(quit.farmGuide));
        EXPECT_EQ(overlay->getKind(), GUIDE_OBJ_FARM);
        return;
    }
    EXPECT_FALSE(data().inGuide);
    tap(farm->getQuitButton(), 1.0f);
    map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(data().inGuide);
    // The offer that waited comes on this map.
    EXPECT_THAT(opened(), Contains(kOffer));
    opened().clear();
    tapTheLevel(*map);
    EXPECT_THAT(opened(), ElementsAre("GameView_LevelInfo(6,0)"));
}

INSTANTIATE_TEST_SUITE_P(
    Quits, FarmTutorialQuitTest,
    testing::Values(Quit{"WithAPlotChosen", {2, 26}, Plot::Empty, 27},
                    // The sowing's reply never came: the plant grows, and its guide follows the sowing's.
                    Quit{"AsThePlotWasSown", {2, 26}, Plot::Growing, 28},
                    // The speed-up's guide was recorded as it began; the harvest's waits for the plant.
                    Quit{"WhileThePlantGrows", {2, 26, 27, 28}, Plot::Growing, 0},
                    // The plant was harvested as its list opened: the friends' guide closes the tutorial.
                    Quit{"WithTheHarvestListOpen", {2, 26, 27, 28}, Plot::Harvested, 30}),
    [](const testing::TestParamInfo<Quit>& info) { return std::string(info.param.name); });

// A tap on the first plot moves each of the farm's guides on in its own way: the sowing's steps on 0.3 s later,
// once the bottom panel has risen; the harvest's only steps aside, keeping the guide
// running, until the harvest list has been closed.
struct PlotTap
{
    const char* name;
    Plot plot;
    std::vector<int> seen;
    int guide;
    bool stepsAside;
};

void PrintTo(const PlotTap& tap, std::ostream* out)
{
    *out << tap.name;
}

class FarmTutorialTapTest : public FarmTutorialTest, public testing::WithParamInterface<PlotTap>
{};

TEST_P(FarmTutorialTapTest, ATapOnThePlotMovesTheGuideOn)
{
    const PlotTap& plotTap = GetParam();
    leavePlot(plotTap.plot);
    startAgain(plotTap.seen);
    FarmScene* farm = openFarm(1);
    ASSERT_NE(farm, nullptr);
    ASSERT_TRUE(guideShown(plotTap.guide));
    tap(farm->getFarmPlantByPlantId(kFirstPlot)->getTouchArea(), 0);
    EXPECT_TRUE(data().inGuide);
    EXPECT_EQ(overlay->isVisible(), !plotTap.stepsAside);
    advance(0.35f);
    if (!plotTap.stepsAside) {
        EXPECT_EQ(overlay->getGuideId(), plotTap.guide);
        EXPECT_EQ(overlay->getStep(), 2);
        return;
    }
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->getStep(), 1);
    answer();
    advance(1.0f);
    ASSERT_NE(find("ContinueButton"), nullptr);
    EXPECT_FALSE(overlay->isVisible()) << "the harvest list is the player's to close";
    tap(find("ContinueButton"), 1.0f);
    EXPECT_TRUE(guideShown(30)) << "the harvest's guide ends with the list, and the friends' follows";
}

INSTANTIATE_TEST_SUITE_P(Guides, FarmTutorialTapTest,
                         testing::Values(PlotTap{"Sowing", Plot::Empty, {2, 26}, 27, false},
                                         PlotTap{"Harvesting", Plot::Ripe, {2, 26, 27, 28}, 29, true}),
                         [](const testing::TestParamInfo<PlotTap>& info) { return std::string(info.param.name); });

// A guide's holes show what its words speak of: the countdown stands above the plot's box, and a ripe plant with
// its glow rises above it into the seed's, so each has a hole of its own.
struct Shown
{
    const char* name;
    Plot plot;
    std::vector<int> seen;
    int guide;
    const char* beyondThePlot;
};

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << shown.name;
}

class FarmTutorialHoleTest : public FarmTutorialTest, public testing::WithParamInterface<Shown>
{};

TEST_P(FarmTutorialHoleTest, TheHolesShowThePlotAndWhatTheWordsSpeakOf)
{
    const Shown& shown = GetParam();
    leavePlot(shown.plot);
    startAgain(shown.seen);
    FarmScene* farm = openFarm(1);
    ASSERT_NE(farm, nullptr);
    ASSERT_TRUE(guideShown(shown.guide));
    advance(1.0f);
    // The holes are cut in the overlay's own space; a point's width is left for the rounding on the way there.
    const auto inAHole = [this](const engine::Rect& world) {
        const engine::Rect box = MGF_UI_Helper::getWorldToNodeBox(overlay, world);
        return std::ranges::any_of(overlay->getStencilLayer()->getChildren(), [&box](const auto& hole) {
            const engine::Rect cut = hole->getBoundingBox();
            return cut.contains({box.minX() + 1, box.minY() + 1}) && cut.contains({box.maxX() - 1, box.maxY() - 1});
        });
    };
    EXPECT_TRUE(inAHole(farm->getGuideRect("farm_land")));
    const engine::Rect beyond = farm->getGuideRect(shown.beyondThePlot);
    ASSERT_GT(beyond.size.width, 0);
    const engine::Rect land = farm->getGuideRect("farm_land");
    EXPECT_FALSE(land.contains(beyond.origin) && land.contains({beyond.maxX(), beyond.maxY()}))
        << "it reaches beyond the plot's box";
    EXPECT_TRUE(inAHole(beyond));
}

INSTANTIATE_TEST_SUITE_P(Guides, FarmTutorialHoleTest,
                         testing::Values(Shown{"Growing", Plot::Growing, {2, 26, 27}, 28, "farm_progress_bar"},
                                         Shown{"Ripe", Plot::Ripe, {2, 26, 27, 28}, 29, "farm_seed"}),
                         [](const testing::TestParamInfo<Shown>& info) { return std::string(info.param.name); });

// Without a connection the farm cannot open: the way there is shown once in the run, and the next map leaves the
// player to the farm's level.
TEST_F(FarmTutorialTest, AFarmOutOfReachIsShownTheWayToOnceARun)
{
    leavePlot(Plot::Empty);
    startAgain({2, 26});
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(guideShown(kWayToTheFarm));
    tap(map->getSideButton("FarmButton"));
    fail();
    advance(1.0f);
    EXPECT_EQ(screen(), map);
    EXPECT_THAT(opened(), Contains("AlertPanel(3)"));
    EXPECT_FALSE(data().inGuide);
    map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(data().inGuide);
    opened().clear();
    tapTheLevel(*map);
    EXPECT_THAT(opened(), ElementsAre("GameView_LevelInfo(6,0)"));
}

// The quit with the harvest list open passed the harvest's guide by, and the friends' closed the tutorial: the next
// ripe first plot is only a plant to harvest.
TEST_F(FarmTutorialTest, AGuidePassedByDoesNotComeBackOnceTheTutorialHasEnded)
{
    leavePlot(Plot::Ripe);
    startAgain({2, 26, 27, 28, 30});
    ASSERT_NE(openFarm(1), nullptr);
    ASSERT_EQ(record(kFirstPlot)->phase, Plant::kRipe);
    EXPECT_FALSE(data().inGuide);
    EXPECT_FALSE(overlay->isVisible());
}

// With the farm's tutorial seen to its end, the map opens on the farm's level as on any other.
TEST_F(FarmTutorialTest, AFinishedFarmTutorialLeavesTheMapToItsLevels)
{
    leavePlot(Plot::Harvested);
    startAgain({2, 26, 27, 28, 29, 30});
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(data().inGuide);
    EXPECT_THAT(opened(), ElementsAre(kOffer));
    opened().clear();
    tapTheLevel(*map);
    EXPECT_THAT(opened(), ElementsAre("GameView_LevelInfo(6,0)"));
}

} // namespace
} // namespace test
