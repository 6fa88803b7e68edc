#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// The framework's static utilities: strings, numbers, random numbers, hashes, time, the local-data mask, Base64,
/// the payload cipher, JSON and version strings.
///
/// Strings are byte strings holding UTF-8. Nothing here throws: bad input gives a default, false or an unchanged
/// value. Lists that an operation fills are appended to, never cleared.
class MGF_Helper
{
public:
    MGF_Helper() = delete;

    using LookupFunction = std::function<bool(const std::string& key, std::string& value)>;

    // Comparison ----------------------------------------------------------------------------------------------------

    static bool string_eq(const std::string& a, const std::string& b);
    /// True when the lengths agree and every pair of bytes is equal or 32 apart. This is looser than a case-blind
    /// comparison ("@" matches "`"), and stored flags are read with it, so it stays.
    static bool string_eq_case(const std::string& a, const std::string& b);
    static bool string_startsWith(const std::string& text, const std::string& prefix);
    static bool string_endsWith(const std::string& text, const std::string& suffix);

    // Trimming ------------------------------------------------------------------------------------------------------

    /// Copies without leading and trailing spaces, tabs, line feeds and carriage returns.
    static std::string string_trim(const std::string& text);
    static std::string string_trim_left(const std::string& text);
    static std::string string_trim_right(const std::string& text);
    /// In place on a zero-terminated buffer, for spaces and tabs only. A null buffer is left alone.
    static void string_trim(char* buffer);
    static void string_trim_left(char* buffer);
    static void string_trim_right(char* buffer);
    /// Drops everything up to and including the first `c`, unless `c` is missing or is the last byte.
    static void string_trim_left(char* buffer, char c);
    /// Drops everything from the last `c` on; without a `c` the buffer ends up empty.
    static void string_trim_right(char* buffer, char c);

    // Conversion ----------------------------------------------------------------------------------------------------

    /// The value of a hexadecimal digit, or -1.
    static int string_htoi(char c);
    /// "true", "on" and "yes" in any case, or exactly "1".
    static bool string_atob(const std::string& text);
    static std::string string_btoa(bool value);
    /// An optional sign and decimal digits; any other byte gives `fallback`. Overflow wraps.
    static int string_atoi(const std::string& text, int fallback);
    static std::uint64_t string_atoi64(const std::string& text, std::uint64_t fallback);
    static std::string string_itoa(int value);
    static std::string string_itoa(unsigned int value);
    static std::string string_itoa(std::uint64_t value);
    /// Reads every byte as a digit (its code minus 48): version texts such as "1.0.3" are compared through this, so
    /// its arithmetic stays exactly as it is. `unused` takes no part.
    static float string_atof(const std::string& text, float unused);
    static std::string string_ftoa(float value);
    static std::string vc_to_string(const std::vector<char>* bytes);
    /// Characters of UTF-8 text, counted by their lead bytes.
    static int string_getWordCount(const std::string& text);

    // Joining and splitting -----------------------------------------------------------------------------------------

    static std::string string_join(const std::vector<std::string>& list, const std::string& separator);
    static std::string string_joinInt(const std::vector<int>& list, const std::string& separator);
    static std::string string_joinFloat(const std::vector<float>& list, const std::string& separator);
    /// k separators give k + 1 pieces, empty ones included.
    static void string_split(const std::string& text, std::vector<std::string>& list, const std::string& separator);
    static void string_splitInt(const std::string& text, std::vector<int>& list, const std::string& separator);
    static void string_splitFloat(const std::string& text, std::vector<float>& list, const std::string& separator);
    /// Splits at line breaks and then drops every empty element of the list, earlier ones included.
    static void string_splitLine(const std::string& text, std::vector<std::string>& list);
    /// Splits at the first byte that is one of `separator`'s into a trimmed key and value.
    static bool string_splitProperty(const std::string& text, std::string& key, std::string& value,
                                     const std::string& separator);

    // Replacement ---------------------------------------------------------------------------------------------------

    /// Replaces every `pattern` in `text` by `replacement`, never looking into what it inserted.
    static void string_replace(std::string& text, const std::string& replacement, const std::string& pattern);
    static void string_replace_int(std::string& text, int value, const std::string& pattern);
    static void string_replace_float(std::string& text, float value, const std::string& pattern);
    /// Replaces each section `opening` key `closing` by the key's text; unknown keys and keys longer than `keyLimit`
    /// (a negative limit sets none) stay as they were.
    static std::string string_replace(const std::string& text, const std::map<std::string, std::string>& table,
                                      const std::string& opening, const std::string& closing, int keyLimit);
    static std::string string_replace(const std::string& text, const LookupFunction& lookup, const std::string& opening,
                                      const std::string& closing, int keyLimit);

    // Concatenation -------------------------------------------------------------------------------------------------

    static void string_cat(std::string& text, const std::string& tail);
    static void string_cat_isnotexistoflast(std::string& text, const std::string& tail);
    static void string_cat_int(std::string& text, int value);
    static void string_cat_float(std::string& text, float value);

    // Validation ----------------------------------------------------------------------------------------------------

    static bool string_isMobileNumber(const std::string& text);
    static bool string_isEmail(const std::string& text);
    static bool string_isInteger(const std::string& text);
    static bool string_isNumber(const std::string& text);

