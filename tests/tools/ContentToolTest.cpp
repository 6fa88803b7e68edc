/*
 * Runs the built content program as a process of its own and checks its exit status, its messages
 * and the files it writes. Bad sources come from a table, each with the line and reason that must
 * be printed. The picture tests write PNG files, let the program pack or halve them and read the
 * results back. For sheets, one helper draws pixels that tell where they came from and another
 * rebuilds a picture from its packed frame, so that comparing it with the original covers
 * trimming, offsets and copying at once.
 */
#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"
#include "tools/content/Formats.h"
#include "tools/content/Image.h"
#include "tools/content/Json.h"
#include "tools/content/Process.h"

#include <gmock/gmock.h>

#include <array>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The program's path goes in front, so a caller's list starts with the command, such as copy or
// sheet.
content::ProcessResult runTool(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command = {(test::buildFolder() / "content").string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return content::runProcess(command);
}

// One faulty source, the command that is to read it, and the place and reason the program must
// give.
struct BadSource
{
    const char* command;
    const char* file; // a name ending in "/" makes a folder holding the bytes as sheet.json
    const char* bytes;
    // Counted from 1, within the file that holds the bytes.
    int line;
    // A part of the message is enough; the test looks for it anywhere in the output.
    const char* reason;
};

class BadSourceTest : public testing::TestWithParam<BadSource>
{};

TEST_P(BadSourceTest, StopsWithFileLineAndReason)
{
    const BadSource& bad = GetParam();
    const test::TempFolder folder;
    std::string file = bad.file;
    fs::path source = folder.path() / file;
    fs::path written = source;
    if (file.back() == '/') {
        // The closing slash only marks the row as a folder: "pieces.sheet/" is handed over as
        // "pieces.sheet".
        source = folder.path() / file.substr(0, file.size() - 1);
        // The command is given the folder, but the message must name the sheet.json inside it, so
        // the two paths are kept apart.
        written = folder.write(source / "sheet.json", bad.bytes);
    } else {
        folder.write(file, bad.bytes);
    }
    // Its parent folder does not exist yet either.
    const fs::path output = folder.path() / "out" / "result";

    const content::ProcessResult result = runTool({bad.command, source.string(), output.string()});

    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_THAT(result.output, HasSubstr(written.string() + ":" + std::to_string(bad.line) + ": "));
    EXPECT_THAT(result.output, HasSubstr(bad.reason));
    EXPECT_FALSE(fs::exists(output)) << "a failed step leaves no output behind";
}

INSTANTIATE_TEST_SUITE_P(
    Formats, BadSourceTest,
    testing::Values(
        BadSource{"copy", "Broken.json",
                  "{\n  \"format\": \"layout\",\n  \"root\": {\n    \"type\": \"panel\",\n  }\n}\n", 5,
                  "malformed JSON"},
        BadSource{"copy", "Misspelt.json",
                  "{\n  \"format\": \"layout\",\n  \"root\": { \"type\": \"panel\",\n    \"childs\": [] }\n}\n", 4,
                  "no key \"childs\""},
        BadSource{"copy", "Twice.json", "{\n  \"format\": \"layout\",\n  \"format\": \"layout\"\n}\n", 3,
                  "given twice"},
        BadSource{"copy", "Styled.json",
                  "{\n  \"format\": \"layout\",\n  \"styles\": { \"big\": { \"type\": \"image\" } },\n"
                  "  \"root\": { \"type\": \"panel\", \"children\": [\n    { \"style\": \"big\", \"name\": \"Logo\" }\n"
                  "  ] }\n}\n",
                  5, "widget \"Logo\" needs \"image\""},
        BadSource{"copy", "NoStyle.json",
                  "{\n  \"format\": \"layout\",\n  \"root\": {\n    \"style\": \"greenButon\"\n  }\n}\n", 4,
                  "no style \"greenButon\""},
        BadSource{
            "copy", "Percent.json",
            "{\n  \"format\": \"layout\",\n  \"root\": { \"type\": \"panel\",\n    \"position\": [\"50\", 0] }\n}\n", 4,
            "\"position\""},
        BadSource{"copy", "hen.ExportJson",
                  "{ \"format\": \"armature\", \"armatures\": [ { \"name\": \"hen\",\n"
                  "  \"bones\": [ { \"name\": \"head\" } ],\n"
                  "  \"movements\": [ { \"name\": \"peck\", \"duration\": 10, \"bones\": { \"head\": [\n"
                  "    { \"frame\": 6 },\n    { \"frame\": 2 } ] } } ] } ] }\n",
                  5, "rising frame"},
        BadSource{"copy", "hen2.ExportJson",
                  "{ \"format\": \"armature\", \"armatures\": [ { \"name\": \"hen\", \"bones\": [\n"
                  "  { \"name\": \"head\", \"parent\": \"body\" },\n  { \"name\": \"body\" } ] } ] }\n",
                  2, "must be listed before it"},
        BadSource{"copy", "spark.plist",
                  "{\n  \"format\": \"particles\", \"picture\": \"spark.png\", \"maxParticles\": 10, \"life\": 1,\n"
                  "  \"startColour\": \"#FFF\"\n}\n",
                  3, "\"startColour\""},
        BadSource{"copy", "old.plist", "{\n  \"frames\": {}\n}\n", 1, "needs a \"format\""},
        BadSource{"sheet", "pieces.sheet/", "{\n  \"mipmap\": true,\n  \"padding\": 2\n}\n", 3, "no key \"padding\""},
        BadSource{"effect", "coin.sfx", "# coin\ntone square 988 0.07\ntone square 13l9 0.2\n", 3, "\"13l9\""},
        BadSource{"effect", "thud.sfx", "tone sine 80 0.2 fade 0.1 0.2\n", 1, "fades are longer"},
        BadSource{"font", "digits.glyphs", "{\n  \"font\": \"/nowhere/Round.otf\",\n  \"size\": 40\n}\n", 2,
                  "no font file"},
        BadSource{"music", "tune.abc", "X:1\nT:Bad\nM:4/4\nL:1/8\nK:G\nGABc dedB|\nH$$%%qq|\n", 7, "Malformed note"},
        BadSource{
            "half", "odd.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"11\" height=\"10\">\n<rect width=\"4\"/>\n</svg>\n", 1,
            "its sides must be even"},
        BadSource{"picture", "broken.svg",
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">\n<g>\n"
                  "<rect width=\"4\"/>\n</x>\n</svg>\n",
                  4, "tag mismatch"}),
    [](const testing::TestParamInfo<BadSource>& info) {
        // Test names may hold no dots or slashes, so "pieces.sheet/" becomes "pieces_sheet_". The
        // names must still differ after this, or the suite cannot be registered.
        std::string name = info.param.file;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST(ContentToolTest, CopiesGoodLayoutsUnchangedWithTheSharedStyles)
{
    const test::TempFolder folder;
    // The style used by the layout's button is defined only here, so the copy can pass its checks
    // only if the --styles option is read.
    const fs::path styles = folder.write("styles.json", R"({ "format": "styles", "styles": {
        "greenButton": { "type": "button", "normal": "button_green.png", "slice": [10, 10, 10, 10] } } })");
    const std::string layout = R"({ "format": "layout", "size": [640, 960], "root": {
        "type": "panel", "name": "Root", "size": ["100%", "100%"], "children": [
          { "style": "greenButton", "name": "OkButton", "text": "<?lng ok ?>", "position": ["50%", 80],
            "margin": { "left": 20 }, "outline": { "colour": "#24581F", "width": 3 } },
          { "type": "listView", "name": "Rows", "direction": "horizontal", "gap": 8 } ] } })";
    const fs::path source = folder.write("Dialog.json", layout);
    const fs::path output = folder.path() / "res" / "Dialog.json";

    const content::ProcessResult result =
        runTool({"copy", source.string(), output.string(), "--styles", styles.string()});

    ASSERT_EQ(result.status, 0) << result.output;
    // Compared byte for byte: the style is looked up for checking but is not written into the
    // copy.
    EXPECT_EQ(folder.read("res/Dialog.json"), layout);
}

