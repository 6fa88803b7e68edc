// The desktop program as a player starts it: flags it refuses get one line and a failing status.

#include "tests/support/Paths.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace test {
namespace {

/// Runs the program with the flags; its error stream and then "status N".
std::string run(const std::string& flags)
{
    const std::string program = (buildFolder() / "tillerhaven").string();
    return runCommand("'" + program + "' " + flags + " 2>&1 >/dev/null; echo status $?", "");
}

TEST(HostProgramTest, BadFlagsAndFoldersGetOneLine)
{
    TempFolder folder;
    folder.write("file", "not a folder");
    const std::string blocked = (folder.path() / "file" / "data").string();
    const std::pair<std::string, std::string> cases[] = {
        {"--frobnicate", "tillerhaven: The following argument was not expected: --frobnicate\nstatus 2\n"},
        {"--size 12", "tillerhaven: --size: expected WIDTHxHEIGHT, such as 540x960, not \"12\"\nstatus 2\n"},
        {"--backend file:///etc", "tillerhaven: --backend: expected an http or https address, not \"file:///etc\"\n"
                                  "status 2\n"},
        {"--data-dir '" + blocked + "'",
         "tillerhaven: cannot make the data folder " + blocked + ": Not a directory\nstatus 1\n"},
    };
    for (const auto& [flags, expected] : cases)
        EXPECT_EQ(run(flags), expected) << flags;
}

TEST(HostProgramTest, HelpAndVersionSucceed)
{
    EXPECT_EQ(runCommand("'" + (buildFolder() / "tillerhaven").string() + "' --version", ""), "tillerhaven 1.0\n");
    const std::string help = runCommand("'" + (buildFolder() / "tillerhaven").string() + "' --help", "");
    for (const char* flag : {"--data-dir", "--size", "--lang", "--offline", "--backend", "--verbose", "--version"})
        EXPECT_THAT(help, ::testing::HasSubstr(flag));
}

} // namespace
} // namespace test
