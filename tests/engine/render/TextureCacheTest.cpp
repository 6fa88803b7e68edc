#include "engine/render/TextureCache.h"

#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempFolder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

using engine::Texture;
using engine::TextureCache;

namespace {

class TextureCacheTest : public test::SceneFixture
{
protected:
    TextureCacheTest()
    {
        engine::Image picture{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 200)};
        picture.savePng(m_png);
        engine::setMissingHandler([this](engine::MissingKind, std::string_view name) { m_missing.emplace_back(name); });
    }
    ~TextureCacheTest() override
    {
        cache().waitForLoads();
        step();
        engine::setMissingHandler({});
        cache().removeAllTextures();
    }

    static TextureCache& cache() { return TextureCache::instance(); }

    test::TempFolder m_folder;
    const std::string m_png = (m_folder.path() / "picture.png").string();
    const std::string m_absent = (m_folder.path() / "absent.png").string();
    std::vector<std::string> m_missing;
};

TEST_F(TextureCacheTest, LoadsOnceAndSharesTheTexture)
{
    Texture* texture = cache().addImage(m_png);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getContentSize(), engine::Size(3, 2));
    EXPECT_EQ(cache().addImage(m_png), texture);
    EXPECT_EQ(cache().getTextureForKey(m_png), texture);

    step(); // the pool lets go; the cache still holds it
    EXPECT_EQ(texture->referenceCount(), 1);
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().getTextureForKey(m_png), nullptr);
}

TEST_F(TextureCacheTest, OneFileUnderAnotherNameIsTheSameTexture)
{
    // A sheet names its picture from its own folder; a layout by its full path; a sprite by its name on the path.
    std::filesystem::create_directories(m_folder.path() / "sheet.bundle");
    const std::vector<std::string> searched = engine::files::searchPaths();
    engine::files::addSearchPath(m_folder.path().string(), true);
    Texture* texture = cache().addImage("picture.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(cache().addImage("sheet.bundle/../picture.png"), texture);
    EXPECT_EQ(cache().addImage(m_png), texture);
    Texture* loaded = nullptr;
    cache().addImageAsync("sheet.bundle/../picture.png", [&loaded](Texture* t) { loaded = t; });
    step();
    EXPECT_EQ(loaded, texture);
    // Once it is gone, the other name loads the file afresh.
    cache().removeTexture(texture);
    Texture* again = cache().addImage("sheet.bundle/../picture.png");
    ASSERT_TRUE(again);
    EXPECT_EQ(cache().getTextureForKey("sheet.bundle/../picture.png"), again);
    // Forgetting it by a name it was not loaded under forgets it all the same.
    cache().removeTextureForKey("picture.png");
    EXPECT_EQ(cache().getTextureForKey("sheet.bundle/../picture.png"), nullptr);
    engine::files::setSearchPaths(searched);
}

TEST_F(TextureCacheTest, AsyncCompletesOnALaterFrameNeverInsideTheRequest)
{
    // A failure, a fresh load, the same file again while it loads, and a file already cached.
    std::vector<std::string> done;
    const auto record = [&done](const std::string& what) {
        return [&done, what](Texture* texture) { done.push_back(what + (texture ? " ok" : " null")); };
    };
    cache().addImageAsync(m_absent, record("absent"));
    cache().addImageAsync(m_png, record("first"));
    cache().addImageAsync(m_png, record("second"));
    EXPECT_TRUE(done.empty());
    cache().waitForLoads();
    EXPECT_TRUE(done.empty()) << "completions wait for the main thread";
    EXPECT_TRUE(m_missing.empty()) << "misses are reported on the main thread";

    step();
    EXPECT_EQ(done, (std::vector<std::string>{"absent null", "first ok", "second ok"}));
    EXPECT_EQ(m_missing, std::vector<std::string>{m_absent});

    cache().addImageAsync(m_png, record("cached"));
    EXPECT_EQ(done.size(), 3u);
    step();
    EXPECT_EQ(done.back(), "cached ok");
}

TEST_F(TextureCacheTest, AsyncCompletionMayAskForMore)
{
    Texture* loaded = nullptr;
    cache().addImageAsync(m_png,
                          [&](Texture*) { cache().addImageAsync(m_png, [&](Texture* texture) { loaded = texture; }); });
    cache().waitForLoads();
    step();
    EXPECT_EQ(loaded, nullptr);
    step();
    EXPECT_EQ(loaded, cache().getTextureForKey(m_png));
    EXPECT_TRUE(loaded);
}

TEST_F(TextureCacheTest, AResetDropsWaitingCompletionsButNotTheEnginesOwnAndTheFileStillLoads)
{
    int before = 0;
    Texture* kept = nullptr;
    cache().addImageAsync(m_png, [&before](Texture*) { ++before; });
    cache().addImageAsync(
        m_png, [&kept](Texture* texture) { kept = texture; }, false, TextureCache::AfterReset::Answer);
    director().reset();
    director().runWithScene(engine::Scene::create());

    Texture* after = nullptr;
    cache().addImageAsync(m_png, [&after](Texture* texture) { after = texture; });
    cache().waitForLoads();
    step();
    EXPECT_EQ(before, 0) << "nothing a screen asked for before the reset completes after it";
    EXPECT_TRUE(after);
    EXPECT_EQ(kept, after) << "a loader's ask outlives the reset";
}

TEST_F(TextureCacheTest, OneFileAskedForUnderTwoNamesWhileItLoadsIsDecodedOnce)
{
    std::filesystem::create_directories(m_folder.path() / "sheet.bundle");
    const std::vector<std::string> searched = engine::files::searchPaths();
    engine::files::addSearchPath(m_folder.path().string(), true);
    const std::size_t decodes = cache().getDecodeCount();
    std::vector<Texture*> answers;
    for (const char* name : {"picture.png", "sheet.bundle/../picture.png"})
        cache().addImageAsync(name, [&answers](Texture* t) { answers.push_back(t); });
    cache().waitForLoads();
    step();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0]);
    EXPECT_EQ(answers[1], answers[0]);
    EXPECT_EQ(cache().getDecodeCount(), decodes + 1);
    engine::files::setSearchPaths(searched);
}

