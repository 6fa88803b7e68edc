/*
 * Enciphers strings and single blocks in place with AES-128 in ECB mode through OpenSSL. Cipher
 * lays out text, filler and a length trailer in whole blocks, and InvCipher reads that trailer to
 * restore the original length.
 */
#include "MGF/Util/AES.h"

#include "engine/core/Log.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

constexpr std::size_t kTrailerSize = 4;
constexpr char kFiller = '8';

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

} // namespace

AES::AES(const std::string& key)
{
    // A longer key is cut to the size of m_key; a shorter one sets only its first bytes.
    std::memcpy(m_key.data(), key.data(), std::min(key.size(), m_key.size()));
}

AES::~AES()
{
    // The key should not linger in freed memory; a plain fill could be optimised away.
    OPENSSL_cleanse(m_key.data(), m_key.size());
}

// The size must be a multiple of the block size, because OpenSSL's own padding is switched off.
// The smart pointer frees the context on each way out.
bool AES::run(unsigned char* blocks, std::size_t size, bool encrypt) const
{
    const CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, m_key.data(), nullptr, encrypt ? 1 : 0) == 1 &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
        EVP_CipherUpdate(context.get(), blocks, &written, blocks, static_cast<int>(size)) == 1 &&
        static_cast<std::size_t>(written) == size;
    if (!done)
        engine::logError("the block cipher failed");
    return done;
}

void AES::Cipher_bin(unsigned char* block) const
{
    run(block, kBlockSize, true);
}

void AES::InvCipher_bin(unsigned char* block) const
{
    run(block, kBlockSize, false);
}

std::string AES::Cipher(const std::string& text) const
{
    const std::size_t length = text.size();
    // Rounds text plus trailer up to whole blocks. With 16-byte blocks, 5 bytes need 16 with 7
    // fillers, while 13 bytes no longer leave room for the trailer and need 32 with 15 fillers.
    const std::size_t total = (length + kTrailerSize + kBlockSize - 1) / kBlockSize * kBlockSize;
    std::string data = text;
    data.append(total - length - kTrailerSize, kFiller);
    const auto trailer = static_cast<std::uint32_t>(length);
    for (std::size_t i = 0; i < kTrailerSize; ++i)
        data += static_cast<char>((trailer >> (8 * i)) & 0xFF);
    run(reinterpret_cast<unsigned char*>(data.data()), data.size(), true);
    return data;
}

// Only whole blocks are deciphered; a ciphertext too short to hold its trailer gives nothing.
std::string AES::InvCipher(const std::string& data) const
{
    std::string text = data.substr(0, data.size() / kBlockSize * kBlockSize);
    if (text.size() < kBlockSize)
        return {};
    run(reinterpret_cast<unsigned char*>(text.data()), text.size(), false);
    // The trailer is read lowest byte first, as Cipher wrote it. The cast to unsigned char stops a
    // byte of 0x80 or more from spreading its sign into the higher bits.
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < kTrailerSize; ++i)
        length |= static_cast<std::uint32_t>(static_cast<unsigned char>(text[text.size() - kTrailerSize + i]))
                  << (8 * i);
    // Cuts off filler and trailer. A length larger than the text is ignored, since resize would
    // then grow the string instead, and the deciphered blocks are returned whole.
    if (length <= text.size())
        text.resize(length);
    return text;
}
