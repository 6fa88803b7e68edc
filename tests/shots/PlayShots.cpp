#include "GameLogic/App/GameLogic.h"
#include "GameLogic/Board/BoardHost.h"
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Guide/GuideScene.h"
#include "GameLogic/Play/BuyMovesLayer.h"
#include "GameLogic/Play/GameView_Play.h"
#include "GameLogic/Play/GameWidget_ChessboardBar_boss.h"
#include "GameLogic/Player/CheckPoint.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/Tool.h"
#include "MGF/App/I_MGF_GameLogic.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/View/MGF_GameLayer.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/FontTable.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

/// Where start-up puts the tutorial overlay in the root layer.
constexpr int kGuideZOrder = 16;
/// Long enough for the goals popup of a level to have come and gone.
constexpr float kGoalsGone = 3.5f;
/// The first level of the shipped map that no guide is bound to.
constexpr int kPlainLevel = 10;

/// Opens the play screen on a level straight away, as the map would.
class PlayLogic : public I_MGF_GameLogic
{
public:
    explicit PlayLogic(std::string level) : m_level(std::move(level)) {}
    void onPause() override {}
    void onResume() override {}
    void onMsg(MGF_Message*) override {}
    void doRun(float) override {}
    void doPayResult(MGF_Message*) override {}
    std::string getFristViewName() const override { return "GameView_Play"; }
    std::string getFristViewParameters() const override { return m_level; }

private:
    std::string m_level;
};

/// A player who owns a few boosters: some in stock, one refilling, one to buy.
struct StockedHost : BoardHost
{
    Boosters inLevelBoosters() override { return {{1, 3}, {6, 0}, {7, 1}, {8, 0}}; }
};

void stockBoosters()
{
    static StockedHost host;
    BoardHost::install(&host);
    auto& tools = GameData::getInstance()->GetUserData()->tools;
    tools = {std::make_shared<Tool>(Tool{1, 3, 0}), std::make_shared<Tool>(Tool{6, 0, 0}),
             std::make_shared<Tool>(Tool{7, 1, 0}), std::make_shared<Tool>(Tool{8, 0, 0})};
}

/// The levels as the game reads them.
void installLevels()
{
    const std::filesystem::path data = engine::files::writablePath();
    std::filesystem::create_directories(data / "game_cfg");
    std::filesystem::copy_file(test::buildFolder() / "res" / "map.db", data / "game_cfg" / "map.db",
                               std::filesystem::copy_options::overwrite_existing);
}

/// The first boss level of the map, wherever the level designers have put it.
std::string firstBossLevel()
{
    constexpr int kLastLevel = 200;
    installLevels();
    GameModel_Chessboard probe;
    for (int level = 1; level <= kLastLevel; ++level) {
        if (probe.loadMapData(level) && probe.isBossLevel())
            return std::to_string(level);
    }
    throw std::runtime_error("map.db holds no boss level");
}

/// The player has come as far as the first level that no guide is bound to, or as far as `level` beyond it, and
/// plays `level`: a guide shows only on the furthest level reached.
void reach(const std::string& level)
{
    GameLogic logic;
    logic.loadLevelXml("farm_map.xml");
    ConfigData::getInstance()->initConfig();
    GameData* data = GameData::getInstance();
    // The wallet the map's shots show, so the resource bar over the play screen's offers reads as it would.
    UserData* user = data->GetUserData();
    user->lives = 3;
    user->lifeRecoverTime = static_cast<int>(test::GameHarness::kStartTime) + 425;
    user->bean = 2475;
    user->money = 36;
    auto& records = user->checkPoints;
    records.clear();
    const int current = std::max(std::stoi(level), kPlainLevel);
    for (int id = 1; id <= current; ++id)
        if (auto record = data->createNewCheckpoint(id, 1000 * id, id < current ? 2 : 0, id < current))
            records.push_back(std::move(record));
}

