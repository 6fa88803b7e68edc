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
#include "engine/io/FileUtils.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "tests/GameLogic/Farm/FarmFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <span>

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

// A guide's holes show what its words speak of. The plot's box reaches from the lawn below its bed, which it must keep
// for the countdown of the row below, up to the top of its plant; the mask that the step names lights the part of
// the box that the words are about, and leaves the lawn below the bed dark.
struct Shown
{
    const char* name;
    Plot plot;
    std::vector<int> seen;
    int guide;
    /// Whether the words speak of the plant and its countdown too, or of the bed alone.
    bool plant;
};

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << shown.name;
}

/// The painted part of a plot's picture, in the world: the sheet trims the picture's transparent edges away.
engine::Rect bedInWorld(const engine::ui::Button* land)
{
    const engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().getSpriteFrameByName("land.png");
    const engine::Size whole = frame->getOriginalSize(), painted = frame->getTrimmedSize();
    const engine::Vec2 middle{whole.width / 2 + frame->getOffset().x, whole.height / 2 + frame->getOffset().y};
    return land->nodeToWorldTransform().applyToRect(
        {middle.x - painted.width / 2, middle.y - painted.height / 2, painted.width, painted.height});
}

class FarmTutorialHoleTest : public FarmTutorialTest, public testing::WithParamInterface<Shown>
{
protected:
    /// Whether the hole's mask picture is opaque at a point of the world: the picture is nine-sliced onto the hole's
    /// box, its outer ten points keeping their size.
    bool lit(const engine::NineSliceSprite& hole, engine::Vec2 world)
    {
        const engine::SpriteFrame* frame = hole.getSpriteFrame();
        if (!frame || frame->isRotated())
            return false;
        if (!sheet) {
            const auto bytes = engine::files::readFile(engine::files::fullPath("guide.bundle/guide.png"));
            std::string error;
            if (bytes)
                sheet =
                    engine::decodePicture({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, error);
            if (!sheet)
                return false;
        }
        // The stencil layer lies at the overlay's origin, outside the scene graph.
        const engine::Vec2 at = overlay->convertToNodeSpace(world) - hole.getBoundingBox().origin;
        const engine::Size size = hole.getContentSize();
        const auto sliced = [](float along, float length) {
            constexpr float kCap = 10, kMiddle = 80, kWhole = 100;
            if (along < kCap)
                return along;
            if (along > length - kCap)
                return kWhole - (length - along);
            return kCap + (along - kCap) * kMiddle / (length - 2 * kCap);
        };
        if (at.x < 0 || at.y < 0 || at.x > size.width || at.y > size.height)
            return false;
        const engine::Rect rect = frame->getRect();
        const int x = static_cast<int>(rect.minX() + sliced(at.x, size.width));
        const int y = static_cast<int>(rect.minY() + 100 - sliced(at.y, size.height));
        constexpr int kThreshold = 13; // the stencil's 0.05 of 255
        return sheet->rgba[(static_cast<std::size_t>(y) * sheet->width + x) * 4 + 3] > kThreshold;
    }

    std::optional<engine::DecodedPicture> sheet;
};

TEST_P(FarmTutorialHoleTest, TheHoleLightsWhatTheWordsSpeakOfAndNotTheLawnBelowTheBed)
{
    const Shown& shown = GetParam();
    leavePlot(shown.plot);
    startAgain(shown.seen);
    FarmScene* farm = openFarm(1);
    ASSERT_NE(farm, nullptr);
    ASSERT_TRUE(guideShown(shown.guide));
    engine::Director& director = engine::Director::instance();
    const engine::Size before = director.getFrameSize();
    for (const engine::Size screen : {engine::Size{720, 1280}, engine::Size{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        director.setFrameSize(screen);
        app().onChangeScreenSize(static_cast<int>(screen.width), static_cast<int>(screen.height),
                                 screen.width > screen.height, director.getRunningScene());
        advance(1.0f);
        ASSERT_EQ(overlay->getStencilLayer()->getChildrenCount(), 1u);
        const auto* hole =
            dynamic_cast<const engine::NineSliceSprite*>(overlay->getStencilLayer()->getChildren()[0].get());
        ASSERT_NE(hole, nullptr);
        const engine::Rect cut = hole->getBoundingBox();
        const engine::Rect plot = MGF_UI_Helper::getWorldToNodeBox(overlay, farm->getGuideRect("farm_land"));
        EXPECT_NEAR(cut.minX(), plot.minX(), 1);
        EXPECT_NEAR(cut.minY(), plot.minY(), 1);
        EXPECT_NEAR(cut.maxX(), plot.maxX(), 1);
        EXPECT_NEAR(cut.maxY(), plot.maxY(), 1);
        const engine::Rect bed = bedInWorld(farm->getLandButtons()[0]);
        const auto near = [](const engine::Rect& box, float x, float y) {
            return engine::Vec2{box.minX() + box.size.width * x, box.minY() + box.size.height * y};
        };
        for (const float x : {0.05f, 0.5f, 0.95f})
            for (const float y : {0.05f, 0.5f, 0.95f})
                EXPECT_TRUE(lit(*hole, near(bed, x, y))) << "the bed at " << x << ", " << y;
        const engine::Rect box = farm->getGuideRect("farm_land");
        EXPECT_FALSE(lit(*hole, {box.midX(), (box.minY() + bed.minY()) / 2})) << "the lawn below the bed";
        const FarmPlant* plant = farm->getPlants()[0];
        const engine::Rect touch = MGF_UI_Helper::getNodeToWorldBox(plant->getTouchArea());
        const engine::Vec2 high = near(touch, 0.5f, 0.9f);
        if (shown.plant) {
            EXPECT_TRUE(lit(*hole, high)) << "the plant as high as a tap on it reaches";
            if (plant->getPhase() != Plant::kRipe) {
                const engine::Rect countdown = MGF_UI_Helper::getNodeToWorldBox(plant->getProgressBar());
                for (const float x : {0.05f, 0.5f, 0.95f})
                    for (const float y : {0.1f, 0.9f})
                        EXPECT_TRUE(lit(*hole, near(countdown, x, y))) << "the countdown at " << x << ", " << y;
            }
        } else {
            EXPECT_FALSE(lit(*hole, high)) << "the lawn above an empty bed";
        }
    }
    director.setFrameSize(before);
    app().onChangeScreenSize(static_cast<int>(before.width), static_cast<int>(before.height),
                             before.width > before.height, director.getRunningScene());
}

INSTANTIATE_TEST_SUITE_P(Guides, FarmTutorialHoleTest,
                         testing::Values(Shown{"Empty", Plot::Empty, {2, 26}, 27, false},
                                         Shown{"Growing", Plot::Growing, {2, 26, 27}, 28, true},
                                         Shown{"Ripe", Plot::Ripe, {2, 26, 27, 28}, 29, true}),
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
