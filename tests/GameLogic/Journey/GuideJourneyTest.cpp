// A new player's first hour, by touch, in the real game with the desktop program's back-end and host: the menu's
// Play, the first levels with their guides, the first boss, the way to the farm and the first harvest. The player
// taps only what the tutorial points at, and where no guide runs, what the screen plainly asks for. The game is
// also shut down at each step of the way, as the desktop program shuts it down, and started again on what it saved.

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "GameLogic/Farm/FarmScene.h"
#include "GameLogic/Guide/GuideScene.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/MapScene/buttonSprite.h"
#include "GameLogic/Play/BattleScoreLayer.h"
#include "GameLogic/Play/GameView_Play.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/Plant.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LevelPlayer.h"
#include "tests/support/StandInWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPlayer.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <thread>
#include <utility>

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

/// Every guide a new player meets from the menu to the first harvest, in the order they come.
const std::vector<int> kJourneyGuides{101, 2, 102, 103, 104, 105, 5, 7, 26, 27, 28, 29, 30};
/// The journey ends with this level won.
constexpr int kLastLevel = 6;
/// How long a screen may stand still, in the game's seconds, before the player counts as locked out.
constexpr float kLockedAfter = 90;
/// A grown-up journey is far shorter; this only stops a test that has lost its way.
constexpr float kJourneyLimit = 3600;
/// How often the player looks at the screen, and how long something must have stood before they touch it.
constexpr float kLook = 0.4f;
/// Nothing on the map asks for a touch until it has stood still this long.
constexpr float kMapSettles = 3;
/// The first boss, whose won result explains itself once its stars have come.
constexpr int kFirstBoss = 5;
constexpr int kBossResultGuide = 7;
/// How many looks a reading player gives that result before going on without its explanation. The guide comes 0.45 s
/// after the result and its button once the pig has spoken, a few looks in all; how many depends on where the looks
/// fall, and the back-end's replies, answered on their own threads after as many frames as the machine's load allows,
/// shift the looks by a touch or a look now and then on the way here.
constexpr int kLooksForTheBossGuide = 15;
constexpr float kFrame = test::GameHarness::kFrame;
/// The time on the manual clock, kept beside the player's data for the next start.
constexpr const char* kClockFile = "journey_clock";

GameData& data()
{
    return *GameData::getInstance();
}

template <typename T = Abs_MGF_UI_View>
T* shown(const char* type)
{
    return dynamic_cast<T*>(MGF_Mgr_DynamicView::getViewWithViewType(type));
}

/// Shown, and every parent too, on the running scene.
bool onScreen(const engine::Node* node)
{
    if (!node || !node->isRunning())
        return false;
    for (const engine::Node* at = node; at; at = at->getParent())
        if (!at->isVisible())
            return false;
    return true;
}

engine::Vec2 middleOf(const engine::Node* node)
{
    const engine::Rect box = MGF_UI_Helper::getNodeToWorldBox(node);
    return {box.midX(), box.midY()};
}

bool hasGuide(int id)
{
    return std::ranges::find(data().getGuideIndex(), id) != data().getGuideIndex().end();
}

/// The guides of the journey but those that a quit passed by for good.
std::vector<int> guidesToSee(const std::vector<int>& passedBy = {})
{
    std::vector<int> guides;
    std::ranges::copy_if(kJourneyGuides, std::back_inserter(guides),
                         [&](int id) { return std::ranges::find(passedBy, id) == passedBy.end(); });
    return guides;
}

std::function<bool()> journeyDone(const std::vector<int>& guides = kJourneyGuides)
{
    return [guides] { return std::ranges::all_of(guides, hasGuide) && data().getCurrentCheckpointId() > kLastLevel; };
}

/// The farm's guides a player waits for but those that a quit passed by for good.
bool farmGuidesLeft(const std::vector<int>& passedBy)
{
    return std::ranges::any_of(std::vector{27, 28, 29, 30}, [&](int id) {
        return !hasGuide(id) && std::ranges::find(passedBy, id) == passedBy.end();
    });
}

