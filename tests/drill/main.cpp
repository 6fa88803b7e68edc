// The desktop program's start, in a test build that then plays at saving: every frame it changes the player and
// writes the three saved files through the game's own code, as fast as it can, until it is killed. Before each
// change it writes a line to a journal, so that whoever killed it knows what the next start may find: the state of
// the last line, or of the line before. Each start writes down what it found.
//
//   save_drill DATA_FOLDER JOURNAL [STEPS]
//
// With DRILL_STOP_AFTER_LOAD set, it stops itself (SIGSTOP) once it has written what it found, so that whoever
// drives it can change the disk under it before the first save and let it go on with SIGCONT. DRILL_STOP_BEFORE_LOAD
// stops it the same way once its folder is ready, before the game starts and reads the player's files.

#include "GameLogic/App/GameApplication.h"
#include "GameLogic/Player/GameData.h"
#include "desktop/GameFiles.h"
#include "desktop/HostOptions.h"
#include "desktop/StandInHost.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/app/Application.h"
#include "engine/io/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "network/BaseDefine.h"
#include "platform/HostApi.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kStepKey = "drill_step";
constexpr const char* kNowhere = "http://127.0.0.1:1/";
constexpr float kFrame = 1.f / 60;
// Frames the start may take to reach the menu.
constexpr int kStartFrames = 60 * 60;
// Purchases that wait for the back-end; the first run makes them, and every step writes them again.
constexpr std::size_t kPayments = 3;

std::filesystem::path programFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

/// Lines go out in one write each, so that a kill never leaves half of one.
class Journal
{
public:
    explicit Journal(const std::string& path) : m_file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644)) {}
    ~Journal() { ::close(m_file); }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void line(const std::string& text) const
    {
        const std::string whole = text + "\n";
        if (::write(m_file, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size()))
            std::perror("journal");
    }

private:
    int m_file;
};

struct State
{
    int beans = 0;
    int step = 0;
    std::size_t payments = 0;

    std::string text() const
    {
        return "beans=" + std::to_string(beans) + " step=" + std::to_string(step) +
               " payments=" + std::to_string(payments);
    }
};

State current()
{
    GameData& data = *GameData::getInstance();
    return {data.GetUserData()->bean, engine::Settings::instance().getInt(kStepKey, 0),
            data.getPaymentRecords().size()};
}

/// One change to each of the three files, each written as the game writes it.
void saveOnce(const State& next)
{
    GameData& data = *GameData::getInstance();
    data.GetUserData()->bean = next.beans;
    data.saveUserDataLocal();
    engine::Settings::instance().setInt(kStepKey, next.step);
    engine::Settings::instance().flush();
    if (data.getPaymentRecords().size() < next.payments)
        data.addPaymentRecord(R"({"orderId":"drill-)" + std::to_string(next.step) + R"(","productId":"diamond_1"})");
    else
        data.savePayment();
}

bool reachTheMenu(engine::Application& application)
{
    for (int frame = 0; frame < kStartFrames; ++frame) {
        // Frames here come faster than a window's: what loads in the background is given its time.
        engine::TextureCache::instance().waitForLoads();
        engine::ArmatureCache::instance().waitForLoads();
        application.frame(kFrame);
        // The player's data is read as the loading bar runs out, before Play shows.
        const engine::Scene* scene = engine::Director::instance().getRunningScene();
        const engine::Node* play = scene ? scene->findDescendant("PlayButton") : nullptr;
        if (play && play->isVisible())
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: save_drill DATA_FOLDER JOURNAL [STEPS]\n");
        return 2;
    }
    const std::filesystem::path data = std::filesystem::absolute(argv[1]);
    const long steps = argc > 3 ? std::atol(argv[3]) : -1;
    const Journal journal(argv[2]);
    std::string error;
    const std::filesystem::path resources = programFolder() / "res";
    if (!host::prepareDataFolder(data, error) ||
        !host::GameFiles(resources, data).install({"game.cfg", "map.db"}, error)) {
        journal.line("failed " + error);
        return 1;
    }
    host::StandInHost standIn(
        {data, kNowhere, true, false, TILLERHAVEN_VERSION},
        [](int id, const std::string& payload) {
            tillerhaven_post_to_game(std::to_string(id).c_str(), payload.c_str());
        },
        nullptr);
    const TillerhavenHost table = standIn.table();
    tillerhaven_set_host(&table);
    standIn.launch();
    BaseDefine::setBaseUrlOverride(kNowhere);

    if (std::getenv("DRILL_STOP_BEFORE_LOAD"))
        ::raise(SIGSTOP);
    engine::LaunchOptions launch;
    launch.headless = true;
    launch.offline = true;
    launch.dataFolder = data;
    launch.resourceFolder = resources;
    tillerhaven::GameApplication game;
    engine::Application application(game, launch);
    if (!application.launch() || !reachTheMenu(application)) {
        journal.line("failed to start");
        return 1;
    }
    State state = current();
    journal.line("loaded " + state.text());
    if (std::getenv("DRILL_STOP_AFTER_LOAD"))
        ::raise(SIGSTOP);
    for (long done = 0; steps < 0 || done < steps; ++done) {
        const State next{state.beans + 1, state.step + 1,
                         state.payments < kPayments ? state.payments + 1 : state.payments};
        journal.line("next " + next.text());
        saveOnce(next);
        state = current();
        application.frame(kFrame);
    }
    journal.line("done " + current().text());
    tillerhaven_set_host(nullptr);
    return 0;
}
