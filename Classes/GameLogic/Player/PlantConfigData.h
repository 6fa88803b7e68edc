#pragma once

#include <string>

/// A row of "plant.txt". The plant's id is also the farm plot it grows on.
struct PlantConfigData
{
    int id = 0;
    std::string name;
    /// Seconds from sowing to ripeness.
    int growTime = 0;
    // The table keeps sun before water; the record keeps water first.
    int waterNeed = 0;
    int sunNeed = 0;
};
