/*
 * Checks that the player's local save survives a restart, and that a save which cannot be used is
 * set aside instead of lost. The tests put a file in the fixture's folder, through GameData
 * itself, through writeSave() or as raw bytes, then call loadLocalUserData() and look at the
 * player in memory and at the folder. A restart() in between drops what the old instance held, so
 * what is found afterwards came from the file. The hand-written saves follow the loader's field
 * order, so a change of the layout has to be made here as well.
 */
#include "MGF/Storage/MGF_Ext_DataStream.h"
#include "tests/GameLogic/Player/PlayerFixture.h"

#include <unistd.h>

#include <filesystem>

namespace test {
namespace {

class SaveTest : public PlayerFixture
{
protected:
    std::string savePath() const { return folder.root() + GameData::kSaveFile; }

    /// Writes a save of the current version whose remaining fields are what `tail` puts there.
    void writeSave(const std::function<void(MGF_Ext_DataStream&)>& tail)
    {
        MGF_Ext_DataStream stream;
        // The version comes first in the file; a save that starts with another one is replaced by
        // a new player, as a later test shows.
        stream.write_utf8(GameData::getDataVersion());
        tail(stream);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // go on to load whatever is there.
        ASSERT_TRUE(stream.save(savePath(), true));
    }

    /// A save with these lives and next-life time, and nothing else of note.
    void writeLives(int lives, int recoverTime)
    {
        writeSave([&](MGF_Ext_DataStream& s) {
            s.write_utf8("grower");
            // The order is the file's: lives first and the next-life time last of the six. The
            // values between them only have to be readable.
            for (int value : {lives, 100, 10, 1, 1, recoverTime})
                s.write_int32(value);
            for (int i = 0; i < 4; ++i)
                s.write_int8(0);
            // The last four numbers include the counts of lists, so zeros here end the save
            // without any records to follow.
            for (int i = 0; i < 4; ++i)
                s.write_int32(0);
        });
    }
};

// No file exists yet, so this load has to both make the starting player and write it to disk. The
// other tests rely on these starting values, such as 500 beans and 20 diamonds.
TEST_F(SaveTest, FirstStartMakesANewPlayerAndWritesTheFile)
{
    data().loadLocalUserData();
    EXPECT_EQ(user().lives, 5);
    EXPECT_EQ(user().bean, 500);
    EXPECT_EQ(user().money, 20);
    EXPECT_EQ(user().sun, 10);
    EXPECT_EQ(user().water, 10);
    ASSERT_EQ(user().checkPoints.size(), 1u);
    EXPECT_EQ(user().checkPoints[0]->id, 1);
    EXPECT_FALSE(user().checkPoints[0]->pass);
    ASSERT_EQ(user().tools.size(), 3u);
    for (const auto& tool : user().tools)
        EXPECT_EQ(tool->num, 0);

    // The file is read back without GameData. The version is spelled out, not taken from
    // getDataVersion(), so a change of version fails here and has to be deliberate.
    MGF_Ext_DataStream stream;
    ASSERT_TRUE(stream.load(savePath(), true));
    EXPECT_EQ(stream.read_utf8(), "ver:1.49");
}

TEST_F(SaveTest, EverythingSavedComesBackAtTheNextStart)
{
    data().loadLocalUserData();
    user().money = 77;
    user().sun = 3;
    data().firstPurchaseDone = true;
    data().lifeNotifyOn = false;
    auto roadBlock = std::make_shared<CheckPoint>();
    roadBlock->id = 2;
    roadBlock->type = CheckPoint::kRoadBlock;
    // The middle helper is left empty on purpose: finding "bo" still in helpFriend3 after the
    // restart shows that an empty name keeps its place and does not shift the ones behind it.
    roadBlock->block = std::make_unique<Block>(Block{kNow + 60, "ann", "", "bo"});
    user().checkPoints.push_back(roadBlock);
    user().checkPoints[0]->score = 1234;
    user().checkPoints[0]->star = 3;
    user().checkPoints[0]->pass = true;
    // A new player owns 0 of each booster, so 4 are expected back.
    data().AddTool(3, 4);
    data().AddSeed(6);
    // Fields set directly through user() reach the disk only with a save, so this must come after
    // the last change and before restart().
    data().saveUserDataLocal();

    restart();
    data().loadLocalUserData();
    EXPECT_EQ(user().money, 77);
    EXPECT_EQ(user().sun, 3);
    EXPECT_TRUE(data().firstPurchaseDone);
    EXPECT_FALSE(data().lifeNotifyOn);
    ASSERT_EQ(user().checkPoints.size(), 2u);
    EXPECT_EQ(user().checkPoints[0]->score, 1234);
    EXPECT_TRUE(user().checkPoints[0]->pass);
    ASSERT_NE(user().checkPoints[1]->block, nullptr);
    EXPECT_EQ(user().checkPoints[1]->block->unlockTime, kNow + 60);
    EXPECT_EQ(user().checkPoints[1]->block->helpFriend3, "bo");
    EXPECT_EQ(data().getToolFromUserData(3)->num, 4);
    EXPECT_EQ(data().getSeeds(), std::vector<int>{6});

    // Reading the file again, as an account transfer does, doubles nothing.
    data().loadLocalUserData();
    EXPECT_EQ(data().getSeeds(), std::vector<int>{6});
    EXPECT_EQ(user().tools.size(), 3u);
}

// A life comes every 900 seconds. With 1 life and a due time 2000 seconds ago, lives fell due
// 2000, 1100 and 200 seconds ago, which makes 4, and the next is due in 900 - 200 = 700. At 5
// lives the counting stops and the time becomes 0. A due time further off than 900 seconds is
// pulled back to 900, while a player who is already full keeps the time that was saved.
TEST_F(SaveTest, AddsTheLivesThatCameWhileTheGameWasClosed)
{
    struct Case
    {
        int lives, recoverIn, lifeAfter, recoverAfter;
        bool timer;
    };
    const Case cases[] = {
        {1, -2000, 4, kNow + 700, true},    // lives due 2000, 1100 and 200 seconds ago
        {2, -5000, 5, 0, false},            // full again
        {3, 3 * 3600, 3, kNow + 900, true}, // the clock was set back
        {3, 600, 3, kNow + 600, true},      // a life on its way
        {5, 300, 5, kNow + 300, true},      // left as it is
    };
    for (const auto& c : cases) {
        // One number names the case in a failure: 3 lives with 600 seconds to go read 300600. The
        // offsets are far smaller than 100000, so the cases cannot be mistaken for one another.
        SCOPED_TRACE(c.lives * 100000 + c.recoverIn);
        writeLives(c.lives, kNow + c.recoverIn);
        restart();
        data().loadLocalUserData();
        EXPECT_EQ(user().lives, c.lifeAfter);
        EXPECT_EQ(user().lifeRecoverTime, c.recoverAfter);
        EXPECT_EQ(data().isLifeTimerRunning(), c.timer);
    }
}

// The save knows only booster 42, which the table lacks, and the table has 1, 2 and 3, which the
// save lacks. The saved one keeps its place at the front and the three are added behind it, so the
// list has 4 entries and the last has id 3.
TEST_F(SaveTest, AddsBoostersTheTableGainedAndKeepsThoseItLost)
{
    writeSave([](MGF_Ext_DataStream& s) {
        s.write_utf8("grower");
        for (int i = 0; i < 6; ++i)
            s.write_int32(5);
        for (int i = 0; i < 4; ++i)
            s.write_int8(0);
        s.write_int32(0);
        s.write_int32(0);
        // The third number after the four bytes counts the boosters; the one record that follows
        // is three numbers long and starts with id and amount.
        s.write_int32(1);
        for (int value : {42, 7, 0})
            s.write_int32(value);
        s.write_int32(0);
    });
    data().loadLocalUserData();
    ASSERT_EQ(user().tools.size(), 4u);
    EXPECT_EQ(user().tools[0]->id, 42);
    EXPECT_EQ(user().tools[0]->num, 7);
    EXPECT_EQ(user().tools[3]->id, 3);
    EXPECT_EQ(data().getUserName(), "grower");
}

// Every case leaves a file that the loader must give up on. The player then starts anew, and the
// old bytes must be found unchanged under the second name, so that nothing is lost for good.
TEST_F(SaveTest, ASaveThatIsReplacedIsKeptAsideFirst)
{
    const std::filesystem::path save = folder.path() / GameData::kSaveFile;
    const std::filesystem::path kept = folder.path() / "userData.damaged";
    const struct
    {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"five bytes", [&] { folder.write(GameData::kSaveFile, "ver:1"); }},
        {"empty", [&] { folder.write(GameData::kSaveFile, ""); }},
        {"another version",
         [&] {
             MGF_Ext_DataStream s;
             // This save is well formed apart from its version, so the version alone has to be
             // enough to replace it.
             s.write_utf8("ver:1.48");
             s.write_utf8("old");
             s.save(savePath(), true);
         }},
        {"cut short",
         [&] {
             writeSave([](MGF_Ext_DataStream& s) {
                 // The name is whole but the numbers stop after the first. The empty user name
                 // expected below shows that fields read before the break do not leak into the new
                 // player.
                 s.write_utf8("half");
                 s.write_int32(3);
             });
         }},
        {"a count beyond the bytes",
         [&] {
             writeSave([](MGF_Ext_DataStream& s) {
                 s.write_utf8("greedy");
                 for (int i = 0; i < 6; ++i)
                     s.write_int32(1);
                 for (int i = 0; i < 4; ++i)
                     s.write_int8(0);
                 // This number stands where a list's count is read, with no record behind it. The
                 // loader has to give up on it without making room for two billion entries first.
                 s.write_int32(2000000000);
             });
         }},
        {"not the cipher's", [&] { folder.write(GameData::kSaveFile, std::string("\xff\x00\x01 plain bytes", 15)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy of the case before must go, or its presence would be taken for this case's.
        std::filesystem::remove(kept);
        c.write();
        // Taken before the load, since the load puts a new save under this name.
        const std::string before = folder.read(GameData::kSaveFile);
        restart();
        data().loadLocalUserData();
        EXPECT_EQ(data().getUserName(), "");
        EXPECT_EQ(user().lives, 5);
        EXPECT_EQ(user().bean, 500);
        EXPECT_EQ(user().checkPoints.size(), 1u);
        ASSERT_TRUE(std::filesystem::exists(kept));
        EXPECT_EQ(folder.read("userData.damaged"), before);
        // The new player is saved in its place.
        restart();
        // This start reads the new player's own save. Had that save been unusable too, it would
        // have been set aside in turn and the kept bytes would no longer equal the first ones.
        data().loadLocalUserData();
        EXPECT_EQ(user().bean, 500);
        EXPECT_EQ(folder.read("userData.damaged"), before);
    }
}

// The file is sound but cannot be opened, and the place for the kept copy is blocked too. The game
// may then run on a new player in memory, but must not write that player to disk, because this
// would destroy the only copy. Once the place is free, the usual replacement goes ahead.
TEST_F(SaveTest, ASaveThatCannotBeReadIsNeverWrittenOver)
{
    data().loadLocalUserData();
    user().bean = 777;
    data().saveUserDataLocal();
    const std::filesystem::path save = folder.path() / GameData::kSaveFile;
    const std::filesystem::path kept = folder.path() / "userData.damaged";
    const std::string bytes = folder.read(GameData::kSaveFile);
    // No mode keeps root from reading a file; a folder in the file's place cannot be read by anyone.
    const bool root = ::geteuid() == 0;
    if (root) {
        // The real save goes inside the folder that takes its name, so its bytes can still be
        // compared later.
        std::filesystem::rename(save, folder.path() / "saved");
        std::filesystem::create_directory(save);
        std::filesystem::rename(folder.path() / "saved", save / "inside");
    } else {
        std::filesystem::permissions(save, std::filesystem::perms::none);
    }
    // Nor can it be kept aside while a folder stands where it would go.
    std::filesystem::create_directories(kept / "full");

    restart();
    data().loadLocalUserData();
    EXPECT_EQ(user().bean, 500);
    // Adding beans and saving are what would write over the file in normal play; neither may touch
    // it now.
    data().AddBean(5, true);
    data().saveUserDataLocal();
    // Nor may the save have been moved into the folder that blocks the way.
    EXPECT_FALSE(std::filesystem::exists(kept / GameData::kSaveFile));
    if (root) {
        EXPECT_EQ(folder.read(std::string(GameData::kSaveFile) + "/inside"), bytes);
    } else {
        // The file has to be made readable before the test itself can compare it.
        std::filesystem::permissions(save, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(folder.read(GameData::kSaveFile), bytes);
    }

    // Once there is room to keep it, it is kept and a new player takes its place.
    std::filesystem::remove_all(kept);
    // The comparison above opened the file again, so it is closed once more for the second
    // attempt.
    if (!root)
        std::filesystem::permissions(save, std::filesystem::perms::none);
    // Moving a file needs rights on its folder, not on the file, so an unreadable save can still
    // be set aside.
    restart();
    data().loadLocalUserData();
    EXPECT_EQ(user().bean, 500);
    if (!root)
        std::filesystem::permissions(kept, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // As root the whole folder was moved, so the bytes lie one level deeper.
    EXPECT_EQ(root ? folder.read("userData.damaged/inside") : folder.read("userData.damaged"), bytes);
    restart();
    data().loadLocalUserData();
    EXPECT_EQ(user().bean, 500);
    EXPECT_EQ(user().lives, 5);
}

// There is no restart() here: the same instance loads twice, as when data is read again during a
// run. The guide steps it holds in memory belong to the player before, so the load itself has to
// clear them.
TEST_F(SaveTest, ANewPlayerInPlaceOfADamagedSaveHasSeenNoGuide)
{
    data().loadLocalUserData();
    data().setGuideIndex(5);
    folder.write(GameData::kSaveFile, "ver:1");
    data().loadLocalUserData();
    EXPECT_TRUE(data().getGuideIndex().empty()) << "the tutorial would skip what the last player had seen";
}

} // namespace
} // namespace test
