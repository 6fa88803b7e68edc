#pragma once

#include "GameLogic/Player/CheckPoint.h"
#include "GameLogic/Player/Tool.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

/// The player's record: wallet, lives, the levels reached and the boosters owned.
///
/// Screens may keep a level or booster record they show while a reply rebuilds the lists, so the lists share their
/// records.
class UserData : public engine::Object
{
public:
    /// Diamonds, bought with real money.
    int money = 0;
    int lives = 0;
    /// Beans, earned in play.
    int bean = 0;
    int sun = 0;
    int water = 0;
    /// When the next life arrives; 0 when none is pending.
    int lifeRecoverTime = 0;
    /// In the order reached; the last one is the current level.
    std::vector<std::shared_ptr<CheckPoint>> checkPoints;
    std::vector<std::shared_ptr<Tool>> tools;
};
