#pragma once

#include "desktop/HostOptions.h"

#include <memory>
#include <string>

namespace backend {
class Server;
}

namespace host {

/// Starts the stand-in back-end on a free loopback port, with its state in the data folder and the test channel's
/// credentials, and points the game at it. Nothing starts when the player plays offline or named a back-end; null
/// then, and null with `error` set when the server could not start.
std::unique_ptr<backend::Server> startLocalBackend(HostOptions& options, std::string& error);

} // namespace host
