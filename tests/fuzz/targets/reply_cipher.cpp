// The back-end's ciphered replies, as the network layer opens them before any reader sees them: the first byte
// picks the cipher mode, the rest is the reply. A text ciphered by the game opens to itself again.
#include "MGF/Net/MGF_Network.h"
#include "tests/fuzz/FuzzSandbox.h"

namespace {

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
constexpr int kModes[] = {MGF_Network::kCipherNone, MGF_Network::kCipherBase64, MGF_Network::kCipherWrapped};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::prepare();
    static const bool keyed = [] {
        MGF_Network::Http_setCrytionKey(kKey);
        return true;
    }();
    fuzz::require(keyed, "the payload key is set");
    const int mode = kModes[bytes[0] % std::size(kModes)];
    const std::string text(fuzz::text(bytes + 1, size - 1));
    MGF_Network::Http_decryption(text, mode);
    fuzz::require(MGF_Network::Http_decryption(MGF_Network::Http_encryption(text, mode), mode) == text,
                  "a ciphered text opens to itself");
    return 0;
}
