#include "GameLogic/Menu/GameView_MainMenu.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"

namespace {

/// Past the wait for a host that does not answer, and the bar's run to the end.
constexpr float kUntilMenu = GameView_MainMenu::kStartAnswerTimeout + 3;

// The game opens on it: nothing to do.
const shots::Registration loading{"Loading", [](test::GameHarness&) {}};

const shots::Registration menu{"MainMenu", [](test::GameHarness& game) { game.wait(kUntilMenu); }};

const shots::Registration exitQuestion{"ExitQuestion", [](test::GameHarness& game) {
                                           game.wait(kUntilMenu);
                                           game.pressBack();
                                       }};

} // namespace
