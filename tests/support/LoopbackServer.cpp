/*
 * Runs an httplib server on a thread of its own for the life of an object, and makes certificates
 * for the HTTPS form by calling the openssl command. Both constructors pick the server kind and
 * the URL scheme, then share one start step that binds a port, launches the thread and waits for
 * its loop. The destructor ends the loop and joins the thread.
 */
#include "tests/support/LoopbackServer.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace test {

LoopbackServer::LoopbackServer() : m_server(std::make_unique<httplib::Server>()), m_scheme("http")
{
    start();
}

LoopbackServer::LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : m_server(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())), m_scheme("https")
{
    // Checked before the start, so that no thread is running yet when the constructor throws and
    // the destructor is skipped.
    if (!m_server->is_valid())
        throw std::runtime_error("the TLS server did not take its certificate");
    start();
}

void LoopbackServer::start()
{
    // The socket listens once bound, so a client may connect before the accepting thread runs.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("no free loopback port");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A server told to stop before its loop runs would never hear it.
    while (!m_server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    // Stopping makes the listening call return; without it the join would wait for ever.
    m_server->stop();
    m_thread.join();
}

std::string LoopbackServer::url(const std::string& path) const
{
    return m_scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
}

namespace {

void run(const std::string& command)
{
    // The command's own output is dropped, so the exception can tell only which command failed.
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

std::string quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}

} // namespace

TestCertificates::TestCertificates(const std::filesystem::path& folder)
    : authority(folder / "authority.pem"), goodCertificate(folder / "good.pem"), goodKey(folder / "good.key"),
      selfSignedCertificate(folder / "self.pem"), selfSignedKey(folder / "self.key")
{
    const auto authorityKey = folder / "authority.key";
    const auto request = folder / "good.csr";
    const auto extensions = folder / "good.ext";
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // openssl reads it.
    std::ofstream(extensions) << "subjectAltName=IP:127.0.0.1\n";
    const std::string newKey = "openssl req -newkey rsa:2048 -nodes -days 2 ";
    run(newKey + "-x509 -subj /CN=TestAuthority -keyout " + quoted(authorityKey) + " -out " + quoted(authority));
    run(newKey + "-subj /CN=127.0.0.1 -keyout " + quoted(goodKey) + " -out " + quoted(request));
    // Needs the authority's key and certificate and the request from the two commands above, so it
    // must follow them.
    run("openssl x509 -req -days 2 -in " + quoted(request) + " -CA " + quoted(authority) + " -CAkey " +
        quoted(authorityKey) + " -CAcreateserial -extfile " + quoted(extensions) + " -out " + quoted(goodCertificate));
    run(newKey + "-x509 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " + quoted(selfSignedKey) +
        " -out " + quoted(selfSignedCertificate));
}

} // namespace test
