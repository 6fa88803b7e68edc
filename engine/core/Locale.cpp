#include "engine/core/Locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace engine::locale {
namespace {

struct Chosen
{
    std::mutex mutex;
    std::optional<std::pair<std::string, std::string>> codes;
};

Chosen& chosen()
{
    static auto* instance = new Chosen;
    return *instance;
}

// The first of the usual variables that names a locale, as "ll_CC.encoding@modifier".
std::string systemLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return {};
}

std::string lettersOf(const std::string& text, std::size_t from, int (*convert)(int))
{
    std::string letters;
    for (std::size_t i = from; i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); ++i)
        letters += static_cast<char>(convert(static_cast<unsigned char>(text[i])));
    return letters;
}

std::pair<std::string, std::string> current()
{
    {
        const std::lock_guard lock(chosen().mutex);
        if (chosen().codes)
            return *chosen().codes;
    }
    const std::string name = systemLocale();
    std::string language = lettersOf(name, 0, ::tolower);
    if (language.size() < 2 || language == "c" || language == "posix")
        return {"en", ""};
    const std::size_t underscore = name.find('_');
    std::string country = underscore == std::string::npos ? std::string() : lettersOf(name, underscore + 1, ::toupper);
    return {language, country};
}

} // namespace

std::string languageCode()
{
    return current().first;
}

std::string countryCode()
{
    return current().second;
}

Language language()
{
    static const std::map<std::string, Language> kByCode = {
        {"en", Language::English},  {"zh", Language::Chinese},   {"fr", Language::French},
        {"it", Language::Italian},  {"de", Language::German},    {"es", Language::Spanish},
        {"nl", Language::Dutch},    {"ru", Language::Russian},   {"ko", Language::Korean},
        {"ja", Language::Japanese}, {"hu", Language::Hungarian}, {"pt", Language::Portuguese},
        {"ar", Language::Arabic},   {"nb", Language::Norwegian}, {"pl", Language::Polish},
    };
    const auto found = kByCode.find(languageCode());
    return found == kByCode.end() ? Language::English : found->second;
}

void set(const std::string& language, const std::string& country)
{
    const std::lock_guard lock(chosen().mutex);
    chosen().codes = {language, country};
}

void useSystem()
{
    const std::lock_guard lock(chosen().mutex);
    chosen().codes.reset();
}

} // namespace engine::locale
