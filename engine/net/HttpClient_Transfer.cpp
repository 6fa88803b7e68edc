/*
 * Carries out one HTTP request on the calling thread and writes the outcome into its response.
 * Set-up comes first, then headers and method, then the transfer. A failure leaves an error text
 * and no status, while a complete answer sets the status whatever it is.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/CurlTransfer.h"

namespace engine {
namespace {

// The sink keeps a reference, so the target must outlive the transfer; `perform` passes strings
// owned by the response.
CurlTransfer::Sink appendTo(std::string& target)
{
    return [&target](const char* data, std::size_t size) {
        target.append(data, size);
        return size;
    };
}

void setMethod(CurlTransfer& transfer, const HttpRequest& request)
{
    const auto& body = request.getBody();
    switch (request.getMethod()) {
    case HttpRequest::Method::Get:
        transfer.setOption(CURLOPT_HTTPGET, true);
        transfer.setOption(CURLOPT_FOLLOWLOCATION, true);
        return;
    case HttpRequest::Method::Delete:
        transfer.setOption(CURLOPT_CUSTOMREQUEST, "DELETE");
        transfer.setOption(CURLOPT_FOLLOWLOCATION, true);
        return;
    case HttpRequest::Method::Put: transfer.setOption(CURLOPT_CUSTOMREQUEST, "PUT"); break;
    case HttpRequest::Method::Post: transfer.setOption(CURLOPT_POST, true); break;
    }
    // The stated size lets zero bytes in the body through. libcurl keeps only a pointer to the
    // bytes, which stays valid because the response holds the request.
    transfer.setOption(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    transfer.setOption(CURLOPT_POSTFIELDS, body.data());
}

} // namespace

void HttpClient::perform(HttpResponse& response)
{
    const HttpRequest& request = *response.request();
    CurlTransfer transfer;
    const CurlTransfer::Settings settings{
        .url = request.getUrl(),
        .connectSeconds = m_connectTimeout.load(),
        .totalSeconds = m_readTimeout.load(),
        .caFile = certificateAuthorities(),
    };
    // The transfer ends early once the client is going away.
    const auto quitting = [this](curl_off_t, curl_off_t) { return m_quit.load(); };
    if (!transfer.setUp(settings, appendTo(response.body()), appendTo(response.headers()), quitting)) {
        response.setError(transfer.error());
        return;
    }
    // What libcurl refuses here shows in the transfer's own failure.
    transfer.setHeaders(request.getHeaders());
    setMethod(transfer, request);
    if (transfer.perform() != CURLE_OK) {
        response.setError(transfer.error());
        return;
    }
    // A 404 gets this far too: it sets status 404 and `succeeded` false, with no error text.
    const long status = transfer.status();
    response.setStatus(status);
    response.setSucceeded(CurlTransfer::isSuccessStatus(status));
}

} // namespace engine
