#pragma once

#include <string>

namespace engine {
class Sprite;
}

/// The icons of the boosters, by booster id.
class GameMgr_Asset
{
public:
    GameMgr_Asset() = delete;

    /// The sprite-frame name of a booster's icon; boosters without an icon of their own show the locked one.
    static std::string getPropIconPathByID(int id);
    /// The icon as a sprite; null when its frame is not loaded.
    static engine::Sprite* getPropIconSpriteByID(int id);
};
