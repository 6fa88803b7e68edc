/*
 * Hands out the installed host, or one shared silent host when none is installed.
 */
#include "GameLogic/Board/BoardHost.h"

namespace {

BoardHost* g_installed = nullptr;

} // namespace

BoardHost& BoardHost::get()
{
    static BoardHost silent;
    return g_installed ? *g_installed : silent;
}

void BoardHost::install(BoardHost* host)
{
    g_installed = host;
}
