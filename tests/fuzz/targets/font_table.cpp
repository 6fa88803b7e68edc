// The font table, "fonts.json", as the engine reads it on first use through the search paths; the names the game
// and its layouts ask for are resolved with it.
#include "engine/text/FontTable.h"
#include "tests/fuzz/FuzzSandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    fuzz::writeContent("fonts.json", fuzz::text(bytes, size));
    engine::FontTable& table = engine::FontTable::instance();
    table.reset();
    for (const char* name : {"game.ttf", "fonts/GAME.TTF", "", "missing.ttf"})
        fuzz::require(!table.resolve(name).empty(), "every name has a chain of faces");
    table.reset();
    return 0;
}
