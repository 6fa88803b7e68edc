/*
 * Draws sprites, nine-slices and progress nodes into a small scene and compares single pixels of
 * the resulting frame with colours worked out from the layout. The tests mostly set the anchor to
 * the lower left corner, so a pixel's place is the node's position plus an offset in the picture.
 * Sample points lie close to both sides of an edge, where a shift of a pixel or two shows. The
 * texture tests also step frames by hand to follow a background load from its arrival through its
 * upload to its answer.
 */
#include "engine/render/NineSliceSprite.h"
#include "engine/render/ProgressNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/GlFixture.h"
#include "tests/engine/render/SheetFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::Color4B;
using test::expectNear;

namespace {

// Also the colour the frame has where nothing is drawn, so the tests use it to check that a spot
// is left empty.
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

class SpritePixelsTest : public test::GlFixture
{
protected:
    // The frame cache outlives a test, and the sheet tests load the same frame names from a new
    // folder each time, so old frames have to go.
    ~SpritePixelsTest() override { engine::SpriteFrameCache::destroyInstance(); }
};

TEST_F(SpritePixelsTest, SheetFramesDrawWhereTheOriginalPictureHadThem)
{
    test::TempFolder folder;
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile(test::writeSheet(folder)));
    // Both frames hold the same original, one stored upright and one turned, so the same pixels
    // are expected of both.
    for (const char* name : {"plain.png", "turned.png"}) {
        SCOPED_TRACE(name);
        scene().removeAllChildren();
        auto* sprite = engine::Sprite::createWithSpriteFrameName(name);
        ASSERT_TRUE(sprite);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(30, 30);
        scene().addChild(sprite);

        // The trimmed part covers x 40..46 and y 32..36: red on the left, blue on the right.
        const engine::Image frame = drawFrame();
        expectNear(at(frame, 40, 32), test::kSheetRed);
        expectNear(at(frame, 42, 35), test::kSheetRed);
        expectNear(at(frame, 43, 32), test::kSheetBlue);
        expectNear(at(frame, 45, 35), test::kSheetBlue);
        // These points lie just outside the four sides: 39 is one left of the part, 46 the first
        // column past it, 31 one below and 36 the first row above.
        for (const auto& [x, y] : {std::pair{39, 33}, {46, 33}, {41, 31}, {41, 36}})
            expectNear(at(frame, x, y), kBlack);
    }
}

TEST_F(SpritePixelsTest, AFlippedTrimmedFrameDrawsTheMirrorOfItsOriginalPicture)
{
    // The original box covers x 30..50 and y 30..40; mirrored in it, the trimmed part moves to x 34..40 (blue on the
    // left) when flipped across, and to y 34..38 when flipped upside down.
    test::TempFolder folder;
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile(test::writeSheet(folder)));
    for (const char* name : {"plain.png", "turned.png"})
        for (const bool across : {true, false}) {
            SCOPED_TRACE(std::string(name) + (across ? " across" : " upside down"));
            scene().removeAllChildren();
            // Mirroring swaps the margins of the 20 by 10 original. Across, 20 - 10 - 6 = 4 is
            // left on the right, so the part starts at 34; upwards, 10 - 2 - 4 = 4, so it starts
            // at 34 too.
            auto* sprite = engine::Sprite::createWithSpriteFrameName(name);
            ASSERT_TRUE(sprite);
            sprite->setAnchorPoint({0, 0});
            sprite->setPosition(30, 30);
            across ? sprite->setFlippedX(true) : sprite->setFlippedY(true);
            scene().addChild(sprite);
            const engine::Image frame = drawFrame();
            if (across) {
                expectNear(at(frame, 35, 33), test::kSheetBlue);
                expectNear(at(frame, 38, 35), test::kSheetRed);
                // Unflipped, the part covers x 40 and 42, so black there shows that it has moved
                // and was not merely mirrored in its own place.
                for (const auto& [x, y] : {std::pair{33, 33}, {40, 33}, {42, 33}})
                    expectNear(at(frame, x, y), kBlack);
            } else {
                expectNear(at(frame, 41, 34), test::kSheetRed);
                expectNear(at(frame, 44, 37), test::kSheetBlue);
                // Rows 32 and 33 belong to the unflipped part only, and 38 is the first row above
                // the flipped one.
                for (const auto& [x, y] : {std::pair{41, 32}, {41, 33}, {44, 38}})
                    expectNear(at(frame, x, y), kBlack);
            }
        }
}

