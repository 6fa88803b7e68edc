#include "engine/io/FileUtils.h"
#include "engine/text/Label.h"
#include "tests/engine/text/LabelFixture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

namespace {

/// The game's own font table and bitmap fonts, as the content build leaves them.
class ShippedFontsTest : public test::LabelFixture
{
protected:
    ShippedFontsTest()
    {
        engine::files::setSearchPaths({content.string()});
        engine::FontTable::instance().reset();
    }

    const std::filesystem::path content = test::buildFolder() / "res";
};

} // namespace

TEST_F(ShippedFontsTest, EveryFontNameTheGameUsesOpensWithoutAMiss)
{
    const test::ErrorLines errors;
    for (const char* name : {"", "game.ttf", "fonts/DroidSansFallback.ttf", "DroidSansFallback.ttf", "Hobo.ttf",
                             "tahoma.ttf", "ja.ttf", "ko.ttf", "huakanghaibao_jian.ttf", "huakanghaibao_fan.ttf"}) {
        const engine::FaceChain chain = engine::FontTable::instance().resolve(name);
        // Japanese and Korean have a heavy face of their own before the one that covers every script.
        const std::string_view own(name);
        EXPECT_EQ(chain.size(), own == "ja.ttf" || own == "ko.ttf" ? 4u : 3u) << name;
        EXPECT_TRUE(engine::Label::createWithTTF("Farm 农场 ฟาร์ม Nông trại のうじょう 농장", name, 24)) << name;
    }
    EXPECT_TRUE(misses.empty()) << misses.front();
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

TEST_F(ShippedFontsTest, EveryBitmapFontReadsAndLaysOutItsDigits)
{
    int fonts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(content)) {
        if (entry.path().extension() != ".fnt")
            continue;
        ++fonts;
        const std::string name = entry.path().filename().string();
        engine::Label* digits = engine::Label::createWithBitmapFont(name, "0123456789");
        ASSERT_TRUE(digits) << name;
        EXPECT_GT(digits->getContentSize().width, 0) << name;
        EXPECT_EQ(drawn(*digits).size(), 10u) << name;
    }
    EXPECT_GE(fonts, 1);
    EXPECT_TRUE(misses.empty()) << misses.front();
}
