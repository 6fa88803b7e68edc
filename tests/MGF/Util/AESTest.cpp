/*
 * Checks the AES block cipher and the text helpers built on it, with the openssl command as an
 * independent judge. A text is laid out as its bytes, filler and a four-byte length, then
 * enciphered block by block with a 16-byte key. layout builds the same bytes by hand, so each side
 * can be compared with the other in both directions. The helpers also share one kept key that
 * stands in for an empty key; it outlasts a test, so the tests that depend on it set it first.
 */
#include "MGF/Util/AES.h"

#include "MGF/Util/MGF_Helper.h"
#include "tests/support/RunCommand.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Exactly 16 bytes, so it is neither cut nor filled up and openssl can be given the same key.
constexpr const char* kKey = "k3y0123456789abc";

// The bytes are taken as unsigned because a negative one would give a negative index into the
// digits.
std::string hex(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

// The standard tool, block by block with no padding of its own.
std::string openssl(const std::string& direction, const std::string& key, const std::string& data)
{
    return test::runCommand("openssl enc -aes-128-ecb -nopad " + direction + " -K " + hex(key), data);
}

// Text, filler and the four length bytes, lowest first, must add up to a multiple of 16, since
// openssl runs without padding. For 13 characters that takes 15 filler bytes: 13 + 15 + 4 = 32.
std::string layout(const std::string& text, std::size_t filler)
{
    const auto length = static_cast<std::uint32_t>(text.size());
    std::string bytes = text + std::string(filler, '8');
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((length >> (8 * i)) & 0xFF);
    return bytes;
}

} // namespace

TEST(AES, EnciphersTheStandardExampleBlock)
{
    std::string key, block;
    // The key becomes 00 01 .. 0f and the block 00 11 .. ff, the well-known AES-128 example.
    for (int i = 0; i < 16; ++i) {
        key += static_cast<char>(i);
        block += static_cast<char>(i * 0x11);
    }
    const AES aes(key);
    auto* bytes = reinterpret_cast<unsigned char*>(block.data());
    // Works in place on 16 bytes, so the same buffer can go straight back through the inverse.
    aes.Cipher_bin(bytes);
    EXPECT_EQ(hex(block), "69c4e0d86a7b0430d8cdb78070b4c55a");
    aes.InvCipher_bin(bytes);
    EXPECT_EQ(hex(block), "00112233445566778899aabbccddeeff");
}

TEST(AES, LaysOutTextFillerAndLengthAsTheStandardToolReadsThem)
{
    struct Case
    {
        std::size_t length, size, filler;
    };
    // The sizes sit around the block edge. 12 characters and the length fill one block exactly,
    // while 13 need a second one. An empty text still gives a full block: 12 filler bytes and the
    // length.
    for (const Case& c : {Case{0, 16, 12}, {12, 16, 0}, {13, 32, 15}, {28, 32, 0}, {200, 208, 4}}) {
        const std::string text(c.length, 't');
        const std::string cipher = MGF_Helper::AES256_encryptWithKey(text, kKey);
        EXPECT_EQ(cipher.size(), c.size) << c.length;
        EXPECT_EQ(openssl("-d", kKey, cipher), layout(text, c.filler)) << c.length;
        EXPECT_EQ(openssl("-e", kKey, layout(text, c.filler)), cipher) << c.length;
        EXPECT_EQ(MGF_Helper::AES256_decryptWithKey(cipher, kKey), text) << c.length;
    }
    // The result has 208 bytes, so the length starts at 204. 200 is 0xc8, stored lowest byte
    // first.
    EXPECT_EQ(hex(openssl("-d", kKey, MGF_Helper::AES256_encryptWithKey(std::string(200, 'x'), kKey)).substr(204)),
              "c8000000");
}

TEST(AES, RoundTripsAnyBytesInEveryForm)
{
    // Steps of 7 run through all 256 byte values within 300 bytes, zeros included, so nothing may
    // treat the data as a C string.
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += static_cast<char>(i * 7);
    MGF_Helper::AES256_setKey("wmt4071862953wmt");
    for (const std::string& key : {std::string(kKey), std::string("a key longer than sixteen bytes"), std::string()}) {
        EXPECT_EQ(MGF_Helper::AES256_decryptWithKey(MGF_Helper::AES256_encryptWithKey(text, key), key), text);
        EXPECT_EQ(
            MGF_Helper::AES256_decryptFromBase64WithKey(MGF_Helper::AES256_encryptToBase64WithKey(text, key), key),
            text);
    }
    EXPECT_EQ(MGF_Helper::AES256_decryptFromBase64WithKey(MGF_Helper::AES256_encryptToBase64WithKey(text)), text);
    // Called without a key, the Base64 form holds the text XORed with the kept key by
    // encryption_ex, not AES blocks.
    EXPECT_EQ(MGF_Helper::AES256_encryptToBase64WithKey(text),
              MGF_Helper::base64_encode(encryption_ex(text, AES256_getKey())));
    // With a key it is AES: 12 characters become one block of 16 bytes, which is 24 in Base64. A
    // plain XOR would keep 12 bytes and give only 16 characters.
    EXPECT_EQ(MGF_Helper::AES256_encryptToBase64WithKey(std::string(12, 'a'), kKey).size(), 24u);
}

TEST(AES, OnlyTheFirstSixteenKeyBytesCountAndAnEmptyKeyIsTheKeptOne)
{
    const std::string text = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(MGF_Helper::AES256_encryptWithKey(text, "0123456789abcdefXX"),
              MGF_Helper::AES256_encryptWithKey(text, "0123456789abcdefYY"));
    MGF_Helper::AES256_setKey("0123456789abcdefXXXX");
    EXPECT_EQ(AES256_getKey(), "0123456789abcdef");
    EXPECT_EQ(MGF_Helper::AES256_encryptWithKey(text, ""), MGF_Helper::AES256_encryptWithKey(text, AES256_getKey()));
    MGF_Helper::AES256_setKey("short");
    // A short key is kept at its own length. The zeros that fill it up to 16 bytes come in only
    // when enciphering, as the next check shows with 5 + 11 bytes.
    EXPECT_EQ(AES256_getKey(), "short");
    EXPECT_EQ(MGF_Helper::AES256_encryptWithKey(text, ""),
              openssl("-e", std::string("short") + std::string(11, '\0'), layout(text, 12)));

    // Block by block: equal blocks give equal ciphertext.
    const std::string cipher = MGF_Helper::AES256_encryptWithKey(text, kKey);
    EXPECT_EQ(cipher.substr(0, 16), cipher.substr(16, 16));
}

TEST(AES, ACiphertextOfTheWrongSizeIsNeverReadPastItsEnd)
{
    const AES aes(kKey);
    EXPECT_EQ(aes.InvCipher(""), "");
    EXPECT_EQ(aes.InvCipher(std::string(15, 'x')), "");
    const std::string cipher = aes.Cipher("hello");
    // The three extra bytes make no full block and are left out; the length in the first block
    // still gives the text.
    EXPECT_EQ(aes.InvCipher(cipher + "xyz"), "hello");
    // A trailer that claims more than there is gives the whole deciphered data.
    EXPECT_EQ(aes.InvCipher(std::string(32, 'q')).size() <= 32, true);
}
