#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace test {

/// An HTTP or HTTPS server on 127.0.0.1 at a free port, serving from its own thread while this lives. Routes are
/// added on `server()` before the first request.
class LoopbackServer
{
public:
    LoopbackServer();
    /// HTTPS with the given certificate chain and key (PEM files).
    LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return *m_server; }
    int port() const { return m_port; }
    /// "http://127.0.0.1:<port>" followed by `path` (or https for a TLS server).
    std::string url(const std::string& path = "/") const;

private:
    void start();

    std::unique_ptr<httplib::Server> m_server;
    std::string m_scheme;
    int m_port = 0;
    std::thread m_thread;
};

/// A certificate authority and two server certificates for 127.0.0.1, made with the openssl command: one that the
/// authority signed, and one that signed itself.
class TestCertificates
{
public:
    explicit TestCertificates(const std::filesystem::path& folder);

    std::filesystem::path authority;
    std::filesystem::path goodCertificate;
    std::filesystem::path goodKey;
    std::filesystem::path selfSignedCertificate;
    std::filesystem::path selfSignedKey;
};

} // namespace test
