#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace host {

/// Profile pictures of the stand-in social network, served over HTTP on this machine alone: each id gets a
/// picture of its own colour, made when asked for.
class PictureServer
{
public:
    PictureServer();
    ~PictureServer();
    PictureServer(const PictureServer&) = delete;
    PictureServer& operator=(const PictureServer&) = delete;

    /// Whether it listens; without it, pictures have no address.
    bool isRunning() const { return m_port > 0; }
    /// Where the picture of `id` is, or "" when the server does not run.
    std::string urlOf(const std::string& id) const;

    /// A PNG file of a face on a plain ground, both in colours that the id decides.
    static std::string pictureOf(const std::string& id);

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::atomic<bool> m_stopped{false};
    int m_port = 0;
};

} // namespace host
