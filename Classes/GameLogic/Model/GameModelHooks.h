#pragma once

#include <functional>
#include <string>

/// What the game model needs from the layers above it. The application installs them at launch; until then the
/// font is only remembered and no boss has a map point.
struct GameModelHooks
{
    /// The default font of labels and layouts has changed, with the language whose texts it draws.
    std::function<void(const std::string& font, const std::string& language)> fontChosen;
    /// The map point of the boss with that number; 0 when none.
    std::function<int(int bossType)> mapIdOfBoss;
};
