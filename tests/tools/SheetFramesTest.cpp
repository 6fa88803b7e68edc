// Frame names across sheets. The engine keeps one frame for a name, from whichever sheet brought it last, so a name
// that two sheets loaded together draw differently shows one picture or the other depending on what was loaded when.
#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"
#include "tools/content/Image.h"
#include "tools/content/SheetRecipe.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"/>)";

TEST(SheetSourcesTest, EachFrameComesWithItsFileAndItsSizeInPoints)
{
    const test::TempFolder folder;
    const fs::path tick = folder.write("board.sheet/tick.svg", kSvg);
    folder.write("slots.sheet/sheet.json", R"({ "scale": 1.5, "pictures": {
        "tick.png": { "file": "../board.sheet/tick.svg" },
        "big_tick.png": { "file": "../board.sheet/tick.svg", "size": [60, 40] } } })");
    content::writePng(content::Image(90, 60), folder.path() / "slots.sheet" / "reel.png");

    const auto frames = content::readSheetSources(folder.path() / "slots.sheet");

    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames.at("tick.png").file, tick) << "a picture from elsewhere is named by where it is";
    EXPECT_EQ(frames.at("tick.png").width, 30);
    EXPECT_EQ(frames.at("big_tick.png").height, 40);
    EXPECT_EQ(frames.at("reel.png").width, 60) << "a PNG is pixels at the sheet's scale";
    EXPECT_EQ(frames.at("reel.png").height, 40);
}

struct Sheet
{
    fs::path folder;
    std::map<std::string, content::FrameSource> frames;
};

bool samePicture(const content::FrameSource& a, const content::FrameSource& b)
{
    return fs::equivalent(a.file, b.file) && a.width == b.width && a.height == b.height;
}

/// The sheet that first brought each frame name.
using FirstSheets = std::map<std::string, const Sheet*>;

/// Adds the sheet's frames to those loaded, failing on a name already loaded with another picture; counts the names
/// already loaded.
int load(const Sheet& sheet, FirstSheets& loaded)
{
    int again = 0;
    for (const auto& [frame, source] : sheet.frames) {
        const auto [found, added] = loaded.try_emplace(frame, &sheet);
        if (added)
            continue;
        ++again;
        const Sheet& other = *found->second;
        const content::FrameSource& before = other.frames.at(frame);
        EXPECT_TRUE(samePicture(before, source))
            << frame << ": " << other.folder.filename() << " draws " << before.file.filename() << " at " << before.width
            << "x" << before.height << ", " << sheet.folder.filename() << " draws " << source.file.filename() << " at "
            << source.width << "x" << source.height;
    }
    return again;
}

// Every sheet may be loaded beside every other, except that the pictures of only one language are loaded at a time.
TEST(SheetSourcesTest, NoTwoSheetsTheGameLoadsTogetherDrawOneFrameNameDifferently)
{
    const fs::path game = test::sourceFolder() / "resources" / "game";
    std::vector<Sheet> shared;
    std::map<std::string, std::vector<Sheet>> languages;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(game)) {
        if (!entry.is_directory() || entry.path().extension() != ".sheet")
            continue;
        Sheet sheet{entry.path(), content::readSheetSources(entry.path())};
        const std::string name = entry.path().stem().string();
        if (name.starts_with("lng_"))
            languages[name.substr(0, name.find("_or_"))].push_back(std::move(sheet));
        else
            shared.push_back(std::move(sheet));
    }
    ASSERT_GT(shared.size(), 10u);
    ASSERT_GE(languages.size(), 10u);

    FirstSheets loaded;
    int again = 0;
    for (const Sheet& sheet : shared)
        again += load(sheet, loaded);
    // Some sheets keep a copy of another's picture, so that a screen draws from fewer textures.
    EXPECT_GT(again, 0) << "the copies were not seen";
    for (const auto& [language, own] : languages) {
        SCOPED_TRACE(language);
        FirstSheets withLanguage = loaded;
        for (const Sheet& sheet : own)
            load(sheet, withLanguage);
    }
}

} // namespace
