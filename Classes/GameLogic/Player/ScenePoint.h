#pragma once

#include <array>
#include <string>
#include <vector>

/// A point of the level map, as the map table lays it out: a level, a boss level or a road block, with what
/// playing it may drop.
struct ScenePoint
{
    /// What a drop of sun or water may give: an amount from `min` to `max`, with a chance in percent.
    struct Drop
    {
        int min = 0;
        int max = 0;
        int chance = 0;
    };

    int id = 0;
    /// Negative: a road block; 0: a level; 1 and more: a boss level.
    int type = 0;
    /// Where the point lies on the level map.
    float x = 0;
    float y = 0;
    /// How long a road block keeps the way shut, in minutes.
    int blockMinutes = 0;
    /// The number the player sees; road blocks are points too, so it differs from the id.
    int levelNumber = 0;
    Drop sun;
    Drop water;
    /// Entry i is the chance in percent of seed i + 1.
    std::vector<int> seedChances;
    /// "jewel", "pea" or "item_" and a booster id; empty for no box.
    std::string boxKind;
    int boxCount = 0;

    bool isRoadBlock() const { return type < 0; }
    bool hasBox() const { return !boxKind.empty() && boxCount > 0; }
};
