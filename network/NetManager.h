#pragma once

#include "network/NetConfig.h"
#include "network/NetReply.h"

#include <string>

namespace engine {
class HttpClient;
class HttpResponse;
} // namespace engine

/// Posts back-end actions through the engine's shared HTTP client.
///
/// An action is a JSON text posted to the channel's base URL followed by the action's name, with the channel's four
/// header lines; the body goes out and comes back untouched. The reply reaches the callback on the main thread.
class NetManager
{
public:
    /// The sender of the game model's channel, made on first use. Main thread.
    static NetManager* getInstance();

    /// A sender for `channel`; its endpoint stays until `useChannel` names another.
    explicit NetManager(int channel);

    /// Points the sender at `channel`'s endpoint, as a game starts: the host may start the game again in this
    /// process, with another channel or back-end. Main thread.
    void useChannel(int channel);

    /// Sends one action. An unknown channel sends nothing and calls back (false, "") before returning. Main thread.
    void httpSend(const std::string& action, std::string body, const NetCallback& callback);
    void onHttpRequestCompleted(engine::HttpClient& client, engine::HttpResponse& response);

    /// The whole base URL: scheme, host and path.
    std::string getServerHostName() const { return m_config.baseUrl; }
    /// The shared client's connect time-out now, in seconds.
    float getTimeout() const;

private:
    NetConfig m_config;
};
