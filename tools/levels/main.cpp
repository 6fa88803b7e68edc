// Turns the level sources into the game's level database:  levels OUTPUT.db SOURCE...

#include "tools/levels/LevelSource.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.db SOURCE...\n", argv[0]);
        return 2;
    }
    const std::vector<std::filesystem::path> sources(argv + 2, argv + argc);
    const auto errors = levels::compileLevels(sources, argv[1]);
    for (const auto& error : errors)
        std::fprintf(stderr, "%s\n", error.text().c_str());
    return errors.empty() ? 0 : 1;
}
