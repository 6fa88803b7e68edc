#include "engine/render/SmallerCopies.h"

#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/GlFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>

using engine::Color4B;
using engine::Texture;
using engine::TextureCache;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

/// A folder of pictures as the content build leaves them: "picture.png", 8 by 4, red on its left half and blue on its
/// right, and its half-size copy, 4 by 2, green on the left so that a drawing tells which of them it shows.
class SmallerCopiesTest : public test::GlFixture
{
protected:
    SmallerCopiesTest() { freshFolder(); }
    ~SmallerCopiesTest() override
    {
        cache().waitForLoads();
        step();
        engine::SpriteFrameCache::destroyInstance();
        cache().removeAllTextures();
        engine::files::setSearchPaths({});
    }

    static TextureCache& cache() { return TextureCache::instance(); }

    /// The pictures in a folder of their own, which the search paths lead to: the list of copies is read anew.
    void freshFolder()
    {
        m_folder.emplace();
        save("picture.png", 8, 4, kRed);
        save("half/picture.png", 4, 2, kGreen);
        m_folder->write("pictures.plist", R"({ "format": "sheet", "texture": "picture.png", "size": [8, 4],
            "frames": { "left.png": { "rect": [0, 0, 4, 4] }, "right.png": { "rect": [4, 0, 4, 4] } } })");
        engine::files::setSearchPaths({m_folder->path().string()});
    }
    void save(const std::string& name, int width, int height, Color4B left) const
    {
        engine::Image image{width, height, {}};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Color4B c = x < width / 2 ? left : kBlue;
                image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
            }
        m_folder->write(name, "");
        image.savePng((m_folder->path() / name).string());
    }
    void listCopies(int widestWindow) const
    {
        m_folder->write("half/pictures.json", R"({ "format": "half-pictures", "widest window": )" +
                                                  std::to_string(widestWindow) + R"(, "pictures": ["picture.png"] })");
    }

    /// The picture, loaded at once or in the background and answered a frame after its upload.
    Texture* loadPicture(bool async)
    {
        if (!async)
            return cache().addImage("picture.png");
        Texture* texture = nullptr;
        cache().addImageAsync("picture.png", [&texture](Texture* arrived) { texture = arrived; });
        cache().waitForLoads();
        step(1.f / 60, 2);
        return texture;
    }

    /// The picture drawn ten times its size at (10, 10), and the colours at the middle of its two halves.
    std::pair<Color4B, Color4B> drawPicture(engine::Node* sprite)
    {
        scene().removeAllChildren();
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(10, 10);
        sprite->setScale(10);
        scene().addChild(sprite);
        const engine::Image frame = drawFrame();
        return {at(frame, 30, 30), at(frame, 70, 30)};
    }

    std::optional<test::TempFolder> m_folder;
};

TEST_F(SmallerCopiesTest, ANarrowWindowDrawsTheCopyAtThePicturesSizeAndAWiderOneThePictureItself)
{
    listCopies(kWidth);
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async ? "loaded in the background" : "loaded at once");
        Texture* texture = loadPicture(async);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->getContentSize(), engine::Size(8, 4));
        EXPECT_EQ(texture->getPixelsWide(), 4);
        EXPECT_EQ(texture->getPixelsHigh(), 2);
        // The sheet measures its frames on the picture, and finds its size in the copy's texture.
        ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("pictures.plist"));
        EXPECT_EQ(engine::SpriteFrameCache::instance().getSpriteFrameByName("left.png")->getTexture(), texture);

        auto [left, right] = drawPicture(engine::Sprite::create("picture.png"));
        test::expectNear(left, kGreen);
        test::expectNear(right, kBlue);
        auto* frame = engine::Sprite::createWithSpriteFrameName("left.png");
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->getContentSize(), engine::Size(4, 4));
        test::expectNear(drawPicture(frame).first, kGreen);

        // Turned or widened, the window shows more than the copy holds: the picture itself is read, and stays.
        director().setFrameSize({kWidth + 1, kHeight});
        step();
        director().setFrameSize({kWidth, kHeight});
        std::tie(left, right) = drawPicture(engine::Sprite::create("picture.png"));
        test::expectNear(left, kRed);
        test::expectNear(right, kBlue);
        EXPECT_EQ(texture->getContentSize(), engine::Size(8, 4));
        EXPECT_EQ(texture->getPixelsWide(), 8);
        test::expectNear(drawPicture(engine::Sprite::createWithSpriteFrameName("left.png")).first, kRed);

        engine::SpriteFrameCache::destroyInstance();
        cache().removeAllTextures();
    }
}

TEST_F(SmallerCopiesTest, WithoutAListThatServesTheWindowThePictureItselfIsRead)
{
    const struct
    {
        const char* name;
        std::string list;
        bool logged;
    } cases[] = {
        {"no list", "", false},
        {"a list for narrower windows",
         R"({ "format": "half-pictures", "widest window": 99, "pictures": ["picture.png"] })", false},
        {"a list without the picture", R"({ "format": "half-pictures", "widest window": 100, "pictures": [] })", false},
        {"a list of another format", R"({ "format": "sheet", "widest window": 100, "pictures": ["picture.png"] })",
         true},
        {"no list at all, but text", "widest window: 100", true},
    };
    for (const auto& [name, list, logged] : cases) {
        SCOPED_TRACE(name);
        const test::LogCapture log;
        freshFolder();
        if (!list.empty())
            m_folder->write("half/pictures.json", list);
        Texture* texture = cache().addImage("picture.png");
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->getPixelsWide(), 8);
        EXPECT_EQ(texture->getContentSize(), engine::Size(8, 4));
        test::expectNear(drawPicture(engine::Sprite::create("picture.png")).first, kRed);
        EXPECT_EQ(log.contains("is not a list of them"), logged) << log.text();
        cache().removeAllTextures();
    }
}

TEST_F(SmallerCopiesTest, AListedCopyThatIsNotThereLeavesThePictureItself)
{
    listCopies(kWidth);
    std::filesystem::remove(m_folder->path() / "half/picture.png");
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async ? "loaded in the background" : "loaded at once");
        Texture* texture = loadPicture(async);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->getPixelsWide(), 8);
        test::expectNear(drawPicture(engine::Sprite::create("picture.png")).first, kRed);
        cache().removeAllTextures();
    }
}

// A copy looks as its picture only where it is drawn a texel to a pixel. The map's pieces and its cloud fill the
// window's width, so a window 540 pixels wide draws their copies so; the slot machine's frames stand at other
// scales on the cabinet, where a copy shows their outlines soft beside the picture's crisp ones.
TEST(ShippedCopiesTest, AreOnlyThoseDrawnATexelToAPixel)
{
    engine::files::setSearchPaths({(test::buildFolder() / "res").string()});
    engine::SmallerCopies copies;
    for (const auto& [file, copied] : {std::pair{"map_1.jpg", true}, {"yun.png", true}, {"slotsBg.png", false}}) {
        SCOPED_TRACE(file);
        const std::string path = engine::files::fullPath(file);
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(!copies.copyFor(path, 540).empty(), copied);
    }
    engine::files::setSearchPaths({});
}

} // namespace
