/*
 * Masks bytes with a fixed XOR, lays a keyed XOR over texts, and converts to and from Base64. XOR
 * undoes itself, so each encryption function and its decryption twin run the same helper, and
 * encryption_ex serves both directions too. The simple mask uses one table byte throughout, while
 * encryption_ex repeats all sixteen after the key has replaced the front ones.
 */
#include "MGF/Util/MGF_Helper.h"

#include <openssl/evp.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// Fixed for good: every saved file and every lightly enciphered text was made with these bytes.
constexpr std::array<unsigned char, 16> kMaskTable = {0x5A, 0xC3, 0x1F, 0x88, 0x27, 0xE4, 0x6B, 0x90,
                                                      0x3D, 0xB2, 0x71, 0x0E, 0xD9, 0x46, 0xA5, 0x1C};
// Changing the order of the table changes this byte too, and with it the simple mask.
constexpr unsigned char kMask = kMaskTable[0];

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
// What a character outside the alphabet counts as when decoding: the same as the filler.
constexpr unsigned kFillerValue = 64;
constexpr std::size_t kGroup = 4;

std::vector<unsigned char> masked(const unsigned char* bytes, int size)
{
    if (!bytes || size <= 0)
        return {};
    std::vector<unsigned char> out(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        out[i] = bytes[i] ^ kMask;
    return out;
}

bool maskInto(const unsigned char* bytes, int size, unsigned char* out)
{
    // A refused call leaves out untouched; otherwise out needs room for size bytes, and it may be
    // the input buffer itself.
    if (!bytes || !out || size < 1)
        return false;
    for (int i = 0; i < size; ++i)
        out[i] = bytes[i] ^ kMask;
    return true;
}

bool maskInPlace(std::string& text, int length)
{
    // A length past the end is cut to the text, and negative lengths other than -1 count as 0,
    // which returns false like an empty text.
    const std::size_t count =
        length == -1 ? text.size() : std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
    if (count < 1)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        text[i] = static_cast<char>(static_cast<unsigned char>(text[i]) ^ kMask);
    return true;
}

// The result is the character's place in the alphabet, from 0 for "A" to 63 for "/", with 64 for
// "=".
unsigned base64Value(char c)
{
    const std::size_t at = kBase64Alphabet.find(c);
    return at == std::string_view::npos ? kFillerValue : static_cast<unsigned>(at);
}

} // namespace

std::vector<unsigned char> MGF_Helper::encryption(const unsigned char* bytes, int size)
{
    return masked(bytes, size);
}

bool MGF_Helper::encryption(const unsigned char* bytes, int size, unsigned char* out)
{
    return maskInto(bytes, size, out);
}

bool MGF_Helper::encryption(std::string& text, int length)
{
    return maskInPlace(text, length);
}

std::vector<unsigned char> MGF_Helper::decryption(const unsigned char* bytes, int size)
{
    return masked(bytes, size);
}

bool MGF_Helper::decryption(const unsigned char* bytes, int size, unsigned char* out)
{
    return maskInto(bytes, size, out);
}

bool MGF_Helper::decryption(std::string& text, int length)
{
    return maskInPlace(text, length);
}

std::string encryption_ex(const std::string& text, const std::string& key)
{
    auto buffer = kMaskTable;
    // Key bytes replace the front of a copy of the table: a 4-byte key leaves table bytes 4 to 15
    // in force, and key bytes past the sixteenth have no effect.
    std::memcpy(buffer.data(), key.data(), std::min(key.size(), buffer.size()));
    std::string result = text;
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<char>(static_cast<unsigned char>(result[i]) ^ buffer[i % buffer.size()]);
    return result;
}

std::string MGF_Helper::base64_encode(const std::string& data)
{
    // Every started group of 3 bytes takes 4 characters, and EVP_EncodeBlock writes a terminator
    // behind them: 4 bytes need 4 * 2 + 1 = 9.
    std::string text(4 * ((data.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    // The returned length leaves the terminator out, so this cuts it off.
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

// Deliberately lenient, group by group: no character is rejected, nothing is skipped, and decoding goes on past a
// padded group. Stored texts were decoded this way, so it stays. A last group that is cut short yields nothing.
std::string MGF_Helper::base64_decode(const std::string& text)
{
    std::string bytes;
    for (std::size_t at = 0; at + kGroup <= text.size(); at += kGroup) {
        const unsigned a = base64Value(text[at]), b = base64Value(text[at + 1]);
        const unsigned c = base64Value(text[at + 2]), d = base64Value(text[at + 3]);
        // Four 6-bit values make three bytes. "TWFu" gives 19, 22, 5 and 46: 19 * 4 + 22 / 16 = 77
        // is "M", 353 & 0xFF = 97 is "a", and 366 & 0xFF = 110 is "n".
        bytes += static_cast<char>((a * 4 + b / 16) & 0xFF);
        // Two fillers mean that the group holds one byte, a single one at the end means two.
        if (text[at + 2] == '=' && text[at + 3] == '=')
            continue;
        bytes += static_cast<char>((b * 16 + c / 4) & 0xFF);
        if (text[at + 3] == '=')
            continue;
        bytes += static_cast<char>((c * 64 + d) & 0xFF);
    }
    return bytes;
}