/// A new player who does only what they are shown. Each look at the screen makes at most one touch.
class TutorialPlayer
{
public:
    TutorialPlayer(test::GameHarness& game, std::vector<int> passedBy) : m_game(game), m_passedBy(std::move(passedBy))
    {}

    /// What the player did, for the test's log; empty when there was nothing to do yet.
    std::string act()
    {
        if (GuideScene* guide = GuideScene::getInstance(); guide && guide->isVisible() && guide->isTouchEnable())
            return followGuide(*guide);
        return answerScreen();
    }

    /// How many swaps were made on each level.
    std::map<int, int> swaps;

private:
    /// A new player reads the first boss's won result until its explanation comes, for a while.
    bool waitsForTheBossGuide(const BattleScoreLayer& result)
    {
        const std::vector<int>& seen = GameData::getInstance()->getGuideIndex();
        const bool pending = result.isWon() && result.getLevelId() == kFirstBoss &&
                             std::ranges::find(seen, kBossResultGuide) == seen.end();
        if (!pending || m_bossResultLooks >= kLooksForTheBossGuide)
            return false;
        ++m_bossResultLooks;
        return true;
    }

    int m_bossResultLooks = 0;

    std::string followGuide(GuideScene& guide)
    {
        const std::string step = "guide " + std::to_string(guide.getGuideId()) + "." + std::to_string(guide.getStep());
        if (engine::ui::Button* button = guide.getButton())
            return onScreen(button) ? tap(button, step + " button") : "";
        if (!guide.isHolesPass())
            return "";
        if (guide.getKind() == GUIDE_OBJ_PLAY)
            if (auto* play = shown<GameView_Play>("GameView_Play"))
                return swapInHole(guide, *play, step + " swap");
        if (const std::vector<engine::Rect> boxes = holes(guide); !boxes.empty()) {
            tapAt({boxes.front().midX(), boxes.front().midY()});
            return step + " hole";
        }
        // A step that uncovers nothing lets the screen below take its touches.
        return answerScreen();
    }

    /// The holes of the step on screen, in the world.
    static std::vector<engine::Rect> holes(GuideScene& guide)
    {
        std::vector<engine::Rect> boxes;
        for (const auto& hole : guide.getStencilLayer()->getChildren()) {
            const engine::Size size = hole->getContentSize();
            if (size.width <= 0 || size.height <= 0)
                continue;
            // A hole is cut in the overlay's own space, from its lower left corner.
            const engine::Vec2 low = guide.convertToWorldSpace(hole->getPosition());
            const engine::Vec2 high =
                guide.convertToWorldSpace(hole->getPosition() + engine::Vec2{size.width, size.height});
            boxes.push_back({low, {high.x - low.x, high.y - low.y}});
        }
        return boxes;
    }

    /// The board's own hint for a swap that starts inside a hole, made by a finger there.
    std::string swapInHole(GuideScene& guide, GameView_Play& play, const std::string& what)
    {
        GameWidget_Chessboard* board = play.getBoard();
        GameModel_Chessboard* model = play.getModel();
        if (!board || !model || board->getGameStatus() != 0 || !board->isPlayerOperatingMode() ||
            board->getNumberOfRunningActions() > 0)
            return "";
        test::TestPlayer finger(*board, GameView_Play::kCellSize);
        model->findCanRemove();
        const std::vector<engine::Rect> boxes = holes(guide);
        for (const auto& tip : model->m_vTips) {
            const engine::Vec2 at = finger.cellCentre(tip[1], tip[2]);
            if (std::ranges::any_of(boxes, [at](const engine::Rect& box) { return box.contains(at); })) {
                finger.swap(tip[1], tip[2], tip[0]);
                ++swaps[model->getMapId()];
                return what;
            }
        }
        return "";
    }

