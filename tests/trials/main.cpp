// Plays every level of the level database over many seeds with the careful player, and prints how often each is
// won and with how many stars:   level_trials [--seeds N] [--jobs N] [--record FILE] [LEVEL...]
//
// --record writes, for every level, the first seed that wins it, for the test that wins each level once.

#include "tests/support/LevelPlayer.h"
#include "tests/support/Paths.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultSeeds = 30;
constexpr int kDefaultJobs = 4;
constexpr int kEasyStart = 5;      ///< the first levels must be won nearly always
constexpr int kEasyStartRate = 90; ///< percent
constexpr int kLowestRate = 15;    ///< percent; no level may be harder

struct Options
{
    int seeds = kDefaultSeeds;
    int jobs = kDefaultJobs;
    std::string record;
    // The extra lines go to stderr, apart from the table on stdout and from the pipes that carry
    // the results.
    bool verbose = false;
    // Empty means all levels of the database.
    std::vector<int> levels;
};

/// Every level of the database, with whether it is a boss level.
std::map<int, bool> levelsIn(const std::filesystem::path& database)
{
    std::map<int, bool> levels;
    sqlite3* db = nullptr;
    // Opened read-only, a missing file is an error instead of a new empty database; the map then
    // stays empty and main stops.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "select mapID, description from mapData order by mapID", -1, &query, nullptr);
        while (sqlite3_step(query) == SQLITE_ROW) {
            std::string description = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
            std::vector<int> values;
            std::stringstream in(description);
            for (std::string word; std::getline(in, word, ',');)
                values.push_back(std::atoi(word.c_str()));
            // The eighth value marks a boss: "0,3,12,100,120,140,50,2" ends in 2 and is one. A
            // shorter description counts as no boss.
            levels[sqlite3_column_int(query, 0)] = values.size() >= 8 && values[7] != 0;
        }
        sqlite3_finalize(query);
    }
    // SQLite can hand out a connection even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
    return levels;
}

/// One level over all seeds: the line of the table, and the first seed that wins it (0 for none).
struct Trial
{
    int level = 0;
    int firstWin = 0;
    std::string line;
};

// Plays seeds 1 to seeds and sums up the wins. The count must be at least 1, because the
// percentages divide by it; parse sees to that.
Trial tryLevel(test::LevelPlayer& player, int level, bool boss, int seeds, bool verbose)
{
    int wins = 0, firstWin = 0, movesLeft = 0;
    int stars[4] = {};
    std::string problems;
    for (int seed = 1; seed <= seeds; ++seed) {
        const test::LevelOutcome outcome = player.play(level, seed);
        if (verbose)
            std::fprintf(stderr, "level %d seed %d: %s, %d stars, %d %%, %d moves made, %d left, goals %s\n", level,
                         seed, outcome.won ? "won" : "lost", outcome.stars, outcome.percent, outcome.movesMade,
                         outcome.movesLeft, outcome.goals.c_str());
        if (!outcome.problem.empty())
            problems += " seed " + std::to_string(seed) + ": " + outcome.problem + ";";
        if (!outcome.won)
            continue;
        ++wins;
        movesLeft += outcome.movesLeft;
        // Seeds start at 1, so 0 can stand for no win yet, and the first winning seed is kept.
        firstWin = firstWin ? firstWin : seed;
        // A win with two stars counts for one star and for two, so the columns read "at least this
        // many".
        for (int s = 1; s <= 3; ++s)
            stars[s] += outcome.stars >= s;
    }
    // Rounds down: with 30 seeds, 27 wins are 90 % and pass on an early level, while 26 are 86 %
    // and draw the warning. On later levels 5 wins (16 %) pass and 4 (13 %) do not.
    const int rate = wins * 100 / seeds;
    std::string warning;
    // main finds a missed rate by searching the line for " below ", so these words also decide the
    // exit status.
    if (level <= kEasyStart && rate < kEasyStartRate)
        warning = "  below " + std::to_string(kEasyStartRate) + " %";
    else if (rate < kLowestRate)
        warning = "  below " + std::to_string(kLowestRate) + " %";
    char line[256];
    // The warning stands before the problems, so it survives when a long list of problems is cut
    // at the end of the buffer. The moves left are an average over the wins only.
    std::snprintf(line, sizeof line, "%5d %-5s %4d %% %4d %% %4d %% %4d %% %6.1f %6d%s%s", level, boss ? "boss" : "",
                  rate, stars[1] * 100 / seeds, stars[2] * 100 / seeds, stars[3] * 100 / seeds,
                  wins ? double(movesLeft) / wins : 0.0, firstWin, warning.c_str(), problems.c_str());
    return {level, firstWin, line};
}

