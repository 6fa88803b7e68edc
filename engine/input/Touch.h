#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// One finger (or the left mouse button) on the screen, in design coordinates, y up.
struct Touch
{
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getStartLocation() const { return startLocation; }
    Vec2 getDelta() const { return location - previousLocation; }
    int getId() const { return id; }
};

/// The keys the game hears. The values are those the game's code compares with.
enum class KeyCode
{
    None = 0,
    Back = 6,
    Menu = 15,
    Enter = 35,
    Space = 59,
};

} // namespace engine
