/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of what is not valid in
 * either direction. Decoding classifies the lead byte, gathers continuation bytes, then checks the
 * finished value; encoding picks the sequence length from the value's range.
 */
#include "engine/text/Utf8.h"

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the sequence a lead byte begins, and the smallest code point such a sequence may carry, so that
// overlong forms are refused.
struct Lead
{
    int length;
    char32_t bits;
    char32_t smallest;
};

// Length 0 marks a byte that cannot begin a sequence: a stray continuation byte, or 0xF8 and
// above.
Lead lead(unsigned char byte)
{
    if (byte < 0x80)
        return {1, byte, 0};
    if ((byte & 0xE0) == 0xC0)
        return {2, char32_t(byte & 0x1F), 0x80};
    if ((byte & 0xF0) == 0xE0)
        return {3, char32_t(byte & 0x0F), 0x800};
    if ((byte & 0xF8) == 0xF0)
        return {4, char32_t(byte & 0x07), 0x10000};
    return {0, 0, 0};
}

} // namespace

std::u32string decode(std::string_view text)
{
    std::u32string out;
    // Each pass takes at least one byte and adds one code point, so the byte count is an upper
    // bound.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Lead first = lead(static_cast<unsigned char>(text[i]));
        // The length is checked before any continuation byte is read. E2 82 at the end of the text
        // needs three bytes, so both bytes become U+FFFD in turn.
        if (first.length == 0 || i + first.length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t code = first.bits;
        int taken = 1;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        while (taken < first.length && isContinuation(static_cast<unsigned char>(text[i + taken])))
            code = (code << 6) | (static_cast<unsigned char>(text[i + taken++]) & 0x3F);
        const bool valid = taken == first.length && code >= first.smallest && code <= kLastCodePoint &&
                           (code < kFirstSurrogate || code > kLastSurrogate);
        out.push_back(valid ? code : kReplacement);
        // After a bad sequence only its first byte is skipped, so a valid character right behind
        // it is still decoded.
        i += valid ? first.length : 1;
    }
    return out;
}

std::string encode(std::u32string_view text)
{
    std::string out;
    for (char32_t code : text) {
        if (code > kLastCodePoint || (code >= kFirstSurrogate && code <= kLastSurrogate))
            code = kReplacement;
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

} // namespace engine::utf8
