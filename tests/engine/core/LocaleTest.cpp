#include "engine/core/Locale.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Locale, ReadsTheSystemLocaleUnlessSet)
{
    struct Case
    {
        const char *variable, *language, *country;
    };
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    for (const Case& c : {Case{"zh_TW.UTF-8", "zh", "TW"},
                          {"de", "de", ""},
                          {"C", "en", ""},
                          {"", "en", ""},
                          {"pt_BR@euro", "pt", "BR"}}) {
        setenv("LANG", c.variable, 1);
        EXPECT_EQ(engine::locale::languageCode(), c.language) << c.variable;
        EXPECT_EQ(engine::locale::countryCode(), c.country) << c.variable;
    }
    setenv("LC_ALL", "fr_FR", 1);
    EXPECT_EQ(engine::locale::language(), engine::locale::Language::French);

    engine::locale::set("ja", "JP");
    EXPECT_EQ(engine::locale::language(), engine::locale::Language::Japanese);
    EXPECT_EQ(engine::locale::countryCode(), "JP");
    engine::locale::set("xx", "");
    EXPECT_EQ(engine::locale::language(), engine::locale::Language::English);
    engine::locale::useSystem();
    EXPECT_EQ(engine::locale::languageCode(), "fr");
}
