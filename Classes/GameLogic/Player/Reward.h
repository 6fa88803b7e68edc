#pragma once

/// What a won level paid, for the result dialog to show.
struct Reward
{
    int bean = 0;
    int money = 0;
    int sun = 0;
    int water = 0;
    /// The seed newly won, 0 for none.
    int seed = 0;
};