TEST_F(TextureCacheTest, ATextureForgottenWhileItLoadsReachesItsAsksButNotTheCache)
{
    // A screen that closes before its picture comes forgets it by the name on the search path; the load asked for it
    // by its full path, as a sheet names its picture beside it.
    const std::vector<std::string> searched = engine::files::searchPaths();
    engine::files::addSearchPath(m_folder.path().string(), true);
    std::vector<Texture*> answers;
    const auto ask = [&] { cache().addImageAsync(m_png, [&answers](Texture* t) { answers.push_back(t); }); };

    ask();
    cache().removeTextureForKey("picture.png");
    cache().waitForLoads();
    step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0]) << "the ask made before the removal still gets its picture";
    EXPECT_EQ(cache().getTextureForKey(m_png), nullptr);

    // Asked for again while it loads, after the removal: wanted in the cache after all.
    ask();
    cache().removeTextureForKey("picture.png");
    ask();
    cache().waitForLoads();
    step();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[2]);
    EXPECT_EQ(cache().getTextureForKey(m_png), answers[2]);
    engine::files::setSearchPaths(searched);
}

TEST_F(TextureCacheTest, MipmapsAskedForByALaterAskOfTheSameLoadAreKept)
{
    Texture* loaded = nullptr;
    cache().addImageAsync(m_png, nullptr);
    cache().addImageAsync(
        m_png, [&loaded](Texture* t) { loaded = t; }, true);
    cache().waitForLoads();
    step();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->hasMipmaps());
}

TEST_F(TextureCacheTest, DecodesFromMemory)
{
    const std::string bytes = m_folder.read("picture.png");
    const std::span encoded(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    Texture* texture = cache().addImageFromData("from-memory", encoded);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getPixelsWide(), 3);
    EXPECT_EQ(cache().getTextureForKey("from-memory"), texture);

    test::LogCapture log;
    const std::uint8_t junk[] = {1, 2, 3};
    EXPECT_EQ(cache().addImageFromData("junk", junk), nullptr);
    EXPECT_TRUE(log.contains("junk"));
}

