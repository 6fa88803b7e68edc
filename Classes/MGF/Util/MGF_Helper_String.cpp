/*
 * Works on byte strings: compares, trims, converts, splits, joins, replaces and validates them,
 * keeping no state between calls. The list functions for numbers go through string_split and
 * string_join, and both section-replacing overloads end in markedSections. Numbers that are
 * joined, inserted or appended are spelled by formatInt and formatFloat, so they look the same
 * everywhere. The parsers read through c_str() and therefore stop at the first zero byte, whereas
 * most other functions go by the string's size.
 */
#include "MGF/Util/MGF_Helper.h"

#include "engine/core/HexColour.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Byte classes are decided on the signed byte, so that no byte from 0x80 up is ever a digit, letter or blank.
std::int8_t signedByte(char c)
{
    // Plain char is unsigned on some platforms, where byte 0xE4 would read as 228; the cast makes
    // it -28 on all of them, which the arithmetic in string_atof and string_eq_case relies on.
    return static_cast<std::int8_t>(c);
}

bool isDigit(char c)
{
    return signedByte(c) >= '0' && signedByte(c) <= '9';
}

bool isLetter(char c)
{
    const std::int8_t b = signedByte(c);
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isSpaceOrTab(char c)
{
    return c == ' ' || c == '\t';
}

// The distance between "a" and "A".
constexpr int kCaseDistance = 32;

std::string formatInt(int value)
{
    return engine::format("%d", value);
}

std::string formatFloat(float value)
{
    // "%f" writes six decimals, so 1.5 becomes "1.500000".
    return engine::format("%f", static_cast<double>(value));
}

// Copies the text from left to right, with cursor at the first byte not yet copied. With "{" and
// "}" as markers and x standing for 1, "a{x}b" has p = 1, keyStart = 2, q = 3 and sectionEnd = 4,
// and the result is "a1b". Looked-up values go straight to the result, so markers inside them are
// not expanded.
std::string markedSections(const std::string& text, const MGF_Helper::LookupFunction& lookup,
                           const std::string& opening, const std::string& closing, int keyLimit)
{
    // An empty marker would match at every position, so there are no sections to find.
    if (opening.empty() || closing.empty())
        return text;
    std::string result, value;
    std::size_t cursor = 0;
    while (true) {
        const std::size_t p = text.find(opening, cursor);
        if (p == std::string::npos) {
            result.append(text, cursor);
            return result;
        }
        result.append(text, cursor, p - cursor);
        // A closing marker right behind the opening one does not close the section: a key is never empty.
        const std::size_t keyStart = p + opening.size();
        // The search starts one byte into the key: in "{}x}" the key is "}x". The size check
        // covers an opening marker that ends the text.
        const std::size_t q = keyStart + 1 > text.size() ? std::string::npos : text.find(closing, keyStart + 1);
        if (q == std::string::npos) {
            // Without a closing marker no later section can close either, so the rest is copied as
            // it stands, opening marker included.
            result.append(text, p);
            return result;
        }
        const auto keyLength = static_cast<std::uint32_t>(q - keyStart);
        const std::size_t sectionEnd = q + closing.size();
        // A limit of -1 turns into 4294967295 here, which is how a negative limit sets none. The
        // length is tested first, so lookup is not called for a key that is too long.
        if (keyLength <= static_cast<std::uint32_t>(keyLimit) && lookup(text.substr(keyStart, keyLength), value))
            result += value;
        else
            result.append(text, p, sectionEnd - p);
        cursor = sectionEnd;
    }
}

} // namespace

// Comparison --------------------------------------------------------------------------------------------------------

bool MGF_Helper::string_eq(const std::string& a, const std::string& b)
{
    return a == b;
}

bool MGF_Helper::string_eq_case(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    // The sizes are equal from here on, so i is a valid index into both.
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int difference = signedByte(a[i]) - signedByte(b[i]);
        if (difference != 0 && difference != kCaseDistance && difference != -kCaseDistance)
            return false;
    }
    return true;
}

bool MGF_Helper::string_startsWith(const std::string& text, const std::string& prefix)
{
    return text.starts_with(prefix);
}

bool MGF_Helper::string_endsWith(const std::string& text, const std::string& suffix)
{
    return text.ends_with(suffix);
}

// Trimming ----------------------------------------------------------------------------------------------------------

std::string MGF_Helper::string_trim(const std::string& text)
{
    return string_trim_right(string_trim_left(text));
}

