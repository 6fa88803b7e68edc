#pragma once

#include <string>
#include <string_view>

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

/// A language code in lower case ("zh") and a country code in upper case ("TW"), which may be empty.
struct Codes
{
    std::string language = "en";
    std::string country;

    bool operator==(const Codes&) const = default;
};

/// Reads names such as "zh_TW.UTF-8", "pt-BR" or "de". Anything unreadable, and "C" or "POSIX", is English.
Codes parse(std::string_view name);

/// The language code ("en", "zh") of the locale in force: the one set, or else the first of LC_ALL, LC_MESSAGES
/// and LANG that names one.
std::string languageCode();
/// The country code ("TW"), or "" when the locale names none.
std::string countryCode();
/// The language of `languageCode()`; English for one the engine does not know.
Language language();

/// From now on the locale is the one given; `useSystem` goes back to the environment's.
void set(const std::string& language, const std::string& country);
void useSystem();

} // namespace locale
} // namespace engine
