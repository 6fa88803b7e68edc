#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <array>
#include <memory>

namespace engine {
namespace {

struct CurlCleanup
{
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlHandle = std::unique_ptr<CURL, CurlCleanup>;
using HeaderList = std::unique_ptr<curl_slist, CurlCleanup>;

/// libcurl's setting for checking the host name against the certificate.
constexpr long kVerifyHostAgainstCertificate = 2;

std::size_t appendBytes(char* data, std::size_t size, std::size_t count, void* target)
{
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

/// Ends a transfer early once the client is going away.
int abortWhenQuitting(void* quit, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(quit)->load() ? 1 : 0;
}

bool isSuccessStatus(long status)
{
    constexpr long kFirstSuccess = 200;
    constexpr long kPastSuccess = 300;
    return status >= kFirstSuccess && status < kPastSuccess;
}

HeaderList makeHeaderList(const std::vector<std::string>& lines)
{
    HeaderList list;
    for (const auto& line : lines) {
        curl_slist* longer = curl_slist_append(list.get(), line.c_str());
        if (!longer)
            break;
        (void)list.release();
        list.reset(longer);
    }
    return list;
}

void setMethod(CURL* handle, const HttpRequest& request)
{
    const auto& body = request.getBody();
    switch (request.getMethod()) {
    case HttpRequest::Method::Get:
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        return;
    case HttpRequest::Method::Delete:
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "DELETE");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        return;
    case HttpRequest::Method::Put: curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "PUT"); break;
    case HttpRequest::Method::Post: curl_easy_setopt(handle, CURLOPT_POST, 1L); break;
    }
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.data());
}

/// Everything but the transfer itself; false when libcurl will not verify the server.
bool configure(CURL* curl, const HttpRequest& request, HttpResponse& response, const std::string& caFile)
{
    curl_easy_setopt(curl, CURLOPT_URL, request.getUrl().c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A server that cannot prove who it is gets nothing.
    bool verified = curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
                    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, kVerifyHostAgainstCertificate) == CURLE_OK;
    if (!caFile.empty())
        verified = verified && curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str()) == CURLE_OK;
    if (!verified) {
        response.setError("libcurl refused to verify certificates");
        return false;
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body());
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendBytes);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers());
    setMethod(curl, request);
    return true;
}

} // namespace

void HttpClient::perform(HttpResponse& response)
{
    const HttpRequest& request = *response.request();
    const CurlHandle handle(curl_easy_init());
    if (!handle) {
        response.setError("libcurl made no handle");
        return;
    }
    CURL* curl = handle.get();
    std::array<char, CURL_ERROR_SIZE> error{};
    const HeaderList headers = makeHeaderList(request.getHeaders());
    if (!configure(curl, request, response, certificateAuthorities()))
        return;
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error.data());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_connectTimeout.load()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(m_readTimeout.load()));
    if (headers)
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenQuitting);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_quit);

    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK) {
        response.setError(error[0] ? error.data() : curl_easy_strerror(result));
        return;
    }
    long status = HttpResponse::kNoStatus;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.setStatus(status);
    response.setSucceeded(isSuccessStatus(status));
}

} // namespace engine
