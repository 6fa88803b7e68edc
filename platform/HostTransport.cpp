/*
 * Holds the one installed transport, which it owns: replacing it destroys the former one, so
 * pointers obtained earlier must not be kept.
 */
#include "platform/HostTransport.h"

namespace {

std::unique_ptr<HostTransport>& installed()
{
    static std::unique_ptr<HostTransport> transport;
    return transport;
}

} // namespace

HostTransport* plat_getTransport()
{
    return installed().get();
}

void plat_setTransport(std::unique_ptr<HostTransport> transport)
{
    installed() = std::move(transport);
}
