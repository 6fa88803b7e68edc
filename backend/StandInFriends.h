#pragma once

#include <array>

namespace backend {

/// The players that the desktop host offers as social friends, so that a game on one machine has friends to
/// compare with, ask and visit. They answer a request for a life or for help at once.
struct StandInFriend
{
    const char* fbId;
    const char* userName;
    /// Their passed levels as level records.
    const char* checkpoints;
};

inline constexpr std::array<StandInFriend, 3> kStandInFriends{{
    {"friend-1", "sf_hazel", R"(["1|5200|3","2|4100|2","3|6100|3","4|0|0","5|3900|1"])"},
    {"friend-2", "sf_rowan", R"(["1|3100|1","2|2900|2"])"},
    {"friend-3", "sf_juniper", R"(["1|7800|3","2|8100|3","3|5000|2","4|0|0","5|6600|3","6|4200|2","7|3000|1"])"},
}};

} // namespace backend
