/*
 * Runs curl's global setup once per process, whichever thread asks first.
 */
#include "engine/net/Curl.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

void ensureCurlReady()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace engine