std::string MGF_Helper::string_trim_left(const std::string& text)
{
    // In a text of blanks alone this reaches the end, and the result is empty.
    const auto first = std::ranges::find_if_not(text, isBlank);
    return {first, text.end()};
}

std::string MGF_Helper::string_trim_right(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return text.substr(0, end);
}

void MGF_Helper::string_trim(char* buffer)
{
    string_trim_left(buffer);
    string_trim_right(buffer);
}

void MGF_Helper::string_trim_left(char* buffer)
{
    if (!buffer)
        return;
    const char* first = buffer;
    while (isSpaceOrTab(*first))
        ++first;
    // Source and target overlap, which memmove allows and memcpy does not. The extra byte moves
    // the terminator along: "  ab" moves 3 bytes.
    std::memmove(buffer, first, std::strlen(first) + 1);
}

void MGF_Helper::string_trim_right(char* buffer)
{
    if (!buffer)
        return;
    // Each trailing blank becomes a terminator, so a buffer of blanks alone ends up empty.
    for (std::size_t end = std::strlen(buffer); end > 0 && isSpaceOrTab(buffer[end - 1]); --end)
        buffer[end - 1] = '\0';
}

void MGF_Helper::string_trim_left(char* buffer, char c)
{
    if (!buffer)
        return;
    const char* found = std::strchr(buffer, c);
    // For a zero c, strchr finds the terminator itself, so c has to be tested before found[1] is
    // read. With "=", "a=b" becomes "b" and "a=" stays as it is.
    if (c == '\0' || !found || found[1] == '\0')
        return;
    std::memmove(buffer, found + 1, std::strlen(found + 1) + 1);
}

void MGF_Helper::string_trim_right(char* buffer, char c)
{
    if (!buffer)
        return;
    // Clears bytes from the end until c itself is cleared: with ".", "a.b.c" becomes "a.b".
    for (std::size_t end = std::strlen(buffer); end > 0; --end) {
        const bool stop = buffer[end - 1] == c;
        buffer[end - 1] = '\0';
        if (stop)
            return;
    }
}

// Conversion --------------------------------------------------------------------------------------------------------

int MGF_Helper::string_htoi(char c)
{
    return engine::hexDigit(c);
}

bool MGF_Helper::string_atob(const std::string& text)
{
    // "1" is compared exactly because string_eq_case would also accept "Q", whose code is 32
    // higher.
    return string_eq_case(text, "true") || string_eq_case(text, "on") || string_eq_case(text, "yes") || text == "1";
}

std::string MGF_Helper::string_btoa(bool value)
{
    return value ? "true" : "false";
}

int MGF_Helper::string_atoi(const std::string& text, int fallback)
{
    const char* c = text.c_str();
    const bool negative = *c == '-';
    if (*c == '-' || *c == '+')
        ++c;
    // Unsigned arithmetic makes the wrap well defined: "4294967297" gives 1. It also lets
    // "-2147483648" through, whose digits alone do not fit an int.
    std::uint32_t value = 0;
    for (; *c; ++c) {
        if (!isDigit(*c))
            return fallback;
        value = value * 10u + static_cast<std::uint32_t>(*c - '0');
    }
    // With no digits at all the result is 0, not the fallback.
    return static_cast<int>(negative ? 0u - value : value);
}

// No sign is accepted, so "-5" gives the fallback. An empty text gives 0, and values from 2^64 on
// wrap.
std::uint64_t MGF_Helper::string_atoi64(const std::string& text, std::uint64_t fallback)
{
    std::uint64_t value = 0;
    for (const char* c = text.c_str(); *c; ++c) {
        if (!isDigit(*c))
            return fallback;
        value = value * 10u + static_cast<std::uint64_t>(*c - '0');
    }
    return value;
}

std::string MGF_Helper::string_itoa(int value)
{
    return std::to_string(value);
}

std::string MGF_Helper::string_itoa(unsigned int value)
{
    return std::to_string(value);
}

std::string MGF_Helper::string_itoa(std::uint64_t value)
{
    return std::to_string(value);
}