// The formats' description is what the engine's readers are written from, so its examples must pass the checks.
TEST(ContentToolTest, ExamplesOfTheFormatsPassTheirChecks)
{
    const std::string text = content::readFile(test::sourceFolder() / "docs" / "formats.md");
    const fs::path stylesFile = test::sourceFolder() / "resources" / "game" / "styles.json";
    const content::StyleBook styles{content::readJson(stylesFile), stylesFile.string()};
    int examples = 0;
    // Each pass starts from the last example's text. A closing fence has no "json" after it, so
    // the search goes on to the next opening one; the count rises only when one was found.
    for (size_t at = 0; (at = text.find("```json\n", at)) != std::string::npos; ++examples) {
        // Steps over the opening fence: three backticks, "json" and the newline make 8 characters.
        at += 8;
        const std::string example = text.substr(at, text.find("```", at) - at);
        const std::string name = "example " + std::to_string(examples + 1);
        // The number in the name tells which example failed, counted from 1 in the order of the
        // document.
        EXPECT_NO_THROW(content::checkContent(content::parseJson(example, name), name, &styles)) << example;
    }
    // Without a least count the test would pass when the search finds nothing at all.
    EXPECT_GE(examples, 7) << "every kind of file has its example";
}

// A picture of distinct pixels inside a transparent border, so that trimming, placement and copying all show.
content::Image testPicture(int width, int height, int border, uint8_t seed)
{
    content::Image image(width, height);
    for (int y = border; y < height - border; ++y)
        for (int x = border; x < width - border; ++x) {
            uint8_t* pixel = image.at(x, y);
            // 7 and 13 are odd, so these products repeat modulo 256 only after 256 columns or
            // rows. In the smaller pictures used here no two drawn pixels share both red and
            // green.
            pixel[0] = static_cast<uint8_t>(x * 7 + seed);
            pixel[1] = static_cast<uint8_t>(y * 13);
            // The same for the whole picture, so a pixel taken from another picture with another
            // seed shows up.
            pixel[2] = seed;
            // Stays within 128 to 255, so no drawn pixel is transparent and trimming can take away
            // the border only.
            pixel[3] = static_cast<uint8_t>(128 + (x + y) % 128);
        }
    return image;
}