    std::string answerScreen()
    {
        // Asked to rate the game, a new player says not now.
        if (auto* rating = shown("RatePanel"))
            return tapWidget(rating, "CloseButton", "rating: not now");
        // Every fifth start offers the first purchase as the map opens; a new player says no.
        if (auto* offer = shown("GameView_FirstBuy_Velmora"))
            return tapWidget(offer, "closeBtn", "first purchase: close");
        if (auto* offer = shown("BuyMovesLayer"))
            return tapWidget(offer, "CloseButton", "no more moves: close");
        // A won level goes on; a lost one is played again.
        if (auto* result = shown<BattleScoreLayer>("BattleScoreLayer")) {
            if (waitsForTheBossGuide(*result))
                return "";
            const std::string next = tapWidget(result, "NextButton", "result: next");
            return next.empty() ? tapWidget(result, "RetryButton", "result: retry") : next;
        }
        if (auto* harvest = shown("GameView_Harvest"))
            return tapWidget(harvest, "ContinueButton", "harvest: continue");
        if (auto* friends = shown("FarmView_Friend"))
            return tapWidget(friends, "CloseButton", "friends' farms: close");
        // The free difficulty, as the boss guide teaches.
        if (auto* boss = shown("GameView_BossLevel"))
            return tapWidget(boss, "BuyButton_3", "boss: free difficulty");
        if (auto* start = shown("GameView_LevelInfo"))
            return tapWidget(start, "btnPlay", "level start: play");
        // The goals come first; the board is the player's once they have gone.
        if (shown("BattleGoalsLayer"))
            return "";
        if (auto* play = shown<GameView_Play>("GameView_Play"))
            return swap(*play, "level " + std::to_string(play->getModel()->getMapId()));
        if (auto* farm = shown<FarmScene>("FarmScene"))
            return onFarm(*farm);
        if (auto* map = shown<MapScene>("MapScene"))
            return onMap(*map);
        if (auto* menu = shown("GameView_MainMenu"))
            return tapWidget(menu, "PlayButton", "menu: play");
        return "";
    }

    /// Once the farm's guides are done, the way back to the map.
    std::string onFarm(FarmScene& farm)
    {
        if (farmGuidesLeft(m_passedBy) || data().inGuide)
            return waitForRipe(farm);
        return onScreen(farm.getQuitButton()) ? tap(farm.getQuitButton(), "farm: back to the map") : "";
    }

    /// The plant grows while the player waits; the game's clock and the back-end's move on together.
    std::string waitForRipe(FarmScene&)
    {
        const auto& plots = data().getFarmData()->plants;
        if (data().inGuide || plots.empty() || !plots.front() || plots.front()->phase == Plant::kEmpty ||
            plots.front()->phase == Plant::kRipe)
            return "";
        m_game.step(1, 10);
        return "farm: waits for the plant";
    }

    std::string onMap(MapScene& map)
    {
        // A map point's box, opened as the player reaches it.
        if (engine::Node* gift = map.findDescendant("GiftContinue"); gift && onScreen(gift))
            return tap(gift, "map: the gift's continue");
        // The map walks the player on and opens the next level by itself.
        if (map.getNumberOfRunningActions() > 0 || m_idleOnMap < kMapSettles)
            return "";
        // A player who left the farm before its tutorial ended goes back there once the first levels are done.
        if (data().getCurrentCheckpointId() > kLastLevel) {
            engine::Node* farm = map.findDescendant("FarmButton");
            return farmGuidesLeft(m_passedBy) && farm && onScreen(farm) ? tap(farm, "map: back to the farm") : "";
        }
        buttonSprite* point = map.getPoint(data().getCurrentCheckpointId());
        if (!point)
            return "";
        // The point is brought on screen first, as a finger would drag the map; the tap comes at the next look.
        const engine::Rect screen{{0, 0}, map.getContentSize()};
        if (!screen.contains(map.convertToNodeSpace(middleOf(point)))) {
            engine::ui::ScrollView* scroll = map.getScrollView();
            const float middle = scroll->getContentSize().height / 2;
            scroll->setContentOffset(
                {0, std::clamp(middle - point->getPositionY(), scroll->minContentOffset().y, 0.f)});
            return "map: scrolls to the glowing level";
        }
        m_idleOnMap = 0;
        return tap(point, "map: the glowing level");
    }

