// Memory that a system library takes once and keeps for the life of the process: the message bus that SDL's video
// opens and never closes. Linked into every test program; the leak checker asks for it at exit.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
