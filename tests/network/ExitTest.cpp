#include "MGF/Net/MGF_Network.h"
#include "engine/net/HttpClient.h"
#include "network/CustomHttpClient.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <future>

namespace {

/// Leaves the process while every kind of request hangs on a server that never answers: the clients' threads must
/// stop and be joined without a fault, and the process must end.
void exitWithRequestsInFlight()
{
    const test::TempFolder folder;
    test::LoopbackServer server;
    std::promise<void> never;
    std::atomic<int> arrived{0};
    std::promise<void> allArrived;
    server.server().Get("/stall",
                        [&, hang = never.get_future().share()](const httplib::Request&, httplib::Response& out) {
                            if (++arrived == 3)
                                allArrived.set_value();
                            hang.wait_for(std::chrono::seconds(60));
                            out.set_content("late", "text/plain");
                        });

    auto engineRequest = engine::make<engine::HttpRequest>();
    engineRequest->setUrl(server.url("/stall"));
    engine::HttpClient::shared().send(engineRequest);
    auto ownRequest = engine::make<customNetwork::CustomHttpRequest>();
    ownRequest->setRequestType(customNetwork::CustomHttpRequest::Type::Get);
    ownRequest->setUrl(server.url("/stall").c_str());
    customNetwork::CustomHttpClient::getInstance()->send(ownRequest);
    MGF_Network::Http_download({server.url("/stall"), (folder.path() / "file").string()}, {}, {}, 0);

    allArrived.get_future().wait();
    std::exit(0);
}

TEST(ExitDeathTest, RequestsInFlightDoNotHoldUpOrCrashTheExit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWithRequestsInFlight(), ::testing::ExitedWithCode(0), "");
}

} // namespace
