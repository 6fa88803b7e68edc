#pragma once

#include <string>

/// The back-end endpoint of one channel: the base URL that action names are appended to, and the four header lines
/// every back-end request carries, each complete ("Name:value") and sent in this order.
struct NetConfig
{
    std::string baseUrl;
    std::string contentTypeHeader;
    std::string appIdHeader;
    std::string apiKeyHeader;
    std::string userAgentHeader;
};
