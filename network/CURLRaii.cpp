#include "network/CURLRaii.h"

#include "engine/core/Log.h"
#include "network/CustomHttpClient.h"

namespace customNetwork {
namespace {

bool setBody(CURLRaii& curl, const CustomHttpRequest& request)
{
    // An empty body is still a body: without data libcurl would read one from the standard input.
    static const char kNoData[] = "";
    const char* data = request.getRequestData();
    return curl.setOption(CURLOPT_POSTFIELDS, data ? data : kNoData) &&
           curl.setOption(CURLOPT_POSTFIELDSIZE, request.getRequestDataSize());
}

engine::CurlTransfer::Sink sinkOf(WriteCallback writer, std::vector<char>* target)
{
    return [writer, target](const char* data, std::size_t size) {
        return writer(const_cast<char*>(data), 1, size, target);
    };
}

} // namespace

bool CURLRaii::init(const CustomHttpClient& client, const CustomHttpRequest& request, WriteCallback bodyWriter,
                    std::vector<char>* bodyTarget, WriteCallback headerWriter, std::vector<char>* headerTarget,
                    char* errorBuffer)
{
    const engine::CurlTransfer::Settings settings{
        .url = request.getUrl(),
        // The game's own client leaves the protocols to libcurl, as its back-end addresses may name any.
        .protocols = "",
        .connectSeconds = client.getTimeoutForConnect(),
        .totalSeconds = client.getTimeoutForRead(),
        .caFile = client.getCertificateAuthorities(),
        .errorText = errorBuffer,
    };
    // The transfer ends early once the client is going away.
    const auto quitting = [&quit = client.quitRequested()](curl_off_t, curl_off_t) { return quit.load(); };
    if (!m_transfer.setUp(settings, sinkOf(bodyWriter, bodyTarget), sinkOf(headerWriter, headerTarget), quitting) ||
        !m_transfer.setHeaders(request.getHeaders()))
        return false;
    if (const std::string cookies = client.getCookieFilename(); !cookies.empty())
        return setOption(CURLOPT_COOKIEFILE, cookies.c_str()) && setOption(CURLOPT_COOKIEJAR, cookies.c_str());
    return true;
}

bool CURLRaii::perform(long* responseCode)
{
    if (m_transfer.perform() != CURLE_OK)
        return false;
    const CURLcode query = m_transfer.readStatus(*responseCode);
    if (query != CURLE_OK || !engine::CurlTransfer::isSuccessStatus(*responseCode)) {
        engine::log("Curl curl_easy_getinfo failed: %s", curl_easy_strerror(query));
        return false;
    }
    return true;
}

namespace {

bool begin(CURLRaii& curl, const CustomHttpClient& client, const CustomHttpRequest& request,
           const TransferTargets& targets)
{
    return curl.init(client, request, targets.bodyWriter, targets.body, targets.headerWriter, targets.header,
                     targets.errorBuffer);
}

} // namespace

bool performGet(const CustomHttpClient& client, const CustomHttpRequest& request, const TransferTargets& targets)
{
    CURLRaii curl;
    return begin(curl, client, request, targets) && curl.setOption(CURLOPT_FOLLOWLOCATION, true) &&
           curl.perform(targets.responseCode);
}

bool performPost(const CustomHttpClient& client, const CustomHttpRequest& request, const TransferTargets& targets)
{
    CURLRaii curl;
    return begin(curl, client, request, targets) && curl.setOption(CURLOPT_POST, true) && setBody(curl, request) &&
           curl.perform(targets.responseCode);
}

bool performPut(const CustomHttpClient& client, const CustomHttpRequest& request, const TransferTargets& targets)
{
    CURLRaii curl;
    return begin(curl, client, request, targets) && curl.setOption(CURLOPT_CUSTOMREQUEST, "PUT") &&
           setBody(curl, request) && curl.perform(targets.responseCode);
}

bool performDelete(const CustomHttpClient& client, const CustomHttpRequest& request, const TransferTargets& targets)
{
    CURLRaii curl;
    return begin(curl, client, request, targets) && curl.setOption(CURLOPT_CUSTOMREQUEST, "DELETE") &&
           curl.setOption(CURLOPT_FOLLOWLOCATION, true) && curl.perform(targets.responseCode);
}

void performRequest(const CustomHttpClient& client, CustomHttpResponse& response, char* errorBuffer)
{
    const CustomHttpRequest& request = *response.getHttpRequest();
    long code = CustomHttpResponse::kNoStatus;
    const TransferTargets targets{
        writeBodyData, response.getResponseData(), writeHeaderData, response.getResponseHeader(), &code, errorBuffer};
    bool succeeded = true;
    switch (request.getRequestType()) {
    case CustomHttpRequest::Type::Get: succeeded = performGet(client, request, targets); break;
    case CustomHttpRequest::Type::Post: succeeded = performPost(client, request, targets); break;
    case CustomHttpRequest::Type::Put: succeeded = performPut(client, request, targets); break;
    case CustomHttpRequest::Type::Delete: succeeded = performDelete(client, request, targets); break;
    case CustomHttpRequest::Type::NotSet: break;
    }
    response.setResponseCode(code);
    response.setSucceed(succeeded);
    if (!succeeded)
        response.setErrorBuffer(errorBuffer);
}

std::size_t writeBodyData(void* data, std::size_t size, std::size_t count, void* target)
{
    const auto* bytes = static_cast<const char*>(data);
    static_cast<std::vector<char>*>(target)->insert(static_cast<std::vector<char>*>(target)->end(), bytes,
                                                    bytes + size * count);
    return size * count;
}

std::size_t writeHeaderData(void* data, std::size_t size, std::size_t count, void* target)
{
    return writeBodyData(data, size, count, target);
}

} // namespace customNetwork
