#include "network/CustomNet.h"

#include "network/BaseDefine.h"
#include "network/CustomHttpClient.h"

#include <memory>
#include <utility>

CustomNet* CustomNet::getInstance()
{
    static auto* instance = new CustomNet(BaseDefine::getNetChannelID());
    return instance;
}

CustomNet::CustomNet(int channel)
{
    useChannel(channel);
}

void CustomNet::useChannel(int channel)
{
    NetConfig fresh;
    BaseDefine::getNetConfig(channel, fresh);
    const std::lock_guard lock(m_configMutex);
    m_config = std::move(fresh);
}

NetConfig CustomNet::config() const
{
    const std::lock_guard lock(m_configMutex);
    return m_config;
}

void CustomNet::httpSend(const std::string& action, std::string body, const NetCallback& callback)
{
    const NetConfig endpoint = config();
    if (endpoint.contentTypeHeader.empty()) {
        if (callback)
            callback(false, "");
        return;
    }
    using customNetwork::CustomHttpRequest;
    auto request = engine::make<CustomHttpRequest>();
    request->setRequestType(CustomHttpRequest::Type::Post);
    request->setUrl((endpoint.baseUrl + action).c_str());
    // The request owns the one copy of the callback, so that it goes with the request however the request ends.
    auto owned = std::make_shared<NetCallback>(callback);
    request->setUserData(owned.get());
    request->setResponseCallback(
        [this, owned](auto* client, auto* response) { onHttpRequestCompleted(client, response); });
    request->setHeaders(
        {endpoint.contentTypeHeader, endpoint.appIdHeader, endpoint.apiKeyHeader, endpoint.userAgentHeader});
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
