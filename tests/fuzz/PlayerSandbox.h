#pragma once

#include "GameLogic/Player/GameData.h"
#include "engine/core/Ptr.h"

#include <string>
#include <vector>

namespace fuzz {

/// A request that the player data sent, held so that a target may answer it.
struct HeldRequest
{
    std::string action;
    GameDataHooks::Reply reply;
};

/// Player data as the game makes it at start-up, over the shipped economy tables, with its requests held in
/// `sent` in place of going to a back-end. The social network answers at once, with no friends.
class PlayerSandbox
{
public:
    PlayerSandbox();
    ~PlayerSandbox();
    PlayerSandbox(const PlayerSandbox&) = delete;
    PlayerSandbox& operator=(const PlayerSandbox&) = delete;

    GameData& data() { return *m_data; }
    std::vector<HeldRequest> sent;

private:
    engine::Ptr<GameData> m_data;
};

} // namespace fuzz
