#pragma once

#include <string>

namespace backend {

/// What an action answers: an HTTP status and a JSON body.
struct Reply
{
    int status = 200;
    std::string body = "{}";
};

inline Reply badRequest(const std::string& reason)
{
    return {400, "{\"error\":\"" + reason + "\"}"};
}

} // namespace backend
