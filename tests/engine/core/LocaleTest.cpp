/*
 * Covers the process-wide locale: how names are parsed, which environment variable decides, and
 * how a locale set by hand overrides the system's until it is given back. The tests change both
 * the environment and that shared override, so each sets up the variables it relies on, and those
 * that call set() end with useSystem().
 */
#include "engine/core/Locale.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace locale = engine::locale;
using locale::Codes;
using locale::Language;

TEST(Locale, ReadsLanguageAndCountryFromLocaleNames)
{
    const struct
    {
        const char* name;
        Codes expected;
    } cases[] = {
        {"zh_TW.UTF-8", {"zh", "TW"}},
        {"pt-br", {"pt", "BR"}},
        {"DE", {"de", ""}},
        {"pt_BR@euro", {"pt", "BR"}},
        {"sr_RS.UTF-8@latin", {"sr", "RS"}},
        {"zh-Hant-TW", {"zh", ""}},
        {"C", {"en", ""}},
        {"C.UTF-8", {"en", ""}},
        {"POSIX", {"en", ""}},
        {"", {"en", ""}},
        {"1_22", {"en", ""}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(locale::parse(each.name), each.expected) << each.name;
}

TEST(Locale, TakesTheFirstVariableThatNamesALocale)
{
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(locale::languageCode(), "ja");
    EXPECT_EQ(locale::countryCode(), "JP");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(locale::languageCode(), "fr");
    EXPECT_EQ(locale::countryCode(), "FR");
    // LC_ALL now outranks LANG, which still says fr_FR. The country comes from the same variable
    // as the language, so it is empty here and not FR.
    setenv("LC_ALL", "de", 1);
    EXPECT_EQ(locale::languageCode(), "de");
    EXPECT_EQ(locale::countryCode(), "");
    unsetenv("LC_ALL");
    unsetenv("LANG");
    // With none of the three variables set, English is the fallback.
    EXPECT_EQ(locale::languageCode(), "en");
}

TEST(Locale, WhatIsSetStandsOverTheSystemsUntilItGoesBack)
{
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "fr_FR", 1);
    // LANG stays at fr_FR throughout, which is what shows through again after useSystem().
    locale::set("ja", "JP");
    EXPECT_EQ(locale::language(), Language::Japanese);
    EXPECT_EQ(locale::countryCode(), "JP");
    locale::useSystem();
    EXPECT_EQ(locale::language(), Language::French);
    EXPECT_EQ(locale::countryCode(), "FR");
}

TEST(Locale, TellsTheLanguagesItKnowsApart)
{
    const struct
    {
        const char* code;
        Language expected;
    } cases[] = {
        {"en", Language::English},   {"zh", Language::Chinese}, {"nb", Language::Norwegian},
        {"no", Language::Norwegian}, {"pl", Language::Polish},  {"th", Language::English},
    };
    // Both "nb" and "no" mean Norwegian, while "th", a valid code without a kind of its own, falls
    // back to English.
    for (const auto& each : cases) {
        locale::set(each.code, "");
        EXPECT_EQ(locale::language(), each.expected) << each.code;
    }
    // Without this the last code set, "th", would stay in force for whatever test runs next in
    // this process.
    locale::useSystem();
}
