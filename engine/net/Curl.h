#pragma once

namespace engine {

/// Sets libcurl up for the process, once, before the first handle is made. Any thread.
void ensureCurlReady();

} // namespace engine
