// The entry points that a native host, such as the desktop program, finds in the library.

#include "engine/scene/Director.h"
#include "platform/HostApi.h"
#include "platform/PlatBridge.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using ::testing::ElementsAre;

// Both kinds of message go into one list, so the order between them is checked too.
struct Recorded
{
    std::vector<std::string> lines;
};

// The callbacks are plain function pointers and cannot capture, so the record travels as the
// context pointer. It must outlive the time this host is set.
TillerhavenHost recordingHost(Recorded& recorded)
{
    TillerhavenHost host{};
    host.context = &recorded;
    host.message = [](void* context, int id, const char* payload) {
        static_cast<Recorded*>(context)->lines.push_back(std::to_string(id) + " " + payload);
    };
    host.pluginMessage = [](void* context, const char* plugin, const char* action, const char* json) {
        static_cast<Recorded*>(context)->lines.push_back(std::string(plugin) + " " + action + " " + json);
    };
    return host; // no configuration function: those texts go nowhere
}

TEST(HostEntryTest, ANativeHostTakesAndPostsMessages)
{
    engine::Director::instance().reset();
    Recorded recorded;
    const TillerhavenHost host = recordingHost(recorded);
    tillerhaven_set_host(&host);
    plat_msg_to_plat(2, "https://example.invalid/");
    plat_msg_to_platEx("SystemDialog", "rateApp", "{}");
    plat_config_to_plat("ignored");
    tillerhaven_post_to_game("100", "desk-1");
    // Null arguments must be harmless: the device id posted just before is still the one read
    // after the step.
    tillerhaven_post_to_game(nullptr, nullptr);
    // Posted messages wait for a step of the director, so the id is read after it.
    engine::Director::instance().step(0);
    EXPECT_STREQ(plat_getUUID(), "desk-1");

    // With no host set, message 8 goes nowhere, which is why the list ends with the rateApp line.
    tillerhaven_set_host(nullptr);
    plat_msg_to_plat(8, "after the host went");
    EXPECT_THAT(recorded.lines, ElementsAre("2 https://example.invalid/", "SystemDialog rateApp {}"));
}

} // namespace
} // namespace test
