#include "engine/text/FontTable.h"

#include "engine/core/Missing.h"
#include "tests/engine/text/LabelFixture.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::FaceChain;
using engine::FontTable;

namespace {

const std::string kDosis = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
const std::string kMicroHei = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const std::string kLoma = "/usr/share/fonts/truetype/tlwg/Loma.ttf";
const std::string kMplus = "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf";

class FontTableTest : public ::testing::Test
{
protected:
    FontTableTest()
    {
        FontTable::instance().reset();
        engine::setMissingHandler([this](engine::MissingKind kind, std::string_view name) {
            misses.push_back(std::string(engine::missingKindName(kind)) + " " + std::string(name));
        });
    }
    ~FontTableTest() override
    {
        engine::setMissingHandler({});
        FontTable::instance().setLanguage("");
        FontTable::instance().reset();
    }

    static std::vector<std::string> paths(const FaceChain& chain)
    {
        std::vector<std::string> result;
        for (const auto& face : chain)
            result.push_back(face.path);
        return result;
    }

    test::WritableFolder folder;
    std::vector<std::string> misses;
};

// The table names Dosis by a path it is not at, so that it is found among the system's fonts by its file name.
constexpr const char* kTable = R"({
  "format": "fonts",
  "faces": {
    "dosis": { "file": "/opt/elsewhere/Dosis-ExtraBold.otf" },
    "wqy": { "file": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "index": 0 },
    "loma": { "file": "/usr/share/fonts/truetype/tlwg/Loma.ttf" }
  },
  "default": ["dosis", "wqy", "loma"],
  "aliases": { "Hobo.ttf": ["loma", "dosis"] }
})";

} // namespace

TEST_F(FontTableTest, ResolvesNamesThroughTheTable)
{
    folder.write("fonts.json", kTable);
    const std::vector<std::string> fallback{kDosis, kMicroHei, kLoma};
    const std::vector<std::string> hobo{kLoma, kDosis};
    EXPECT_EQ(paths(FontTable::instance().defaultChain()), fallback);
    EXPECT_EQ(paths(FontTable::instance().resolve("")), fallback);
    // As given, then by the last component, both regardless of case.
    EXPECT_EQ(paths(FontTable::instance().resolve("hobo.TTF")), hobo);
    EXPECT_EQ(paths(FontTable::instance().resolve("fonts/HOBO.ttf")), hobo);
    EXPECT_TRUE(misses.empty());

    // An unknown name gets the default chain, and is reported once however often it is asked for.
    EXPECT_EQ(paths(FontTable::instance().resolve("fonts/DroidSansFallback.ttf")), fallback);
    EXPECT_EQ(paths(FontTable::instance().resolve("fonts/DroidSansFallback.ttf")), fallback);
    EXPECT_EQ(misses, std::vector<std::string>{"font fonts/DroidSansFallback.ttf"});

    // One that names an existing font file puts that file first.
    std::filesystem::copy_file(kLoma, folder.path() / "own.ttf");
    const FaceChain own = FontTable::instance().resolve("own.ttf");
    ASSERT_EQ(own.size(), 4u);
    EXPECT_EQ(own[0].path, (folder.path() / "own.ttf").string());
}

