#include "GameLogic/Farm/FarmNeedPlantFood.h"
#include "GameLogic/Farm/FarmPlant.h"
#include "GameLogic/Farm/FarmScene.h"
#include "GameLogic/Farm/FarmView_Friend.h"
#include "GameLogic/Farm/GameView_Cloud.h"
#include "GameLogic/Farm/GameView_Compensation.h"
#include "GameLogic/Farm/GameView_Harvest.h"
#include "GameLogic/Guide/GuideScene.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/Friend.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/Button.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"

#include <memory>
#include <stdexcept>

namespace {

constexpr int kSeconds = 1000;
/// The guides of the tutorial up to the farm's last one, and the one before the guide on growing plants.
constexpr int kFarmTutorialEnd = 30, kSowGuide = 27;

/// A farm in every stage: empty plots, sprouts, growing plants, ripe ones with fruit, and a plot still closed.
void fillFarm(const std::string& owner)
{
    FarmData* farm = GameData::getInstance()->getFarmData();
    farm->userName = owner;
    farm->plants.clear();
    const int phases[] = {3, 2, 1, 0, 3, 2, 1, -1};
    const int left[] = {0, 600 * kSeconds, 20000 * kSeconds, -1, 0, 9000 * kSeconds, 28000 * kSeconds, -1};
    for (int n = 1; n <= FarmData::kPlots; ++n) {
        if (phases[n - 1] < 0) {
            farm->plants.push_back(nullptr);
            continue;
        }
        farm->plants.push_back(std::make_shared<Plant>(Plant{n, phases[n - 1], left[n - 1], 4, 0}));
    }
}

/// A player at the farm's second guide: the first plot just sown, the others empty.
void firstPlotSown()
{
    constexpr int kCarrot = 1, kOpenPlots = 4;
    FarmData* farm = GameData::getInstance()->getFarmData();
    farm->plants.clear();
    farm->plants.push_back(std::make_shared<Plant>(Plant{kCarrot, Plant::kGrowing, 600 * kSeconds, 0, 0}));
    for (int n = 2; n <= FarmData::kPlots; ++n)
        farm->plants.push_back(n <= kOpenPlots ? std::make_shared<Plant>(Plant{n, Plant::kEmpty, -1, 0, 0}) : nullptr);
}

/// The tutorial's guides up to `last` seen, as the player's data records them.
void guidesSeen(int last)
{
    for (int id = 1; id <= last; ++id)
        GameData::getInstance()->setGuideIndex(id);
    if (GuideScene* overlay = GuideScene::getInstance())
        overlay->overWriteData("");
}

/// Requests wait for an answer that never comes, as while the back-end is busy.
void holdRequests()
{
    GameDataHooks hooks;
    hooks.send = [](const std::string&, const std::string&, const GameDataHooks::Reply&) {};
    GameData::getInstance()->setHooks(std::move(hooks));
}

void addFriend()
{
    auto hazel = std::make_shared<Friend>();
    hazel->id = "friend-1";
    hazel->name = "Hazel";
    hazel->isPlayer = true;
    hazel->friendData = std::make_unique<FriendData>();
    hazel->friendData->friendName = "sf_hazel";
    hazel->friendData->canSteal = true;
    auto& friends = GameData::getInstance()->GetUserData()->friends;
    friends.clear();
    friends.push_back(hazel);
    auto bram = std::make_shared<Friend>();
    bram->id = "friend-2";
    bram->name = "Bram";
    bram->isPlayer = true;
    bram->friendData = std::make_unique<FriendData>();
    bram->friendData->friendName = "sf_bram";
    friends.push_back(bram);
}

/// The farm opened as the map opens it, in the app's root layer at the screen's design size, for a player with some
/// water, sun and diamonds who has been through its tutorial (or through the guides up to `seen`), its plots as
/// `fill` has them.
FarmScene* showFarm(test::GameHarness& game, const std::string& owner = "", int seen = kFarmTutorialEnd,
                    void (*fill)(const std::string&) = fillFarm)
{
    shots::waitForStartUp(game);
    guidesSeen(seen);
    engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
    auto model = engine::make<Abs_MGF_GameModel>();
    model->loadGameCfg(0, 0);
    MGF_App::getInstance()->m_pModel = model;
    ConfigData::getInstance()->initConfig();
    UserData* user = GameData::getInstance()->GetUserData();
    user->water = 35;
    user->sun = 120;
    user->money = 48;
    fill(owner);
    holdRequests();
    MGF_App::getInstance()->jumpView("FarmScene", "", 0);
    // The switch waits while the farm's pictures decode and upload, which can take a few frames.
    FarmScene* farm = nullptr;
    for (int frame = 0; frame < 120 && !farm; ++frame) {
        game.step();
        farm = dynamic_cast<FarmScene*>(MGF_Mgr_DynamicView::getViewWithViewType("FarmScene"));
    }
    if (!farm)
        throw std::runtime_error("the farm did not open");
    return farm;
}

const shots::Registration farm{"Farm", [](test::GameHarness& game) { showFarm(game); }};

const shots::Registration growing{"FarmGrowing", [](test::GameHarness& game) {
                                      FarmScene* farm = showFarm(game);
                                      game.wait(1);
                                      farm->selectPlant(farm->getFarmPlantByPlantId(2));
                                  }};

const shots::Registration sowing{"FarmSow", [](test::GameHarness& game) {
                                     FarmScene* farm = showFarm(game);
                                     game.wait(1);
                                     farm->selectPlant(farm->getFarmPlantByPlantId(4));
                                 }};

const shots::Registration shortfall{"FarmShortfall", [](test::GameHarness& game) {
                                        FarmScene* farm = showFarm(game);
                                        GameData::getInstance()->GetUserData()->water = 0;
                                        farm->refreshResourceData("");
                                        farm->selectPlant(farm->getFarmPlantByPlantId(6));
                                        farm->speedUpButtonPressed();
                                    }};

const shots::Registration friends{"FarmFriends", [](test::GameHarness& game) {
                                      addFriend();
                                      FarmScene* farm = showFarm(game);
                                      auto* list = dynamic_cast<FarmView_Friend*>(FarmView_Friend::createMe(""));
                                      farm->addChild(list, 1);
                                      // The steal list has come, and the player has connected.
                                      GameData::getInstance()->GetUserData()->friends.front()->friendData->canSteal =
                                          true;
                                      list->fbConnectCallBack("1");
                                  }};

const shots::Registration friendsOffline{"FarmFriendsConnect", [](test::GameHarness& game) {
                                             FarmScene* farm = showFarm(game);
                                             farm->addChild(FarmView_Friend::createMe(""), 1);
                                         }};

const shots::Registration friendFarm{"FarmOfAFriend", [](test::GameHarness& game) {
                                         addFriend();
                                         FarmScene* farm = showFarm(game);
                                         game.wait(1);
                                         // The back-end is not there: the request only shows the waiting dialog.
                                         farm->visitFriendFarm("sf_hazel");
                                         game.wait(0.6f);
                                         fillFarm("sf_hazel");
                                         farm->farmDataCallBack("1_1");
                                     }};

const shots::Registration clouds{"FarmClouds", [](test::GameHarness& game) {
                                     addFriend();
                                     FarmScene* farm = showFarm(game);
                                     farm->visitFriendFarm("sf_hazel");
                                 }};

const shots::Registration harvest{"FarmHarvest", [](test::GameHarness& game) {
                                      FarmScene* farm = showFarm(game);
                                      farm->harvestCallBack("1_240_2_1");
                                  }};

// A carrot's harvest, as it most often comes: beans alone.
const shots::Registration beansAlone{"FarmHarvestBeans", [](test::GameHarness& game) {
                                         FarmScene* farm = showFarm(game);
                                         farm->harvestCallBack("1_24_0_0");
                                     }};

const shots::Registration compensation{"Compensation", [](test::GameHarness& game) {
                                           FarmScene* farm = showFarm(game);
                                           farm->addChild(GameView_Compensation::createMe(""), 1);
                                       }};

} // namespace

