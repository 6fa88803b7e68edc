#include "network/CustomNet.h"

#include "network/BaseDefine.h"
#include "network/CustomHttpClient.h"

#include <memory>

CustomNet* CustomNet::getInstance()
{
    static auto* instance = new CustomNet(BaseDefine::getNetChannelID());
    return instance;
}

CustomNet::CustomNet(int channel)
{
    BaseDefine::getNetConfig(channel, m_config);
}

void CustomNet::httpSend(const std::string& action, std::string body, const NetCallback& callback)
{
    if (m_config.contentTypeHeader.empty()) {
        if (callback)
            callback(false, "");
        return;
    }
    using customNetwork::CustomHttpRequest;
    auto request = engine::make<CustomHttpRequest>();
    request->setRequestType(CustomHttpRequest::Type::Post);
    request->setUrl((m_config.baseUrl + action).c_str());
    // The request owns the one copy of the callback, so that it goes with the request however the request ends.
    auto owned = std::make_shared<NetCallback>(callback);
    request->setUserData(owned.get());
    request->setResponseCallback(
        [this, owned](auto* client, auto* response) { onHttpRequestCompleted(client, response); });
    request->setHeaders(
        {m_config.contentTypeHeader, m_config.appIdHeader, m_config.apiKeyHeader, m_config.userAgentHeader});
    request->setRequestData(body.data(), static_cast<unsigned int>(body.size()));

    auto* client = customNetwork::CustomHttpClient::getInstance();
    client->setTimeoutForConnect(kTimeoutSeconds);
    client->setTimeoutForRead(kTimeoutSeconds);
    client->send(request);
}

void CustomNet::onHttpRequestCompleted(customNetwork::CustomHttpClient*, customNetwork::CustomHttpResponse* response)
{
    if (!response)
        return;
    const auto* request = response->getHttpRequest();
    const std::vector<char>& data = *response->getResponseData();
    const std::string body(data.begin(), data.end());
    const std::string error = response->getErrorBuffer();
    const std::string sent(request->getRequestData() ? request->getRequestData() : "", request->getRequestDataSize());
    deliverNetReply({response->isSucceed(), response->getResponseCode(), body, error, sent},
                    static_cast<const NetCallback*>(request->getUserData()));
}