// Puts a frame's trimmed pixels back into a picture of its original size, as the engine will draw it.
content::Image restore(const content::Json& frame, const content::Image& texture)
{
    // The key must be in the frame, since the result of the search is used without a test.
    const auto number = [&](const char* key, size_t index) {
        return static_cast<int>(frame.find(key)->items[index].number);
    };
    const int x = number("rect", 0), y = number("rect", 1), width = number("rect", 2), height = number("rect", 3);
    // Made at the size before trimming; what the frame does not cover stays as a new image has it.
    content::Image picture(number("size", 0), number("size", 1));
    const int left = number("offset", 0);
    // Rows count from the top here. A frame 32 high with offset 4 in a picture 60 high starts at
    // row 60 - 4 - 32 = 24.
    const int top = picture.height - number("offset", 1) - height; // offsets count from the lower left
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            std::copy_n(texture.at(x + column, y + row), 4, picture.at(left + column, top + row));
    return picture;
}

// The parameter says whether the sheet's recipe asks for mipmaps, which changes the steps,
// alignment and extrusion expected below.
class PackedSheetTest : public testing::TestWithParam<bool>
{};

TEST_P(PackedSheetTest, GivesBackEveryPicture)
{
    const bool mipmap = GetParam();
    const test::TempFolder folder;
    // Name, width, height and border. The border of "dot" leaves 9 - 2 * 4 = 1 pixel, the smallest
    // frame, while "wide" has nothing to trim.
    const std::vector<std::tuple<std::string, int, int, int>> pictures = {
        {"wide", 150, 40, 0}, {"tall", 30, 170, 5}, {"square", 64, 64, 9}, {"odd", 33, 17, 1}, {"dot", 9, 9, 4}};
    // One picture under a second name is packed once.
    folder.write("things.sheet/sheet.json", std::string(R"({ "mipmap": )") + (mipmap ? "true" : "false") +
                                                R"(, "pictures": { "again.png": { "file": "square.png" } } })");
    std::map<std::string, content::Image> originals;
    uint8_t seed = 1;
    for (const auto& [name, width, height, border] : pictures) {
        // The seed rises before use, giving 41, 81, 121, 161 and 201, which all fit in a byte and
        // keep the pictures apart.
        content::Image image = testPicture(width, height, border, seed += 40);
        content::writePng(image, folder.path() / "things.sheet" / (name + ".png"));
        originals[name + ".png"] = std::move(image);
    }
    // Expected under both names, though only one file was written for them.
    originals["again.png"] = originals["square.png"];
    const fs::path plist = folder.path() / "res" / "things.plist";

    const content::ProcessResult result = runTool({"sheet", (folder.path() / "things.sheet").string(), plist.string()});

    ASSERT_EQ(result.status, 0) << result.output;
    const content::Json sheet = content::readJson(plist);
    EXPECT_NO_THROW(content::checkContent(sheet, plist.string(), nullptr));
    // The texture is named without a folder, since it lies beside the plist.
    EXPECT_EQ(sheet.find("texture")->text, "things.png");
    const content::Image texture = content::readPng(folder.path() / "res" / "things.png");
    const content::Json& frames = *sheet.find("frames");
    // Cut to the pictures, with even sides, or whole blocks of 64 with mipmaps: no further step of it is unused.
    const int step = mipmap ? 64 : 2;
    EXPECT_EQ(texture.width % step, 0);
    EXPECT_EQ(texture.height % step, 0);
    int right = 0, bottom = 0;
    // Finds how far the frames reach to the right and down, to measure the unused rest of the
    // texture.
    for (const auto& [name, frame] : frames.members) {
        const auto& rect = frame.find("rect")->items;
        right = std::max(right, int(rect[0].number + rect[2].number));
        bottom = std::max(bottom, int(rect[1].number + rect[3].number));
    }
    // Its last step holds a frame, its extruded edge or the rest of that frame's aligned cell.
    const int extrude = mipmap ? 4 : 1, align = mipmap ? 4 : 1;
    // Taking one step off must cut into something. With mipmaps and frames reaching to 100, the
    // bound is 100 + 4 + 3 = 107, so a width of 128 passes (64 left) and 192 does not (128 left).
    EXPECT_LE(texture.width - step, right + extrude + align - 1);
    EXPECT_LE(texture.height - step, bottom + extrude + align - 1);
    // A number and the one below it share no bit only for powers of two: 128 & 127 is 0, but 192 &
    // 191 is 128. So at least one side must not be a power of two.
    EXPECT_TRUE((texture.width & (texture.width - 1)) != 0 || (texture.height & (texture.height - 1)) != 0)
        << "these pictures leave much of a whole page empty";
    EXPECT_EQ(sheet.find("size")->items[0].number, texture.width);
    EXPECT_EQ(sheet.find("size")->items[1].number, texture.height);
    // Six names for five files, as again.png has a frame entry of its own. The loop below relies
    // on the names being known, because looking up a strange one would add it to the map.
    ASSERT_EQ(frames.members.size(), originals.size());
    for (const auto& [name, frame] : frames.members) {
        SCOPED_TRACE(name);
        const content::Image restored = restore(frame, texture);
        EXPECT_EQ(restored.width, originals[name].width);
        // Compares every byte, the transparent border included, so a wrong offset fails even when
        // the frame's pixels are right.
        EXPECT_TRUE(restored.pixels == originals[name].pixels);
        const int x = static_cast<int>(frame.find("rect")->items[0].number);
        const int y = static_cast<int>(frame.find("rect")->items[1].number);
        if (mipmap) {
            EXPECT_EQ(x % 4, 0) << "mipmapped frames start on a block of the quarter-size level";
            EXPECT_EQ(y % 4, 0);
        }
        // The extrusion repeats the edge, so a filter that reaches past the frame sees the frame's own colour.
        EXPECT_TRUE(std::equal(texture.at(x - 1, y - 1), texture.at(x - 1, y - 1) + 4, texture.at(x, y)));
    }
    // The same corner for both names shows that they share one place in the texture and were not
    // packed twice.
    EXPECT_EQ(frames.find("again.png")->find("rect")->items[0].number,
              frames.find("square.png")->find("rect")->items[0].number);
    EXPECT_EQ(frames.find("again.png")->find("rect")->items[1].number,
              frames.find("square.png")->find("rect")->items[1].number);
}

