/*
 * Drives a headless application through SDL's event queue and checks what reaches the game. A
 * typical test launches the application, pushes events, lets frame() read them, and compares the
 * journal that RecordingGame fills; an event has no effect until the frame after it is pushed. The
 * application tells the game of launching and of going to the background and back, while touches
 * and keys arrive through listeners on the scene. The director is shared between tests, so the
 * renderer and the statistics switch are put back.
 */
#include "engine/app/Application.h"

#include "engine/app/ApplicationHooks.h"
#include "engine/app/StatsDisplay.h"
#include "engine/core/Locale.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "tests/support/WritableFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

using engine::Application;
using engine::Director;
using engine::Vec2;

namespace {

/// Counts the quads it is given.
struct CountingRenderer : engine::Renderer
{
    void drawQuads(const engine::Texture*, std::span<const engine::Vertex> vertices, engine::BlendMode) override
    {
        quads += static_cast<int>(vertices.size() / 4);
    }
    void drawTriangles(const engine::Texture*, std::span<const engine::Vertex>, std::span<const std::uint16_t>,
                       engine::BlendMode) override
    {}
    void pushScissor(const engine::Rect&) override {}
    void popScissor() override {}
    int quads = 0;
};

/// Writes down what the application tells the game and what reaches the scene.
class RecordingGame : public engine::ApplicationHooks
{
public:
    // Runs as part of launching: sets the design size, builds a scene whose listeners write to the
    // journal, and starts it. The listeners capture this object, so it has to outlive the scene.
    // With launches set to false, it reports a failed start after doing all of this.
    bool onLaunched(Application&) override
    {
        Director::instance().setDesignResolutionSize({540, 960}, engine::ResolutionPolicy::ShowAll);
        auto* scene = engine::Scene::create();
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
            note("began", touch->getLocation());
            // True takes the touch, so that its moves and its end or cancellation are heard here
            // as well.
            return true;
        };
        touches->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { note("moved", touch->getLocation()); };
        touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { note("ended", touch->getLocation()); };
        touches->onTouchCancelled = [this](engine::Touch*, engine::Event*) { journal += "cancelled "; };
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](engine::KeyCode key, engine::Event*) {
            journal += "key " + std::to_string(static_cast<int>(key)) + " ";
        };
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, scene);
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, scene);
        Director::instance().runWithScene(scene);
        return launches;
    }
    void onBackground() override { journal += "background "; }
    void onForeground() override { journal += "foreground "; }

    void note(const char* what, Vec2 at)
    {
        // Cuts the coordinates down to whole numbers. Each entry ends with a space, so the
        // expected journals end with one too.
        journal += std::string(what) + " " + std::to_string(static_cast<int>(at.x)) + "," +
                   std::to_string(static_cast<int>(at.y)) + " ";
    }

    bool launches = true;
    std::string journal;
};

class ApplicationTest : public ::testing::Test
{
protected:
    ApplicationTest()
    {
        // push() needs the event queue. SDL counts these calls, and the destructor gives back this
        // one.
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        // Half the design's size, so that every point is two design units.
        options.windowSize = {270, 480};
        options.headless = true;
        // Not there yet; a test checks that launching makes it.
        options.dataFolder = folder.path() / "data";
        options.locale = "pt_BR";
    }
    ~ApplicationTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // Takes its own copy, because SDL_PushEvent() wants a pointer to a non-const event. SDL copies
    // it into the queue, so the same event can be changed and pushed again.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    // SDL_Event is a union, so just the member that goes with the type is filled. The button state
    // of a motion stays 0: that a move belongs to a touch has to come from the button events
    // before it.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }
    static SDL_Event window(Uint8 what)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }
    // Sets the key code and leaves the scancode at 0, so the application has to go by the code.
    static SDL_Event key(Uint32 type, SDL_Keycode code)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        return event;
    }

    test::WritableFolder folder;
    engine::LaunchOptions options;
    // A member of the fixture, so it is still there when the application on the test's stack is
    // destroyed.
    RecordingGame game;
};

} // namespace

