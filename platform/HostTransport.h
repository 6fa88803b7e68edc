#pragma once

#include <memory>
#include <string>

/// Carries the game's messages to its host. On a device that is the Java application, reached through JNI; the
/// desktop program and the tests install their own. Called on the main thread.
class HostTransport
{
public:
    virtual ~HostTransport() = default;

    /// A message: its id and one text.
    virtual void sendMessage(int id, const std::string& payload) = 0;
    /// A request to one of the host's plug-ins: plug-in, action and a JSON object.
    virtual void sendPluginMessage(const std::string& plugin, const std::string& action, const std::string& json) = 0;
    /// A text for the host's configuration.
    virtual void sendConfig(const std::string& text) = 0;
};

/// The transport in use, or null when there is none: then messages go nowhere.
HostTransport* plat_getTransport();
/// Replaces the transport; null removes it.
void plat_setTransport(std::unique_ptr<HostTransport> transport);
