#pragma once

#include <functional>
#include <string>

/// What the player data needs from the layers that carry its requests and know the device. The application installs
/// them at start-up; until then requests are not sent and the device id is empty.
struct GameDataHooks
{
    /// `ok` with the reply body when the back-end answered with status 200; otherwise false with the request body.
    using Reply = std::function<void(bool ok, const std::string& text)>;
    using Sender = std::function<void(const std::string& action, const std::string& body, Reply reply)>;

    /// The back-end through the engine's HTTP client.
    Sender send;
    /// The back-end through the game's own client, for the money and payment actions.
    Sender sendCustom;
    /// The device id that the host delivered.
    std::function<std::string()> deviceId;
};
