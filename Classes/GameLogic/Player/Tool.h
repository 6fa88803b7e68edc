#pragma once

/// The player's stock of one kind of booster.
struct Tool
{
    int id = 0;
    int num = 0;
    /// When a used-up booster that recovers by itself is back; 0 when none is pending.
    int recoverTime = 0;
};
