/*
 * Posts actions over the engine's shared HTTP client and routes each outcome to the caller's
 * callback. useChannel fills m_config, which httpSend combines with the action and body into a
 * request; on completion onHttpRequestCompleted packs the response into a NetReply, and
 * deliverNetReply decides what the callback hears. The config is read when a request is built, so
 * changing the channel leaves requests already sent as they are.
 */
#include "network/NetManager.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "network/BaseDefine.h"

#include <memory>

NetManager* NetManager::getInstance()
{
    static auto* instance = new NetManager(BaseDefine::getNetChannelID());
    return instance;
}

NetManager::NetManager(int channel)
{
    useChannel(channel);
}

void NetManager::useChannel(int channel)
{
    // Emptied first, so that a channel getNetConfig does not fill in ends with an empty
    // content-type header, which httpSend takes as unknown, instead of the previous channel's
    // endpoint.
    m_config = {};
    BaseDefine::getNetConfig(channel, m_config);
    engine::log("通信地址:%s", m_config.baseUrl.c_str());
}

void NetManager::httpSend(const std::string& action, std::string body, const NetCallback& callback)
{
    if (m_config.contentTypeHeader.empty()) {
        if (callback)
            callback(false, "");
        return;
    }
    auto request = engine::make<engine::HttpRequest>();
    request->setMethod(engine::HttpRequest::Method::Post);
    // Plain concatenation: no slash is put between the two, so a base ending in "/api/" and the
    // action "login" give ".../api/login".
    request->setUrl(m_config.baseUrl + action);
    request->setHeaders(
        {m_config.contentTypeHeader, m_config.appIdHeader, m_config.apiKeyHeader, m_config.userAgentHeader});
    request->setBody(std::move(body));
    // The request owns the one copy of the callback, so that it goes with the request however the request ends.
    auto owned = std::make_shared<NetCallback>(callback);
    request->setUserData(owned.get());
    // The captured pointer keeps the user data valid until the completion is destroyed. An empty
    // callback still yields a non-null pointer here, which is why deliverNetReply tests the
    // function as well.
    request->setCompletion([this, owned](engine::HttpClient& client, engine::HttpResponse& response) {
        onHttpRequestCompleted(client, response);
    });
    engine::HttpClient::shared().send(request);
}

void NetManager::onHttpRequestCompleted(engine::HttpClient&, engine::HttpResponse& response)
{
    const engine::HttpRequest& request = *response.request();
    deliverNetReply({response.succeeded(), response.status(), response.body(), response.error(), request.getBody()},
                    static_cast<const NetCallback*>(request.getUserData()));
}

float NetManager::getTimeout() const
{
    return static_cast<float>(engine::HttpClient::shared().connectTimeout());
}
