// The program killed at random moments while it saves, and run out of disk: the next start finds the player's
// last state or the one being written, never a new player. `./check soak` kills it two hundred times.

#include "GameLogic/Player/GameData.h"
#include "MGF/Storage/MGF_Ext_DataStream.h"
#include "tests/soak/SaveJournal.h"
#include "tests/soak/SoakSettings.h"
#include "tests/support/Paths.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr long kShortRun = 10;
// The real program starts between the drill's runs now and then: its own start saves too.
constexpr int kRealProgramEvery = 5;
// A start under the sanitizers on a machine that many builds share.
constexpr auto kLongestStart = 600s;

std::string drill()
{
    return (buildFolder() / "save_drill").string();
}

std::string quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}

/// Starts a program with the environment given on top of this one's; what it writes goes to `log`, or nowhere.
pid_t start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& log = "/dev/null")
{
    std::vector<std::string> variables = environment;
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (const std::string& variable : variables)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // What the programs write is not the test's concern; the journal and the files are.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int failed = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return failed ? -1 : pid;
}

/// A killed program reports no leaks; the leak checker has nothing to say about a process that did not end.
const std::vector<std::string> kKilledEnvironment = {"ASAN_OPTIONS=detect_leaks=0", "SDL_VIDEODRIVER=offscreen",
                                                     "SDL_AUDIODRIVER=dummy"};

int waitFor(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

/// Waits until the journal has `starts` starts; otherwise how the program ended, or that the time ran out.
std::string waitForStarts(const SaveJournal& journal, int starts, pid_t pid)
{
    const auto deadline = std::chrono::steady_clock::now() + kLongestStart;
    while (journal.starts() < starts && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                       : "ended with status " + std::to_string(WEXITSTATUS(status));
        std::this_thread::sleep_for(5ms);
    }
    if (journal.starts() >= starts)
        return {};
    ::kill(pid, SIGKILL);
    waitFor(pid);
    return "did not start in time";
}

/// The end of a program's log.
std::string tail(const std::filesystem::path& log)
{
    constexpr std::size_t kShown = 3000;
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.size() > kShown ? text.substr(text.size() - kShown) : text;
}

/// The drill for `steps` steps to its end; its status.
int runDrill(const std::filesystem::path& data, const std::filesystem::path& journal, int steps)
{
    const pid_t pid =
        start({drill(), data.string(), journal.string(), std::to_string(steps)}, {"SDL_AUDIODRIVER=dummy"});
    return pid < 0 ? -1 : waitFor(pid);
}

/// The temporary files that a save left behind: "userData.txt.Ab12Cd" beside its file, or "map.db.new".
int leftovers(const std::filesystem::path& data)
{
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        const bool temporary = name.ends_with(".new") ||
                               (entry.path().stem().has_extension() && name.size() > 7 && name[name.size() - 7] == '.');
        count += temporary ? 1 : 0;
    }
    return count;
}

TEST(KillTest, KilledAtRandomMomentsWhileSavingTheNextStartFindsTheOldStateOrTheNew)
{
    const long kills = soakSetting("SOAK_KILLS", kShortRun);
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    const SaveJournal journal(folder.path() / "journal");
    std::mt19937 random(static_cast<std::uint32_t>(soakSetting("SOAK_SEED", 1)));
    int realStarts = 0;
    for (long round = 1; round <= kills; ++round) {
        SCOPED_TRACE(round);
        const bool real = round % kRealProgramEvery == 0;
        const pid_t pid =
            real ? start({(buildFolder() / "tillerhaven").string(), "--data-dir", data.string(), "--offline"},
                         kKilledEnvironment)
                 : start({drill(), data.string(), (folder.path() / "journal").string()}, kKilledEnvironment,
                         (folder.path() / "drill.log").string());
        ASSERT_GT(pid, 0);
        // Most kills fall among the saves; some during the start, which saves as well.
        const bool duringTheStart = real || std::uniform_int_distribution(0, 4)(random) == 0;
        if (duringTheStart)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 2500)(random)));
        else if (const std::string failed = waitForStarts(journal, journal.starts() + 1, pid); !failed.empty())
            FAIL() << "the drill " << failed << " after " << journal.lastLine() << "\n"
                   << tail(folder.path() / "drill.log");
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 200000)(random)));
        ::kill(pid, SIGKILL);
        waitFor(pid);
        realStarts += real ? 1 : 0;
    }
    ASSERT_EQ(runDrill(data, folder.path() / "journal", 1), 0) << journal.lastLine();
    std::cout << "kills " << kills << " (" << realStarts << " of the real program), starts that reached saving "
              << journal.starts() << ", states written " << journal.saves() << ", temporary files left "
              << leftovers(data) << "\n";
    EXPECT_THAT(journal.wrongStarts(), IsEmpty());
    EXPECT_GT(journal.saves(), kills / 2) << "the kills fell among the saves";
    EXPECT_EQ(leftovers(data), 0) << "a start clears what a killed save left";
}