TEST_F(FontTableTest, ALanguagesOwnFacesLeadEveryChainWhileItIsSpoken)
{
    folder.write("fonts.json", R"({"format": "fonts",
        "faces": {"dosis": {"file": "/opt/elsewhere/Dosis-ExtraBold.otf"},
                  "wqy": {"file": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
                  "loma": {"file": "/usr/share/fonts/truetype/tlwg/Loma.ttf"},
                  "mplus": {"file": "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf"},
                  "gone": {"file": "/nowhere/Gone.ttf"}},
        "default": ["dosis", "wqy", "loma"],
        "aliases": {"Hobo.ttf": ["loma", "dosis"], "ja.ttf": ["dosis", "mplus", "wqy"]},
        "languages": {"vi": ["mplus"], "ja": ["dosis", "mplus"], "xx": ["gone"]}})");
    std::filesystem::copy_file(kLoma, folder.path() / "own.ttf");
    const std::string own = (folder.path() / "own.ttf").string();
    const struct
    {
        const char* language;
        const char* name;
        std::vector<std::string> chain;
    } cases[] = {
        {"", "game.ttf", {kDosis, kMicroHei, kLoma}},
        {"vi", "game.ttf", {kMplus, kDosis, kMicroHei, kLoma}},
        {"vi", "", {kMplus, kDosis, kMicroHei, kLoma}},
        {"vi", "Hobo.ttf", {kMplus, kLoma, kDosis}},
        {"vi", "own.ttf", {kMplus, own, kDosis, kMicroHei, kLoma}},
        // Faces the name's chain shares with the language's are not drawn from twice.
        {"ja", "ja.ttf", {kDosis, kMplus, kMicroHei}},
        {"ja", "Hobo.ttf", {kDosis, kMplus, kLoma}},
        // A language the table does not name, or whose faces are not installed, keeps the names' own chains.
        {"de", "Hobo.ttf", {kLoma, kDosis}},
        {"xx", "game.ttf", {kDosis, kMicroHei, kLoma}},
    };
    for (const auto& c : cases) {
        FontTable::instance().setLanguage(c.language);
        EXPECT_EQ(paths(FontTable::instance().resolve(c.name)), c.chain) << c.language << " " << c.name;
    }
    // The language outlives a fresh read of the table.
    FontTable::instance().setLanguage("vi");
    FontTable::instance().reset();
    EXPECT_EQ(paths(FontTable::instance().defaultChain()).front(), kMplus);
}

TEST_F(FontTableTest, AnAliasWithNoInstalledFaceTakesTheDefaultChain)
{
    folder.write("fonts.json", R"({"format": "fonts",
        "faces": {"dosis": {"file": "/opt/elsewhere/Dosis-ExtraBold.otf"}, "gone": {"file": "/nowhere/Gone.ttf"}},
        "default": ["dosis"], "aliases": {"game.ttf": ["gone"]}})");
    EXPECT_EQ(paths(FontTable::instance().resolve("game.ttf")), std::vector<std::string>{kDosis});
}

TEST_F(FontTableTest, FallsBackToTheBuiltInFontsWithoutAGoodTable)
{
    const std::vector<std::string> builtIn{kDosis, kMicroHei, kLoma};
    {
        // Missing: reported, since content should carry it.
        EXPECT_EQ(paths(FontTable::instance().resolve("game.ttf")), builtIn);
        EXPECT_EQ(misses.front(), "file fonts.json");
    }
    const char* malformed[] = {
        "{ not json",
        R"({"format": "sheet", "faces": {}, "default": []})",
        R"({"format": "fonts", "version": "2", "faces": {}, "default": []})",
        R"({"format": "fonts", "faces": {}, "default": [], "colour": 1})",
        R"({"format": "fonts", "faces": {}, "default": ["nowhere"]})",
        R"({"format": "fonts", "faces": {"a": {"file": 3}}, "default": []})",
        R"({"format": "fonts", "faces": {"a": {"file": "x.ttf", "index": -1}}, "default": []})",
        R"({"format": "fonts", "faces": {}})",
        // A language's chain that names a face the table lacks, or is no list.
        R"({"format": "fonts", "faces": {"d": {"file": "Dosis-ExtraBold.otf"}}, "default": ["d"],
            "languages": {"vi": ["nowhere"]}})",
        R"({"format": "fonts", "faces": {"d": {"file": "Dosis-ExtraBold.otf"}}, "default": ["d"],
            "languages": {"vi": "d"}})",
        // A default chain whose faces are none of them installed, or that names none.
        R"({"format": "fonts", "faces": {"a": {"file": "/nowhere/Gone.ttf"}}, "default": ["a"]})",
        R"({"format": "fonts", "faces": {"a": {"file": "/nowhere/Gone.ttf"}}, "default": []})",
    };
    for (const char* bytes : malformed) {
        folder.write("fonts.json", bytes);
        FontTable::instance().reset();
        std::vector<std::string> errors;
        {
            const test::ErrorLines logged;
            EXPECT_EQ(paths(FontTable::instance().resolve("game.ttf")), builtIn) << bytes;
            errors = logged.lines;
        }
        ASSERT_EQ(errors.size(), 1u) << bytes;
        EXPECT_NE(errors[0].find("fonts.json"), std::string::npos) << errors[0];
    }
}
