/*
 * Tests the atlas that packs text pictures onto shared pages, first by itself and then through
 * labels drawn to a frame. Numbered pictures let a texel on a page be traced back to its picture,
 * column and row, which shows both wrong placement and a neighbour's texels leaking in. A Place
 * holds its room for as long as it lives, and the atlas is one shared instance, so tests expect to
 * find no pages and have to leave none behind.
 */
#include "engine/text/TextAtlas.h"

#include "engine/text/FontTable.h"
#include "engine/text/Label.h"
#include "tests/engine/render/GlFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::TextAtlas;

/// A picture whose every texel tells where it lies: red its column, green its row, blue the picture's number.
engine::Ptr<engine::Texture> numbered(int width, int height, std::uint8_t number)
{
    // Column and row are stored as bytes and repeat after 256, which the widest picture checked on
    // a page, 256 by 128, just fits.
    return test::makeTexture(width, height, [number](int x, int y) {
        return engine::Color4B{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), number, 255};
    });
}

engine::Color4B texel(const engine::Texture& page, int x, int y)
{
    // Rows follow each other with four bytes a texel: on a page 512 wide, texel (3, 2) starts at
    // (2 * 512 + 3) * 4 = 4108.
    const std::size_t at = (static_cast<std::size_t>(y) * page.getPixelsWide() + x) * 4;
    const auto& p = page.getPixels();
    return {p[at], p[at + 1], p[at + 2], p[at + 3]};
}

/// Every texel of the picture is on the page where its place says, and the texels round it repeat its edge.
void expectOnPage(const TextAtlas::Place& place, int width, int height, std::uint8_t number)
{
    // An empty place has no texture to read, so the helper stops here.
    ASSERT_TRUE(place);
    const engine::Texture& page = *place.getTexture();
    const int left = static_cast<int>(place.getRect().minX()), top = static_cast<int>(place.getRect().minY());
    EXPECT_EQ(place.getRect().size.width, width);
    EXPECT_EQ(place.getRect().size.height, height);
    // Runs one texel past the picture on each side to take in the border. Clamping gives the edge
    // expected there: for a width of 40, x = -1 maps to column 0 and x = 40 to column 39.
    for (int y = -1; y <= height; ++y)
        for (int x = -1; x <= width; ++x) {
            const int column = std::clamp(x, 0, width - 1), row = std::clamp(y, 0, height - 1);
            const engine::Color4B expected{static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row), number,
                                           255};
            ASSERT_EQ(texel(page, left + x, top + y), expected) << "at " << x << ", " << y << " of " << int(number);
        }
}

// Both boxes grow by a texel, so pictures need two texels between them: one ending at 40 still
// overlaps one starting at 41, but not one starting at 42.
bool overlap(const engine::Rect& a, const engine::Rect& b)
{
    // With their borders, a texel each way.
    return a.minX() - 1 < b.maxX() + 1 && b.minX() - 1 < a.maxX() + 1 && a.minY() - 1 < b.maxY() + 1 &&
           b.minY() - 1 < a.maxY() + 1;
}

class TextAtlasPixelsTest : public test::GlFixture
{
protected:
    // Clears any font table left in the shared instance by an earlier test.
    TextAtlasPixelsTest() { engine::FontTable::instance().reset(); }
};

} // namespace

TEST(TextAtlasTest, PicturesLieApartWithTheirEdgesRepeatedAndGiveTheirRoomBack)
{
    TextAtlas& atlas = TextAtlas::instance();
    // The counts below only hold if no place is still alive from elsewhere.
    ASSERT_EQ(atlas.getPageCount(), 0u);
    const std::vector<std::pair<int, int>> sizes = {{40, 12}, {100, 30}, {7, 12}, {256, 128}, {1, 1}, {90, 13}};
    std::vector<engine::Ptr<engine::Texture>> pictures;
    std::vector<TextAtlas::Place> places;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        pictures.push_back(numbered(sizes[i].first, sizes[i].second, static_cast<std::uint8_t>(i + 1)));
        places.push_back(atlas.add(*pictures.back()));
    }
    EXPECT_EQ(atlas.getPageCount(), 1u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        expectOnPage(places[i], sizes[i].first, sizes[i].second, static_cast<std::uint8_t>(i + 1));
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(places[i].getRect(), places[j].getRect())) << i << " and " << j;
    }

    // A picture let go of leaves room that the next one of its size takes, and the others stay as they were.
    const engine::Rect freed = places[1].getRect();
    // Let go in a step of its own. Assigning the new place directly would ask for room while the
    // old place still held it, and the freed spot could not be reused.
    places[1] = {};
    const engine::Ptr<engine::Texture> again = numbered(100, 30, 9);
    places[1] = atlas.add(*again);
    EXPECT_EQ(places[1].getRect(), freed);
    expectOnPage(places[1], 100, 30, 9);
    expectOnPage(places[0], 40, 12, 1);

    // Pages fill up and more come; once nothing is left on them they go.
    std::vector<TextAtlas::Place> many;
    // Twelve of these take 240,000 texels before borders, enough to need a second page.
    const engine::Ptr<engine::Texture> wide = numbered(200, 100, 10);
    for (int i = 0; i < 12; ++i)
        many.push_back(atlas.add(*wide));
    EXPECT_GT(atlas.getPageCount(), 1u);
    expectOnPage(many.back(), 200, 100, 10);
    // Both lists have to be emptied, since a page stays while one place on it is alive.
    many.clear();
    places.clear();
    EXPECT_EQ(atlas.getPageCount(), 0u);
}

