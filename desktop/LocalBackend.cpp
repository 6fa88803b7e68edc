/*
 * Starts the server first, since the address can only be built from the port it reports, then
 * stores that address both for the game and for the host's own report.
 */
#include "desktop/LocalBackend.h"

#include "backend/Server.h"
#include "network/TestChannel.h"

namespace host {

std::unique_ptr<backend::Server> startLocalBackend(HostOptions& options, std::string& error)
{
    engine::LaunchOptions& launch = options.launch;
    // options.backendUrl cannot tell whether a back-end was named, since it holds a default.
    if (launch.offline || !launch.backendUrl.empty())
        return nullptr;
    auto server = std::make_unique<backend::Server>(
        backend::Server::Options{launch.dataFolder.string(), TestChannel::kAppId, TestChannel::kApiKey});
    const int port = server->start();
    if (port == 0) {
        error = "cannot start the local back-end";
        return nullptr;
    }
    options.backendUrl = launch.backendUrl = "http://127.0.0.1:" + std::to_string(port) + "/functions/";
    return server;
}

} // namespace host
