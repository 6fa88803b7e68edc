// The level map's tool: from one source to the points, the animations and the background pictures, or a stop
// with "file:line: reason" when the source or the game's configuration would make a map that disagrees with itself.

#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"
#include "tools/content/Process.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Seven lines hold two countries and five points. The configuration has to agree with them:
// "maxid" is the number of points, and "map_boss_id" must fit the boss at point 3. Change one and
// the other must follow, or the script refuses the pair.
constexpr const char* kGoodMap = "country meadow\n1 level\n2 level gift jewel 5\n3 boss 1\n4 gate 30\n"
                                 "country frost\n5 level\n";
constexpr const char* kGoodConfig = R"({"map": {"count": 2, "maxid": 5}, "map_boss_id": [3, 1]})";

// The script takes four paths in this order: the map source, the configuration, the folder for the
// XML files and the folder for the pictures. The two input names are repeated in
// StopsWithFileLineAndReason, which looks for them in the messages.
content::ProcessResult runMapTool(const test::TempFolder& folder, const std::string& map, const std::string& config)
{
    folder.write("levelmap.txt", map);
    folder.write("game.cfg", config);
    return content::runProcess({"python3", (test::sourceFolder() / "tools/map/make_map.py").string(),
                                (folder.path() / "levelmap.txt").string(), (folder.path() / "game.cfg").string(),
                                (folder.path() / "res").string(), (folder.path() / "pictures").string()});
}

TEST(MapToolTest, LaysThePointsUpTheMapAndDrawsAPictureForEveryPiece)
{
    const test::TempFolder folder;
    const content::ProcessResult result = runMapTool(folder, kGoodMap, kGoodConfig);
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_TRUE(fs::exists(folder.path() / "pictures/map_1.svg"));
    EXPECT_TRUE(fs::exists(folder.path() / "pictures/map_2.svg"));
    EXPECT_FALSE(fs::exists(folder.path() / "pictures/map_3.svg"));
    EXPECT_TRUE(fs::exists(folder.path() / "res/map_ani.xml"));

    // Five points, rising, the gate shown with no number, the gift after eight seeds.
    const std::string points = folder.read("res/farm_map.xml");
    // Captures id, x, y, type, block and level, in the order the tags must have. A point that does
    // not fit, such as one with a negative y, is skipped by the search and shows up as a gap in
    // ids.
    const std::regex point(R"re(<point id="(\d+)"><x>(-?\d+)</x><y>(\d+)</y><type>(-?\d+)</type>)re"
                           R"re(<block>(\d+)</block><level>(\d+)</level>)re");
    std::vector<int> ids, ys, types, shown;
    for (auto m = std::sregex_iterator(points.begin(), points.end(), point); m != std::sregex_iterator(); ++m) {
        ids.push_back(std::stoi((*m)[1]));
        ys.push_back(std::stoi((*m)[3]));
        types.push_back(std::stoi((*m)[4]));
        shown.push_back(std::stoi((*m)[6]));
        const int x = std::stoi((*m)[2]);
        EXPECT_GT(x, 0);
        EXPECT_LT(x, 1080);
    }
    EXPECT_THAT(ids, testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end()));
    // Two pictures of 1100 make 2200, so with 600 of scroll room the last point may stand at 1600
    // at most.
    EXPECT_LE(ys.back() + 600, 2 * 1100) << "the scroll room above the last point lies within the pictures";
    // Plain levels have type 0, the boss at point 3 has 1 and the gate at point 4 has -1.
    EXPECT_THAT(types, testing::ElementsAre(0, 0, 1, -1, 0));
    // The gate uses up an id but no level number, so point 5 is shown as level 4.
    EXPECT_THAT(shown, testing::ElementsAre(1, 2, 3, 0, 4));
    // The .* inside the group allows other markup between the seeds, but the box must follow
    // directly on a seed.
    EXPECT_THAT(points,
                testing::ContainsRegex(R"re(<point id="2">(.*<seed [^>]*/>){8}<box kind="jewel" count="5"/>)re"));
}

struct BadMap
{
    const char* map;
    // Null stands for kGoodConfig. The faulty sources do not have its five points either, yet the
    // message wanted is the one about the source.
    const char* config;
    const char* where; // "map:LINE" or "cfg:LINE"
    const char* reason;
};

class BadMapTest : public testing::TestWithParam<BadMap>
{};

TEST_P(BadMapTest, StopsWithFileLineAndReason)
{
    const BadMap& bad = GetParam();
    const test::TempFolder folder;
    const content::ProcessResult result = runMapTool(folder, bad.map, bad.config ? bad.config : kGoodConfig);
    // Any failing status will do; the place and the reason in the output tell an intended stop
    // from a crash.
    EXPECT_NE(result.status, 0);
    const std::string where = bad.where;
    const fs::path file = folder.path() / (where.starts_with("map") ? "levelmap.txt" : "game.cfg");
    // Both prefixes are four characters with their colon, so substr(4) leaves the line number:
    // "map:3" becomes a search for the path of levelmap.txt followed by ":3: ".
    EXPECT_THAT(result.output, HasSubstr(file.string() + ":" + where.substr(4) + ": ")) << result.output;
    EXPECT_THAT(result.output, HasSubstr(bad.reason));
    EXPECT_FALSE(fs::exists(folder.path() / "res/farm_map.xml")) << "a bad map writes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BadMapTest,
    testing::Values(BadMap{"country meadow\n1 level\n3 level\n", nullptr, "map:3", "without gaps"},
                    BadMap{"1 level\n", nullptr, "map:1", "must start a country"},
                    BadMap{"country moon\n1 level\n", nullptr, "map:1", "a country is one of"},
                    BadMap{"country meadow\n1 tower\n", nullptr, "map:2", "level, boss or gate"},
                    BadMap{"country meadow\n1 level\n2 gate 30 gift pea 5\n3 level\n", nullptr, "map:3",
                           "a gate carries no gift"},
                    BadMap{"country meadow\n1 boss 1\n2 boss 1\n", nullptr, "map:3", "boss 1 already stands"},
                    BadMap{"country meadow\n1 level gift coins 5\n", nullptr, "map:2", "a gift is jewel"},
                    BadMap{"country meadow\n1 level\n2 gate 30\n", nullptr, "map:3", "cannot end on a gate"},
                    BadMap{kGoodMap, R"({"map": {"count": 2, "maxid": 80}, "map_boss_id": [3, 1]})", "cfg:1",
                           "\"maxid\" is 80, but the map has 5 points"},
                    BadMap{kGoodMap, R"({"map": {"count": 2, "maxid": 5}, "map_boss_id": [7, 2]})", "cfg:1",
                           "gives point 3 boss 2"}));

} // namespace