    std::string swap(GameView_Play& play, const std::string& what)
    {
        GameWidget_Chessboard* board = play.getBoard();
        GameModel_Chessboard* model = play.getModel();
        if (!board || !model || board->getGameStatus() != 0 || !board->isPlayerOperatingMode() ||
            board->getNumberOfRunningActions() > 0 || model->isEndPlay())
            return "";
        const auto move = test::bestSwap(*model);
        if (!move)
            return "";
        test::TestPlayer(*board, GameView_Play::kCellSize).swap(move->x, move->y, move->direction);
        ++swaps[model->getMapId()];
        return what + " swap";
    }

    std::string tapWidget(engine::Node* root, const char* name, const std::string& what)
    {
        engine::ui::Widget* widget = engine::ui::Widget::findIfPresent(root, name);
        return widget && onScreen(widget) ? tap(widget, what) : "";
    }

    std::string tap(const engine::Node* node, const std::string& what)
    {
        tapAt(middleOf(node));
        return what;
    }

    void tapAt(engine::Vec2 at) { m_game.tapAt(at); }

public:
    /// Seconds that the map has stood with nothing to do.
    float m_idleOnMap = 0;

private:
    test::GameHarness& m_game;
    /// Guides that an earlier quit passed by: the player does not wait for them.
    std::vector<int> m_passedBy;
};

/// The game started on a data folder, with the desktop program's world around it, on a clock that goes on from
/// where the last start left it.
class Boot
{
public:
    explicit Boot(const std::filesystem::path& folder, std::vector<int> passedBy = {})
        : m_folder(folder), m_world(folder), m_game({.dataFolder = folder, .startTime = savedClock(folder)}),
          m_player(m_game, std::move(passedBy))
    {
        keepClock();
    }

    /// Plays until `stop` says so; false, with the reason in the test's failures, when the player is locked out.
    bool playUntil(const std::function<bool()>& stop, const std::string& what)
    {
        std::string last = "(nothing)";
        float still = 0, played = 0;
        while (!stop()) {
            const std::string state = describe();
            still = state == m_lastState ? still + kLook : 0;
            m_lastState = state;
            // A person looks before they touch: what has just come on screen is given a moment.
            const std::string done = still >= kLook ? m_player.act() : "";
            if (!done.empty()) {
                last = done;
                m_log.push_back(done);
                if (std::getenv("JOURNEY_VERBOSE"))
                    std::printf("%8.1f %s | %s\n", played, done.c_str(), state.c_str());
            }
            wait(kLook);
            played += kLook;
            m_player.m_idleOnMap = done.empty() ? m_player.m_idleOnMap + kLook : 0;
            if (still > kLockedAfter || played > kJourneyLimit) {
                ADD_FAILURE() << "locked out on the way to " << what << ": " << state << "; last touch: " << last;
                return false;
            }
        }
        return true;
    }

    /// The desktop program's way out: the window goes, the game hears it leave the foreground, the loop ends.
    void quit()
    {
        m_game.application().enterBackground();
        m_game.application().exit();
        m_game.step();
        keepClock();
    }

    test::GameHarness& game() { return m_game; }
    TutorialPlayer& player() { return m_player; }
    const std::vector<std::string>& log() const { return m_log; }

private:
    static double savedClock(const std::filesystem::path& folder)
    {
        std::ifstream in(folder / kClockFile);
        double seconds = 0;
        return in >> seconds ? seconds : test::GameHarness::kStartTime;
    }

    void keepClock()
    {
        m_world.seconds = static_cast<std::int64_t>(engine::clock::seconds());
        std::ofstream(m_folder / kClockFile) << std::fixed << engine::clock::seconds();
    }

