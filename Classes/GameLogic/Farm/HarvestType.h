#pragma once

/// What a row of the harvest list shows.
enum HarvestType : int
{
    HARVEST_BEAN = 0,
    HARVEST_DIAMOND = 1,
    HARVEST_TOOL = 2,
};
