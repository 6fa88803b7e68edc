// Linked into every test program.
//
// The server library and the software GL driver come built without the thread sanitizer, so it cannot see how their
// own threads hand memory to each other and would report that. Races in our code are reported as ever.
//
// The sanitizers look these hooks up by their reserved names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libcpp-httplib.so\n"
           "race:swrast_dri.so\n";
}

// When the program ends, the leak checker walks every thread's thread-local storage; with the GL driver loaded that
// walk can crash, depending on where things happen to lie in memory. So it leaves thread-local storage out. What the
// system libraries below keep per thread (error buffers, caches, the loader's own lists) then looks lost, and they
// are allowed it; our own code keeps no heap memory in thread-local storage.
extern "C" const char* __lsan_default_options()
{
    return "use_tls=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:add_to_global_resize\n"
           "leak:_dl_map_object_deps\n"
           "leak:libSDL2-2.0.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libcrypto.so\n"
           "leak:libfontconfig.so\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libGLdispatch\n"
           "leak:swrast_dri.so\n"
           "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:libpulse.so\n"
           "leak:libasound.so\n";
}
// NOLINTEND(bugprone-reserved-identifier)