TEST_F(SpritePixelsTest, MipmappedSheetsAverageWhatTheyShrink)
{
    // A checkerboard of single texels, shown at a seventh: without mipmaps each pixel lands on one texel's centre.
    const auto checker = [](int x, int y) { return (x + y) % 2 ? kWhite : Color4B{0, 0, 0, 255}; };
    for (const bool mipmaps : {false, true}) {
        SCOPED_TRACE(mipmaps ? "mipmaps" : "none");
        scene().removeAllChildren();
        const engine::Ptr<engine::Texture> texture = test::makeTexture(70, 70, checker);
        if (mipmaps)
            texture->requestMipmaps();
        auto* sprite = engine::Sprite::createWithTexture(texture);
        // 70 texels become 10 pixels, x 40 to 50. The centre of pixel 42 is 2.5 pixels in, and 2.5
        // * 7 = 17.5 is the centre of texel 17, so smoothing alone has no neighbour to mix in.
        sprite->setScale(1.f / 7);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(40, 40);
        scene().addChild(sprite);
        const engine::Image frame = drawFrame();
        for (int x = 42; x < 48; x += 2) {
            // Half black and half white averages about 128; the wide tolerance leaves room for how
            // the levels are filtered.
            const int grey = at(frame, x, 45).r;
            if (mipmaps)
                EXPECT_NEAR(grey, 128, 40) << x;
            else
                EXPECT_TRUE(grey < 10 || grey > 245) << x << ": " << grey;
        }
    }
}

TEST_F(SpritePixelsTest, AnAliasedTextureDrawsHardEdgesAlsoWhenSwitchedAfterItsFirstDraw)
{
    // Two texels, black and white, drawn 20 times as large: smoothed, the pixels near the middle are greys; aliased,
    // each is black or white.
    const engine::Ptr<engine::Texture> texture =
        test::makeTexture(2, 1, [](int x, int) { return x ? kWhite : kBlack; });
    auto* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setScale(20);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(40, 40);
    scene().addChild(sprite);
    // Counts in-between values along the middle row. The sprite covers x 40 to 80, and 41 to 78
    // keeps clear of its outer edges, where the background could mix in.
    const auto greys = [&](const engine::Image& frame) {
        int n = 0;
        for (int x = 41; x < 79; ++x) {
            const int r = at(frame, x, 50).r;
            n += r > 10 && r < 245;
        }
        return n;
    };
    EXPECT_GT(greys(drawFrame()), 4) << "smoothed";
    // The texture has been drawn smoothed by now, so the switch has to reach a texture GL already
    // holds.
    texture->setAliased(true);
    EXPECT_EQ(greys(drawFrame()), 0) << "aliased";
    EXPECT_EQ(at(drawFrame(), 45, 50).r, 0);
    EXPECT_EQ(at(drawFrame(), 75, 50).r, 255);
}

TEST_F(SpritePixelsTest, ABackgroundLoadUploadsAsItArrivesAndStillTakesMipmapsAskedForLate)
{
    // The same checkerboard, from a file: once GL has it the pixels go, and mipmaps asked for afterwards (as a sheet
    // that wants them does when it is read) make it upload again from the file.
    test::TempFolder folder;
    engine::Image checker{70, 70, {}};
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 70; ++x)
            checker.rgba.insert(checker.rgba.end(), 3, (x + y) % 2 ? 255 : 0), checker.rgba.push_back(255);
    const std::string file = (folder.path() / "checker.png").string();
    ASSERT_TRUE(checker.savePng(file));
    engine::Ptr<engine::Texture> texture;
    engine::TextureCache::instance().addImageAsync(file, [&texture](engine::Texture* t) { texture = t; });
    engine::TextureCache::instance().waitForLoads();
    // The first step uploads the picture and the second answers, so the two are checked apart.
    step();
    EXPECT_FALSE(texture) << "answered in the frame after the one that handed it to GL";
    EXPECT_TRUE(engine::TextureCache::instance().getTextureForKey(file)->getPixels().empty())
        << "uploaded as it arrived";
    step();
    ASSERT_TRUE(texture);

    // The pixels in memory are gone at this point, so the levels can only come from reading
    // checker.png again; the folder must still exist.
    texture->requestMipmaps();
    auto* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setScale(1.f / 7);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(40, 40);
    scene().addChild(sprite);
    const engine::Image frame = drawFrame();
    for (int x = 42; x < 48; x += 2)
        EXPECT_NEAR(at(frame, x, 45).r, 128, 40) << x;

    // A file gone by then leaves the picture drawn as it was uploaded, not blank.
    const std::string gone = (folder.path() / "gone.png").string();
    // Green has no red in it and white has full red, so the red channel tells the two apart where
    // the green channel could not.
    engine::Image green{8, 8, {}};
    for (int i = 0; i < 8 * 8; ++i)
        green.rgba.insert(green.rgba.end(), {0, 255, 0, 255});
    ASSERT_TRUE(green.savePng(gone));
    engine::Ptr<engine::Texture> kept = engine::TextureCache::instance().addImage(gone);
    ASSERT_TRUE(kept && kept->getPixels().empty());
    // The file has to go after the upload and before the request, so that reading it again is what
    // fails.
    std::filesystem::remove(gone);
    kept->requestMipmaps();
    sprite->setTexture(kept);
    // Changing the texture leaves the sprite's rect and size as they were, so both are set for 8
    // by 8; at scale 4 the sprite covers 40 to 72, and (50, 50) lies inside.
    sprite->setTextureRect({0, 0, 8, 8});
    sprite->setScale(4);
    const engine::Image after = drawFrame();
    EXPECT_EQ(at(after, 50, 50).r, 0) << "the green of the picture, not the white stand-in";
    EXPECT_EQ(at(after, 50, 50).g, 255);
    // The texture cache is shared between tests, and the files its entries were read from go with
    // the folder.
    engine::TextureCache::instance().removeAllTextures();
}