/// A 2x1 picture, a pixel of half-transparent red and one of opaque blue (red opaque where the format has no alpha),
/// encoded as PNG from an SDL surface of the format; as a JPEG, whose colours bleed into each other, both are red.
std::string encodedPicture(Uint32 format, bool jpeg)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, format);
    if (!surface)
        return {};
    if (SDL_ISPIXELFORMAT_INDEXED(format)) {
        const SDL_Color colours[] = {{255, 0, 0, 128}, {0, 0, 255, 255}};
        SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
        static_cast<std::uint8_t*>(surface->pixels)[0] = 0;
        static_cast<std::uint8_t*>(surface->pixels)[1] = 1;
    } else {
        SDL_Rect left{0, 0, 1, 1};
        SDL_Rect right{1, 0, 1, 1};
        SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 128));
        SDL_FillRect(surface, &right,
                     jpeg ? SDL_MapRGBA(surface->format, 255, 0, 0, 255)
                          : SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    }
    std::string bytes;
    std::vector<char> buffer(1 << 16);
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const int saved = jpeg ? IMG_SaveJPG_RW(surface, stream, 0, 100) : IMG_SavePNG_RW(surface, stream, 0);
    if (saved == 0)
        bytes.assign(buffer.data(), static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return bytes;
}

TEST_F(TextureCacheTest, EveryKindOfPictureDecodesToPremultipliedPixels)
{
    struct Case
    {
        const char* what;
        Uint32 format;
        bool jpeg;
        /// The first pixel's red and alpha once premultiplied, and the second's blue.
        int red;
        int alpha;
        int blue;
        /// Whether the renderer may draw it without blending.
        bool opaque;
    };
    const Case cases[] = {
        {"RGBA PNG", SDL_PIXELFORMAT_RGBA32, false, 128, 128, 255, false},
        {"BGRA PNG", SDL_PIXELFORMAT_BGRA32, false, 128, 128, 255, false},
        {"RGB PNG", SDL_PIXELFORMAT_RGB24, false, 255, 255, 255, true},
        {"palette PNG", SDL_PIXELFORMAT_INDEX8, false, 128, 128, 255, false},
        {"JPEG", SDL_PIXELFORMAT_RGB24, true, 255, 255, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = encodedPicture(c.format, c.jpeg);
        ASSERT_FALSE(bytes.empty());
        Texture* texture = Texture::createWithData({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        ASSERT_TRUE(texture);
        ASSERT_EQ(texture->getPixels().size(), 8u);
        const std::vector<std::uint8_t>& pixels = texture->getPixels();
        const int tolerance = c.jpeg ? 40 : 1;
        EXPECT_NEAR(pixels[0], c.red, tolerance);
        EXPECT_NEAR(pixels[2], 0, tolerance);
        EXPECT_EQ(pixels[3], c.alpha);
        EXPECT_NEAR(pixels[6], c.blue, tolerance) << "the second pixel's blue";
        EXPECT_EQ(pixels[7], 255);
        EXPECT_EQ(texture->isOpaque(), c.opaque);
    }
}

/// A file's bytes with the 32-bit big-endian number at `at` replaced, and the CRC of the PNG chunk `chunk` bytes long
/// that starts at `chunkAt` written again.
std::string patched(std::string bytes, std::size_t at, std::uint32_t value, std::size_t chunkAt, std::size_t chunk)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
    std::uint32_t crc = 0xffffffff;
    for (std::size_t i = chunkAt + 4; i < chunkAt + 8 + chunk; ++i) {
        crc ^= static_cast<std::uint8_t>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    crc ^= 0xffffffff;
    for (int i = 0; i < 4; ++i)
        bytes[chunkAt + 8 + chunk + i] = static_cast<char>(crc >> (24 - 8 * i));
    return bytes;
}

TEST_F(TextureCacheTest, DamagedOrOversizedPicturesAreRefusedWithALogLine)
{
    const std::string png = encodedPicture(SDL_PIXELFORMAT_RGBA32, false);
    std::string jpeg = encodedPicture(SDL_PIXELFORMAT_RGB24, true);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(jpeg.empty());
    // The JPEG's frame header gives its height and width after its marker, length and precision.
    const std::size_t frame = jpeg.find("\xff\xc0");
    ASSERT_NE(frame, std::string::npos);
    std::string hugeJpeg = jpeg;
    hugeJpeg.replace(frame + 5, 4, "\xff\xff\xff\xff");
    const std::pair<const char*, std::string> cases[] = {
        {"a PNG cut short", png.substr(0, png.size() / 2)},
        {"a PNG's header alone", png.substr(0, 33)},
        {"a JPEG cut inside its header", jpeg.substr(0, 20)},
        // The header's width and height follow the signature and the chunk's length and type.
        {"a PNG of 100000 x 100000", patched(patched(png, 16, 100000, 8, 13), 20, 100000, 8, 13)},
        {"a JPEG of 65535 x 65535", hugeJpeg},
        {"a GIF", "GIF89a\x01\x00\x01\x00"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        test::LogCapture log;
        EXPECT_EQ(Texture::createWithData({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, false,
                                          "damaged.png"),
                  nullptr);
        EXPECT_TRUE(log.contains("cannot decode damaged.png"));
    }
}

/// Holds decodes back on the workers, to show what runs beside what.
class DecodeGate
{
public:
    /// Waits, for a while at most, until `count` other files have begun; true when they did.
    bool waitForOthers(std::size_t count)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_others >= count; });
    }
    void began()
    {
        const std::lock_guard lock(m_mutex);
        ++m_others;
        m_changed.notify_all();
    }
    /// Waits, for a while at most, until the gate opens.
    void waitForOpening(std::chrono::milliseconds most = std::chrono::seconds(5))
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, most, [&] { return m_open; });
    }
    void open()
    {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_others = 0;
    bool m_open = false;
};

TEST_F(TextureCacheTest, PicturesDecodeSideBySideAndAnswerWholeInTheOrderAsked)
{
    if (std::thread::hardware_concurrency() < 3)
        GTEST_SKIP() << "a processor or two: one worker, beside the main thread";
    const unsigned workers = TextureCache::getWorkerCount();
    ASSERT_GE(workers, 2u);
    // The first picture is held until the second has been decoded beside it: the others, held too, keep every other
    // worker busy, so the last of them can only begin once the second is done.
    struct Picture
    {
        std::string file;
        int width;
        int height;
        std::uint8_t red;
    };
    std::vector<Picture> pictures;
    // Each its own size and red, so that a picture that reached another's answer, or only part of one, shows.
    for (unsigned n = 0; n < workers + 1; ++n) {
        const auto red = static_cast<std::uint8_t>(40 * n + 20);
        const int width = static_cast<int>(n) + 2;
        const std::string file = (m_folder.path() / ("picture" + std::to_string(n) + ".png")).string();
        engine::Image image{width, 3, {}};
        for (int i = 0; i < width * 3; ++i)
            image.rgba.insert(image.rgba.end(), {red, 0, 0, 255});
        ASSERT_TRUE(image.savePng(file));
        pictures.push_back({file, width, 3, red});
    }
    m_folder.write("photo.jpg", encodedPicture(SDL_PIXELFORMAT_RGB24, true));
    pictures.push_back({(m_folder.path() / "photo.jpg").string(), 2, 1, 255});

    DecodeGate gate;
    bool heldBeside = false;
    cache().setDecodeObserver([&](const std::string& file) {
        if (file == pictures[0].file) {
            heldBeside = gate.waitForOthers(workers);
            gate.open();
        } else if (file == pictures[1].file) {
            gate.began();
        } else {
            gate.began();
            gate.waitForOpening();
        }
    });
    std::vector<std::pair<std::string, Texture*>> answers;
    for (const Picture& picture : pictures)
        cache().addImageAsync(picture.file,
                              [&answers, file = picture.file](Texture* t) { answers.emplace_back(file, t); });
    cache().waitForLoads();
    cache().setDecodeObserver({});
    EXPECT_TRUE(heldBeside) << "the others were decoded while the first was held";

    step();
    ASSERT_EQ(answers.size(), pictures.size());
    for (std::size_t n = 0; n < pictures.size(); ++n) {
        SCOPED_TRACE(pictures[n].file);
        EXPECT_EQ(answers[n].first, pictures[n].file) << "answered in the order asked";
        const Texture* texture = answers[n].second;
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->getPixelsWide(), pictures[n].width);
        const std::vector<std::uint8_t>& pixels = texture->getPixels();
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(pictures[n].width) * pictures[n].height * 4);
        const bool jpeg = pictures[n].file.ends_with(".jpg");
        EXPECT_NEAR(pixels[0], pictures[n].red, jpeg ? 40 : 0);
        EXPECT_NEAR(pixels[pixels.size() - 4], pictures[n].red, jpeg ? 40 : 0) << "the last pixel";
        EXPECT_EQ(pixels.back(), 255);
    }
}

