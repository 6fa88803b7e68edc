/*
 * Checks that differently spelled locale names come down to a lower-case language and an
 * upper-case country, with English wherever no language can be read. The same parsing is then
 * reached through the environment variables, and its language codes are mapped to the engine's
 * language kinds.
 */
#include "engine/app/Locale.h"

#include <gtest/gtest.h>

using engine::Locale;

TEST(LocaleTest, ReadsLanguageAndCountryFromLocaleNames)
{
    const struct
    {
        const char* name;
        Locale expected;
    } cases[] = {
        {"zh_TW.UTF-8", {"zh", "TW"}},
        {"pt-br", {"pt", "BR"}},
        {"DE", {"de", ""}},
        {"sr_RS.UTF-8@latin", {"sr", "RS"}},
        {"zh-Hant-TW", {"zh", ""}},
        {"C", {"en", ""}},
        {"POSIX", {"en", ""}},
        {"", {"en", ""}},
        {"1_22", {"en", ""}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Locale::parse(each.name), each.expected) << each.name;
}

TEST(LocaleTest, TakesTheFirstVariableThatIsSet)
{
    // Set but empty counts as not set, so the search goes on to LC_MESSAGES and, once that is
    // gone, to LANG.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Locale::fromEnvironment(), (Locale{"ja", "JP"}));
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(Locale::fromEnvironment(), (Locale{"fr", "FR"}));
}

TEST(LocaleTest, TellsTheLanguagesItKnowsApart)
{
    EXPECT_EQ(Locale::parse("ja_JP").kind(), engine::Language::Japanese);
    EXPECT_EQ(Locale::parse("nb_NO").kind(), engine::Language::Norwegian);
    EXPECT_EQ(Locale::parse("pl").kind(), engine::Language::Polish);
    EXPECT_EQ(Locale::parse("th_TH").kind(), engine::Language::English);
}
