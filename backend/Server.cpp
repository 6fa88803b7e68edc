/*
 * Puts the actions behind an HTTP server that runs on its own thread. start opens the database,
 * builds the actions, registers the route and binds the port before the thread begins; each
 * request then goes through State::answer, which checks the headers, parses the body and runs the
 * named action. One mutex guards the actions, the database and the clock.
 */
#include "backend/Server.h"

#include "backend/Actions.h"

#include <httplib.h>
#include <rapidjson/document.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace backend {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kAppIdHeader = "X-Nimbra-AppId";
constexpr const char* kApiKeyHeader = "X-Nimbra-APIKey";
constexpr std::size_t kLargestBody = 256 * 1024;

std::int64_t systemSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string trimmed(const std::string& text)
{
    const auto start = text.find_first_not_of(' ');
    // Strips leading spaces and leaves trailing ones.
    return start == std::string::npos ? std::string() : text.substr(start);
}

} // namespace

struct Server::State
{
    Options options;
    Database database;
    Clock clock = systemSeconds;
    std::mutex mutex;
    std::unique_ptr<Actions> actions;
    httplib::Server http;
    std::thread thread;

    void answer(const httplib::Request& request, httplib::Response& response);
};

void Server::State::answer(const httplib::Request& request, httplib::Response& response)
{
    Reply reply;
    if (trimmed(request.get_header_value(kAppIdHeader)) != options.appId ||
        trimmed(request.get_header_value(kApiKeyHeader)) != options.apiKey) {
        reply = {401, "{\"error\":\"unknown application\"}"};
    } else {
        rapidjson::Document body;
        body.Parse(request.body.c_str(), request.body.size());
        // Requests can arrive on several threads but share one connection, where a second BEGIN
        // inside an open transaction would fail. Parsing needs no lock and is done before.
        const std::lock_guard lock(mutex);
        reply = body.HasParseError() ? badRequest("the body is no JSON")
                                     : actions->run(std::string(request.matches[1]), body);
    }
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

Server::Server(Options options) : m_state(std::make_unique<State>())
{
    m_state->options = std::move(options);
}

Server::~Server()
{
    stop();
}

int Server::start(int port)
{
    State& state = *m_state;
    if (!state.database.open(state.options.dataFolder + "/backend.db"))
        return 0;
    // The lambda reads state.clock at each call, so a clock set after start still takes effect.
    state.actions = std::make_unique<Actions>(state.database, [&state] { return state.clock(); });
    state.http.set_payload_max_length(kLargestBody);
    state.http.Post(
        R"(/functions/([A-Za-z_]+))",
        [&state](const httplib::Request& request, httplib::Response& response) { state.answer(request, response); });
    const int bound =
        port == 0 ? state.http.bind_to_any_port(kHost) : (state.http.bind_to_port(kHost, port) ? port : -1);
    if (bound <= 0)
        return 0;
    state.thread = std::thread([&state] { state.http.listen_after_bind(); });
    // The socket already listens: connections made before the loop starts wait in its queue.
    return bound;
}

void Server::stop()
{
    if (!m_state || !m_state->thread.joinable())
        return;
    // Has to come before the join, which would otherwise wait for a listening loop that nobody
    // ends.
    m_state->http.stop();
    m_state->thread.join();
}

void Server::setClock(Clock clock)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->clock = std::move(clock);
}

} // namespace backend