float MGF_Helper::string_atof(const std::string& text, float)
{
    constexpr float kZeroCode = '0';
    const char* c = text.c_str();
    const bool negative = *c == '-';
    if (*c == '-' || *c == '+')
        ++c;
    float sum = 0;
    // For "12" the sum runs 0 * 10 + 49 - 48 = 1, then 1 * 10 + 50 - 48 = 12.
    for (; *c && *c != '.'; ++c)
        sum = (sum * 10 + static_cast<float>(signedByte(*c))) - kZeroCode;
    if (*c == '.') {
        float divisor = 10;
        // Only the first dot ends the whole part; a later one is read as a digit of value 46 - 48
        // = -2. "1.0.3" thus gives 1 + 0 / 10 - 2 / 100 + 3 / 1000 = 0.983.
        for (++c; *c; ++c) {
            sum += (static_cast<float>(signedByte(*c)) - kZeroCode) / divisor;
            divisor *= 10;
        }
    }
    // Subtracting from -0.0f keeps the sign of zero, so "-0" gives negative zero.
    return negative ? -0.0f - sum : sum;
}

std::string MGF_Helper::string_ftoa(float value)
{
    return formatFloat(value);
}

std::string MGF_Helper::vc_to_string(const std::vector<char>* bytes)
{
    // Built from the range, not from a C string, so zero bytes inside are kept.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

int MGF_Helper::string_getWordCount(const std::string& text)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone sets the step, and the bytes behind it are not looked at. A one-byte
        // letter followed by a three-byte character moves i to 1 and then 4, which counts 2. A
        // character cut off at the end still counts as one.
        i += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : lead < 0xFC ? 5 : 6;
    }
    return count;
}

// Joining and splitting ---------------------------------------------------------------------------------------------

std::string MGF_Helper::string_join(const std::vector<std::string>& list, const std::string& separator)
{
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The separator goes in front of every element but the first, so none trails and an empty
        // list gives an empty text.
        if (i > 0)
            text += separator;
        text += list[i];
    }
    return text;
}

std::string MGF_Helper::string_joinInt(const std::vector<int>& list, const std::string& separator)
{
    std::vector<std::string> texts;
    std::ranges::transform(list, std::back_inserter(texts), formatInt);
    return string_join(texts, separator);
}

std::string MGF_Helper::string_joinFloat(const std::vector<float>& list, const std::string& separator)
{
    std::vector<std::string> texts;
    std::ranges::transform(list, std::back_inserter(texts), formatFloat);
    return string_join(texts, separator);
}

void MGF_Helper::string_split(const std::string& text, std::vector<std::string>& list, const std::string& separator)
{
    // find would match an empty separator at the same place forever, so the whole text becomes one
    // piece.
    if (separator.empty()) {
        list.push_back(text);
        return;
    }
    std::size_t start = 0;
    for (std::size_t p; (p = text.find(separator, start)) != std::string::npos; start = p + separator.size())
        list.push_back(text.substr(start, p - start));
    // The rest behind the last separator is always a piece: "a," gives "a" and an empty one, and
    // an empty text gives one empty piece.
    list.push_back(text.substr(start));
}

void MGF_Helper::string_splitInt(const std::string& text, std::vector<int>& list, const std::string& separator)
{
    // The pieces need a list of their own, since the caller's list holds numbers and may already
    // have some.
    std::vector<std::string> pieces;
    string_split(text, pieces, separator);
    // A piece that is no number still takes its place as 0, so positions hold: "1,x,3" gives 1, 0
    // and 3.
    for (const auto& piece : pieces)
        list.push_back(string_atoi(piece, 0));
}

void MGF_Helper::string_splitFloat(const std::string& text, std::vector<float>& list, const std::string& separator)
{
    std::vector<std::string> pieces;
    string_split(text, pieces, separator);
    for (const auto& piece : pieces)
        list.push_back(string_atof(piece, 0));
}

void MGF_Helper::string_splitLine(const std::string& text, std::vector<std::string>& list)
{
    std::string lines = text;
    // The replacement comes before the pattern in these calls: this one turns "\r\n" into "\n". A
    // lone "\r" is not a line break and stays in its line.
    string_replace(lines, "\n", "\r\n");
    // One pass only halves longer runs of breaks; the empty pieces that remain are dropped by the
    // erase below.
    string_replace(lines, "\n", "\n\n");
    string_split(lines, list, "\n");
    std::erase(list, std::string());
}

bool MGF_Helper::string_splitProperty(const std::string& text, std::string& key, std::string& value,
                                      const std::string& separator)
{
    const std::size_t at = text.find_first_of(separator);
    // A separator at the very front means there is no key. On false, key and value keep what they
    // held.
    if (at == std::string::npos || at == 0)
        return false;
    key = string_trim(text.substr(0, at));
    // Only the first separator counts: with "=", "a = b=c" gives "a" and "b=c". The clamp matters
    // because substr throws for a start beyond the end.
    value = string_trim(text.substr(std::min(text.size(), at + separator.size())));
    return true;
}

