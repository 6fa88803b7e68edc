/*
 * Runs a program by fork and execvp and collects its output through a pipe. runProcess reports
 * failure by status alone; runOrThrow turns it into an exception.
 */
#include "tools/content/Process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace content {

namespace {

constexpr int kCannotRun = 127;

[[noreturn]] void runChild(const std::vector<std::string>& command, int output)
{
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    close(output);
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    // Reached only when execvp failed. _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(kCannotRun);
}

} // namespace

ProcessResult runProcess(const std::vector<std::string>& command)
{
    ProcessResult result;
    int pipeEnds[2];
    if (command.empty() || pipe(pipeEnds) != 0)
        return result;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        runChild(command, pipeEnds[1]);
    }
    // While the parent held the write end open, read would never report the end.
    close(pipeEnds[1]);
    char buffer[4096];
    // Reading to the end before waitpid keeps a talkative child from blocking on a full pipe.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            result.output.append(buffer, size_t(got));
        else if (errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    int status = 0;
    // A failed fork skips the wait and keeps -1.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    return result;
}

std::string runOrThrow(const std::vector<std::string>& command)
{
    ProcessResult result = runProcess(command);
    if (result.status != 0)
        throw std::runtime_error(command.front() + " failed (" + std::to_string(result.status) + "): " + result.output);
    return std::move(result.output);
}

} // namespace content