/// The whole file, or "" when there is none.
std::string readWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
/// A save of a data version that this game no longer reads; its bytes.
std::string writeForeignSave(const std::filesystem::path& data)
{
    MGF_Ext_DataStream save;
    save.write_utf8("ver:1.48");
    save.write_utf8("an older player");
    save.write_int32(4);
    const std::filesystem::path path = data / GameData::kSaveFile;
    EXPECT_TRUE(save.save(path.string(), true));
    return readWhole(path);
}

// A save of another version gives way to a new player. Killed at any moment of that start, the old bytes are still
// on the disk: in their place, or kept aside.
TEST(KillTest, KilledWhileASaveOfAnotherVersionGivesWayItsBytesAreKept)
{
    const long kills = soakSetting("SOAK_KILLS", kShortRun);
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    const std::filesystem::path kept = data / "userData.damaged";
    const SaveJournal journal(folder.path() / "journal");
    ASSERT_EQ(runDrill(data, folder.path() / "journal", 1), 0) << journal.lastLine();
    std::mt19937 random(static_cast<std::uint32_t>(soakSetting("SOAK_SEED", 1)));
    for (long round = 1; round <= kills; ++round) {
        SCOPED_TRACE(round);
        std::filesystem::remove(kept);
        const std::string foreign = writeForeignSave(data);
        const pid_t pid = start({drill(), data.string(), (folder.path() / "journal").string()}, kKilledEnvironment);
        ASSERT_GT(pid, 0);
        // Half the kills wait until the start has read the save.
        if (round % 2 == 0)
            ASSERT_THAT(waitForStarts(journal, journal.starts() + 1, pid), IsEmpty());
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 2500)(random)));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 20000)(random)));
        ::kill(pid, SIGKILL);
        waitFor(pid);
        EXPECT_TRUE(readWhole(data / GameData::kSaveFile) == foreign || readWhole(kept) == foreign);
    }
}

// On a full disk a save of another version is still kept aside: moving it needs no room, while the new player's
// save cannot be written.
TEST(FullDiskTest, ASaveOfAnotherVersionIsKeptOnAFullDisk)
{
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    const std::filesystem::path journalPath = folder.path() / "journal";
    const SaveJournal journal(journalPath);
    ASSERT_EQ(runDrill(data, journalPath, 1), 0) << journal.lastLine();
    const std::string foreign = writeForeignSave(data);
    // Once the drill's folder is ready, no file may grow past 0 bytes: every write fails, as on a disk that is full.
    const std::filesystem::path script = folder.write(
        "full-disk.sh",
        "trap '' XFSZ\n"
        "DRILL_STOP_BEFORE_LOAD=1 SDL_AUDIODRIVER=dummy \"$1\" \"$2\" \"$3\" 3 >/dev/null 2>&1 & pid=$!\n"
        "until grep -q '^State:[[:space:]]*T' /proc/$pid/status 2>/dev/null || ! kill -0 $pid 2>/dev/null; do "
        "sleep 0.02; done\n"
        "prlimit --pid $pid --fsize=0\n"
        "kill -CONT $pid\n"
        "wait $pid; echo status $?\n");
    const std::string output =
        runCommand("sh " + quoted(script) + " " + drill() + " " + quoted(data) + " " + quoted(journalPath), "");
    EXPECT_EQ(output, "status 0\n");
    EXPECT_EQ(readWhole(data / "userData.damaged"), foreign);
    EXPECT_FALSE(std::filesystem::exists(data / GameData::kSaveFile));
    EXPECT_EQ(leftovers(data), 0);
}

/// A command inside a mount namespace of its own, as the user who runs the tests, or null when there is none.
bool canMountATinyDisk()
{
    return runCommand("unshare -rm sh -c 'mount -t tmpfs -o size=64k tmpfs /mnt && echo yes' 2>/dev/null", "") ==
           "yes\n";
}

