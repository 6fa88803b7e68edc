/*
 * Exercises the sprite frame cache with sheets given as text, read from files and loaded in the
 * background. The fixture collects the engine's reports of missing things as strings, and empties
 * the frame and texture singletons after a test so that its sheets do not reach the next one.
 * Sheets given as text come with a ready texture, while sheets on disk lie in a temporary folder
 * with their picture beside them. Background loads are brought in by waiting for the worker and
 * then stepping a frame.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Missing.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/ProgressNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/GlFixture.h"
#include "tests/engine/render/SheetFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using engine::Rect;
using engine::Size;
using engine::SpriteFrameCache;

namespace {

class SpriteFrameCacheTest : public test::SceneFixture
{
protected:
    SpriteFrameCacheTest()
    {
        // A report is kept as its kind and name, such as "frame gone.png", so a test can compare
        // both the wording and the order.
        engine::setMissingHandler([this](engine::MissingKind kind, std::string_view name) {
            m_missing.push_back(std::string(engine::missingKindName(kind)) + " " + std::string(name));
        });
    }
    ~SpriteFrameCacheTest() override
    {
        // The handler holds a pointer to this fixture, so it has to be taken out before m_missing
        // is destroyed.
        engine::setMissingHandler({});
        SpriteFrameCache::destroyInstance();
        engine::TextureCache::instance().removeAllTextures();
    }

    static SpriteFrameCache& cache() { return SpriteFrameCache::instance(); }
    /// A sheet of a 4 by 4 texture whose frames are the given names, each the whole texture.
    static std::string sheetOf(std::initializer_list<const char*> names)
    {
        // A comma goes in only once there is text before it, so {"a", "b"} gives two entries and
        // no stray comma that would spoil the JSON.
        std::string frames;
        for (const char* name : names)
            frames += std::string(frames.empty() ? "" : ",") + "\"" + name + "\": {\"rect\": [0, 0, 4, 4]}";
        return R"({"format": "sheet", "texture": "t.png", "size": [4, 4], "frames": {)" + frames + "}}";
    }

    // Its size has to agree with the "size" that sheetOf writes, since a sheet made for a texture
    // of another size is refused.
    const engine::Ptr<engine::Texture> m_texture = test::solidTexture(4, 4, {255, 255, 255, 255});
    std::vector<std::string> m_missing;
};

TEST_F(SpriteFrameCacheTest, RemovingASheetReleasesOnlyTheFramesItStillOwns)
{
    ASSERT_TRUE(cache().addSpriteFramesWithData("a.plist", sheetOf({"a", "shared"}), m_texture));
    engine::SpriteFrame* fromA = cache().getSpriteFrameByName("shared");
    ASSERT_TRUE(cache().addSpriteFramesWithData("b.plist", sheetOf({"shared", "b"}), m_texture));
    const engine::SpriteFrame* fromB = cache().getSpriteFrameByName("shared");
    EXPECT_NE(fromA, fromB) << "the later sheet replaces the frame";

    // The sprite takes its frame before the sheet goes, and the Ptr keeps the sprite alive for the
    // check after the removal.
    const engine::Ptr<engine::Sprite> onScreen = engine::Sprite::createWithSpriteFrameName("a");
    cache().removeSpriteFramesFromFile("a.plist");
    // Removing a sheet that was never loaded, or removing one twice, changes nothing and is not
    // reported as missing.
    cache().removeSpriteFramesFromFile("never.plist");
    cache().removeSpriteFramesFromFile("a.plist");
    EXPECT_FALSE(cache().hasSpriteFrame("a"));
    EXPECT_EQ(cache().getSpriteFrameByName("shared"), fromB);
    EXPECT_TRUE(cache().hasSpriteFrame("b"));
    EXPECT_TRUE(onScreen->getSpriteFrame()) << "a sprite keeps its frame";
    EXPECT_TRUE(m_missing.empty());

    // With a.plist gone already, no loaded sheet is left to supply "shared", so this time the name
    // goes for good.
    cache().removeSpriteFramesFromFile("b.plist");
    EXPECT_FALSE(cache().hasSpriteFrame("shared"));
}

TEST_F(SpriteFrameCacheTest, AFrameThatALaterSheetCoveredComesBackWhenThatSheetGoes)
{
    // A screen's own sheet that shares a name with a sheet kept for good must not take the kept one's frame away.
    ASSERT_TRUE(cache().addSpriteFramesWithData("kept.plist", sheetOf({"shared"}), m_texture));
    engine::SpriteFrame* kept = cache().getSpriteFrameByName("shared");
    // The second visit shows that uncovering the kept frame does not use it up: it can be covered
    // and brought back again.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(cache().addSpriteFramesWithData("screen.plist", sheetOf({"shared"}), m_texture));
        EXPECT_NE(cache().getSpriteFrameByName("shared"), kept);
        cache().removeSpriteFramesFromFile("screen.plist");
        EXPECT_EQ(cache().getSpriteFrameByName("shared"), kept) << "visit " << visit;
    }
    // Gone for good once no loaded sheet has it.
    ASSERT_TRUE(cache().addSpriteFramesWithData("screen.plist", sheetOf({"shared"}), m_texture));
    // The order is turned round here: the kept sheet goes while its frame is covered, so removing
    // the cover must not bring that frame back.
    cache().removeSpriteFramesFromFile("kept.plist");
    cache().removeSpriteFramesFromFile("screen.plist");
    EXPECT_FALSE(cache().hasSpriteFrame("shared"));
    EXPECT_TRUE(m_missing.empty());
}

TEST_F(SpriteFrameCacheTest, MissesAreReportedAndLeaveTheSpriteAsItWas)
{
    EXPECT_EQ(engine::Sprite::createWithSpriteFrameName("nowhere.png"), nullptr);
    EXPECT_EQ(engine::Sprite::create("/no/such/picture.png"), nullptr);
    auto* sprite = engine::Sprite::createWithTexture(m_texture);
    // A failed swap answers false and touches neither the texture nor the size, which the next two
    // checks compare with the 4 by 4 texture.
    EXPECT_FALSE(sprite->setSpriteFrame("gone.png"));
    EXPECT_EQ(sprite->getTexture(), m_texture.get());
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    // The list is in the order of the calls, so it also shows that each of the three misses was
    // reported once.
    EXPECT_EQ(m_missing,
              (std::vector<std::string>{"frame nowhere.png", "texture /no/such/picture.png", "frame gone.png"}));
}

TEST_F(SpriteFrameCacheTest, BadSheetsLogOneLineAndAddNothing)
{
    // The keys a valid sheet needs besides its frames, without the braces, so that a case can add
    // its one mistake before closing the object.
    const std::string good = R"("format": "sheet", "texture": "t.png", "size": [4, 4])";
    // The limits are those of a 4 by 4 texture: a rect at 2 that is 4 wide ends at 6, and a
    // trimmed part 4 wide at offset 1 ends at 5 in an original only 4 wide.
    const struct
    {
        const char* why;
        std::string json;
    } cases[] = {
        {"not JSON", "{"},
        {"another kind", R"({"format": "layout", "texture": "t.png", "size": [4, 4], "frames": {}})"},
        {"a version we do not read", "{" + good + R"(, "version": "2", "frames": {}})"},
        {"an unknown key", "{" + good + R"(, "frames": {}, "colour": 1})"},
        {"no frames", "{" + good + "}"},
        {"a frame outside the texture", "{" + good + R"(, "frames": {"x": {"rect": [2, 2, 4, 4]}}})"},
        {"a trimmed picture outside its size",
         "{" + good + R"(, "frames": {"x": {"rect": [0, 0, 4, 4], "offset": [1, 0], "size": [4, 4]}}})"},
        {"a rect with fractions", "{" + good + R"(, "frames": {"x": {"rect": [0, 0, 1.5, 4]}}})"},
        {"a texture of another size", R"({"format": "sheet", "texture": "t.png", "size": [8, 4], "frames": {}})"},
        {"no scale", "{" + good + R"(, "scale": 0, "frames": {}})"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.why);
        // A new capture for each case, so that the count of lines below belongs to one sheet
        // alone.
        test::LogCapture log;
        EXPECT_FALSE(cache().addSpriteFramesWithData("bad.plist", bad.json, m_texture));
        // The cases that describe a frame call it "x", so finding it would mean a refused sheet
        // had been added in part.
        EXPECT_FALSE(cache().hasSpriteFrame("x"));
        EXPECT_FALSE(cache().isSheetLoaded("bad.plist"));
        const std::string text = log.text();
        // Exactly one line break means one message, and the sheet's name in it tells a reader of
        // the log which file to look at.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_NE(text.find("bad.plist"), std::string::npos) << text;
    }
}

TEST_F(SpriteFrameCacheTest, SizesAndBoxesAreRightBeforeAnythingIsDrawn)
{
    test::TempFolder folder;
    ASSERT_TRUE(cache().addSpriteFramesWithFile(
        test::writeSheet(folder, R"(, "hd.png": { "rect": [0, 0, 6, 4], "offset": [10, 2], "size": [20, 10] })")));
    ASSERT_TRUE(cache().addSpriteFramesWithFile(folder
                                                    .write("hd.plist", R"({
        "format": "sheet", "texture": "pieces.png", "size": [16, 8], "scale": 2, "mipmap": true,
        "frames": { "half.png": { "rect": [0, 0, 6, 4], "offset": [10, 2], "size": [20, 10] } } })")
                                                    .string()));

    // The sprite is hidden and no frame is drawn in this test, so size and box have to come from
    // the sheet's numbers alone.
    auto* turned = engine::Sprite::createWithSpriteFrameName("turned.png");
    turned->setPosition(100, 50);
    turned->setScale(2);
    turned->setVisible(false);
    EXPECT_EQ(turned->getContentSize(), Size(20, 10)) << "the original size, not the trimmed one";
    // 20 by 10 at scale 2 is 40 by 20; centred on (100, 50), its lower left corner is (100 - 20,
    // 50 - 10) = (80, 40).
    EXPECT_EQ(turned->getBoundingBox(), Rect(80, 40, 40, 20));

    auto* half = engine::Sprite::createWithSpriteFrameName("half.png");
    EXPECT_TRUE(half->getTexture()->hasMipmaps());
    EXPECT_EQ(half->getContentSize(), Size(10, 5)) << "pixels over the sheet's scale";
    engine::Vertex corners[4];
    // The quad covers the trimmed part only. At scale 2 the offset (10, 2) becomes (5, 1) and the
    // 6 by 4 rect becomes 3 by 2, so the opposite corner is (8, 3).
    half->quad(engine::Transform::identity(), corners);
    EXPECT_EQ(corners[0].position, engine::Vec2(5, 1));
    EXPECT_EQ(corners[3].position, engine::Vec2(8, 3));

    // Swapping the frame takes on the new frame's size; swapping the texture keeps the size.
    half->setSpriteFrame("plain.png");
    EXPECT_EQ(half->getContentSize(), Size(20, 10));
    // A texture of 3 by 3 makes the difference visible: had the sprite taken its size from it, 20
    // by 10 would be lost.
    half->setTexture(test::solidTexture(3, 3, {}));
    EXPECT_EQ(half->getContentSize(), Size(20, 10));

    auto* slices = engine::NineSliceSprite::createWithSpriteFrameName("plain.png", {2, 2, 2, 2});
    EXPECT_EQ(slices->getContentSize(), Size(20, 10));
    auto* progress = engine::ProgressNode::create(engine::Sprite::createWithSpriteFrameName("plain.png"));
    progress->setPosition(10, 10);
    // The box is centred on (10, 10): 10 - 20 / 2 = 0 across and 10 - 10 / 2 = 5 up.
    EXPECT_EQ(progress->getBoundingBox(), Rect(0, 5, 20, 10));
    EXPECT_TRUE(m_missing.empty());
}

TEST_F(SpriteFrameCacheTest, ASheetLoadedTwiceIsLoadedOnce)
{
    test::TempFolder folder;
    const std::string sheet = test::writeSheet(folder);
    ASSERT_TRUE(cache().addSpriteFramesWithFile(sheet));
    // The address is kept to show that the second load leaves the frame in place; building it anew
    // would leave sprites and cache with different frames.
    engine::SpriteFrame* first = cache().getSpriteFrameByName("plain.png");
    ASSERT_TRUE(cache().addSpriteFramesWithFile(sheet));
    EXPECT_EQ(cache().getSpriteFrameByName("plain.png"), first);

    EXPECT_FALSE(cache().addSpriteFramesWithFile((folder.path() / "absent.plist").string()));
    ASSERT_EQ(m_missing.size(), 1u);
}

TEST_F(SpriteFrameCacheTest, AnAsyncSheetArrivesOnALaterFrameWithItsMipmapsBuiltOnTheWay)
{
    test::TempFolder folder;
    const std::string plain = test::writeSheet(folder);
    // The picture gets a second name because textures are found by path: if both sheets shared
    // pieces.png, the mipmaps of one would show up on the other.
    std::filesystem::copy_file(folder.path() / "pieces.png", folder.path() / "mip.png");
    const std::string mipmapped = folder
                                      .write("mip.plist", R"({"format": "sheet", "texture": "mip.png",
        "size": [16, 8], "mipmap": true, "frames": {"small.png": {"rect": [0, 0, 6, 4]}}})")
                                      .string();
    const std::string absent = (folder.path() / "absent.plist").string();
    std::vector<std::string> answers;
    // The plain sheet is asked for twice while its first load is still under way, and both callers
    // are owed an answer.
    for (const std::string& sheet : {plain, mipmapped, absent, plain})
        cache().addSpriteFramesAsync(sheet, [&answers, sheet](bool loaded) {
            answers.push_back(sheet.substr(sheet.rfind('/') + 1) + (loaded ? " in" : " failed"));
        });
    EXPECT_TRUE(answers.empty()) << "never inside the request";
    EXPECT_FALSE(cache().hasSpriteFrame("plain.png"));
    // The missing file is reported during the request itself, although its callback has to wait
    // for a later frame like the others.
    ASSERT_EQ(m_missing, std::vector<std::string>{"file " + absent});

    // The limit of three frames ends the loop if an answer never comes, and the comparison below
    // then shows which one is absent.
    for (int frame = 0; frame < 3 && answers.size() < 4; ++frame) {
        engine::TextureCache::instance().waitForLoads();
        step();
    }
    // Each ask is answered once; which sheet answers first is the worker's to say.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers,
              (std::vector<std::string>{"absent.plist failed", "mip.plist in", "pieces.plist in", "pieces.plist in"}));
    engine::SpriteFrame* small = cache().getSpriteFrameByName("small.png");
    ASSERT_TRUE(small);
    EXPECT_TRUE(small->getTexture()->hasMipmaps());
    EXPECT_FALSE(cache().getSpriteFrameByName("plain.png")->getTexture()->hasMipmaps());
    EXPECT_TRUE(SpriteFrameCache::isMipmapped(mipmapped));
    EXPECT_FALSE(SpriteFrameCache::isMipmapped(plain));
    EXPECT_FALSE(SpriteFrameCache::isMipmapped(absent));
}

TEST_F(SpriteFrameCacheTest, APrefetchedSheetsPictureIsOnItsWayAndItsFramesWaitForTheLoad)
{
    test::TempFolder folder;
    test::writeSheet(folder);
    std::filesystem::copy_file(folder.path() / "pieces.png", folder.path() / "mip.png");
    const std::string mipmapped = folder
                                      .write("mip.plist", R"({"format": "sheet", "texture": "mip.png",
        "size": [16, 8], "mipmap": true, "frames": {"small.png": {"rect": [0, 0, 6, 4]}}})")
                                      .string();
    // The sheet names t.png, which this folder does not hold, so it can only work with the picture
    // passed in its place.
    const std::string elsewhere = folder
                                      .write("elsewhere.plist", R"({"format": "sheet", "texture": "t.png",
        "size": [16, 8], "frames": {"elsewhere.png": {"rect": [0, 0, 4, 4]}}})")
                                      .string();
    const std::string picture = (folder.path() / "mip.png").string();
    const std::string given = (folder.path() / "pieces.png").string();
    engine::TextureCache& textures = engine::TextureCache::instance();
    // The count is taken before the prefetches because the test compares differences, not totals.
    const std::size_t decodes = textures.getDecodeCount();

    SpriteFrameCache::prefetchPicture(mipmapped);
    SpriteFrameCache::prefetchPicture(elsewhere, given);
    SpriteFrameCache::prefetchPicture((folder.path() / "absent.plist").string());
    textures.waitForLoads();
    step();
    EXPECT_TRUE(m_missing.empty()) << "a prefetch reports nothing";
    // Two decodes are mip.png and pieces.png; the absent sheet leads to no picture and adds none.
    EXPECT_EQ(textures.getDecodeCount(), decodes + 2);
    engine::Texture* arrived = textures.getTextureForKey(picture);
    ASSERT_TRUE(arrived) << "the picture the sheet names, beside it";
    EXPECT_TRUE(arrived->hasMipmaps());
    EXPECT_TRUE(textures.getTextureForKey(given)) << "the picture given in its place";
    EXPECT_FALSE(cache().hasSpriteFrame("small.png")) << "the frames are the load's";

    ASSERT_TRUE(cache().addSpriteFramesWithFile(mipmapped));
    EXPECT_EQ(cache().getSpriteFrameByName("small.png")->getTexture(), arrived);
    ASSERT_TRUE(cache().addSpriteFramesWithFile(elsewhere, given));
    EXPECT_EQ(cache().getSpriteFrameByName("elsewhere.png")->getTexture(), textures.getTextureForKey(given));
    // The count has not moved since the prefetch, so both loads used the textures that were
    // already there.
    EXPECT_EQ(textures.getDecodeCount(), decodes + 2);
}

} // namespace

TEST_F(SpriteFrameCacheTest, ASheetRemovedWhileItLoadsStaysRemoved)
{
    // The slot machine closed before its prize sheet came: the sheet must not turn up in the cache for good.
    test::TempFolder folder;
    const std::string sheet = test::writeSheet(folder);
    std::vector<std::string> answers;
    // The callback writes into answers by reference, so that list has to outlive the loads; who is
    // copied, as it belongs to the call.
    const auto ask = [&](const char* who) {
        cache().addSpriteFramesAsync(
            sheet, [&answers, who](bool loaded) { answers.push_back(std::string(who) + (loaded ? " in" : " out")); });
    };
    const auto arrive = [this] {
        engine::TextureCache::instance().waitForLoads();
        step();
    };

    ask("removed");
    // The removal falls between two asks for the same sheet: it must fail the first without also
    // cancelling the second.
    cache().removeSpriteFramesFromFile(sheet);
    ask("asked again");
    arrive();
    EXPECT_EQ(answers, (std::vector<std::string>{"removed out", "asked again in"}));
    EXPECT_TRUE(cache().hasSpriteFrame("plain.png"));

    cache().removeSpriteFramesFromFile(sheet);
    ask("cleared");
    // Destroying the cache during a load still leaves the caller with an answer, which is false.
    SpriteFrameCache::destroyInstance();
    arrive();
    EXPECT_EQ(answers.back(), "cleared out");
    EXPECT_FALSE(cache().isSheetLoaded(sheet));
    EXPECT_FALSE(cache().hasSpriteFrame("plain.png"));
}