TEST(TextAtlasTest, PicturesTooLargeForAPageGetNoPlace)
{
    // Each picture is one texel over the limit in one direction and small in the other, so only
    // that limit can refuse it.
    const engine::Ptr<engine::Texture> tall = numbered(10, TextAtlas::kLargestHeight + 1, 1);
    const engine::Ptr<engine::Texture> wide = numbered(TextAtlas::kLargestWidth + 1, 10, 2);
    for (const engine::Texture* picture : {tall.get(), wide.get()})
        EXPECT_FALSE(TextAtlas::instance().add(*picture));
    // A refused picture must not leave an empty page behind.
    EXPECT_EQ(TextAtlas::instance().getPageCount(), 0u);
}

TEST_F(TextAtlasPixelsTest, TextsDrawInOneCallAsEachDidAlone)
{
    // Each text alone first, as it looks from a page of its own.
    const std::vector<std::string> texts = {"Moves", "12", "Score 3400"};
    // These pointers keep the labels alive while they are out of the scene between frames.
    std::vector<engine::Ptr<engine::Label>> labels;
    std::vector<engine::Image> alone;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        engine::Label* label = engine::Label::createWithTTF(texts[i], "", 14);
        ASSERT_TRUE(label);
        label->setAnchorPoint({0, 0});
        // Lines of 14 points set 30 apart do not touch, so a pixel is lit in at most one of the
        // single frames and the expected picture below is clear.
        label->setPosition(5, 10 + 30 * static_cast<float>(i));
        labels.push_back(label);
    }
    for (const engine::Ptr<engine::Label>& label : labels) {
        scene().removeAllChildren();
        scene().addChild(label.get());
        alone.push_back(drawFrame());
    }
    scene().removeAllChildren();
    for (const engine::Ptr<engine::Label>& label : labels)
        scene().addChild(label.get());
    const engine::Image together = drawFrame();
    // One call for three labels means that their quads share a texture.
    EXPECT_EQ(renderer().getDrawCalls(), 1);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            engine::Color4B expected{0, 0, 0, 255};
            for (const engine::Image& image : alone)
                if (const engine::Color4B pixel = at(image, x, y); pixel.r || pixel.g || pixel.b)
                    expected = pixel;
            ASSERT_EQ(at(together, x, y), expected) << x << ", " << y;
        }
}

TEST_F(TextAtlasPixelsTest, TextsFromThePageStandTheRightWayUp)
{
    // A T is wider at its top than at its foot, an L taller at its left than at its right.
    engine::Label* tee = engine::Label::createWithTTF("T", "", 40);
    engine::Label* ell = engine::Label::createWithTTF("L", "", 40);
    ASSERT_TRUE(tee && ell);
    tee->setAnchorPoint({0, 0});
    ell->setAnchorPoint({0, 0});
    tee->setPosition(5, 5);
    ell->setPosition(55, 5);
    scene().addChild(tee);
    scene().addChild(ell);
    const engine::Image frame = drawFrame();
    const auto lit = [&](int x, int y) { return at(frame, x, y).r > 128; };
    const auto inkRows = [&](int left, int right) {
        std::vector<int> rows;
        for (int y = 0; y < kHeight; ++y) {
            int count = 0;
            for (int x = left; x < right; ++x)
                count += lit(x, y);
            // Empty rows are left out, so the first and last entries are the lowest and highest
            // rows with ink.
            if (count)
                rows.push_back(count);
        }
        return rows;
    };
    // The T starts at 5 and the L at 55, so column 50 parts them.
    const std::vector<int> teeRows = inkRows(0, 50);
    ASSERT_GT(teeRows.size(), 10u);
    // The front is the T's stem and the back its bar; a picture drawn upside down would swap them.
    EXPECT_GT(teeRows.back(), 2 * teeRows.front()); // rows run from the bottom up
    std::vector<int> ellColumns;
    for (int x = 50; x < kWidth; ++x) {
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            count += lit(x, y);
        if (count)
            ellColumns.push_back(count);
    }
    ASSERT_GT(ellColumns.size(), 5u);
    // The L's stem fills its first column and only its foot reaches the last, so a mirrored
    // picture fails here.
    EXPECT_GT(ellColumns.front(), 2 * ellColumns.back());
    EXPECT_EQ(renderer().getDrawCalls(), 1);
}

TEST_F(TextAtlasPixelsTest, ANewTextGivesItsOldPlaceBack)
{
    engine::Label* label = engine::Label::createWithTTF("12", "", 14);
    ASSERT_TRUE(label);
    scene().addChild(label);
    drawFrame();
    ASSERT_EQ(engine::TextAtlas::instance().getPageCount(), 1u);
    for (const char* text : {"13", "1400", "15"}) {
        // Drawn after each change, so that each text really takes a place before the next one
        // replaces it.
        label->setString(text);
        drawFrame();
    }
    EXPECT_EQ(engine::TextAtlas::instance().getPageCount(), 1u);
    scene().removeAllChildren();
    // The page count is read after a step has run, not straight after the label leaves the scene.
    step();
    EXPECT_EQ(engine::TextAtlas::instance().getPageCount(), 0u);
}
