// Runs the stand-in back-end by itself: tillerhaven_backend <data folder> <port> <application id> <API key>.

#include "backend/Server.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// The program's own name and the four arguments.
constexpr int kArguments = 5;
// The handlers do no more than set this flag, since little else is allowed inside a signal
// handler.
volatile std::sig_atomic_t g_stop = 0;

} // namespace

int main(int argc, char** argv)
{
    if (argc != kArguments) {
        std::fprintf(stderr, "usage: %s <data folder> <port> <application id> <API key>\n", argv[0]);
        return 2;
    }
    backend::Server server({argv[1], argv[3], argv[4]});
    const int port = server.start(std::atoi(argv[2]));
    if (port == 0) {
        std::fprintf(stderr, "could not start on port %s\n", argv[2]);
        return 1;
    }
    std::printf("%d\n", port);
    // Into a pipe the output is buffered, so without the flush a parent process would not see the
    // port while the server runs.
    std::fflush(stdout);
    std::signal(SIGINT, [](int) { g_stop = 1; });
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    while (!g_stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return 0;
}
