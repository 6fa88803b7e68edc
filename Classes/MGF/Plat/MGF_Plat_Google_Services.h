#pragma once

#include <string>

/// Sends one request to the host's Google services; the answer comes back as "mac_notify_Google_Plus".
void MGF_Plat_Google_Services_doAction(const std::string& func, const std::string& info);

/// +1, share and follow through the host's Google services.
class MGF_Plat_Google_Services
{
public:
    static void plus();
    static void share(const std::string& text);
    static void follow(const std::string& text);
};
