// Linked into every test program.
//
// The server library and the software GL driver come built without the thread sanitizer, so it cannot see how their
// own threads hand memory to each other and would report that. Races in our code are reported as ever.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libcpp-httplib.so\n"
           "race:swrast_dri.so\n";
}

#include <cstdlib>

namespace {

// The software GL driver draws on worker threads of its own, which the leak checker must stop and walk when the
// program ends; now and then it crashes doing so. Tests draw small pictures, which one thread does as well.
const bool g_singleThreadedGl = [] {
    setenv("LP_NUM_THREADS", "0", 0);
    return true;
}();

} // namespace
