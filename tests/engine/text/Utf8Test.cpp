/*
 * Checks UTF-8 decoding against sound and damaged bytes, and encoding on the way back. A byte that
 * belongs to no valid sequence becomes one U+FFFD of its own, and decoding goes on with the next
 * byte.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, DecodesDamagedTextWithoutReadingPastIt)
{
    const struct
    {
        std::string bytes;
        std::u32string characters;
    } cases[] = {
        {"Eggs", U"Eggs"},
        {"\xE0\xB8\x81\xE4\xBD\xA0\xF0\x9F\x90\x94", U"\u0E01\u4F60\U0001F414"},
        // A sequence cut short at the end, a stray continuation, an overlong form, a surrogate.
        {"a\xE4\xBD", U"a\uFFFD\uFFFD"},
        {"\x80z", U"\uFFFDz"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xE4z\xBD", U"\uFFFDz\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::utf8::decode(c.bytes), c.characters) << c.bytes;
        // U+FFFD no longer tells which byte it replaced, so only undamaged text can be encoded
        // back to its bytes.
        if (c.characters.find(U'\uFFFD') == std::u32string::npos)
            EXPECT_EQ(engine::utf8::encode(c.characters), c.bytes);
    }
}
