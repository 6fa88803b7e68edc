// The host's messages, as the host hands them over: an id as text, then one text, here split at the first line
// break. Each is dispatched at the next frame, as on a device.
#include "engine/scene/Director.h"
#include "platform/PlatBridge.h"
#include "tests/fuzz/FuzzSandbox.h"

namespace {

constexpr float kFrame = 1.f / 60;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    const auto parts = fuzz::split(fuzz::text(bytes, size), '\n', 2);
    plat_receive(parts[0], parts[1]);
    engine::Director::instance().step(kFrame);
    return 0;
}
