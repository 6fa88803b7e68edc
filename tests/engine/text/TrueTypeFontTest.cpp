#include "engine/text/TrueTypeFont.h"

#include "engine/text/FontTable.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

/// The default faces with one that does not exist between the first and the rest.
engine::FaceChain chainWithAGap()
{
    engine::FaceChain chain = engine::FontTable::instance().defaultChain();
    chain.insert(chain.begin() + 1, engine::FontFace{"/nowhere/fallback.ttf", 0});
    return chain;
}

} // namespace

TEST(TrueTypeFontTest, FacesBehindTheFirstOpenWhenACharacterFirstNeedsThem)
{
    engine::FontTable::instance().reset();
    const test::LogCapture log;
    const auto font = engine::TrueTypeFont::get(chainWithAGap(), 20);
    ASSERT_TRUE(font);
    // Latin text never reaches behind the first face, so nothing tries the missing one.
    EXPECT_EQ(font->faceFor(U'A'), 0);
    EXPECT_GT(font->advance(U'A'), 0);
    EXPECT_EQ(font->firstFaceWithAll(U"Hello"), 0);
    EXPECT_FALSE(log.contains("/nowhere/fallback.ttf"));

    // Chinese does: the missing face is passed over, once, and keeps its place in the numbering.
    EXPECT_EQ(font->faceFor(U'你'), 2);
    EXPECT_TRUE(font->hasGlyph(U'好'));
    EXPECT_GT(font->ascent(2), 0);
    EXPECT_EQ(font->openedFaces(), chainWithAGap());
    const std::string text = log.text();
    EXPECT_EQ(text.find("cannot open"), text.rfind("cannot open")) << text;
    EXPECT_TRUE(log.contains("cannot open /nowhere/fallback.ttf"));
}

TEST(TrueTypeFontTest, AChainLedByFacesThatDoNotOpenStartsAtTheFirstThatDoes)
{
    engine::FontTable::instance().reset();
    const test::LogCapture log;
    engine::FaceChain chain = engine::FontTable::instance().defaultChain();
    const engine::FaceChain defaults = chain;
    chain.insert(chain.begin(), engine::FontFace{"/nowhere/first.ttf", 0});
    const auto font = engine::TrueTypeFont::get(chain, 20);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->openedFaces(), defaults);
    EXPECT_EQ(font->faceFor(U'A'), 0);
    EXPECT_FALSE(engine::TrueTypeFont::get({engine::FontFace{"/nowhere/only.ttf", 0}}, 20));
}
