#include "desktop/GameFiles.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace test {
namespace {

class GameFilesTest : public ::testing::Test
{
protected:
    bool install()
    {
        std::string error;
        const bool done = host::GameFiles(shipped.path(), data.path()).install({"game.cfg", "map.db"}, error);
        EXPECT_EQ(error.empty(), done) << error;
        return done;
    }
    std::string installed(const char* name) const { return data.read(std::string("game_cfg/") + name); }

    TempFolder shipped;
    TempFolder data;
};

TEST_F(GameFilesTest, CopiesWhatIsMissingAndRefreshesWhatWeCopied)
{
    shipped.write("game.cfg", "config 1");
    shipped.write("map.db", "levels 1");
    ASSERT_TRUE(install());
    EXPECT_EQ(installed("game.cfg"), "config 1");
    EXPECT_EQ(installed("map.db"), "levels 1");

    shipped.write("map.db", "levels 2");
    ASSERT_TRUE(install());
    EXPECT_EQ(installed("map.db"), "levels 2");
    EXPECT_EQ(installed("game.cfg"), "config 1");

    std::filesystem::remove(data.path() / "game_cfg/game.cfg");
    ASSERT_TRUE(install());
    EXPECT_EQ(installed("game.cfg"), "config 1");
}

// A resource update that the game applied is newer than what the program ships: it must survive launches,
// also when the shipped file changes.
TEST_F(GameFilesTest, LeavesAnAppliedUpdateAlone)
{
    shipped.write("map.db", "levels 1");
    ASSERT_TRUE(install());
    data.write("game_cfg/map.db", "levels from an update");
    ASSERT_TRUE(install());
    shipped.write("map.db", "levels 2");
    ASSERT_TRUE(install());
    EXPECT_EQ(installed("map.db"), "levels from an update");
}

// A kill in the middle of a copy leaves the half-written copy beside the whole old file; the next start clears it.
TEST_F(GameFilesTest, AHalfWrittenCopyIsClearedAndTheWholeFileKept)
{
    shipped.write("map.db", "levels 1");
    ASSERT_TRUE(install());
    data.write("game_cfg/map.db.new", "lev");
    ASSERT_TRUE(install());
    EXPECT_EQ(installed("map.db"), "levels 1");
    EXPECT_FALSE(std::filesystem::exists(data.path() / "game_cfg/map.db.new"));
}

TEST_F(GameFilesTest, NothingShippedIsNoFaultAndAnUnwritableFolderIs)
{
    EXPECT_TRUE(install());
    EXPECT_FALSE(std::filesystem::exists(data.path() / "game_cfg/map.db"));

    shipped.write("map.db", "levels");
    data.write("blocked", "a file where a folder should be");
    std::string error;
    EXPECT_FALSE(host::GameFiles(shipped.path(), data.path() / "blocked").install({"map.db"}, error));
    EXPECT_NE(error.find("blocked"), std::string::npos) << error;
}

} // namespace
} // namespace test