    /// Frames with time for the back-end and the host to answer over loopback.
    void wait(float seconds)
    {
        const bool playing = shown("GameView_Play") != nullptr;
        for (float waited = 0; waited < seconds; waited += kFrame) {
            m_game.step(kFrame);
            m_world.seconds = static_cast<std::int64_t>(engine::clock::seconds());
            if (!playing)
                std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }

    static std::string describe()
    {
        std::string text;
        if (const GuideScene* guide = GuideScene::getInstance(); guide && guide->isVisible())
            text += "guide " + std::to_string(guide->getGuideId()) + "." + std::to_string(guide->getStep()) + " ";
        else if (data().inGuide)
            text += "guide " + std::to_string(guide ? guide->getGuideId() : 0) + " running unseen ";
        for (const char* view : {"GameView_MainMenu", "MapScene", "GameView_LevelInfo", "GameView_BossLevel",
                                 "GameView_Play", "BattleScoreLayer", "BuyMovesLayer", "FarmScene", "GameView_Harvest",
                                 "FarmView_Friend", "RatePanel", "AlertPanel", "GameView_FirstBuy_Velmora"})
            if (shown(view))
                text += std::string(view) + " ";
        if (const auto* play = shown<GameView_Play>("GameView_Play"); play && play->getModel())
            text += "moves left " + std::to_string(play->getModel()->getPlaySteps()) + " ";
        if (const auto& plots = data().getFarmData()->plants; !plots.empty() && plots.front())
            text += "plot 1 " + std::to_string(plots.front()->phase) + "/" + std::to_string(plots.front()->remainTime) +
                    " ";
        for (const int id : kJourneyGuides)
            if (!hasGuide(id))
                text += "guide " + std::to_string(id) + " to come ";
        return text + "at level " + std::to_string(data().getCurrentCheckpointId());
    }

    std::filesystem::path m_folder;
    test::StandInWorld m_world;
    test::GameHarness m_game;
    TutorialPlayer m_player;
    std::vector<std::string> m_log;
    std::string m_lastState;
};

/// The player's journey seen from its end, on what the data folder holds.
void expectTheWholeJourney(const std::vector<int>& guides = kJourneyGuides)
{
    EXPECT_THAT(data().getGuideIndex(), IsSupersetOf(guides));
    EXPECT_GT(data().getCurrentCheckpointId(), kLastLevel);
    EXPECT_FALSE(data().inGuide);
    for (int level = 1; level <= kLastLevel; ++level) {
        const CheckPoint* record = data().getCheckpointFromUserData(level);
        ASSERT_NE(record, nullptr) << "level " << level;
        EXPECT_GE(record->star, 1) << "level " << level;
    }
}

TEST(GuideJourneyTest, ANewPlayerWhoDoesOnlyWhatTheTutorialShowsReachesTheFirstHarvestAndLevelSeven)
{
    test::TempFolder folder;
    Boot boot(folder.path());
    ASSERT_TRUE(boot.playUntil(journeyDone(), "the end"));
    expectTheWholeJourney();
    // The first harvest emptied the first plot.
    const auto& plots = data().getFarmData()->plants;
    ASSERT_FALSE(plots.empty());
    EXPECT_EQ(plots.front()->phase, Plant::kEmpty);
    // A new player's water and sun pay for the first speed-up, which the tutorial has them press.
    EXPECT_THAT(boot.log(), Not(Contains("farm: waits for the plant")));
}

bool guideAt(int id, int step)
{
    const GuideScene* guide = GuideScene::getInstance();
    return guide && guide->isVisible() && guide->getGuideId() == id && guide->getStep() == step;
}

constexpr int kMovesBeforeCut = 4;

/// Some moves into a level.
bool midLevel(int level)
{
    const auto* play = shown<GameView_Play>("GameView_Play");
    return play && play->getModel() && play->getModel()->getMapId() == level && !shown("BattleScoreLayer") &&
           play->getModel()->getUsedSteps() >= kMovesBeforeCut;
}

/// What the player has reached, as the player data holds it.
struct Progress
{
    static constexpr const char* kFile = "journey_progress";

    int level = 0;
    std::vector<int> guides;

