// The purchases not yet acknowledged, "payment.txt" in the writable folder, as the game reads them at start-up and
// sends each on to the back-end. A record that is no JSON object is reported and dropped; the rest are kept until the
// back-end has them.
#include "tests/fuzz/FuzzSandbox.h"
#include "tests/fuzz/PlayerSandbox.h"

namespace {

constexpr const char* kPaymentFile = "payment.txt";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    fuzz::writeFile(kPaymentFile, fuzz::text(bytes, size));
    fuzz::PlayerSandbox player;
    player.data().loadLocalUserData();
    player.data().loadPaymentRecord();
    // The back-end takes every record; the answer names no purchase, as a back-end that talks nonsense would.
    auto requests = std::move(player.sent);
    for (auto& request : requests)
        request.reply(true, "{}");
    fuzz::removeFile(kPaymentFile);
    fuzz::removeFile(GameData::kSaveFile);
    return 0;
}
