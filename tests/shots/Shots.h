#pragma once

#include <functional>
#include <string>
#include <vector>

namespace test {
class GameHarness;
}

namespace shots {

/// A screen or dialog to take a picture of. `show` brings it up in a freshly booted game; the picture is taken once
/// it has settled.
struct Shot
{
    std::string name;
    std::function<void(test::GameHarness&)> show;
};

/// Runs frames until the game has started as a player's does: the player's data read (a new player's, in a shot's
/// empty data folder) and the tutorial's overlay made. Until then the player data is what the last shot left.
void waitForStartUp(test::GameHarness& game);

/// Every registered shot, in the order of registration.
std::vector<Shot>& registered();

/// Registers a shot from a static object: `const shots::Registration title{"Title", [](auto&) {}};`
struct Registration
{
    Registration(std::string name, std::function<void(test::GameHarness&)> show);
};

} // namespace shots
