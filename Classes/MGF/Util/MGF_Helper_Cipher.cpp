/*
 * Keeps one payload key for the whole process and runs texts through either AES or the keyed XOR.
 * A call with an empty key falls back to the kept one, and the Base64 forms encode last on the way
 * out and decode first on the way in. The two-argument and one-argument pairs use different
 * ciphers, so neither reads the other's output.
 */
#include "MGF/Util/MGF_Helper.h"

#include "MGF/Util/AES.h"

#include <array>
#include <cstring>
#include <mutex>

namespace {

// The key is a deployment setting: the game's configuration hands it over at start-up.
struct KeyStore
{
    std::mutex mutex;
    // The extra byte stays zero, so that even a full 16-byte key ends in a terminator for
    // AES256_getKey.
    std::array<char, AES::kKeySize + 1> key{};
};

KeyStore& keyStore()
{
    static KeyStore store;
    return store;
}

std::string chosenKey(const std::string& key)
{
    return key.empty() ? AES256_getKey() : key;
}

} // namespace

void MGF_Helper::AES256_setKey(const std::string& key)
{
    const std::lock_guard lock(keyStore().mutex);
    auto& stored = keyStore().key;
    // Without this, the tail of a longer earlier key would survive behind a shorter new one.
    stored.fill('\0');
    std::memcpy(stored.data(), key.data(), std::min(key.size(), AES::kKeySize));
}

std::string AES256_getKey()
{
    const std::lock_guard lock(keyStore().mutex);
    return keyStore().key.data();
}

std::string MGF_Helper::AES256_encryptWithKey(const std::string& text, const std::string& key)
{
    return AES(chosenKey(key)).Cipher(text);
}

std::string MGF_Helper::AES256_decryptWithKey(const std::string& data, const std::string& key)
{
    return AES(chosenKey(key)).InvCipher(data);
}

std::string MGF_Helper::AES256_encryptToBase64WithKey(const std::string& text, const std::string& key)
{
    return base64_encode(AES256_encryptWithKey(text, key));
}

std::string MGF_Helper::AES256_decryptFromBase64WithKey(const std::string& base64, const std::string& key)
{
    return AES256_decryptWithKey(base64_decode(base64), key);
}

std::string MGF_Helper::AES256_encryptToBase64WithKey(const std::string& text)
{
    return base64_encode(encryption_ex(text, AES256_getKey()));
}

std::string MGF_Helper::AES256_decryptFromBase64WithKey(const std::string& base64)
{
    return encryption_ex(base64_decode(base64), AES256_getKey());
}
