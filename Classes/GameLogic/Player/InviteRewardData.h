#pragma once

/// A row of "inviteReward.txt": what the player earns on reaching a number of invited friends.
struct InviteRewardData
{
    int invites = 0;
    int beans = 0;
    int diamonds = 0;
};
