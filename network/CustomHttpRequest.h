#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

#include <functional>
#include <string>
#include <vector>

namespace customNetwork {

class CustomHttpClient;
class CustomHttpResponse;

/// One request for the game's own HTTP client.
class CustomHttpRequest : public engine::Object
{
public:
    /// The stored values are the wire of the client's callers; `NotSet` performs no transfer at all.
    enum class Type
    {
        Get = 0,
        Post = 1,
        Put = 2,
        Delete = 3,
        NotSet = 4
    };
    using Callback = std::function<void(CustomHttpClient* client, CustomHttpResponse* response)>;
    /// A member of the target called back when no callback is set.
    using Selector = void (engine::Object::*)(CustomHttpClient* client, CustomHttpResponse* response);

    Type getRequestType() const { return m_type; }
    void setRequestType(Type type) { m_type = type; }
    const char* getUrl() const { return m_url.c_str(); }
    void setUrl(const char* url) { m_url = url ? url : ""; }
    /// The body bytes; null when there are none.
    const char* getRequestData() const { return m_data.empty() ? nullptr : m_data.data(); }
    unsigned int getRequestDataSize() const { return static_cast<unsigned int>(m_data.size()); }
    /// Copies `length` bytes; no terminator is added.
    void setRequestData(const char* data, unsigned int length) { m_data.assign(data, data + (data ? length : 0)); }
    const char* getTag() const { return m_tag.c_str(); }
    void setTag(const char* tag) { m_tag = tag ? tag : ""; }
    const Callback& getCallback() const { return m_callback; }
    void setResponseCallback(Callback callback) { m_callback = std::move(callback); }
    /// Calls `selector` on `target` when no callback is set; the request holds the target while it lives.
    void setResponseCallback(engine::Object* target, Selector selector)
    {
        m_target = target;
        m_selector = selector;
    }
    engine::Object* getTarget() const { return m_target.get(); }
    Selector getSelector() const { return m_selector; }
    /// Carried for the caller; the client never touches it.
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }
    /// Complete header lines, in sending order.
    std::vector<std::string> getHeaders() const { return m_headers; }
    void setHeaders(std::vector<std::string> headers) { m_headers = std::move(headers); }

private:
    Type m_type = Type::NotSet;
    std::string m_url;
    std::vector<char> m_data;
    std::string m_tag;
    engine::Ptr<engine::Object> m_target;
    Selector m_selector = nullptr;
    Callback m_callback;
    void* m_userData = nullptr;
    std::vector<std::string> m_headers;
};

} // namespace customNetwork