    // Random numbers ------------------------------------------------------------------------------------------------
    //
    // One generator serves the whole game, so that a seed replays every refill, shuffle and spin.

    /// A seed of 0 means the current time in seconds.
    static void rndSeed(int seed);
    static std::uint32_t rndInt();
    /// From a to b, both included; callers pass a <= b.
    static int rndInt(int a, int b);
    /// From a to b, both reachable.
    static float rndFloat(float a, float b);
    /// Two draws: gathered around the middle for a positive shape, pushed to the ends for a negative one.
    static float rndFloat_normal(float a, float b, float shape);
    /// True with a chance of a in b; b is never 0.
    static bool rndRate(std::uint32_t a, std::uint32_t b);
    /// From a to b, fixed by the seed alone; the shared generator is neither read nor moved.
    static int rndDefineInt(int a, int b, int seed);
    static float rndDefineFloat(float a, float b, int seed);

    // Hashes and primes ---------------------------------------------------------------------------------------------

    static std::uint32_t string_hash(const char* text);
    static std::uint32_t string_hashEx(const char* text);
    /// The largest prime below n: 1 below 2, and 2 for 2 and 3.
    static std::uint32_t prime_maxInRange(std::uint32_t n);

    // Time ----------------------------------------------------------------------------------------------------------

    static std::time_t time_now();
    /// A millisecond clock that wraps: only differences mean anything.
    static int time_getCurrentTime();
    static int time_diff(const std::time_t* from, const std::time_t* to);
    static bool time_isSameDay(const std::time_t* a, const std::time_t* b);
    /// Local time as "2024-05-01 13:04:05"; empty for a null pointer.
    static std::string time_ttos(const std::time_t* time);
    /// Reads the text written by `time_ttos`; a text without all six numbers leaves `time` as it was.
    static void time_stot(const std::string& text, std::time_t* time);

    // Local-data mask -----------------------------------------------------------------------------------------------

    /// The `size` bytes masked; empty for no input.
    static std::vector<unsigned char> encryption(const unsigned char* bytes, int size);
    static bool encryption(const unsigned char* bytes, int size, unsigned char* out);
    /// Masks the first `length` bytes in place (-1: all of them).
    static bool encryption(std::string& text, int length);
    static std::vector<unsigned char> decryption(const unsigned char* bytes, int size);
    static bool decryption(const unsigned char* bytes, int size, unsigned char* out);
    static bool decryption(std::string& text, int length);

    // Base64 --------------------------------------------------------------------------------------------------------

    static std::string base64_encode(const std::string& data);
    /// Never fails: malformed text decodes to whatever its groups give.
    static std::string base64_decode(const std::string& text);

    // Payload cipher ------------------------------------------------------------------------------------------------
    //
    // AES with a 128-bit key, block by block, over the text, a filler and a length trailer. An empty key stands for
    // the key kept in the process.

    static void AES256_setKey(const std::string& key);
    static std::string AES256_encryptWithKey(const std::string& text, const std::string& key);
    static std::string AES256_decryptWithKey(const std::string& data, const std::string& key);
    static std::string AES256_encryptToBase64WithKey(const std::string& text, const std::string& key);
    static std::string AES256_decryptFromBase64WithKey(const std::string& base64, const std::string& key);
    /// The lighter form: the keyed repeating XOR under the kept key, in Base64.
    static std::string AES256_encryptToBase64WithKey(const std::string& text);
    static std::string AES256_decryptFromBase64WithKey(const std::string& base64);

    // JSON ----------------------------------------------------------------------------------------------------------

    /// Parses a whole file (the path as it stands); a parse error is logged with the file's text.
    static bool json_readFromFile(const std::string& path, rapidjson::Document& document, bool unused = false);
    static bool json_readFromString(const std::string& text, rapidjson::Document& document, bool unused = false);
    static int json_getInt(const rapidjson::Value& value, int fallback);
    static bool json_getBool(const rapidjson::Value& value, bool fallback);
    static std::string json_getString(const rapidjson::Value& value, const std::string& fallback);
    static float json_getFloat(const rapidjson::Value& value, float fallback);
    /// A member's value, or the default when the member is missing, has another type, or `object` is no object.
    static int json_readInt(const rapidjson::Value& object, const std::string& key, int fallback);
    static bool json_readBool(const rapidjson::Value& object, const std::string& key, bool fallback);
    static std::string json_readString(const rapidjson::Value& object, const std::string& key,
                                       const std::string& fallback);
    static float json_readFloat(const rapidjson::Value& object, const std::string& key, float fallback);

    // Version strings -----------------------------------------------------------------------------------------------

    /// Appends the dotted components; false when the list holds a negative one.
    static bool version_toCode(const std::string& text, std::vector<int>& code);
    static bool version_toString(const std::vector<int>& code, std::string& text);
    /// 1, 0 or -1. Components compare as numbers, and more components win a tie: "1.0" is above "1".
    static int version_cmp(const std::string& a, const std::string& b);
};

/// The keyed repeating XOR: byte i of the text with byte i mod 16 of the key laid over the mask table.
std::string encryption_ex(const std::string& text, const std::string& key);

/// The kept payload key.
std::string AES256_getKey();
