/*
 * Runs labels against the fonts in the build's "res" folder instead of the small table that the
 * base fixture writes. The tests resolve font names to chains of faces, look up which face draws
 * each character under a given language, and lay out digits in each bitmap font found. They also
 * watch the record of misses and the error log, since a fallback could otherwise hide a font that
 * failed to open.
 */
#include "engine/io/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/text/TrueTypeFont.h"
#include "engine/text/Utf8.h"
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
        // The base constructor has already set up its own table, so the search path is changed
        // first and the font table reset after it, to be read from the content folder.
        engine::files::setSearchPaths({content.string()});
        engine::FontTable::instance().reset();
    }
    // The font table is one shared instance, so a language left set here would reach later tests.
    ~ShippedFontsTest() override { engine::FontTable::instance().setLanguage(""); }

    const std::filesystem::path content = test::buildFolder() / "res";
};

} // namespace

TEST_F(ShippedFontsTest, EveryFontNameTheGameUsesOpensWithoutAMiss)
{
    // Created before the first font is resolved, so that errors logged during loading are caught
    // too.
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

// Whichever name the game's labels and layouts use, Vietnamese, Japanese and Korean come wholly from a heavy face
// drawn for them, never from the thin one that covers every script.
TEST_F(ShippedFontsTest, EachLanguageWithAFaceOfItsOwnDrawsAllItsTextInIt)
{
    const struct
    {
        const char* language;
        const char* face;
        const char* text;
    } cases[] = {
        {"vi", "Mplus1-ExtraBold.otf", "Kết nối để xem bạn bè chơi màn này thế nào! Đánh giá"},
        {"ja", "Mplus1-ExtraBold.otf", "接続すると、ここで友だちがどうだったか見られます"},
        {"ko", "NanumSquareRoundB.ttf", "연결하면 친구들의 기록을 볼 수 있어요"},
    };
    for (const auto& c : cases) {
        // The language is set before the names are resolved, because the chain a name gives
        // depends on it.
        engine::FontTable::instance().setLanguage(c.language);
        for (const char* name : {"game.ttf", "tahoma.ttf", "DroidSansFallback.ttf", "ja.ttf", "ko.ttf", "Hobo.ttf"}) {
            const engine::FaceChain chain = engine::FontTable::instance().resolve(name);
            const auto font = engine::TrueTypeFont::get(chain, 24);
            ASSERT_TRUE(font) << name;
            for (const char32_t character : engine::utf8::decode(c.text)) {
                if (character <= U' ')
                    continue;
                // faceFor gives an index into the same chain the font was made from, which leads
                // back to the file. Only file names are compared, so the folder does not matter.
                const std::filesystem::path drawnFrom = chain[static_cast<std::size_t>(font->faceFor(character))].path;
                EXPECT_EQ(drawnFrom.filename(), c.face)
                    << c.language << " " << name << " U+" << std::hex << unsigned(character);
            }
        }
    }
}

TEST_F(ShippedFontsTest, EveryBitmapFontReadsAndLaysOutItsDigits)
{
    int fonts = 0;
    // Fonts are found by extension, so one added to the content is tested without a change here.
    for (const auto& entry : std::filesystem::directory_iterator(content)) {
        if (entry.path().extension() != ".fnt")
            continue;
        ++fonts;
        const std::string name = entry.path().filename().string();
        engine::Label* digits = engine::Label::createWithBitmapFont(name, "0123456789");
        ASSERT_TRUE(digits) << name;
        EXPECT_GT(digits->getContentSize().width, 0) << name;
        // One quad for each of the ten digits.
        EXPECT_EQ(drawn(*digits).size(), 10u) << name;
    }
    // Without this, a folder with no bitmap fonts would pass, as the loop would check nothing.
    EXPECT_GE(fonts, 1);
    EXPECT_TRUE(misses.empty()) << misses.front();
}
