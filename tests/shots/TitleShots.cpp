#include "tests/shots/Shots.h"

namespace {

// The game opens on it: nothing to do.
const shots::Registration title{"Title", [](test::GameHarness&) {}};

} // namespace