// Replacement -------------------------------------------------------------------------------------------------------

void MGF_Helper::string_replace(std::string& text, const std::string& replacement, const std::string& pattern)
{
    // An empty pattern is found at every position, and the loop below would never end.
    if (pattern.empty())
        return;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // no trap: "a" replaced by "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
}

void MGF_Helper::string_replace_int(std::string& text, int value, const std::string& pattern)
{
    string_replace(text, formatInt(value), pattern);
}

void MGF_Helper::string_replace_float(std::string& text, float value, const std::string& pattern)
{
    string_replace(text, formatFloat(value), pattern);
}

std::string MGF_Helper::string_replace(const std::string& text, const std::map<std::string, std::string>& table,
                                       const std::string& opening, const std::string& closing, int keyLimit)
{
    if (table.empty())
        return text;
    // The table is captured by reference, which is enough because the lookup is used only during
    // this call.
    const LookupFunction lookup = [&table](const std::string& key, std::string& value) {
        const auto found = table.find(key);
        if (found == table.end())
            return false;
        value = found->second;
        return true;
    };
    return markedSections(text, lookup, opening, closing, keyLimit);
}

std::string MGF_Helper::string_replace(const std::string& text, const LookupFunction& lookup,
                                       const std::string& opening, const std::string& closing, int keyLimit)
{
    return markedSections(text, lookup, opening, closing, keyLimit);
}

// Concatenation -----------------------------------------------------------------------------------------------------

void MGF_Helper::string_cat(std::string& text, const std::string& tail)
{
    text += tail;
}

void MGF_Helper::string_cat_isnotexistoflast(std::string& text, const std::string& tail)
{
    // Repeated calls add the tail once: "res" with "/" becomes "res/" and then stays so. An empty
    // tail counts as present.
    if (!text.ends_with(tail))
        text += tail;
}

void MGF_Helper::string_cat_int(std::string& text, int value)
{
    text += formatInt(value);
}

void MGF_Helper::string_cat_float(std::string& text, float value)
{
    text += formatFloat(value);
}

// Validation --------------------------------------------------------------------------------------------------------

bool MGF_Helper::string_isMobileNumber(const std::string& text)
{
    constexpr std::size_t kMobileDigits = 11;
    // The size is tested first, so text[0] and the range behind it exist.
    return text.size() == kMobileDigits && text[0] == '1' && std::all_of(text.begin() + 1, text.end(), isDigit);
}

bool MGF_Helper::string_isEmail(const std::string& text)
{
    const auto allowed = [](char c) {
        return isLetter(c) || isDigit(c) || c == '_' || c == '-' || c == '.' || c == '@';
    };
    // The empty test must precede back(), which needs at least one byte.
    if (text.empty() || !std::ranges::all_of(text, allowed) || text.back() == '.' || text.back() == '-')
        return false;
    if (std::ranges::count(text, '@') != 1)
        return false;
    const auto dots = std::count(text.begin() + static_cast<long>(text.find('@')), text.end(), '.');
    if (dots < 1 || dots > 3)
        return false;
    for (const char* pair : {"@.", ".@", "..", "--", "-@", "@-"})
        if (text.find(pair) != std::string::npos)
            return false;
    return true;
}

bool MGF_Helper::string_isInteger(const std::string& text)
{
    if (text.empty())
        return false;
    // Only a minus is skipped; a leading plus is refused, although string_atoi reads one.
    const std::size_t first = text[0] == '-' ? 1 : 0;
    return std::all_of(text.begin() + static_cast<long>(first), text.end(), isDigit);
}

bool MGF_Helper::string_isNumber(const std::string& text)
{
    if (text.empty())
        return false;
    const std::size_t first = text[0] == '-' ? 1 : 0;
    // A dot needs digits on both sides, so ".5", "-.5" and "5." are refused.
    if ((first < text.size() && text[first] == '.') || text.back() == '.')
        return false;
    bool dotSeen = false;
    for (std::size_t i = first; i < text.size(); ++i) {
        // The second dot falls through to the digit test and fails there, which refuses "1.2.3".
        if (text[i] == '.' && !dotSeen)
            dotSeen = true;
        else if (!isDigit(text[i]))
            return false;
    }
    return true;
}
