/*
 * Tests the file helpers against a temporary writable folder: lookup through search paths,
 * whole-file reads, making and removing folders, and atomic writes. Such a write goes to a
 * temporary file first and is then renamed over the target, so the tests look at what remains
 * after success, after failure and after a write that was cut off in between.
 */
#include "engine/io/FileUtils.h"

#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace files = engine::files;

namespace {

class FileUtilsTest : public testing::Test
{
protected:
    // Adds no separator, so it relies on root() ending in a slash.
    std::string at(const std::string& name) const { return m_folder.root() + name; }

    test::WritableFolder m_folder;
};

} // namespace

TEST_F(FileUtilsTest, TheFirstSearchPathThatHoldsANameWins)
{
    m_folder.write("update/a.txt", "new");
    m_folder.write("packaged/a.txt", "old");
    m_folder.write("packaged/b.txt", "only");
    files::setSearchPaths({at("update"), at("packaged")});

    EXPECT_EQ(files::fullPath("a.txt"), at("update/a.txt"));
    EXPECT_EQ(files::readText("a.txt"), "new");
    EXPECT_EQ(files::readText("b.txt"), "only");
    EXPECT_EQ(files::fullPath("c.txt"), "");
    EXPECT_FALSE(files::readBytes("c.txt"));

    // Adding a path that is already listed makes no second entry. With `true` it moves to the
    // front, giving packaged, update; without it the list stays as it is. Paths given without a
    // closing slash come back with one.
    files::addSearchPath(at("packaged"), true);
    files::addSearchPath(at("packaged"));
    EXPECT_EQ(files::searchPaths(), (std::vector<std::string>{at("packaged/"), at("update/")}));
    EXPECT_EQ(files::readText("a.txt"), "old");
}

TEST_F(FileUtilsTest, AFolderExistsOnlyWhenNamedAsOne)
{
    m_folder.write("game_cfg/x", "");
    // The closing slash decides what is asked for: with it a folder, without it a file. The wrong
    // kind counts as not there, even though something of that name exists.
    EXPECT_TRUE(files::exists("game_cfg/"));
    EXPECT_FALSE(files::exists("game_cfg"));
    EXPECT_TRUE(files::exists("game_cfg/x"));
    EXPECT_FALSE(files::exists("game_cfg/x/"));
    EXPECT_TRUE(files::exists(at("game_cfg/")));
    EXPECT_FALSE(files::exists(""));
    EXPECT_FALSE(files::readBytes("game_cfg/"));
}

TEST_F(FileUtilsTest, ReadsEveryByte)
{
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after "a".
    const std::string bytes("a\0b\xff\r\n", 6);
    m_folder.write("bytes", bytes);
    EXPECT_EQ(files::readBytes("bytes"), bytes);
    EXPECT_EQ(files::readFile(at("bytes")), bytes);
    m_folder.write("empty", "");
    // An empty file yields an empty string, which differs from the false result for a file that is
    // not there.
    EXPECT_EQ(files::readBytes("empty"), "");
}

TEST_F(FileUtilsTest, MakesAndRemovesFolders)
{
    EXPECT_TRUE(files::createDirectory(at("one/")));
    EXPECT_TRUE(files::createDirectory(at("one")));
    // Just the last folder of a path is made: "two" does not exist, so this fails, whereas making
    // "one" a second time succeeds.
    EXPECT_FALSE(files::createDirectory(at("two/three")));
    m_folder.write("one/deep/file", "x");
    EXPECT_TRUE(files::removeAll(at("one/")));
    EXPECT_FALSE(std::filesystem::exists(at("one")));
    // Removing what is not there counts as success.
    EXPECT_TRUE(files::removeAll(at("never")));
}

TEST_F(FileUtilsTest, AnAtomicWriteReplacesTheWholeFileAndLeavesNothingBehind)
{
    // The longer text goes first, so that any of its bytes left behind by the two-byte write would
    // show.
    EXPECT_TRUE(files::writeFileAtomically(at("save"), "first version, longer"));
    EXPECT_TRUE(files::writeFileAtomically(at("save"), std::string("s\0", 2)));
    EXPECT_EQ(m_folder.read("save"), std::string("s\0", 2));
    EXPECT_TRUE(files::writeFileAtomically(at("save"), ""));
    EXPECT_EQ(m_folder.read("save"), "");

    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
        ++entries;
    // The one entry is "save" itself; a leftover temporary file would raise the count.
    EXPECT_EQ(entries, 1);
}

TEST_F(FileUtilsTest, AFailedAtomicWriteKeepsTheOldFile)
{
    m_folder.write("keep/file", "old");
    EXPECT_FALSE(files::writeFileAtomically(at("missing/file"), "x"));
    EXPECT_FALSE(files::writeFileAtomically(at("keep/"), "x"));
    EXPECT_FALSE(files::writeFileAtomically("", "x"));

    // A folder that cannot be written: the temporary file cannot even be made.
    ::chmod(at("keep").c_str(), 0500);
    const bool written = files::writeFileAtomically(at("keep/file"), "new");
    ::chmod(at("keep").c_str(), 0700);
    // Root may write whatever the permission bits say, so the failure can be demanded from other
    // users alone.
    if (::geteuid() != 0)
        EXPECT_FALSE(written);
    if (!written)
        EXPECT_EQ(m_folder.read("keep/file"), "old");

    // The target is a folder: the rename fails, and the temporary file goes.
    std::filesystem::create_directories(m_folder.path() / "keep/dir/inner");
    EXPECT_FALSE(files::writeFileAtomically(at("keep/dir"), "x"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_folder.path() / "keep"))
        ++entries;
    // The two are "file" and "dir".
    EXPECT_EQ(entries, 2);
}

TEST_F(FileUtilsTest, WritesCutOffBeforeTheirRenameAreClearedAwayAndTheirFilesKept)
{
    // A leftover is a file name followed by ".unfinished-" and six characters. "toolong" has
    // seven, and ".unfinished-abcdef" has no file name in front, so both stay. The second leftover
    // lies in a subfolder, which shows that the search goes down into folders.
    m_folder.write("userData.txt", "old");
    m_folder.write("userData.txt.unfinished-Ab12Cd", "half of the new");
    m_folder.write("game_cfg/map.db.unfinished-QQ99zz", "half");
    // Names that only look alike stay.
    m_folder.write("notes.unfinished-toolong", "mine");
    m_folder.write(".unfinished-abcdef", "mine");
    EXPECT_EQ(files::removeUnfinishedWrites(m_folder.path()), 2);
    EXPECT_EQ(m_folder.read("userData.txt"), "old");
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / "userData.txt.unfinished-Ab12Cd"));
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / "game_cfg/map.db.unfinished-QQ99zz"));
    EXPECT_TRUE(std::filesystem::exists(m_folder.path() / "notes.unfinished-toolong"));
    EXPECT_TRUE(std::filesystem::exists(m_folder.path() / ".unfinished-abcdef"));
    EXPECT_EQ(files::removeUnfinishedWrites(m_folder.path() / "nowhere"), 0);
}

TEST_F(FileUtilsTest, AReplacedFileKeepsItsPermissions)
{
    m_folder.write("mode", "x");
    ::chmod(at("mode").c_str(), 0600);
    // The rename puts a new file in place of the old one, so the mode 0600 survives only if it is
    // carried over to the new file.
    ASSERT_TRUE(files::writeFileAtomically(at("mode"), "y"));
    struct stat info
    {};
    ASSERT_EQ(::stat(at("mode").c_str(), &info), 0);
    // The mask drops the bits of st_mode that tell the file type.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}