    void save(const std::filesystem::path& folder) const
    {
        std::ofstream out(folder / kFile);
        out << level;
        for (const int id : guides)
            out << " " << id;
    }
    static Progress load(const std::filesystem::path& folder)
    {
        Progress read;
        std::ifstream in(folder / kFile);
        in >> read.level;
        for (int id = 0; in >> id;)
            read.guides.push_back(id);
        return read;
    }
};

Progress progress()
{
    return {data().getCurrentCheckpointId(), data().getGuideIndex()};
}

/// Where the game is shut down on the way.
struct Cut
{
    const char* name;
    std::function<bool()> reached;
    /// Guides that the quit passes by for good: what they wait for has happened.
    std::vector<int> passedBy = {};
};

const Cut kCuts[] = {
    {"DuringTheFirstLevelsGuide", [] { return guideAt(101, 2); }},
    {"MidTheFirstLevel", [] { return midLevel(1); }},
    {"OnTheFirstResult", [] { return shown("BattleScoreLayer") && data().getCurrentCheckpointId() == 2; }},
    {"DuringTheMapsFirstGuide", [] { return guideAt(2, 1); }},
    {"OnALevelStartDialog", [] { return shown("GameView_LevelInfo") && data().getCurrentCheckpointId() == 3; }},
    {"MidTheFourthLevel", [] { return midLevel(4); }},
    {"DuringTheBossChoiceGuide", [] { return guideAt(5, 2); }},
    {"MidTheBossLevel", [] { return midLevel(5); }},
    // The guide explains the first boss's result, which a quit takes away for good.
    {"DuringTheBossResultsGuide", [] { return guideAt(7, 1); }, {7}},
    {"DuringTheGuideToTheFarm", [] { return guideAt(26, 1); }},
    {"WithAPlotChosen", [] { return guideAt(27, 2); }},
    {"WhileTheFirstPlantGrows", [] { return guideAt(28, 1); }},
    // The plant was harvested as the list opened; the friends' guide closes the farm's tutorial on the next visit.
    {"WithTheHarvestListOpen",
     [] {
         const GuideScene* guide = GuideScene::getInstance();
         return guide && guide->getGuideId() == 29 && data().inGuide && shown("GameView_Harvest");
     },
     {29}},
    {"DuringTheFriendsGuide", [] { return guideAt(30, 1); }},
    {"MidTheSixthLevel", [] { return midLevel(kLastLevel); }},
};

/// The first screen after the menu, with nothing lost of what the last start saved: the level reached and the
/// guides seen to their end.
bool playOnFromSaved(Boot& boot, const std::filesystem::path& folder)
{
    if (!boot.playUntil([] { return shown("MapScene") || shown("GameView_Play"); }, "the first screen"))
        return false;
    const Progress before = Progress::load(folder), after = progress();
    EXPECT_GE(after.level, before.level);
    EXPECT_THAT(after.guides, IsSupersetOf(before.guides));
    return !testing::Test::HasFailure();
}

/// Plays from what the folder holds to the cut in a process of its own, as the real program runs, and shuts the
/// game down there as the desktop program does; false, with the failures printed, when it never got there.
bool playToCutAndQuit(const std::filesystem::path& folder, const Cut& cut, const std::vector<int>& passedBy)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        bool reached = false;
        {
            Boot boot(folder, passedBy);
            reached = playOnFromSaved(boot, folder) && boot.playUntil(cut.reached, cut.name);
            const Progress saved = progress();
            boot.quit();
            saved.save(folder);
        }
        std::fflush(stdout);
        _exit(reached && !testing::Test::HasFailure() ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The game is shut down at every cut in turn and started again on what it saved, each start in a process of its
// own: the player goes on from each one, never locked out and with nothing lost, to the end of the journey.
TEST(GuideJourneyTest, AGameQuitAtEveryStepOfTheWayGoesOnToTheEndEachTimeItStartsAgain)
{
    test::TempFolder folder;
    std::vector<int> passedBy;
    // JOURNEY_CUTS=n plays the first n cuts, for tracing one.
    const char* only = std::getenv("JOURNEY_CUTS");
    const std::size_t cuts = only ? std::min<std::size_t>(std::stoul(only), std::size(kCuts)) : std::size(kCuts);
    for (const Cut& cut : std::span(kCuts).first(cuts)) {
        ASSERT_TRUE(playToCutAndQuit(folder.path(), cut, passedBy)) << "never reached " << cut.name;
        passedBy.insert(passedBy.end(), cut.passedBy.begin(), cut.passedBy.end());
    }
    Boot last(folder.path(), passedBy);
    ASSERT_TRUE(playOnFromSaved(last, folder.path()));
    const std::vector<int> guides = guidesToSee(passedBy);
    ASSERT_TRUE(last.playUntil(journeyDone(guides), "the end"));
    expectTheWholeJourney(guides);
}

} // namespace
