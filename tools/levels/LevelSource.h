#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace levels {

/// One level as the game's level table holds it: the level number and the texts of its nine columns.
struct LevelRow
{
    int mapId = 0;
    std::string description, goal, dropRule, keepGoal, dropRate, stealth, canUsingProp, map, item;
};

/// A problem in a level source, with where it is.
struct LevelError
{
    std::string file;
    int line = 0;
    std::string reason;

    std::string text() const { return file + ":" + std::to_string(line) + ": " + reason; }
};

/// Reads one level source (the format is in docs/levels.md). On a fault, fills `error` and gives nothing.
std::optional<LevelRow> parseLevel(const std::string& text, const std::string& file, LevelError& error);

/// Reads the level sources and writes them as one level database; gives every fault found.
std::vector<LevelError> compileLevels(const std::vector<std::filesystem::path>& sources,
                                      const std::filesystem::path& database);

} // namespace levels