// Seeds and jobs are raised to at least 1: tryLevel divides by the first, and startJob steps by
// the second and would not advance with 0. A word that matches no option is taken as a level
// number.
Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--seeds" && i + 1 < argc)
            options.seeds = std::max(1, std::atoi(argv[++i]));
        else if (word == "--jobs" && i + 1 < argc)
            options.jobs = std::max(1, std::atoi(argv[++i]));
        else if (word == "--verbose")
            options.verbose = true;
        else if (word == "--record" && i + 1 < argc)
            options.record = argv[++i];
        else
            options.levels.push_back(std::atoi(word.c_str()));
    }
    return options;
}

/// Plays every `jobs`-th level from `first` on in a process of its own, and hands back its lines through a pipe.
pid_t startJob(const std::vector<std::pair<int, bool>>& levels, size_t first, const Options& options, int& readEnd)
{
    int ends[2];
    if (pipe(ends) != 0)
        return -1;
    const pid_t child = fork();
    if (child != 0) {
        // The parent must give up its writing end, or readAll would wait forever for the end of
        // the data after the child has gone.
        close(ends[1]);
        readEnd = ends[0];
        return child;
    }
    close(ends[0]);
    // Built after the fork, so each job has a player of its own.
    test::LevelPlayer player(test::buildFolder() / "res" / "map.db");
    // With 4 jobs, job 1 plays the entries 1, 5, 9 and so on; together the jobs cover each entry
    // once.
    for (size_t i = first; i < levels.size(); i += size_t(options.jobs)) {
        const Trial trial = tryLevel(player, levels[i].first, levels[i].second, options.seeds, options.verbose);
        // One text line per level: the number, the first winning seed, then the finished table
        // line. main splits it in the same order.
        const std::string line =
            std::to_string(trial.level) + " " + std::to_string(trial.firstWin) + " " + trial.line + "\n";
        if (write(ends[1], line.data(), line.size()) < 0)
            break;
    }
    close(ends[1]);
    // Leaves without the exit handlers and buffer flushes inherited from the parent, which would
    // otherwise run in each child too.
    std::_Exit(0);
}

// Reads until the writing end is closed or a read fails, then closes the descriptor it was given.
std::string readAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(fd);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    std::vector<std::pair<int, bool>> levels;
    for (const auto& [level, boss] : levelsIn(test::buildFolder() / "res" / "map.db"))
        if (options.levels.empty() ||
            std::find(options.levels.begin(), options.levels.end(), level) != options.levels.end())
            levels.push_back({level, boss});
    if (levels.empty()) {
        std::fprintf(stderr, "no levels to play in %s\n", (test::buildFolder() / "res" / "map.db").c_str());
        return 1;
    }
    std::vector<std::pair<pid_t, int>> jobs;
    // No more jobs than levels are started, since a further one would have nothing to play.
    for (int job = 0; job < options.jobs && size_t(job) < levels.size(); ++job) {
        int fd = -1;
        if (const pid_t child = startJob(levels, size_t(job), options, fd); child > 0)
            jobs.push_back({child, fd});
    }
    // The jobs' levels are interleaved; the map puts them back in order of level.
    std::map<int, Trial> lines;
    for (const auto& [child, fd] : jobs) {
        // The pipe is drained before waitpid: a child whose output fills it blocks in write, and
        // waiting for that child first would never end.
        std::istringstream text(readAll(fd));
        // getline leaves the separating space at the front of the line, and substr(1) drops it so
        // that the columns line up with the heading.
        for (Trial trial; text >> trial.level >> trial.firstWin && std::getline(text, trial.line);)
            lines[trial.level] = {trial.level, trial.firstWin, trial.line.substr(1)};
        waitpid(child, nullptr, 0);
    }
    std::printf("level kind   won   1 star 2 stars 3 stars  moves left  first winning seed (over %d seeds)\n",
                options.seeds);
    std::ofstream record;
    if (!options.record.empty())
        record.open(options.record);
    bool missed = false;
    for (const auto& [level, trial] : lines) {
        std::printf("%s\n", trial.line.c_str());
        missed = missed || trial.line.find(" below ") != std::string::npos;
        if (record)
            record << level << " " << trial.firstWin << "\n";
    }
    // A job that could not start or died early leaves its levels out, and the count shows it; the
    // run then fails even if the reported levels all pass.
    if (lines.size() != levels.size())
        std::printf("only %zu of %zu levels reported\n", lines.size(), levels.size());
    return missed || lines.size() != levels.size() ? 1 : 0;
}
