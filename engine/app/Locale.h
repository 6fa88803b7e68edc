#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The device's language and country, as two-letter codes: "zh" and "TW". The country may be empty.
struct Locale
{
    std::string language = "en";
    std::string country;

    /// Reads names such as "zh_TW.UTF-8", "pt-BR" or "de". Anything unreadable, and "C" or "POSIX", is English.
    static Locale parse(std::string_view name);
    /// From LC_ALL, LC_MESSAGES or LANG, the first that is set.
    static Locale fromEnvironment();

    bool operator==(const Locale&) const = default;
};

} // namespace engine
