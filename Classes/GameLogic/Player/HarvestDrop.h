#pragma once

/// What one harvest or theft gave.
struct HarvestDrop
{
    int pea = 0;
    int jewel = 0;
    /// The booster of the latest booster draw; 0 for none.
    int item = 0;
};