INSTANTIATE_TEST_SUITE_P(Sheets, PackedSheetTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Mipmapped" : "Plain"; });

// The folder has no sheet.json, so the defaults apply; the even sides match the sheet without
// mipmaps above.
TEST(ContentToolTest, ASheetWithoutARecipeIsCutToWhatItsPicturesUseToo)
{
    const test::TempFolder folder;
    fs::create_directories(folder.path() / "bare.sheet");
    content::writePng(testPicture(150, 40, 0, 60), folder.path() / "bare.sheet" / "wide.png");
    content::writePng(testPicture(30, 20, 2, 90), folder.path() / "bare.sheet" / "small.png");
    const fs::path plist = folder.path() / "res" / "bare.plist";

    const content::ProcessResult result = runTool({"sheet", (folder.path() / "bare.sheet").string(), plist.string()});

    ASSERT_EQ(result.status, 0) << result.output;
    const content::Image texture = content::readPng(folder.path() / "res" / "bare.png");
    EXPECT_EQ(texture.width % 2, 0);
    EXPECT_EQ(texture.height % 2, 0);
    EXPECT_TRUE((texture.width & (texture.width - 1)) != 0 || (texture.height & (texture.height - 1)) != 0)
        << texture.width << " x " << texture.height << " is a whole page";
    // The plist must give the height after cutting, or positions worked out from it would be
    // wrong.
    EXPECT_EQ(content::readJson(plist).find("size")->items[1].number, texture.height);
}

// Covers both kinds of source, a PNG that is scaled down and an SVG that is drawn at half its
// size.
TEST(ContentToolTest, HalfCopiesAreHalfAsLargeAndShowNoColourOfTransparentPixels)
{
    const test::TempFolder folder;
    // Left: one transparent red pixel among three opaque blue ones. Right: four white pixels at half alpha.
    content::Image picture(4, 2);
    const auto paint = [&picture](int x, int y, std::array<uint8_t, 4> colour) {
        std::copy(colour.begin(), colour.end(), picture.at(x, y));
    };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            paint(x, y, x < 2 ? std::array<uint8_t, 4>{0, 0, 255, 255} : std::array<uint8_t, 4>{255, 255, 255, 128});
    // Must come after the loop, which paints this pixel blue like its neighbours.
    paint(0, 0, {255, 0, 0, 0});
    const fs::path png = folder.path() / "picture.png";
    content::writePng(picture, png);
    folder.write("picture.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
<rect width="10" height="10" fill="#ff0000"/><rect x="10" width="10" height="10" fill="#0000ff"/></svg>)");

    ASSERT_EQ(runTool({"half", png.string(), (folder.path() / "half/picture.png").string()}).status, 0);
    const content::ProcessResult drawn =
        runTool({"half", (folder.path() / "picture.svg").string(), (folder.path() / "half/drawn.png").string()});
    ASSERT_EQ(drawn.status, 0) << drawn.output;

    const content::Image half = content::readPng(folder.path() / "half/picture.png");
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    // The colour is weighted by alpha, so the transparent red adds nothing; a plain mean would
    // give a red of about 64. Alpha itself is a plain mean: 3 * 255 / 4 = 191.25, stored as 191.
    EXPECT_THAT(std::vector<int>(half.at(0, 0), half.at(0, 0) + 4), testing::ElementsAre(0, 0, 255, 191));
    // Four equal pixels must stay as they are, so half alpha does not darken the white.
    EXPECT_THAT(std::vector<int>(half.at(1, 0), half.at(1, 0) + 4), testing::ElementsAre(255, 255, 255, 128));
    const content::Image small = content::readPng(folder.path() / "half/drawn.png");
    ASSERT_EQ(small.width, 10);
    ASSERT_EQ(small.height, 5);
    // The colours meet at x 5 in the half copy. Columns 2 and 7 lie in the middle of each side,
    // where smoothing along the seam does not reach.
    EXPECT_THAT(std::vector<int>(small.at(2, 2), small.at(2, 2) + 4), testing::ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(std::vector<int>(small.at(7, 2), small.at(7, 2) + 4), testing::ElementsAre(0, 0, 255, 255));
}

TEST(ContentToolTest, ATrimMarginKeepsTransparentPixelsAroundThePictureInWholeBlocks)
{
    // Pixels at x 30..40 and y 33..45 of a 60 by 60 picture: eight more each way, out to multiples of 4, give the box
    // x 20..52 and y 24..56 (offsets count from the lower left); a picture that fills its edge keeps it.
    const test::TempFolder folder;
    folder.write("marked.sheet/sheet.json", R"({ "mipmap": true, "trimMargin": 8 })");
    content::Image spot(60, 60);
    for (int y = 33; y <= 45; ++y)
        for (int x = 30; x <= 40; ++x)
            std::fill_n(spot.at(x, y), 4, uint8_t(200));
    content::writePng(spot, folder.path() / "marked.sheet" / "spot.png");
    // Without a border there is nothing to trim, and the margin has no room to grow into.
    const content::Image edge = testPicture(30, 20, 0, 7);
    content::writePng(edge, folder.path() / "marked.sheet" / "edge.png");
    const fs::path plist = folder.path() / "res" / "marked.plist";

    const content::ProcessResult result = runTool({"sheet", (folder.path() / "marked.sheet").string(), plist.string()});

    ASSERT_EQ(result.status, 0) << result.output;
    const content::Json sheet = content::readJson(plist);
    const content::Image texture = content::readPng(folder.path() / "res" / "marked.png");
    const auto numbers = [&](const char* frame, const char* key) {
        std::vector<int> values;
        for (const content::Json& item : sheet.find("frames")->find(frame)->find(key)->items)
            values.push_back(static_cast<int>(item.number));
        return values;
    };
    // Only width and height are checked; the first two numbers depend on where the packer puts the
    // frame.
    EXPECT_EQ(numbers("spot.png", "rect")[2], 32);
    EXPECT_EQ(numbers("spot.png", "rect")[3], 32);
    // On the left 30 - 8 = 22 goes down to 20. Below, the last row ends at 46, and 46 + 8 = 54
    // goes up to 56, which leaves 60 - 56 = 4 rows under the box.
    EXPECT_EQ(numbers("spot.png", "offset"), (std::vector<int>{20, 4}));
    EXPECT_TRUE(restore(*sheet.find("frames")->find("spot.png"), texture).pixels == spot.pixels);
    // 30 is no multiple of 4, so this shows that the rounding stops at the picture's edge and does
    // not widen the frame to 32.
    EXPECT_EQ(numbers("edge.png", "rect")[2], 30);
    EXPECT_EQ(numbers("edge.png", "rect")[3], 20);
    EXPECT_TRUE(restore(*sheet.find("frames")->find("edge.png"), texture).pixels == edge.pixels);
}

} // namespace
