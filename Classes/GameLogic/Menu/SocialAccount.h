#pragma once

/// The player's social-network account as the menu screens see it. Logging in and out goes through the host; the
/// outcome comes back as "notify_fb_connect" ("1" or "0", queued) and "notify_fb_disconnect" (immediate).
namespace SocialAccount {

bool isConnected();
void connect();
void disconnect();

} // namespace SocialAccount
