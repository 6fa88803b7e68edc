#include "bench/support/BenchGame.h"

#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Plat/MGF_Plat.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/app/LaunchOptions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include <thread>

namespace bench {

namespace {

/// Gives up on a start that never ends.
constexpr std::chrono::seconds kStartLimit{30};
/// The start-up loads in the background; frames wait this long for it between them, as a paced loop would.
constexpr std::chrono::milliseconds kLoadingPause{2};
constexpr int kTouchId = 0;
/// Past every guide the game has: those of the map and the farm, and the in-level ones, 100 and the level.
constexpr int kGuides = 200;

engine::Director& director()
{
    return engine::Director::instance();
}

/// The main menu's Play button has come: everything the game loads at start is in.
bool playIsUsable()
{
    auto* menu = static_cast<GameView_MainMenu*>(MGF_Mgr_DynamicView::getViewWithViewType("GameView_MainMenu"));
    return menu && !menu->isLoading() && menu->getChildByName("MainMenuButtons") &&
           menu->getChildByName("MainMenuButtons")->isVisible();
}

} // namespace

std::filesystem::path programFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

BenchGame::BenchGame(const char* name, engine::Size size, bool drawn)
    : m_data(std::filesystem::temp_directory_path() /
             ("tillerhaven-bench-" + std::string(name) + "-" + std::to_string(getpid()))),
      m_drawn(drawn)
{
    std::filesystem::remove_all(m_data);
    // As the desktop host does, the configuration and the levels are installed where the game reads them.
    std::filesystem::create_directories(m_data / "game_cfg");
    for (const char* file : {"game.cfg", "map.db"})
        std::filesystem::copy_file(programFolder() / "res" / file, m_data / "game_cfg" / file);
    engine::LaunchOptions options;
    options.headless = true;
    options.drawOffscreen = drawn;
    options.windowSize = size;
    options.dataFolder = m_data;
    options.resourceFolder = programFolder() / "res";
    options.locale = "en_US";
    m_application = std::make_unique<engine::Application>(m_game, options);
}

BenchGame::~BenchGame()
{
    m_application.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_data, ignored);
}

bool BenchGame::start()
{
    if (!m_application->launch())
        return false;
    bool answered = false;
    const auto start = std::chrono::steady_clock::now();
    while (!playIsUsable() && std::chrono::steady_clock::now() - start < kStartLimit) {
        frame();
        std::this_thread::sleep_for(kLoadingPause);
        if (!answered && MGF_Plat::getCallback_system_service()) {
            MGF_Plat::getCallback_system_service()("getIpByHostname", R"({"func":"getIpByHostname"})");
            answered = true;
        }
    }
    return playIsUsable();
}

void BenchGame::frame()
{
    m_application->frame(kFrame);
    if (m_drawn)
        glFinish();
}

void BenchGame::wait(float seconds)
{
    for (float passed = 0; passed < seconds; passed += kFrame)
        frame();
}

void BenchGame::halfWay(int reached)
{
    GameData* data = GameData::getInstance();
    data->startGameNum = 1;
    for (int guide = 1; guide <= kGuides; ++guide)
        data->setGuideIndex(guide);
    UserData* user = data->GetUserData();
    user->checkPoints.clear();
    for (int id = 1; id <= reached; ++id) {
        auto record = std::make_shared<CheckPoint>();
        record->id = id;
        record->pass = id < reached;
        record->star = id < reached ? 1 + id % 3 : 0;
        user->checkPoints.push_back(record);
    }
    // As when the server's progress replaces the local one: the tutorial reads what is done afresh.
    MGF_App::getInstance()->postNotify("notify_get_overwrite_checkpoint", "", true);
}

engine::Node* BenchGame::find(std::string_view name)
{
    engine::Scene* scene = director().getRunningScene();
    return scene ? scene->findDescendant(name) : nullptr;
}

bool BenchGame::tap(std::string_view name)
{
    if (!press(name) || !release())
        return false;
    frame();
    return true;
}

bool BenchGame::press(std::string_view name)
{
    engine::Node* node = find(name);
    if (!node)
        return false;
    const engine::Rect box = node->getWorldBoundingBox();
    m_finger = engine::Vec2{box.midX(), box.midY()};
    director().getEventDispatcher().touchBegan(kTouchId, *m_finger);
    frame();
    return true;
}

bool BenchGame::release()
{
    if (!m_finger)
        return false;
    director().getEventDispatcher().touchEnded(kTouchId, *m_finger);
    m_finger.reset();
    return true;
}

void BenchGame::pressBack()
{
    director().getEventDispatcher().keyPressed(engine::KeyCode::Back);
    frame();
    director().getEventDispatcher().keyReleased(engine::KeyCode::Back);
    frame();
}

} // namespace bench
