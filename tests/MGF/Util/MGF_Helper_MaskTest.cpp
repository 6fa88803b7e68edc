/*
 * Checks the masks and the Base64 helpers. The simple mask XORs every byte with one value and
 * comes in three forms: in place on a string, as a new vector, and into a caller's buffer. The
 * keyed form repeats a table of 16 bytes over the text. Both undo themselves when applied again,
 * so the tests mostly run them twice and compare. Base64 is held against the base64 command in
 * both directions.
 */
#include "MGF/Util/MGF_Helper.h"

#include "tests/support/RunCommand.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Holds zero and every byte above 127, so code that stops at a zero or trips over signed
// characters shows up.
std::string allBytes()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}

} // namespace

TEST(MGF_Helper_Mask, UndoesItselfOnEveryByte)
{
    const std::string input = allBytes();
    std::string text = input;
    // A length of -1 stands for the whole text.
    ASSERT_TRUE(MGF_Helper::encryption(text, -1));
    EXPECT_NE(text, input);
    EXPECT_EQ(text.size(), input.size());
    ASSERT_TRUE(MGF_Helper::decryption(text, -1));
    EXPECT_EQ(text, input);

    const auto* bytes = reinterpret_cast<const unsigned char*>(input.data());
    const std::vector<unsigned char> masked = MGF_Helper::encryption(bytes, 256);
    const std::vector<unsigned char> back = MGF_Helper::decryption(masked.data(), 256);
    EXPECT_EQ(std::string(back.begin(), back.end()), input);
    unsigned char out[3] = {};
    EXPECT_TRUE(MGF_Helper::encryption(bytes, 3, out));
    // The input bytes are 0 and 1. XORing the two results cancels the common mask and leaves 0 ^ 1
    // = 1, so the check needs no knowledge of the mask itself.
    EXPECT_EQ(out[1] ^ out[0], 1);
}

TEST(MGF_Helper_Mask, RefusesEmptyInputAndStopsAtTheGivenLength)
{
    std::string empty;
    EXPECT_FALSE(MGF_Helper::encryption(empty, -1));
    std::string text = "abcd";
    EXPECT_FALSE(MGF_Helper::encryption(text, 0));
    // Only -1 means the whole text; this other negative length is refused like 0, and the text
    // stays untouched.
    EXPECT_FALSE(MGF_Helper::encryption(text, -2));
    EXPECT_EQ(text, "abcd");
    EXPECT_TRUE(MGF_Helper::encryption(text, 2));
    EXPECT_EQ(text.substr(2), "cd");
    EXPECT_NE(text.substr(0, 2), "ab");
    text = "abcd";
    // A length beyond the text is cut to its four characters.
    EXPECT_TRUE(MGF_Helper::encryption(text, 10));
    // The mask is recovered from the first character, then has to fit the other three as well.
    const int mask = text[0] ^ 'a';
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(text[i] ^ mask, "abcd"[i]);

    const unsigned char byte = 1;
    unsigned char out = 0;
    // The forms report a refusal differently: this one by an empty vector, the one with a caller's
    // buffer by false.
    EXPECT_TRUE(MGF_Helper::encryption(&byte, 0).empty());
    EXPECT_TRUE(MGF_Helper::encryption(nullptr, 4).empty());
    EXPECT_FALSE(MGF_Helper::encryption(&byte, 1, nullptr));
    EXPECT_FALSE(MGF_Helper::decryption(&byte, 0, &out));
}

TEST(MGF_Helper_Mask, TheKeyedXorRepeatsEverySixteenBytes)
{
    const std::string text = allBytes();
    const std::string key = "0123456789abcdef-ignored";
    const std::string once = encryption_ex(text, key);
    EXPECT_EQ(encryption_ex(once, key), text);
    EXPECT_EQ(once, encryption_ex(text, key.substr(0, 16)));
    // Position 16 starts over with the first key byte and 17 takes the second. The key's own
    // characters from the 17th on have no effect.
    EXPECT_EQ(once[16], static_cast<char>(text[16] ^ '0'));
    EXPECT_EQ(once[17], static_cast<char>(text[17] ^ '1'));
    // A short key leaves the rest of the table in place.
    EXPECT_EQ(encryption_ex(text, "0").substr(1, 15), encryption_ex(text, "").substr(1, 15));
}

TEST(MGF_Helper_Base64, EncodesAsTheStandardToolDoes)
{
    EXPECT_EQ(MGF_Helper::base64_encode("abc"), "YWJj");
    EXPECT_EQ(MGF_Helper::base64_encode("ab"), "YWI=");
    EXPECT_EQ(MGF_Helper::base64_encode("a"), "YQ==");
    EXPECT_EQ(MGF_Helper::base64_encode(""), "");
    // 100 bytes are 33 full groups of three and one byte over, so 34 groups of four characters.
    EXPECT_EQ(MGF_Helper::base64_encode(std::string(100, 'x')).size(), 136u);

    for (const std::string& data : {allBytes(), std::string(1000, '\xfe') + "tail", std::string("\0", 1)}) {
        const std::string encoded = MGF_Helper::base64_encode(data);
        // -w 0 stops the tool from breaking its output into lines, which the helper does not do.
        EXPECT_EQ(encoded, test::runCommand("base64 -w 0", data));
        EXPECT_EQ(MGF_Helper::base64_decode(encoded), data);
        EXPECT_EQ(test::runCommand("base64 -d", encoded), data);
    }
}

// In the check with a line break, the second group is "\nYQ=". The break counts as 0, Y as 24 and
// Q as 16, and the closing "=" leaves two bytes: 01 84.
TEST(MGF_Helper_Base64, DecodesLenientlyGroupByGroup)
{
    EXPECT_EQ(MGF_Helper::base64_decode("YWJj"), "abc");
    EXPECT_EQ(MGF_Helper::base64_decode("YWI="), "ab");
    EXPECT_EQ(MGF_Helper::base64_decode("YQ=="), "a");
    // Each group of four stands alone, so padding in the middle does not end the decoding.
    EXPECT_EQ(MGF_Helper::base64_decode("QQ==QQ=="), "AA");
    EXPECT_EQ(MGF_Helper::base64_decode(""), "");
    // A line break is a group character like any other, and a cut-off group gives nothing.
    EXPECT_EQ(MGF_Helper::base64_decode("YWJj\nYQ="), std::string("abc\x01\x84", 5));
    EXPECT_EQ(MGF_Helper::base64_decode("YWJjY"), "abc");
    // Padding shortens a group only from its end. This one ends in "A", so it gives all three
    // bytes in spite of its "=" signs.
    EXPECT_EQ(MGF_Helper::base64_decode("=A=A").size(), 3u);
}