/// The play screen on the player's furthest level (or another), by default settled with its goals popup gone.
void startLevel(test::GameHarness& game, float seconds = kGoalsGone,
                const std::string& level = std::to_string(kPlainLevel))
{
    // What the start-up would have loaded.
    engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
    reach(level);
    stockBoosters();
    installLevels();
    for (const char* sheet :
         {"common.plist", "map.plist", "board.plist", "pieces.plist", "tools.plist", "play_ui0.plist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    for (const auto& entry : std::filesystem::directory_iterator(test::buildFolder() / "res" / "play_ani.bundle")) {
        if (entry.path().extension() == ".ExportJson")
            engine::ArmatureCache::instance().addFile("play_ani.bundle/" + entry.path().filename().string());
    }
    engine::FontTable::instance().reset();
    // Each shot boots a game of its own.
    MGF_App::releaseInstance();
    MGF_App* app = MGF_App::getInstance();
    // The music's format is the game configuration's business, which these shots leave out.
    app->sound_setOn(false);
    app->effect_setOn(false);
    const auto model = engine::make<Abs_MGF_GameModel>();
    model->loadGameCfg(0, 0);
    app->setModel(model.get());
    app->startWithLogic(new PlayLogic(level));
    game.wait(seconds);
}

/// The play screen on the first boss level, settled; its boss bar, which a boss level always has.
GameWidget_ChessboardBar_boss& startBossLevel(test::GameHarness& game)
{
    startLevel(game, kGoalsGone, firstBossLevel());
    auto* view = dynamic_cast<GameView_Play*>(MGF_Mgr_DynamicView::getViewWithViewType("GameView_Play"));
    auto* bar = view ? dynamic_cast<GameWidget_ChessboardBar_boss*>(view->getBar()) : nullptr;
    if (!bar)
        throw std::runtime_error("the boss level shows no boss bar");
    return *bar;
}

/// Sets every goal to the share given of its count, so that the result reads as a win or a loss.
void collect(float share)
{
    for (GameModel_ItemGoal& goal : GameModel_Chessboard::csp_instance->m_vGoals)
        goal.done = uint16_t(goal.required * share);
}

void dialog(const char* name, const char* parameter)
{
    MGF_App::getInstance()->m_pRootLayer->addDialogWithViewClass(name, parameter, 0);
}

const shots::Registration play{"Play", [](test::GameHarness& game) { startLevel(game); }};
const shots::Registration fewMoves{"PlayFewMoves", [](test::GameHarness& game) {
                                       startLevel(game, kGoalsGone);
                                       // Half way to the goals with few moves left: a star lit, the count glowing.
                                       auto* view = dynamic_cast<GameView_Play*>(
                                           MGF_Mgr_DynamicView::getViewWithViewType("GameView_Play"));
                                       collect(0.6f);
                                       view->getBar()->refresh_goal(view->getModel());
                                       view->getBar()->setPlayerWeak(true);
                                       game.wait(1);
                                   }};
const shots::Registration harvestTip{"PlayHarvestTip", [](test::GameHarness& game) {
                                         startLevel(game);
                                         // The goals met with moves to spare: the banner says what comes next.
                                         collect(1);
                                         MGF_App* app = MGF_App::getInstance();
                                         app->postNotify(
                                             "notify_chessboard_finish_goal",
                                             app->m_pModel->getStringRes("info_play", "info_finish_goal", ""), true);
                                     }};
const shots::Registration won{"PlayResultWon", [](test::GameHarness& game) {
                                  startLevel(game);
                                  collect(1);
                                  dialog("BattleScoreLayer", "0");
                                  game.wait(2.5f);
                              }};
const shots::Registration lost{"PlayResultLost", [](test::GameHarness& game) {
                                   startLevel(game);
                                   collect(0.4f);
                                   dialog("BattleScoreLayer", "0");
                               }};
const shots::Registration noMoves{"PlayNoMoves", [](test::GameHarness& game) {
                                      startLevel(game);
                                      // A player who has run out of the booster: it is offered for sale.
                                      GameData::getInstance()->GetUserData()->tools = {
                                          std::make_shared<Tool>(Tool{BuyMovesLayer::kExtraMovesTool, 0, 0})};
                                      collect(0.4f);
                                      dialog("BuyMovesLayer", "0");
                                  }};
const shots::Registration goals{"PlayGoals", [](test::GameHarness& game) {
                                    // The goals come in as the board settles.
                                    startLevel(game, 0.1f);
                                }};
const shots::Registration boss{"PlayBoss", [](test::GameHarness& game) { startBossLevel(game); }};
const shots::Registration bossHit{
    "PlayBossHit", [](test::GameHarness& game) {
        GameWidget_ChessboardBar_boss& bar = startBossLevel(game);
        // A round that took 12 hit points: the pig throws and the apples fly.
        GameModel_Chessboard* model =
            dynamic_cast<GameView_Play*>(MGF_Mgr_DynamicView::getViewWithViewType("GameView_Play"))->getModel();
        model->m_vGoals[0].done = 12;
        bar.playAniHitBoss(model);
        bar.hitGoal(12);
        game.wait(0.9f);
    }};
const shots::Registration bossLost{"PlayBossResultLost", [](test::GameHarness& game) {
                                       startBossLevel(game);
                                       dialog("BattleScoreLayer", "1");
                                   }};
const shots::Registration noRecord{"PlayNoMovesNeverOwned", [](test::GameHarness& game) {
                                       startLevel(game);
                                       // A player who never had the booster is offered nothing to buy.
                                       GameData::getInstance()->GetUserData()->tools.clear();
                                       dialog("BuyMovesLayer", "0");
                                   }};
const shots::Registration bossWon{"PlayBossResultWon", [](test::GameHarness& game) {
                                      startBossLevel(game);
                                      // The goals' pieces are the boss's hit points: more than it has beats it.
                                      collect(1.5f);
                                      dialog("BattleScoreLayer", "1");
                                  }};
const shots::Registration bossNoMoves{"PlayBossNoMoves", [](test::GameHarness& game) {
                                          startBossLevel(game);
                                          GameData::getInstance()->GetUserData()->tools.push_back(
                                              std::make_shared<Tool>(Tool{BuyMovesLayer::kExtraMovesTool, 0, 0}));
                                          dialog("BuyMovesLayer", "1");
                                      }};
const shots::Registration selector{"PlaySelector", [](test::GameHarness& game) {
                                       startLevel(game, kGoalsGone);
                                       MGF_App::getInstance()->postNotify("notify_chessboard_propchose_show_yes_no",
                                                                          "1_1", true);
                                   }};
// A level that brings a new booster points at its button first. The overlay stands where start-up puts it, in the
// root layer above the screens.
const shots::Registration levelGuide{
    "PlayGuide", [](test::GameHarness& game) {
        constexpr int kLevel = 22;
        startLevel(game, kGoalsGone, "22");
        auto& levels = GameData::getInstance()->GetUserData()->checkPoints;
        levels.clear();
        for (int id = 1; id <= kLevel; ++id) {
            levels.push_back(std::make_shared<CheckPoint>());
            levels.back()->id = id;
        }
        MGF_App::getInstance()->m_pRootLayer->addChild(GuideScene::createMe(""), kGuideZOrder);
        GuideScene::showGuideSceneOnBattle(MGF_Mgr_DynamicView::getViewWithViewType("GameView_Play"), kLevel);
        game.wait(3);
    }};

const shots::Registration quit{"PlayQuit", [](test::GameHarness& game) {
                                   startLevel(game);
                                   dialog("QuitLevelDialog", "");
                               }};

} // namespace
