#pragma once

/// One plot of a farm. The plot number is also the kind of plant it grows.
struct Plant
{
    enum Phase
    {
        kEmpty = 0,
        kGrowing = 1,
        kGrowingLate = 2,
        kRipe = 3,
    };

    int plantId = 0;
    int phase = kEmpty;
    /// Milliseconds until ripe as the back-end last said; 0 when ripe, -1 for an empty plot.
    int remainTime = -1;
    /// Fruits on the plant.
    int gains = 0;
    /// When it ripens, in seconds since 1970.
    int matureTime = 0;
};
