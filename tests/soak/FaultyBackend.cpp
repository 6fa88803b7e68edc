/*
 * Stands between the game and a real back-end server, both on loopback, and spoils the traffic
 * according to the current mode. The front server hands each GET and POST to handle, which numbers
 * it, derives a draw from the number and picks the outcome. Only the answering and stalling modes
 * reach the back-end, through passOn, so the count of answered requests lags behind that of
 * requests in the others. Mode and counters are atomic because they are shared with the front's
 * threads.
 */
#include "tests/soak/FaultyBackend.h"

#include "network/TestChannel.h"

#include <chrono>
#include <thread>

namespace test {

namespace {

// A stalled request is held this long, past the game's patience for some and within it for others, and never so
// long that the server's threads run out.
constexpr int kLongestStallMs = 2500;
constexpr int kServerError = 500;
constexpr int kUnavailable = 503;
constexpr const char* kJson = "application/json";

} // namespace

const char* modeName(FaultyBackend::Mode mode)
{
    // A new mode needs a case here and in handle, which otherwise leaves the reply untouched, and
    // a higher kModes.
    switch (mode) {
    case FaultyBackend::Mode::Answering: return "answering";
    case FaultyBackend::Mode::Failing: return "failing";
    case FaultyBackend::Mode::Stalling: return "stalling";
    case FaultyBackend::Mode::Nonsense: return "nonsense";
    }
    return "?";
}

FaultyBackend::FaultyBackend()
    : m_server({m_folder.path().string(), TestChannel::kAppId, TestChannel::kApiKey}), m_port(m_server.start())
{
    const auto handler = [this](const httplib::Request& request, httplib::Response& reply) { handle(request, reply); };
    m_front.server().Post(R"(/.*)", handler);
    m_front.server().Get(R"(/.*)", handler);
}

FaultyBackend::~FaultyBackend()
{
    // Runs before any member is destroyed, so the back-end stops while its folder still exists.
    m_server.stop();
}

void FaultyBackend::handle(const httplib::Request& request, httplib::Response& reply)
{
    const int number = ++m_requests;
    // Each request draws its own variety of the fault from its number, so that a run can be told again.
    const auto draw = static_cast<std::uint32_t>(number) * 2654435761u;
    switch (m_mode.load()) {
    case Mode::Answering: passOn(request, reply); return;
    case Mode::Failing:
        // The multiplier is odd, so the draw keeps the number's parity: even requests get 500 with
        // a JSON body, odd ones 503 without.
        if (draw % 2 == 0) {
            reply.status = kServerError;
            reply.set_content(R"({"error":"internal"})", kJson);
        } else {
            reply.status = kUnavailable;
        }
        return;
    case Mode::Stalling:
        // Request 1 draws 2654435761 and waits 761 ms; the longest wait is 2499 ms. The back-end
        // still acts on the request afterwards, even if the caller has given up.
        std::this_thread::sleep_for(std::chrono::milliseconds(draw % kLongestStallMs));
        passOn(request, reply);
        return;
    case Mode::Nonsense: reply.set_content(nonsense(draw), kJson); return;
    }
}

void FaultyBackend::passOn(const httplib::Request& request, httplib::Response& reply)
{
    httplib::Client client("127.0.0.1", m_port);
    httplib::Headers headers;
    for (const auto& [name, value] : request.headers)
        if (name.starts_with("X-") || name == "Content-Type")
            headers.emplace(name, value);
    const std::string type = request.get_header_value("Content-Type");
    const httplib::Result answer = request.method == "GET"
                                       ? client.Get(request.path, headers)
                                       : client.Post(request.path, headers, request.body, type.empty() ? kJson : type);
    // Empty only when the exchange itself failed; an error status from the back-end is still an
    // answer, counted and passed back.
    if (!answer) {
        reply.status = kServerError;
        return;
    }
    ++m_answered;
    reply.status = answer->status;
    reply.set_content(answer->body, answer->get_header_value("Content-Type"));
}

std::string FaultyBackend::nonsense(std::uint32_t draw) const
{
    static const char* const kReplies[] = {
        "",
        "<html><body>502 Bad Gateway</body></html>",
        "{\"result\":",
        "[]",
        "null",
        "{\"result\":null}",
        "{\"result\":[1,2,3]}",
        "{\"result\":{\"code\":\"zero\",\"info\":{\"code\":-7}}}",
        "{\"result\":{\"code\":0,\"data\":[{\"id\":\"x\",\"num\":1e99,\"level\":-2147483648}]}}",
        "{\"code\":0,\"info\":{\"code\":0},\"userName\":12,\"list\":\"none\",\"friends\":{}}",
        "\xff\xfe\x00\x01 not text",
        "{\"result\":{\"code\":0,\"data\":{\"money\":-5,\"bean\":\"lots\",\"time\":9223372036854775807}}}",
    };
    constexpr std::size_t kCount = sizeof(kReplies) / sizeof(kReplies[0]);
    // Request 1 leaves remainder 1 of 12 and gets the HTML page.
    std::string reply = kReplies[draw % kCount];
    // Now and then a very long reply.
    if (draw % 97 == 0)
        reply.append(std::size_t{1} << 20, 'x');
    return reply;
}

} // namespace test
