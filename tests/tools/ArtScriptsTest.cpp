// The pictures drawn by script are committed as the SVG sources the build reads, so that a reviewer sees them. Each
// script, run again over a copy of the content, must write exactly what is committed: a shape changed by hand in a
// source would be lost the next time the script runs, and a script changed without running it ships nothing.

#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"
#include "tools/content/Json.h"
#include "tools/content/Process.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class ArtScriptsTest : public testing::TestWithParam<const char*>
{};

TEST_P(ArtScriptsTest, WritesExactlyTheCommittedSources)
{
    const fs::path shipped = test::sourceFolder() / "resources/game";
    const test::TempFolder folder;
    const fs::path copy = folder.path() / "game";
    fs::copy(shipped, copy, fs::copy_options::recursive);
    const content::ProcessResult result =
        content::runProcess({"python3", (test::sourceFolder() / "tools/art" / GetParam()).string(), copy.string()});
    ASSERT_EQ(result.status, 0) << result.output;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(copy)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path name = fs::relative(entry.path(), copy);
        ASSERT_TRUE(fs::exists(shipped / name)) << name << " is written but not committed";
        EXPECT_EQ(content::readFile(entry.path()), content::readFile(shipped / name))
            << name << " differs from what the script writes";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScript, ArtScriptsTest,
                         testing::Values("farm_art.py", "booster_art.py", "guide_pig_art.py", "map_cap_art.py"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
