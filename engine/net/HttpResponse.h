#pragma once

#include "engine/core/Ptr.h"
#include "engine/net/HttpRequest.h"

#include <string>

namespace engine {

/// What came back for one `HttpRequest`.
class HttpResponse : public Object
{
public:
    /// The status when the server gave none.
    static constexpr long kNoStatus = -1;

    explicit HttpResponse(HttpRequest* request) : m_request(request) {}

    HttpRequest* request() const { return m_request.get(); }
    /// The transfer completed and the status was 2xx.
    bool succeeded() const { return m_succeeded; }
    long status() const { return m_status; }
    /// The body bytes as received, zero bytes included.
    const std::string& body() const { return m_body; }
    std::string& body() { return m_body; }
    /// The raw header lines as received, status line first.
    const std::string& headers() const { return m_headers; }
    std::string& headers() { return m_headers; }
    /// Why the request failed; empty when it did not.
    const std::string& error() const { return m_error; }

    void setSucceeded(bool succeeded) { m_succeeded = succeeded; }
    void setStatus(long status) { m_status = status; }
    void setError(std::string text) { m_error = std::move(text); }

private:
    Ptr<HttpRequest> m_request;
    bool m_succeeded = false;
    long m_status = kNoStatus;
    std::string m_body;
    std::string m_headers;
    std::string m_error;
};

} // namespace engine
