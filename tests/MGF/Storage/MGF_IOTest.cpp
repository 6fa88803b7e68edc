/*
 * Checks the file helpers against a writable folder that the fixture supplies. Relative names are
 * mapped into that folder, and a name that would climb out of it maps to an empty path, which the
 * writing tests then expect to fail. The remaining tests cover reading by range and by line,
 * writing, making and removing folders, and trace files. Expected contents are put in place or
 * read back through the fixture's folder, so the helpers are not checked only against themselves.
 */
#include "MGF/Storage/MGF_IO.h"

#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {

// GoogleTest builds a new fixture for each test, so every test has its own folder object.
class MGF_IOTest : public testing::Test
{
protected:
    // The tests append names straight to this, so it has to end with a slash.
    std::string W() const { return m_folder.root(); }

    test::WritableFolder m_folder;
};

using Lines = std::vector<std::string>;

} // namespace

TEST_F(MGF_IOTest, MapsNamesIntoTheWritableFolder)
{
    struct Case
    {
        std::string name, mapped;
    };
    // Absolute names pass unchanged and a leading "./" is dropped. What counts for ".." is the
    // depth reached on the way: "a/../b" goes 1, 0, 1 and is kept as written, while "a/../../b"
    // goes 1, 0, -1 and is refused with an empty path.
    for (const auto& [name, mapped] : {
             Case{"", ""},
             Case{"/data/x", "/data/x"},
             Case{W() + "a/b", W() + "a/b"},
             Case{"./a", W() + "a"},
             Case{"../a", ""},
             Case{"a/../b", W() + "a/../b"},
             Case{"a/../../b", ""},
             Case{"./../a", ""},
             Case{".a", W() + ".a"},
             Case{"userData.txt", W() + "userData.txt"},
         })
        EXPECT_EQ(MGF_IO::file_get_writePath(name), mapped) << name;
}

TEST_F(MGF_IOTest, TheFolderGettersStayInsideTheirFolder)
{
    EXPECT_EQ(MGF_IO::file_get_cfgPath(""), W() + "game_cfg/");
    EXPECT_EQ(MGF_IO::file_get_cfgPath("map.db"), W() + "game_cfg/map.db");
    EXPECT_EQ(MGF_IO::file_get_tmpPath("p.png"), W() + "game_tmp/p.png");
    EXPECT_EQ(MGF_IO::file_get_resPath("r"), W() + "game_res/r");
    // Unlike in file_get_writePath, a leading slash does not make the name absolute here; it is
    // simply appended, hence the double slash.
    EXPECT_EQ(MGF_IO::file_get_cfgPath("/x"), W() + "game_cfg//x");
    EXPECT_EQ(MGF_IO::file_get_cfgPath("a/../b"), W() + "game_cfg/a/../b");
    // The target would still lie in the writable folder, but outside game_cfg, and that is enough
    // to refuse it.
    EXPECT_EQ(MGF_IO::file_get_cfgPath("../userData.txt"), "");
    EXPECT_EQ(MGF_IO::file_get_tmpPath("a/../../b"), "");

    MGF_IO::dir_create_writeDir(MGF_IO::file_get_cfgPath(""));
    EXPECT_TRUE(std::filesystem::is_directory(W() + "game_cfg"));
    EXPECT_TRUE(MGF_IO::file_exists("game_cfg/"));
}

TEST_F(MGF_IOTest, ReadsRangesOfAFile)
{
    const std::string path = m_folder.write("f", "abcdef").string();
    EXPECT_EQ(MGF_IO::file_get_contents(path), "abcdef");
    // The arguments are start and length. A length past the end is cut, a negative start counts as
    // 0, and a start past the end gives an empty text.
    EXPECT_EQ(MGF_IO::file_get_contents(path, 2, 3), "cde");
    EXPECT_EQ(MGF_IO::file_get_contents(path, 2, 10), "cdef");
    EXPECT_EQ(MGF_IO::file_get_contents(path, -1, 2), "ab");
    EXPECT_EQ(MGF_IO::file_get_contents(path, 9, 1), "");
    // A bare name is looked up in the writable folder.
    EXPECT_EQ(MGF_IO::file_get_contents("f"), "abcdef");
    const std::string zeros("a\0\0b", 4);
    EXPECT_EQ(MGF_IO::file_get_contents(m_folder.write("z", zeros).string()), zeros);

    const test::LogCapture log;
    EXPECT_EQ(MGF_IO::file_get_contents("missing"), "");
    EXPECT_TRUE(log.contains("Get data from file(missing) failed!"));
    EXPECT_FALSE(MGF_IO::file_exists("missing"));
    EXPECT_TRUE(log.contains("not find file[missing]"));
}

