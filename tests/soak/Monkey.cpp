/*
 * Plays random input on a running game and watches whether the screen still changes. play() draws
 * one event at a time by weight, carries it out, and then compares the name of the screen with the
 * one seen after the event before. The random choices share one generator, so an extra draw
 * anywhere shifts what follows it. When a screen stays the same for too long an escape is tried,
 * and its failure is recorded as a problem, which ends the run.
 */
#include "tests/soak/Monkey.h"

#include "MGF/App/MGF_App.h"
#include "MGF/View/Abs_MGF_UI_View.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <utility>

namespace test {

namespace {

constexpr int kTouchId = 0;
// A long run says how far it has come.
constexpr long kProgressEvery = 25000;
constexpr int kLongestWait = 40;
constexpr int kLongestDragSteps = 5;
// A finger moved by up to this share of the screen's shorter side; most drags are a cell or two.
constexpr float kLongestDragShare = 0.6f;
constexpr int kEscapeBackPresses = 6;
constexpr float kEscapeWait = 1.5f;
// The first levels the jumps open; beyond them a new player has not come.
constexpr int kHighestJumpLevel = 12;
constexpr double kMinute = 60;
constexpr double kTwoDays = 2 * 24 * 3600;

constexpr std::array<engine::Size, 5> kScreens = {{
    {540, 960},
    {960, 540},
    {768, 1024},
    {1024, 768},
    {480, 854},
}};

engine::Director& director()
{
    return engine::Director::instance();
}

// Walks the tree parent first, which gives the bottom-first order of the name. An invisible node
// hides its whole subtree, while a view with an empty type adds nothing itself but still has its
// children visited.
void collectViews(const engine::Node& node, std::string& names)
{
    if (!node.isVisible())
        return;
    if (const auto* view = dynamic_cast<const Abs_MGF_UI_View*>(&node); view && !view->m_strViewType.empty()) {
        if (!names.empty())
            names += " > ";
        names += view->m_strViewType;
    }
    for (const auto& child : node.getChildren())
        collectViews(*child, names);
}

// A widget counts when it can be touched, is enabled and overlaps the screen at least in part. The
// search goes on below a widget that fails this, but not below an invisible node. The pointers are
// borrowed from the scene, so use them before the tree can change.
void collectButtons(engine::Node& node, const engine::Rect& screen, std::vector<engine::ui::Widget*>& buttons)
{
    if (!node.isVisible())
        return;
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(&node);
        widget && widget->isTouchEnabled() && widget->isEnabled() && screen.intersects(widget->getWorldBoundingBox()))
        buttons.push_back(widget);
    for (const auto& child : node.getChildren())
        collectButtons(*child, screen, buttons);
}

engine::Rect visibleRect()
{
    const engine::Vec2 origin = director().getVisibleOrigin();
    const engine::Size size = director().getVisibleSize();
    return {origin.x, origin.y, size.width, size.height};
}

} // namespace

Monkey::Monkey(FaultyBackend& backend, Options options) : m_backend(backend), m_options(options), m_random(options.seed)
{}

std::string Monkey::screenName()
{
    std::string names;
    if (const engine::Scene* scene = director().getRunningScene())
        collectViews(*scene, names);
    // A screen without views still gets a name, so it can count as a trap and differs from the
    // empty m_lastScreen that play() sets.
    return names.empty() ? "(nothing)" : names;
}

