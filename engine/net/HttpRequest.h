#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

/// One HTTP request for `HttpClient`: what to send and whom to tell when it is done.
class HttpRequest : public Object
{
public:
    enum class Method
    {
        Get,
        Post,
        Put,
        Delete
    };
    /// Runs on the main thread once the request has ended, however it ended.
    using Completion = std::function<void(HttpClient& client, HttpResponse& response)>;

    void setMethod(Method method) { m_method = method; }
    Method getMethod() const { return m_method; }
    void setUrl(std::string url) { m_url = std::move(url); }
    const std::string& getUrl() const { return m_url; }
    /// Complete header lines ("Name:value"), sent in this order.
    void setHeaders(std::vector<std::string> lines) { m_headers = std::move(lines); }
    const std::vector<std::string>& getHeaders() const { return m_headers; }
    /// The body bytes, sent as they stand.
    void setBody(std::string bytes) { m_body = std::move(bytes); }
    const std::string& getBody() const { return m_body; }
    /// A name for the log; empty unless set.
    void setTag(std::string tag) { m_tag = std::move(tag); }
    const std::string& getTag() const { return m_tag; }
    /// Carried for the caller; the client never touches it.
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    void setCompletion(Completion completion) { m_completion = std::move(completion); }
    const Completion& getCompletion() const { return m_completion; }

private:
    Method m_method = Method::Get;
    std::string m_url;
    std::vector<std::string> m_headers;
    std::string m_body;
    std::string m_tag;
    void* m_userData = nullptr;
    Completion m_completion;
};

} // namespace engine
