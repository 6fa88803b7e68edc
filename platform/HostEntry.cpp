/*
 * Lets a native host stand where the Java one would, through two C functions. Setting a host wraps
 * its function table in a transport that the bridge's senders then use; posting goes the other
 * way, into plat_receive.
 */
#include "platform/HostApi.h"
#include "platform/HostTransport.h"
#include "platform/PlatBridge.h"

namespace {

class NativeHostTransport : public HostTransport
{
public:
    explicit NativeHostTransport(const TillerhavenHost& host) : m_host(host) {}

    void sendMessage(int id, const std::string& payload) override
    {
        // A host may leave a function of its table null; messages of that kind are then dropped.
        if (m_host.message)
            m_host.message(m_host.context, id, payload.c_str());
    }
    void sendPluginMessage(const std::string& plugin, const std::string& action, const std::string& json) override
    {
        if (m_host.pluginMessage)
            m_host.pluginMessage(m_host.context, plugin.c_str(), action.c_str(), json.c_str());
    }
    void sendConfig(const std::string& text) override
    {
        if (m_host.config)
            m_host.config(m_host.context, text.c_str());
    }

private:
    TillerhavenHost m_host;
};

} // namespace

extern "C" void tillerhaven_set_host(const TillerhavenHost* host)
{
    plat_setTransport(host ? std::make_unique<NativeHostTransport>(*host) : nullptr);
}

extern "C" void tillerhaven_post_to_game(const char* id, const char* payload)
{
    // A std::string must not be built from a null pointer; a null id becomes "", which atoi reads
    // as 0.
    plat_receive(id ? id : "", payload ? payload : "");
}