// The disk fills while the game plays: saves fail, the game goes on, and the files keep the last state that was
// written whole. Where no small disk can be mounted, a limit on the size of files stands in for it.
TEST(FullDiskTest, SavesOnAFullDiskFailWithoutHarmAndTheNextStartFindsTheLastWholeState)
{
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "data", after = folder.path() / "after";
    const std::filesystem::path journalPath = folder.path() / "journal";
    const SaveJournal journal(journalPath);
    ASSERT_EQ(runDrill(data, journalPath, 20), 0) << journal.lastLine();
    std::filesystem::create_directories(after);
    const std::string steps = std::to_string(soakSetting("SOAK_FULL_STEPS", 3000));
    // SOAK_FULL_DISK=limit tries the stand-in where a disk could be mounted.
    const char* way = std::getenv("SOAK_FULL_DISK");
    const bool mounted = !(way && std::string(way) == "limit") && canMountATinyDisk();
    // The drill starts in the folder given, and once it saves the disk fills up under it (or its files may no
    // longer grow); then the folder is copied out. Arguments: the folder, the drill, its journal, steps, the copy.
    const std::string fill =
        mounted ? "head -c 16m /dev/zero > \"$1/filler\" 2>/dev/null\n" : "prlimit --pid $pid --fsize=0\n";
    const std::filesystem::path script = folder.write(
        "full-disk.sh",
        std::string(mounted ? "mount -t tmpfs -o size=4m tmpfs \"$1\" || exit 1\n" : "") + "cp -a " + quoted(data) +
            "/. \"$1\"/\n"
            "trap '' XFSZ\n"
            // The journal goes through a pipe, whose writes no limit on files stops.
            "mkfifo \"$1.journal\"\n"
            "cat \"$1.journal\" >> \"$3\" & reader=$!\n"
            // The drill stops itself once it has read the files, so that the disk fills before its first save
            // however slowly this shell is scheduled.
            "DRILL_STOP_AFTER_LOAD=1 \"$2\" \"$1\" \"$1.journal\" \"$4\" >/dev/null 2>&1 & pid=$!\n"
            "until grep -q '^State:[[:space:]]*T' /proc/$pid/status 2>/dev/null || ! kill -0 $pid 2>/dev/null; do "
            "sleep 0.02; done\n" +
            fill +
            "kill -CONT $pid\n"
            "wait $pid; echo status $?; wait $reader\n"
            // The real program started on the full disk: it refuses in one line, or plays until
            // stopped (the drill's failed saves may have freed a page); it does not crash.
            "( ASAN_OPTIONS=detect_leaks=0:exitcode=99 UBSAN_OPTIONS=exitcode=99 "
            "SDL_VIDEODRIVER=offscreen " +
            (mounted ? std::string() : std::string("prlimit --fsize=0 ")) + "timeout -s KILL 20 " +
            quoted(buildFolder() / "tillerhaven") +
            " --data-dir \"$1\" --offline 2>&1; echo program $? ) | grep -E '^(tillerhaven:|program )'\n"
            "rm -f \"$1/filler\"\n"
            "cp -a \"$1\"/. \"$5\"/\n");
    const std::filesystem::path disk = folder.path() / "disk";
    std::filesystem::create_directories(disk);
    const std::string arguments = " " + quoted(script) + " " + quoted(disk) + " " + drill() + " " +
                                  quoted(journalPath) + " " + steps + " " + quoted(after);
    const std::string output =
        runCommand("SDL_AUDIODRIVER=dummy " + std::string(mounted ? "unshare -rm sh" : "sh") + arguments + " 2>&1", "");
    std::cout << (mounted ? "a 4 MiB disk, filled" : "a file size limit of 0") << ": " << output;
    EXPECT_THAT(output, HasSubstr("status 0")) << "the game goes on when a save fails";
    EXPECT_THAT(output, testing::AnyOf(testing::AllOf(HasSubstr("tillerhaven: cannot write to the data folder"),
                                                      HasSubstr("program 1\n")),
                                       HasSubstr("program 137")))
        << "the program on a full disk";
    ASSERT_EQ(runDrill(after, journalPath, 1), 0) << journal.lastLine();
    EXPECT_EQ(journal.starts(), 3);
    EXPECT_THAT(journal.wrongStarts(true), IsEmpty());
    EXPECT_LT(journal.startedWith(3), journal.lastWritten(2)) << "the saves after the disk filled failed";
    EXPECT_EQ(leftovers(after), 0) << "a failed save leaves no half-written file";
}

} // namespace
} // namespace test
