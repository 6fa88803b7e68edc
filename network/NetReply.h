#pragma once

#include <functional>
#include <string>

/// What a back-end sender hands its caller: whether the action succeeded, and the reply body, or on failure the
/// request body that was sent.
using NetCallback = std::function<void(bool ok, std::string text)>;

/// What both senders do with a finished request, on the main thread.
struct NetReply
{
    bool transferSucceeded = false;
    long status = 0;
    const std::string& body;
    const std::string& errorText;
    const std::string& requestBody;
};

/// Success is a completed transfer with status 200 and nothing else. A failure hands back the request body, so that
/// the caller may keep what it sent; a request with an empty body gets no call on failure.
void deliverNetReply(const NetReply& reply, const NetCallback* callback);
