// Linked into every test program.
//
// The server library and the software GL driver come built without the thread sanitizer, so it cannot see how their
// own threads hand memory to each other and would report that. Races in our code are reported as ever.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libcpp-httplib.so\n"
           "race:swrast_dri.so\n";
}