TEST_F(SpritePixelsTest, NineSliceKeepsItsCornersUnscaled)
{
    // A 12 by 12 picture: white 4 by 4 corners, grey edges, a black centre.
    const engine::Ptr<engine::Texture> texture = test::makeTexture(12, 12, [](int x, int y) {
        // Columns and rows 0 to 3 and 8 to 11 are the border, matching the insets of 4; a texel in
        // both a border column and a border row is a corner.
        const bool edgeX = x < 4 || x >= 8, edgeY = y < 4 || y >= 8;
        if (edgeX && edgeY)
            return kWhite;
        return edgeX || edgeY ? Color4B{128, 128, 128, 255} : Color4B{0, 0, 0, 255};
    });
    auto* slices = engine::NineSliceSprite::createWithSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, 12, 12}),
                                                                  {4, 4, 4, 4});
    // The corners stay 4 by 4, so the middle grows to 72 by 32: the right corners begin at x 86
    // and the upper ones at y 66.
    slices->setContentSize({80, 40});
    slices->setAnchorPoint({0, 0});
    slices->setPosition(10, 30);
    scene().addChild(slices);
    EXPECT_EQ(slices->getBoundingBox(), engine::Rect(10, 30, 80, 40));

    const engine::Image frame = drawFrame();
    for (const auto& [x, y] : {std::pair{11, 31}, {12, 32}, {87, 31}, {88, 67}, {11, 68}})
        expectNear(at(frame, x, y), kWhite);
    // Had the corners scaled with the node, they would reach 26 units in, and these would be white.
    for (const auto& [x, y] : {std::pair{30, 31}, {11, 50}, {70, 68}, {89, 45}})
        expectNear(at(frame, x, y), {128, 128, 128, 255});
    expectNear(at(frame, 50, 50), kBlack);
    expectNear(at(frame, 5, 50), kBlack); // outside
}

TEST_F(SpritePixelsTest, RadialProgressAtAQuarterFillsTheUpperRightQuadrant)
{
    const engine::Ptr<engine::Texture> texture = test::solidTexture(40, 40, kWhite);
    auto* progress = engine::ProgressNode::create(engine::Sprite::createWithTexture(texture));
    // A quarter of the sweep, which starts at the top and runs clockwise, so it covers x and y
    // from 50 to 70.
    progress->setPercentage(25);
    progress->setPosition(50, 50);
    scene().addChild(progress);
    EXPECT_EQ(progress->getBoundingBox(), engine::Rect(30, 30, 40, 40));

    const engine::Image frame = drawFrame();
    expectNear(at(frame, 60, 60), kWhite);
    expectNear(at(frame, 51, 68), kWhite);
    expectNear(at(frame, 68, 51), kWhite);
    // (48, 68) and (68, 48) face the white points (51, 68) and (68, 51) across the two straight
    // edges of the quarter, which pins those edges to the centre.
    for (const auto& [x, y] : {std::pair{40, 60}, {40, 40}, {60, 40}, {48, 68}, {68, 48}})
        expectNear(at(frame, x, y), kBlack);

    // The same quarter now runs the other way from the top and fills the upper left instead.
    progress->setReverseDirection(true);
    const engine::Image reversed = drawFrame();
    expectNear(at(reversed, 40, 60), kWhite);
    expectNear(at(reversed, 60, 60), kBlack);
}

