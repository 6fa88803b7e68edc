#pragma once

#include "network/NetConfig.h"
#include "network/NetReply.h"

#include <mutex>
#include <string>

namespace customNetwork {
class CustomHttpClient;
class CustomHttpResponse;
} // namespace customNetwork

/// Posts back-end actions, exactly as `NetManager` does, through the game's own client with short time-outs.
///
/// For what involves money and friends' data; it may be called from the host's thread as well as the main thread.
/// Requests reach the server in the order they were sent, and their replies come back on the main thread.
class CustomNet
{
public:
    /// Both time-outs, in seconds, set again at every send.
    static constexpr int kTimeoutSeconds = 10;

    /// The sender of the game model's channel, made once even when two threads ask first. Any thread.
    static CustomNet* getInstance();

    explicit CustomNet(int channel);

    /// Points the sender at `channel`'s endpoint, as a game starts: the host may start the game again in this
    /// process, with another channel or back-end. Any thread.
    void useChannel(int channel);

    /// Sends one action. An unknown channel sends nothing and calls back (false, "") at once on the calling
    /// thread. Any thread.
    void httpSend(const std::string& action, std::string body, const NetCallback& callback);
    void onHttpRequestCompleted(customNetwork::CustomHttpClient* client, customNetwork::CustomHttpResponse* response);

private:
    NetConfig config() const;

    mutable std::mutex m_configMutex;
    NetConfig m_config;
};
