#pragma once

#include "engine/core/Ptr.h"
#include "network/CustomHttpRequest.h"

#include <string>
#include <vector>

namespace customNetwork {

/// What came back for one `CustomHttpRequest`; it holds its request while it lives.
class CustomHttpResponse : public engine::Object
{
public:
    static constexpr long kNoStatus = -1;

    explicit CustomHttpResponse(CustomHttpRequest* request) : m_request(request) {}

    CustomHttpRequest* getHttpRequest() const { return m_request.get(); }
    /// The transfer completed with a status from 200 to 299.
    bool isSucceed() const { return m_succeeded; }
    void setSucceed(bool succeeded) { m_succeeded = succeeded; }
    /// Body bytes as received.
    std::vector<char>* getResponseData() { return &m_data; }
    /// Every header line as received, status line first, one after another.
    std::vector<char>* getResponseHeader() { return &m_header; }
    long getResponseCode() const { return m_code; }
    void setResponseCode(long code) { m_code = code; }
    /// libcurl's message when the transfer failed; empty when only the status was wrong.
    const char* getErrorBuffer() const { return m_error.c_str(); }
    void setErrorBuffer(const char* text) { m_error = text ? text : ""; }

private:
    engine::Ptr<CustomHttpRequest> m_request;
    bool m_succeeded = false;
    std::vector<char> m_data;
    std::vector<char> m_header;
    long m_code = kNoStatus;
    std::string m_error;
};

} // namespace customNetwork
