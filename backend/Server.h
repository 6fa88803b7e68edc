#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace backend {

/// The stand-in back-end: the game's cloud functions over HTTP on loopback, at "/functions/" and the action's name,
/// with the player's state in "backend.db" in its data folder.
///
/// Every request must carry the application id and API key that the server was started with; a request without
/// them gets a 401, one that is malformed a 400, and neither changes anything.
class Server
{
public:
    struct Options
    {
        std::string dataFolder;
        std::string appId;
        std::string apiKey;
    };
    using Clock = std::function<std::int64_t()>;

    explicit Server(Options options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// Listens on 127.0.0.1 at `port` (0 takes a free one) on a thread of its own. The port, or 0 on failure.
    int start(int port = 0);
    void stop();
    /// Seconds since 1970 as the server sees them; tests set their own.
    void setClock(Clock clock);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace backend
