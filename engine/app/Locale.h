#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The languages the engine tells apart. The values are stored and compared by the game; keep them.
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
    Polish = 14,
};

/// The device's language and country, as two-letter codes: "zh" and "TW". The country may be empty.
struct Locale
{
    std::string language = "en";
    std::string country;

    /// Reads names such as "zh_TW.UTF-8", "pt-BR" or "de". Anything unreadable, and "C" or "POSIX", is English.
    static Locale parse(std::string_view name);
    /// From LC_ALL, LC_MESSAGES or LANG, the first that is set.
    static Locale fromEnvironment();

    /// The language by its code; English for one the engine does not tell apart.
    Language kind() const;

    bool operator==(const Locale&) const = default;
};

} // namespace engine
