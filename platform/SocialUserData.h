#pragma once

#include <string>

/// A user of the social network: the logged-in player, or one of the player's friends.
struct SocialUserData
{
    /// The user's id at the social network, which the back-end knows the player by.
    std::string id;
    std::string name;
    /// Where the user's profile picture is.
    std::string picture;
};
