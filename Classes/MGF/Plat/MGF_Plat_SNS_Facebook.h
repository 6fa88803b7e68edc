#pragma once

#include <string>
#include <vector>

/// Likes and shares on the social network, through the host. The answers come back as the notifications
/// "mac_notify_Facebook_Like" and "mac_notify_Facebook_Share".
class MGF_Plat_SNS_Facebook
{
public:
    static void doAction_like();
    static void doAction_share(const std::string& title, const std::string& description,
                               const std::vector<std::string>& to);
    /// Shares a picture of the screen as it is now, once the picture is saved.
    static void doAction_shareshotscreen(const std::string& title, const std::string& description,
                                         const std::vector<std::string>& to);
};