namespace {

/// A new player's farm: the first plot as the tutorial finds it, the others not yet opened.
template <int kPhase>
void firstPlot(const std::string&)
{
    constexpr int kCarrot = 1;
    const long left = kPhase == Plant::kGrowing ? 600 * kSeconds : kPhase == Plant::kRipe ? 0 : -1;
    FarmData* farm = GameData::getInstance()->getFarmData();
    farm->plants.assign(FarmData::kPlots, nullptr);
    farm->plants.front() = std::make_shared<Plant>(Plant{kCarrot, kPhase, left, kPhase == Plant::kRipe ? 3 : 0, 0});
}

/// Long enough for the pig to have its say and the step's button to show.
constexpr float kStepShows = 3;

void tapFirstPlot(test::GameHarness& game, FarmScene* farm)
{
    const FarmPlant* plant = farm->getFarmPlantByPlantId(1);
    const engine::ui::Button* touch = plant ? plant->getTouchArea() : nullptr;
    if (!touch)
        throw std::runtime_error("the first plot has no plant");
    const engine::Size size = touch->getContentSize();
    game.tapAt(touch->convertToWorldSpace({size.width / 2, size.height / 2}));
}

// The farm's tutorial, step by step, as a new player meets it: pick the plot, sow, watch it grow, speed it up,
// harvest, and visit a friend.
const shots::Registration pickGuide{"FarmGuidePick", [](test::GameHarness& game) {
                                        showFarm(game, "", kSowGuide - 1, firstPlot<Plant::kEmpty>);
                                        game.wait(kStepShows);
                                    }};

const shots::Registration sowStep{"FarmGuideSow", [](test::GameHarness& game) {
                                      FarmScene* farm = showFarm(game, "", kSowGuide - 1, firstPlot<Plant::kEmpty>);
                                      game.wait(kStepShows);
                                      tapFirstPlot(game, farm);
                                      game.wait(kStepShows);
                                  }};

// Just after the first sowing the farm goes on with its guide on growing plants.
const shots::Registration sowGuide{"FarmGuide", [](test::GameHarness& game) {
                                       showFarm(game, "", kSowGuide, [](const std::string&) { firstPlotSown(); });
                                       game.wait(kStepShows);
                                   }};

const shots::Registration speedUpStep{"FarmGuideSpeedUp", [](test::GameHarness& game) {
                                          FarmScene* farm = showFarm(game, "", kSowGuide, firstPlot<Plant::kGrowing>);
                                          game.wait(kStepShows);
                                          // After its sowing's reply the farm chooses the plot again.
                                          farm->selectPlant(farm->getFarmPlantByPlantId(1));
                                          game.wait(1);
                                          game.tap("GuideButton");
                                          game.wait(kStepShows);
                                      }};

const shots::Registration harvestGuide{"FarmGuideHarvest", [](test::GameHarness& game) {
                                           showFarm(game, "", kSowGuide + 1, firstPlot<Plant::kRipe>);
                                           game.wait(kStepShows);
                                       }};

const shots::Registration friendsGuide{"FarmGuideFriends", [](test::GameHarness& game) {
                                           showFarm(game, "", kSowGuide + 2, firstPlot<Plant::kEmpty>);
                                           game.wait(kStepShows);
                                       }};

} // namespace
