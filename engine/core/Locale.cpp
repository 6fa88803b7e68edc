/*
 * Answers which language and country are in force. Each query goes through `current`, which
 * returns the codes stored by `set` or, without them, reads the environment afresh and has `parse`
 * cut the name apart. The stored codes are shared state behind one mutex; the environment is read
 * after it is let go.
 */
#include "engine/core/Locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>

namespace engine::locale {
namespace {

struct Chosen
{
    std::mutex mutex;
    std::optional<Codes> codes;
};

Chosen& chosen()
{
    // Never destroyed, so the mutex and the codes still exist for static objects that ask while
    // the process ends.
    static auto* instance = new Chosen;
    return *instance;
}

bool allLetters(std::string_view text)
{
    // `std::isalpha` takes unsigned char values; a negative plain `char` would be undefined
    // behaviour.
    return std::ranges::all_of(text, [](unsigned char c) { return std::isalpha(c) != 0; });
}

std::string cased(std::string_view text, int (*change)(int))
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), [change](unsigned char c) { return static_cast<char>(change(c)); });
    return result;
}

Codes fromEnvironment()
{
    // The first variable that is set and not empty decides: LC_ALL=C gives English even when LANG
    // is de_DE.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return parse(value);
    return {};
}

Codes current()
{
    {
        const std::lock_guard lock(chosen().mutex);
        if (chosen().codes)
            return *chosen().codes;
    }
    return fromEnvironment();
}

} // namespace

Codes parse(std::string_view name)
{
    // Encoding and modifier say nothing of the language: "sr_RS.UTF-8@latin".
    name = name.substr(0, name.find_first_of(".@"));
    // "zh_TW" splits at 2 into "zh" and "TW"; "de" has no separator, and `substr` up to `npos`
    // keeps it whole.
    const std::size_t split = name.find_first_of("_-");
    const std::string_view language = name.substr(0, split);
    if (language.size() < 2 || language.size() > 3 || !allLetters(language))
        return {};
    Codes codes{cased(language, std::tolower), {}};
    if (split != std::string_view::npos) {
        const std::string_view country = name.substr(split + 1);
        // A country of another shape is dropped and the language kept: "zh_Hant_TW" leaves
        // "Hant_TW", so the country stays empty.
        if (country.size() == 2 && allLetters(country))
            codes.country = cased(country, std::toupper);
    }
    return codes;
}

std::string languageCode()
{
    return current().language;
}

std::string countryCode()
{
    return current().country;
}

Language language()
{
    static constexpr std::pair<std::string_view, Language> kByCode[] = {
        {"en", Language::English},  {"zh", Language::Chinese},   {"fr", Language::French},
        {"it", Language::Italian},  {"de", Language::German},    {"es", Language::Spanish},
        {"nl", Language::Dutch},    {"ru", Language::Russian},   {"ko", Language::Korean},
        {"ja", Language::Japanese}, {"hu", Language::Hungarian}, {"pt", Language::Portuguese},
        {"ar", Language::Arabic},   {"nb", Language::Norwegian}, {"no", Language::Norwegian},
        {"pl", Language::Polish},
    };
    const std::string code = languageCode();
    for (const auto& [each, kind] : kByCode)
        if (each == code)
            return kind;
    return Language::English;
}

void set(const std::string& language, const std::string& country)
{
    const std::lock_guard lock(chosen().mutex);
    // Kept as given, without the casing that `parse` applies; `language` compares exactly, so "DE"
    // would count as English.
    chosen().codes = Codes{language, country};
}

void useSystem()
{
    const std::lock_guard lock(chosen().mutex);
    chosen().codes.reset();
}

} // namespace engine::locale
