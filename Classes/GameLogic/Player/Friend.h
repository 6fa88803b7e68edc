#pragma once

#include "GameLogic/Player/FriendData.h"

#include <memory>
#include <string>

/// A friend at the social network: one who plays the game, with what the back-end knows of them, or one who can
/// only be invited.
struct Friend
{
    /// The social network's id; the key of the friend list.
    std::string id;
    std::string name;
    bool isPlayer = false;
    std::string picture;
    /// Present for friends who play.
    std::unique_ptr<FriendData> friendData;
};
