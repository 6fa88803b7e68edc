#pragma once

#include <string>

namespace engine {

/// The player's language and country, in one place, so that the host and tests can set them.
namespace locale {

/// The languages the engine tells apart. Stored numbers: keep the values.
enum class Language
{
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Hungarian = 10,
    Portuguese = 11,
    Arabic = 12,
    Norwegian = 13,
    Polish = 14
};

/// The two-letter language code, lower case ("en", "zh"); "en" when the system names none.
std::string languageCode();
/// The two-letter country code, upper case ("TW"), or "" when the system names none.
std::string countryCode();
/// The language of `languageCode()`; English for one the engine does not know.
Language language();

/// From now on the locale is the one given; `useSystem` goes back to the environment's.
void set(const std::string& language, const std::string& country);
void useSystem();

} // namespace locale
} // namespace engine
