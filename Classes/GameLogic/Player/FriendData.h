#pragma once

#include "GameLogic/Player/CheckPoint.h"

#include <memory>
#include <string>
#include <vector>

/// What the back-end knows of a friend who plays.
struct FriendData
{
    /// The friend's back-end user name, by which mail, lives, help and farm visits address them; empty until the
    /// back-end has answered.
    std::string friendName;
    /// The levels the friend has passed.
    std::vector<std::shared_ptr<CheckPoint>> checkPoints;
    bool canSteal = false;
};