TEST_F(MGF_IOTest, ReadsLinesAsTheShippedTablesExpect)
{
    struct Case
    {
        std::string bytes;
        Lines lines;
    };
    // Only a line break completes a line, so an unfinished tail such as "y,2" is dropped. The "\r"
    // before a break goes too, other blanks stay. Empty lines after a line vanish, but one at the
    // very start is kept as an empty entry.
    for (const auto& [bytes, lines] : {
             Case{"x,1\r\ny,2\r\n", {"x,1", "y,2"}},
             Case{"x,1\r\ny,2", {"x,1"}},
             Case{"a\n\n\nb\n", {"a", "b"}},
             Case{"\na\n", {"", "a"}},
             Case{" a \t\n", {" a \t"}},
             Case{"no break", {}},
         }) {
        const std::string path = m_folder.write("t.txt", bytes).string();
        // The entry already there must survive, because lines are appended to the list; it is
        // taken off again before the comparison.
        Lines read{"before"};
        EXPECT_TRUE(MGF_IO::file_get_lines(path, read));
        read.erase(read.begin());
        EXPECT_EQ(read, lines) << bytes;
    }
    Lines read;
    // An empty file counts as a failure, just like a missing one, whereas "no break" above
    // succeeds with no lines.
    EXPECT_FALSE(MGF_IO::file_get_lines(m_folder.write("e", "").string(), read));
    EXPECT_FALSE(MGF_IO::file_get_lines("missing", read));
    EXPECT_TRUE(read.empty());
}

TEST_F(MGF_IOTest, WritesReplaceOrAppendAndReportFailure)
{
    EXPECT_TRUE(MGF_IO::file_put_contents("payment.txt", "first", "wb"));
    EXPECT_TRUE(MGF_IO::file_put_contents("payment.txt", "second", "w"));
    EXPECT_EQ(m_folder.read("payment.txt"), "second");
    EXPECT_TRUE(MGF_IO::file_put_contents("payment.txt", "+more", "ab"));
    EXPECT_EQ(m_folder.read("payment.txt"), "second+more");

    const unsigned char bytes[] = {0, 1, 2};
    EXPECT_TRUE(MGF_IO::file_put_contents("b", bytes, 3, "wb"));
    EXPECT_EQ(m_folder.read("b"), std::string("\0\1\2", 3));
    // Length 0 with real data is a valid write and empties the file. A null pointer or a negative
    // length is refused.
    EXPECT_TRUE(MGF_IO::file_put_contents("b", bytes, 0, "wb"));
    EXPECT_EQ(m_folder.read("b"), "");
    EXPECT_FALSE(MGF_IO::file_put_contents("b", nullptr, 5, "wb"));
    EXPECT_FALSE(MGF_IO::file_put_contents("b", bytes, -1, "wb"));

    EXPECT_FALSE(MGF_IO::file_put_contents("../escape", "x", "wb"));
    EXPECT_FALSE(MGF_IO::file_put_contents("", "x", "wb"));
    EXPECT_FALSE(MGF_IO::file_put_contents("no/such/folder", "x", "wb"));
    // A mode that only reads makes the write report failure, even though the file exists.
    EXPECT_FALSE(MGF_IO::file_put_contents("b", "x", "rb"));
    EXPECT_FALSE(std::filesystem::exists(m_folder.path().parent_path() / "escape"));
}

TEST_F(MGF_IOTest, MakesAndRemovesFolderTrees)
{
    MGF_IO::dir_create_writeDir("game_tmp");
    // Only the last folder of a path is created. With its parent absent nothing is made, not even
    // the parent.
    MGF_IO::dir_create_writeDir("missing/child");
    EXPECT_TRUE(std::filesystem::is_directory(W() + "game_tmp"));
    EXPECT_FALSE(std::filesystem::exists(W() + "missing"));
    m_folder.write("game_tmp/a/b/c.png", "x");
    MGF_IO::dir_remove_writeDir("game_tmp/");
    EXPECT_FALSE(std::filesystem::exists(W() + "game_tmp"));
    // Removing a folder that is already gone must pass quietly, and "../" must not reach the
    // folder above.
    MGF_IO::dir_remove_writeDir("game_tmp/");
    MGF_IO::dir_remove_writeDir("../");
    EXPECT_TRUE(std::filesystem::is_directory(m_folder.path()));
}

TEST_F(MGF_IOTest, TracesAppendToAFileInTheWorkingFolder)
{
    // The working folder belongs to the whole process, so it is put back before the checks; later
    // tests would otherwise run in this one's folder.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(m_folder.path());
    // Only the last part of the name is used, so this lands in run.txt. file_log formats its text
    // and adds a line break, while file_trace writes the text as given. The tag does not show up
    // in the file.
    MGF_IO::file_log("logs/run.txt", "tag", "%s %d", "one", 1);
    MGF_IO::file_trace("run.txt", "tag", "two\n");
    MGF_IO::file_trace("dir/", "tag", "nothing");
    MGF_IO::file_trace("x.txt", "tag", nullptr);
    MGF_IO::file_log("long.txt", "", "%s", std::string(5000, 'x').c_str());
    std::filesystem::current_path(previous);

    EXPECT_EQ(m_folder.read("run.txt"), "one 1\ntwo\n");
    // Of the 5000 characters 4092 are kept, and the line break still follows them.
    EXPECT_EQ(m_folder.read("long.txt"), std::string(4092, 'x') + "\n");
    EXPECT_FALSE(std::filesystem::exists(W() + "x.txt"));
}