TEST_F(ApplicationTest, TheLeftButtonIsATouchInDesignCoordinates)
{
    Application application(game, options);
    ASSERT_TRUE(application.launch());
    application.frame(0);

    push(mouse(SDL_MOUSEMOTION, 1, 1)); // no button down: no touch
    // The right button neither starts a touch nor, further down, ends the one that the left button
    // holds.
    push(mouse(SDL_MOUSEBUTTONDOWN, 100, 120, SDL_BUTTON_RIGHT));
    push(mouse(SDL_MOUSEBUTTONDOWN, 100, 120));
    push(mouse(SDL_MOUSEMOTION, 110, 130));
    push(mouse(SDL_MOUSEBUTTONUP, 110, 130, SDL_BUTTON_RIGHT));
    push(mouse(SDL_MOUSEBUTTONUP, 110, 130));
    application.frame(0);

    // y turns over: 120 points down a 480 point window is 720 design units up of 960.
    EXPECT_EQ(game.journal, "began 200,720 moved 220,700 ended 220,700 ");
}

TEST_F(ApplicationTest, EscIsTheBackKey)
{
    Application application(game, options);
    ASSERT_TRUE(application.launch());
    application.frame(0);
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    push(key(SDL_KEYDOWN, SDLK_a));
    application.frame(0);
    // Two keys went down but one entry is written: the letter does not reach the listener.
    EXPECT_EQ(game.journal, "key 6 ");
}

TEST_F(ApplicationTest, TypingGoesToTheBoxBeingEditedAndEnterConfirmsIt)
{
    Application application(game, options);
    ASSERT_TRUE(application.launch());
    application.frame(0);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "12");
    push(typed); // no box is being edited: nobody hears it
    application.frame(0);

    auto* box = engine::ui::EditBox::create();
    Director::instance().getRunningScene()->addChild(box);
    box->beginEditing();
    // The four events from here on are handled in order within one frame.
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "4x2");
    push(typed);
    push(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "7");
    push(typed);
    push(key(SDL_KEYDOWN, SDLK_RETURN));
    application.frame(0);

    // The box does not take the x of 4x2 and holds 42. Backspace leaves 4, and the 7 makes it 47.
    // The 12 typed before editing began is not in it.
    EXPECT_EQ(box->getText(), "47");
    EXPECT_FALSE(box->isEditing());
    // Backspace and return were both pressed, yet a single key reaches the scene.
    EXPECT_EQ(game.journal, "key 35 ");
}

