#include "MGF/Net/MGF_Network.h"

#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

#include <mutex>

namespace {

constexpr std::string_view kWrapperPrefix = "{\"data\":\"";
constexpr std::string_view kWrapperSuffix = "\"}";

std::mutex s_keyMutex;
std::string s_payloadKey;

std::string payloadKey()
{
    const std::lock_guard lock(s_keyMutex);
    return s_payloadKey;
}

bool isWrapped(const std::string& text)
{
    return text.size() >= kWrapperPrefix.size() + kWrapperSuffix.size() && text.starts_with(kWrapperPrefix) &&
           text.ends_with(kWrapperSuffix);
}

bool wrapsItsReply(int mode)
{
    return mode != MGF_Network::kCipherNone && mode != MGF_Network::kCipherBase64 && !payloadKey().empty();
}

} // namespace

void MGF_Network::Http_setCrytionKey(const std::string& key)
{
    const std::lock_guard lock(s_keyMutex);
    s_payloadKey = key.substr(0, kMaxKeyLength);
}

std::string MGF_Network::Http_encryption(const std::string& text, int mode)
{
    const std::string key = payloadKey();
    if (mode == kCipherNone || key.empty())
        return text;
    std::string cipher = MGF_Helper::AES256_encryptToBase64WithKey(text, key);
    if (mode == kCipherBase64)
        return cipher;
    return std::string(kWrapperPrefix) + cipher + std::string(kWrapperSuffix);
}

std::string MGF_Network::Http_decryption(const std::string& text, int mode)
{
    const std::string key = payloadKey();
    if (mode == kCipherNone || key.empty())
        return text;
    if (mode == kCipherBase64)
        return MGF_Helper::AES256_decryptFromBase64WithKey(text, key);
    if (!isWrapped(text))
        return "";
    const std::string inner =
        text.substr(kWrapperPrefix.size(), text.size() - kWrapperPrefix.size() - kWrapperSuffix.size());
    return MGF_Helper::AES256_decryptFromBase64WithKey(inner, key);
}

void MGF_Network::Http_get(const Request_Info& info, const std::string& path, const std::string& body,
                           HttpCallback callback, const std::string& tag)
{
    send(false, info, path, body, std::move(callback), tag);
}

void MGF_Network::Http_post(const Request_Info& info, const std::string& path, const std::string& body,
                            HttpCallback callback, const std::string& tag)
{
    send(true, info, path, body, std::move(callback), tag);
}

void MGF_Network::send(bool post, const Request_Info& info, const std::string& path, const std::string& body,
                       HttpCallback callback, const std::string& tag)
{
    auto request = engine::make<engine::HttpRequest>();
    request->setMethod(post ? engine::HttpRequest::Method::Post : engine::HttpRequest::Method::Get);
    request->setUrl(info.baseUrl + path);
    if (!tag.empty())
        request->setTag(tag);
    std::vector<std::string> headers;
    for (const auto& line : info.headers)
        if (!line.empty())
            headers.push_back(line);
    request->setHeaders(std::move(headers));
    request->setBody(info.cipherMode != kCipherNone ? Http_encryption(body, info.cipherMode) : body);
    request->setCompletion(
        [callback = std::move(callback), info](engine::HttpClient& client, engine::HttpResponse& response) {
            onHttpRequestCompleted(client, response, callback, info.cipherMode);
        });

    auto& client = engine::HttpClient::shared();
    if (info.connectTimeout > 0)
        client.setConnectTimeout(info.connectTimeout);
    if (info.readTimeout > 0)
        client.setReadTimeout(info.readTimeout);
    if (info.sendImmediately)
        client.sendNow(request);
    else
        client.send(request);
}

void MGF_Network::onHttpRequestCompleted(engine::HttpClient&, engine::HttpResponse& response,
                                         const HttpCallback& callback, int mode)
{
    if (!callback)
        return;
    const std::string& tag = response.request()->getTag();
    if (!tag.empty())
        engine::log("%s completed", tag.c_str());
    engine::log("response code: %ld", response.status());
    const std::string& body = response.body();
    // A reply that should come wrapped and does not is no reply of ours.
    if (!response.succeeded() || (wrapsItsReply(mode) && !isWrapped(body))) {
        callback(false, "", tag);
        return;
    }
    callback(true, mode != kCipherNone ? Http_decryption(body, mode) : body, tag);
}