// Both ends are included, so an index needs size - 1 as its high end, and low must not exceed
// high.
int Monkey::draw(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

void Monkey::problem(const std::string& what)
{
    m_problems.push_back("event " + std::to_string(m_events) + ": " + what);
}

// The harness is borrowed and must outlive the call. Clearing m_lastScreen makes the first check
// start a new stretch, so patience is not carried over from the game before. With a problem
// already on record, no event is played.
void Monkey::play(GameHarness& game, long events)
{
    m_game = &game;
    m_lastScreen.clear();
    for (long i = 0; i < events && m_problems.empty() && !director().isEnding(); ++i) {
        ++m_events;
        if (m_events % kProgressEvery == 0)
            std::cout << "after " << m_events << " events: " << screenName() << std::endl;
        oneEvent();
        watchForTraps();
    }
}

void Monkey::oneEvent()
{
    // Weights out of a thousand: mostly the buttons a player sees, then the board and the rest of the screen.
    struct Kind
    {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Kind kKinds[] = {
        {380, &Monkey::tapAButton},   {150, &Monkey::tapAnywhere},
        {170, &Monkey::drag},         {70, nullptr},
        {15, &Monkey::turnTheScreen}, {15, &Monkey::goAwayAndBack},
        {20, &Monkey::jumpTheClock},  {20, &Monkey::switchTheBackend},
        {10, &Monkey::openAScreen},
    };
    // The weights add up to 850, so a roll of 850 to 999 falls through them all and becomes a
    // wait. A roll of 720 passes 380, 150 and 170, which leaves 20; that is under 70, the entry
    // with the null act, so back is pressed.
    int roll = draw(0, 999);
    for (const Kind& kind : kKinds) {
        if (roll >= kind.weight) {
            roll -= kind.weight;
            continue;
        }
        if (kind.act) {
            (this->*kind.act)();
        } else {
            note("back");
            m_game->pressBack();
        }
        return;
    }
    note("wait");
    wait(draw(1, kLongestWait));
}

void Monkey::wait(int frames)
{
    m_game->step(GameHarness::kFrame, frames);
}

engine::Vec2 Monkey::anywhere()
{
    const engine::Rect screen = visibleRect();
    return {screen.origin.x + static_cast<float>(draw(0, 1000)) / 1000 * screen.size.width,
            screen.origin.y + static_cast<float>(draw(0, 1000)) / 1000 * screen.size.height};
}

void Monkey::tapAButton()
{
    std::vector<engine::ui::Widget*> buttons;
    if (engine::Scene* scene = director().getRunningScene())
        collectButtons(*scene, visibleRect(), buttons);
    if (buttons.empty()) {
        // Must come before the draw below, whose high end would be -1 for an empty list. The event
        // is then counted as a tap anywhere.
        tapAnywhere();
        return;
    }
    note("tap a button");
    const engine::Rect box =
        buttons[static_cast<std::size_t>(draw(0, static_cast<int>(buttons.size()) - 1))]->getWorldBoundingBox();
    m_game->tapAt({box.midX(), box.midY()});
}

void Monkey::tapAnywhere()
{
    note("tap anywhere");
    m_game->tapAt(anywhere());
}

void Monkey::drag()
{
    note("drag");
    const engine::Size size = director().getVisibleSize();
    const float reach = std::min(size.width, size.height) * kLongestDragShare;
    const auto share = [this] { return static_cast<float>(draw(-1000, 1000)) / 1000; };
    // Half the drags go straight along a row or a column, as swaps do.
    engine::Vec2 by{share() * reach, share() * reach};
    if (draw(0, 1) == 0)
        (draw(0, 1) == 0 ? by.x : by.y) = 0;
    m_game->dragAt(anywhere(), by, draw(1, kLongestDragSteps));
}

void Monkey::turnTheScreen()
{
    note("turn the screen");
    const engine::Size size = kScreens[static_cast<std::size_t>(draw(0, static_cast<int>(kScreens.size()) - 1))];
    m_game->resize(size);
    wait(draw(1, 30));
}

void Monkey::goAwayAndBack()
{
    note("background");
    // A finger may still be down as the game leaves the screen.
    if (draw(0, 3) == 0)
        director().getEventDispatcher().touchBegan(kTouchId, anywhere());
    m_game->application().enterBackground();
    wait(draw(0, 10));
    if (draw(0, 2) == 0)
        engine::clock::advance(draw(1, 600) * kMinute);
    m_game->application().enterForeground();
    wait(draw(1, 20));
}

void Monkey::jumpTheClock()
{
    note("jump the clock");
    // One jump in four covers a share of two days, in steps of 172.8 seconds; the others take 1 to
    // 90 minutes.
    const double seconds = draw(0, 3) == 0 ? draw(1, 1000) / 1000.0 * kTwoDays : draw(1, 90) * kMinute;
    engine::clock::advance(seconds);
    wait(draw(1, 10));
}

void Monkey::switchTheBackend()
{
    note("switch the back-end");
    m_backend.setMode(static_cast<FaultyBackend::Mode>(draw(0, FaultyBackend::kModes - 1)));
}

void Monkey::openAScreen()
{
    note("open a screen");
    static const std::pair<const char*, bool> kJumps[] = {
        {"MapScene", false}, {"GameView_Play", true}, {"FarmScene", false}, {"GameView_MainMenu", false}};
    const auto& [name, level] = kJumps[draw(0, 3)];
    MGF_App::getInstance()->jumpView(name, level ? std::to_string(draw(1, kHighestJumpLevel)) : "", 0);
    wait(draw(30, 120));
}

void Monkey::watchForTraps()
{
    const std::string screen = screenName();
    ++m_screens[screen];
    if (screen != m_lastScreen) {
        m_lastScreen = screen;
        m_sameSince = m_events;
        return;
    }
    // With a patience of 1500, a screen first seen at event 100 sets off the escape at event 1600.
    if (m_events - m_sameSince < m_options.patience)
        return;
    // The way out a player would try: back, again and again, and then whatever button there is.
    note("escape");
    for (int i = 0; i < kEscapeBackPresses && screenName() == screen; ++i) {
        m_game->pressBack();
        m_game->wait(kEscapeWait);
    }
    // These taps count in m_kinds but not in m_events, so the kinds can add up to more than the
    // events.
    for (long i = 0; i < m_options.escapeEvents && screenName() == screen; ++i) {
        tapAButton();
        wait(draw(1, kLongestWait));
    }
    if (screenName() == screen)
        problem("no way out of \"" + screen + "\" after " + std::to_string(m_options.patience) +
                " events, the back key and every button");
    // Read again, since the escape may have led elsewhere; the screen found now gets a full
    // stretch of patience.
    m_lastScreen = screenName();
    m_sameSince = m_events;
}

} // namespace test