TEST_F(ApplicationTest, MinimisingGoesToTheBackgroundWhereNothingIsDrawnAndEndsTheTouch)
{
    CountingRenderer renderer;
    Application application(game, options);
    ASSERT_TRUE(application.launch());
    Director::instance().setRenderer(&renderer);
    application.frame(0);
    push(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    push(window(SDL_WINDOWEVENT_MINIMIZED));
    // Sent twice, to show that the game is told of the background once.
    push(window(SDL_WINDOWEVENT_MINIMIZED));
    // Both window events still wait in the queue, so this is the count before the application goes
    // to the background.
    const std::uint64_t drawn = Director::instance().getDrawnFrames();
    for (int frame = 0; frame < 5; ++frame)
        application.frame(0.1f);
    EXPECT_TRUE(application.isInBackground());
    EXPECT_FALSE(Director::instance().isAnimating());
    // Not even the first of the five frames was drawn, so the minimising takes effect before that
    // frame's drawing.
    EXPECT_EQ(Director::instance().getDrawnFrames(), drawn);

    // The button comes up after the touch was cancelled: nothing more to hear.
    push(mouse(SDL_MOUSEBUTTONUP, 10, 10));
    push(window(SDL_WINDOWEVENT_RESTORED));
    application.frame(0);
    EXPECT_FALSE(application.isInBackground());
    EXPECT_TRUE(Director::instance().isAnimating());
    EXPECT_EQ(Director::instance().getDrawnFrames(), drawn + 1);
    Director::instance().setRenderer(nullptr);
    // The touch began at y = 2 * (480 - 10) = 940. It is cancelled before the game hears of the
    // background, and the late button up leaves no entry.
    EXPECT_EQ(game.journal, "began 20,940 cancelled background foreground ");
}

TEST_F(ApplicationTest, QuittingEndsAfterTheFrame)
{
    Application application(game, options);
    ASSERT_TRUE(application.launch());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    application.frame(0);
    // The request does not cut the frame short; it shows as a flag once frame() has returned.
    EXPECT_TRUE(application.isEnding());
}

TEST_F(ApplicationTest, KnowsTheLocaleAndMakesTheDataFolder)
{
    Application application(game, options);
    // The current application and its locale are known from construction on. The folder and the
    // writable path are checked after launch().
    EXPECT_EQ(Application::current(), &application);
    EXPECT_EQ(application.getLanguageCode(), "pt");
    EXPECT_EQ(application.getCountryCode(), "BR");
    EXPECT_EQ(application.getLanguage(), engine::locale::Language::Portuguese);
    ASSERT_TRUE(application.launch());
    EXPECT_TRUE(std::filesystem::is_directory(options.dataFolder));
    // The writable path ends in a slash, so that a file name can be put straight after it.
    EXPECT_EQ(engine::files::writablePath(), options.dataFolder.string() + "/");
}

TEST_F(ApplicationTest, TheLaunchOptionsLocaleReachesTheGameWhileTheApplicationLives)
{
    // The environment now names another language than the options do, so the checks can tell which
    // of the two was used. The 1 overwrites a value already set.
    setenv("LC_ALL", "de_AT.UTF-8", 1);
    {
        Application application(game, options);
        EXPECT_EQ(engine::locale::languageCode(), "pt");
        EXPECT_EQ(engine::locale::countryCode(), "BR");
    }
    // The block has ended the first application and its override with it, so the environment
    // counts again.
    EXPECT_EQ(engine::locale::languageCode(), "de");
    // With no locale in the options, the application takes the one of the environment.
    options.locale.clear();
    Application application(game, options);
    EXPECT_EQ(application.getLanguageCode(), "de");
    EXPECT_EQ(application.getCountryCode(), "AT");
}

TEST_F(ApplicationTest, AGameThatDoesNotStartFailsTheRun)
{
    game.launches = false;
    Application application(game, options);
    // When the game refuses to start, run() returns 1, without the test having to end a loop.
    EXPECT_EQ(application.run(), 1);
}

TEST_F(ApplicationTest, StatsAreDrawnOverTheSceneOnlyWhenAsked)
{
    CountingRenderer renderer;
    Application application(game, options);
    ASSERT_TRUE(application.launch());
    Director::instance().setRenderer(&renderer);
    application.frame(0);
    // The scene has nothing to draw, so the quads counted after the switch belong to the
    // statistics.
    EXPECT_EQ(renderer.quads, 0);
    Director::instance().setDisplayStats(true);
    application.frame(0);
    EXPECT_GT(renderer.quads, 0);
    // Both settings live in the shared director, and the renderer is a local that is about to go.
    Director::instance().setDisplayStats(false);
    Director::instance().setRenderer(nullptr);
}

TEST_F(ApplicationTest, StatsAreAveragedOverHalfASecond)
{
    Application application(game, options);
    engine::StatsDisplay& stats = application.getStatsDisplay();
    // 29 frames of 1/60 s are 0.483 s, short of half a second, so the text is still the initial
    // one. The 30th completes the span: 30 frames in 0.5 s are 60 a second, and 3 draws in each
    // frame average to 3.
    for (int i = 0; i < 29; ++i)
        stats.record(1.f / 60, 3);
    EXPECT_EQ(stats.getText(), "0.0 fps  0 draws");
    stats.record(1.f / 60, 3);
    EXPECT_NEAR(stats.getFramesPerSecond(), 60, 0.01);
    EXPECT_EQ(stats.getText(), "60.0 fps  3 draws");
}