TEST_F(SpritePixelsTest, BarProgressGrowsFromItsMidpoint)
{
    const engine::Ptr<engine::Texture> texture = test::solidTexture(40, 10, kWhite);
    auto* bar = engine::ProgressNode::create(engine::Sprite::createWithTexture(texture), engine::ProgressKind::Bar);
    bar->setMidpoint({0, 0});
    // Only the width follows the percentage, and with the midpoint at the left it grows
    // rightwards: half of 40 is 20, so the bar fills x 30 to 50.
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    bar->setPosition(50, 50); // covers x 30..70
    scene().addChild(bar);

    const engine::Image frame = drawFrame();
    expectNear(at(frame, 31, 50), kWhite);
    expectNear(at(frame, 48, 50), kWhite);
    expectNear(at(frame, 52, 50), kBlack);
}

} // namespace

TEST_F(SpritePixelsTest, ALargeBackgroundLoadGoesToGlAPartEachFrameAndAnswersOnceAllIsThere)
{
    // Two pictures 60 wide in two bands, 10 rows a frame: the first answers in the frame after its eighth, whole; the
    // second is drawn after its first part, and the draw takes the rest along. Either answers only once all of it is
    // in GL.
    test::TempFolder folder;
    const auto banded = [&folder](const char* name, Color4B top, Color4B bottom) {
        // Rows are stored from the top down while the scene counts y upwards, so the band of rows
        // 0 to 39 is drawn at the higher y.
        engine::Image picture{60, 80, {}};
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 60; ++x) {
                const Color4B c = y < 40 ? top : bottom;
                picture.rgba.insert(picture.rgba.end(), {c.r, c.g, c.b, c.a});
            }
        const std::string file = (folder.path() / name).string();
        EXPECT_TRUE(picture.savePng(file));
        return file;
    };
    constexpr Color4B kRed{255, 0, 0, 255};
    constexpr Color4B kBlue{0, 0, 255, 255};
    constexpr Color4B kGreen{0, 255, 0, 255};
    const std::string first = banded("first.png", kRed, kBlue);
    const std::string second = banded("second.png", kGreen, kWhite);
    engine::TextureCache& cache = engine::TextureCache::instance();
    // The budget counts texels: 600 a frame is ten rows of 60, so 80 rows take eight frames.
    cache.setUploadBudget(60 * 10);

    engine::Ptr<engine::Texture> arrived;
    cache.addImageAsync(first, [&arrived](engine::Texture* t) { arrived = t; });
    cache.waitForLoads();
    int frames = 0;
    // The bound of 20 keeps a load that never answers from hanging the test.
    while (!arrived && frames < 20) {
        step();
        ++frames;
    }
    // Eight steps send the parts, and the ninth gives the answer.
    EXPECT_EQ(frames, 9);
    ASSERT_TRUE(arrived);
    EXPECT_TRUE(arrived->getPixels().empty()) << "all of it in GL";
    auto* sprite = engine::Sprite::createWithTexture(arrived);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(10, 10);
    scene().addChild(sprite);
    engine::Image frame = drawFrame();
    expectNear(at(frame, 30, 80), kRed);
    expectNear(at(frame, 30, 20), kBlue);

    engine::Ptr<engine::Texture> answered;
    cache.addImageAsync(second, [&answered](engine::Texture* t) { answered = t; });
    cache.waitForLoads();
    step();
    // A direct request returns the texture at once, even half sent, and does not set off the
    // answer the first caller is waiting for.
    engine::Texture* early = cache.addImage(second);
    ASSERT_TRUE(early);
    EXPECT_FALSE(answered) << "the first part is in GL, the rest is not";
    engine::Ptr<engine::Texture> again;
    cache.addImageAsync(second, [&again](engine::Texture* t) { again = t; });
    sprite->setTexture(early);
    // One step has sent only ten rows, so seeing both bands means that this draw sent the other
    // seventy.
    frame = drawFrame();
    expectNear(at(frame, 30, 80), kGreen);
    expectNear(at(frame, 30, 20), kWhite);
    EXPECT_FALSE(again) << "a later ask of a picture still going up waits with the first";
    // The draw finished the upload but answered nobody; this step answers both asks, and with the
    // same texture.
    step();
    EXPECT_EQ(answered.get(), early);
    EXPECT_EQ(again.get(), early);
    // The budget belongs to the shared cache and would otherwise stay at 600 texels for later
    // tests; this sets it to 2,097,152.
    cache.setUploadBudget(std::size_t{2} << 20);
    cache.removeAllTextures();
}