TEST_F(TextureCacheTest, ImageSavesAPngThatReadsBack)
{
    engine::Image image{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
    const std::string path = (m_folder.path() / "out.png").string();
    ASSERT_TRUE(image.savePng(path));
    Texture* texture = cache().addImage(path);
    ASSERT_TRUE(texture);
    const auto& pixels = texture->getPixels(); // premultiplied on the way in
    EXPECT_EQ(std::vector<std::uint8_t>(pixels.begin(), pixels.end()),
              (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 128, 128}));

    test::LogCapture log;
    EXPECT_FALSE(image.savePng((m_folder.path() / "no" / "folder.png").string()));
    EXPECT_TRUE(log.contains("folder.png"));
}

TEST_F(TextureCacheTest, AnAskThatCannotWaitTakesTheDecodeOfAFileOnItsWay)
{
    std::mutex mutex;
    std::vector<std::string> taken;
    const auto takenUp = [&](const std::string& file) {
        const std::lock_guard lock(mutex);
        taken.push_back(file);
    };
    const auto timesTaken = [&] {
        const std::lock_guard lock(mutex);
        return std::count(taken.begin(), taken.end(), m_png);
    };
    std::vector<std::string> answered;
    const auto ask = [&](const std::string& file) {
        cache().addImageAsync(file, [&answered, file](Texture*) { answered.push_back(file); });
    };

    // Every worker held on a file of its own, so that the picture asked for next waits its turn in the queue: the
    // ask that cannot wait decodes it there and then, and no worker decodes it again.
    const unsigned workers = TextureCache::getWorkerCount();
    std::vector<std::string> held;
    for (unsigned n = 0; n < workers; ++n) {
        held.push_back((m_folder.path() / ("held" + std::to_string(n) + ".png")).string());
        ASSERT_TRUE((engine::Image{1, 1, {1, 2, 3, 255}}.savePng(held.back())));
    }
    DecodeGate gate;
    cache().setDecodeObserver([&](const std::string& file) {
        takenUp(file);
        if (file != m_png) {
            gate.began();
            gate.waitForOpening();
        }
    });
    for (const std::string& file : held)
        ask(file);
    ASSERT_TRUE(gate.waitForOthers(workers));
    ask(m_png);
    Texture* now = cache().addImage(m_png);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->getContentSize(), engine::Size(3, 2));
    EXPECT_EQ(cache().getTextureForKey(m_png), now);
    EXPECT_TRUE(answered.empty()) << "the background's answer still waits for a frame";
    gate.open();
    cache().waitForLoads();
    step();
    held.push_back(m_png);
    EXPECT_EQ(answered, held) << "the answers keep their order";
    EXPECT_EQ(timesTaken(), 0);

    // Taken up already: the ask waits for the worker's decode and has that.
    cache().removeAllTextures();
    answered.clear();
    DecodeGate slow;
    cache().setDecodeObserver([&](const std::string& file) {
        takenUp(file);
        slow.began();
        slow.waitForOpening(std::chrono::milliseconds(100));
    });
    ask(m_png);
    ASSERT_TRUE(slow.waitForOthers(1));
    Texture* waited = cache().addImage(m_png);
    cache().waitForLoads();
    cache().setDecodeObserver({});
    ASSERT_TRUE(waited);
    EXPECT_EQ(timesTaken(), 1);
    step();
    EXPECT_EQ(answered, std::vector<std::string>{m_png});
    EXPECT_EQ(cache().getTextureForKey(m_png), waited);
}

} // namespace
