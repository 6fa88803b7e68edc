#include "network/CURLRaii.h"

#include "engine/core/Log.h"
#include "network/CustomHttpClient.h"

namespace customNetwork {
namespace {

constexpr long kFirstSuccess = 200;
constexpr long kPastSuccess = 300;
constexpr long kVerifyHostAgainstCertificate = 2;

/// Ends the transfer early once the client is going away.
int abortWhenQuitting(void* quit, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(quit)->load() ? 1 : 0;
}

bool setBody(CURLRaii& curl, const CustomHttpRequest& request)
{
    // An empty body is still a body: without data libcurl would read one from the standard input.
    static const char kNoData[] = "";
    const char* data = request.getRequestData();
    return curl.setOption(CURLOPT_POSTFIELDS, data ? data : kNoData) &&
           curl.setOption(CURLOPT_POSTFIELDSIZE, request.getRequestDataSize());
}

} // namespace

CURLRaii::CURLRaii() : m_curl(curl_easy_init()) {}

CURLRaii::~CURLRaii()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
    if (m_headers)
        curl_slist_free_all(m_headers);
}

bool CURLRaii::init(const CustomHttpClient& client, const CustomHttpRequest& request, WriteCallback bodyWriter,
                    std::vector<char>* bodyTarget, WriteCallback headerWriter, std::vector<char>* headerTarget,
                    char* errorBuffer)
{
    if (!m_curl || !setTimeoutsAndTrust(client, errorBuffer) || !setHeaders(request))
        return false;
    if (const std::string cookies = client.getCookieFilename(); !cookies.empty())
        if (!setOption(CURLOPT_COOKIEFILE, cookies.c_str()) || !setOption(CURLOPT_COOKIEJAR, cookies.c_str()))
            return false;
    return setOption(CURLOPT_URL, request.getUrl()) && setOption(CURLOPT_WRITEFUNCTION, bodyWriter) &&
           setOption(CURLOPT_WRITEDATA, static_cast<void*>(bodyTarget)) &&
           setOption(CURLOPT_HEADERFUNCTION, headerWriter) &&
           setOption(CURLOPT_HEADERDATA, static_cast<void*>(headerTarget));
}

bool CURLRaii::setTimeoutsAndTrust(const CustomHttpClient& client, char* errorBuffer)
{
    if (!setOption(CURLOPT_ERRORBUFFER, errorBuffer) || !setOption(CURLOPT_TIMEOUT, client.getTimeoutForRead()) ||
        !setOption(CURLOPT_CONNECTTIMEOUT, client.getTimeoutForConnect()))
        return false;
    // A server that cannot prove who it is gets nothing: a handle that will not verify is no handle.
    if (!setOption(CURLOPT_SSL_VERIFYPEER, true) || !setOption(CURLOPT_SSL_VERIFYHOST, kVerifyHostAgainstCertificate))
        return false;
    if (const std::string authorities = client.getCertificateAuthorities(); !authorities.empty())
        if (!setOption(CURLOPT_CAINFO, authorities.c_str()))
            return false;
    setOption(CURLOPT_NOSIGNAL, true);
    return setOption(CURLOPT_NOPROGRESS, false) && setOption(CURLOPT_XFERINFOFUNCTION, abortWhenQuitting) &&
           setOption(CURLOPT_XFERINFODATA, const_cast<void*>(static_cast<const void*>(&client.quitRequested())));
}

bool CURLRaii::setHeaders(const CustomHttpRequest& request)
{
    const auto lines = request.getHeaders();
    if (lines.empty())
        return true;
    for (const auto& line : lines) {
        curl_slist* longer = curl_slist_append(m_headers, line.c_str());
        if (!longer)
            return false;
        m_headers = longer;
    }
    return setOption(CURLOPT_HTTPHEADER, m_headers);
}

bool CURLRaii::perform(long* responseCode)
{
    if (curl_easy_perform(m_curl) != CURLE_OK)
        return false;
    const CURLcode query = curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, responseCode);
    if (query != CURLE_OK || *responseCode < kFirstSuccess || *responseCode >= kPastSuccess) {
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
