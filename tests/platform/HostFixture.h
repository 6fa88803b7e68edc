#pragma once

#include "MGF/App/MGF_App.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Director.h"
#include "platform/HostTransport.h"
#include "platform/PlatBridge.h"
#include "platform/PlatMsgId.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace test {

/// One message that the game sent to its host.
struct SentMessage
{
    int id = 0;
    std::string payload;
    bool operator==(const SentMessage&) const = default;
};

struct SentPluginMessage
{
    std::string plugin;
    std::string action;
    std::string json;
};

/// A host that writes down what the game sends it.
class RecordingTransport : public HostTransport
{
public:
    void sendMessage(int id, const std::string& payload) override { messages.push_back({id, payload}); }
    void sendPluginMessage(const std::string& plugin, const std::string& action, const std::string& json) override
    {
        pluginMessages.push_back({plugin, action, json});
    }
    void sendConfig(const std::string& text) override { configs.push_back(text); }

    std::vector<SentMessage> messages;
    std::vector<SentPluginMessage> pluginMessages;
    std::vector<std::string> configs;
};

/// Writes down the notifications it listens to, as they are delivered.
class NotifyRecorder : public engine::Object
{
public:
    void listen(const std::string& name)
    {
        MGF_App::getInstance()->addNotifyListener(name, this, [name](engine::Object* self, const std::string& param) {
            static_cast<NotifyRecorder*>(self)->heard.emplace_back(name, param);
        });
    }
    std::vector<std::pair<std::string, std::string>> heard;
};

/// The game's side of the host channel, with a recording host and a writable folder of its own. Host messages
/// arrive as the host sends them and are handled at the next frame.
class HostFixture : public ::testing::Test
{
protected:
    HostFixture()
    {
        engine::Director::instance().reset();
        // A new host has told nothing yet, whatever an earlier test's host told the bridge.
        plat_msg_from_plat(toInt(PlatMsgId::DeviceId), "");
        plat_msg_from_plat(toInt(PlatMsgId::SessionState), "0");
        auto transport = std::make_unique<RecordingTransport>();
        host = transport.get();
        plat_setTransport(std::move(transport));
    }
    ~HostFixture() override
    {
        MGF_App::getInstance()->removeNotifyListener(recorder.get());
        plat_setTransport(nullptr);
        engine::Director::instance().reset();
    }

    /// The host sends a message; the game handles it at the next frame.
    void fromHost(int id, const std::string& payload)
    {
        plat_receive(std::to_string(id), payload);
        frame();
    }
    static void frame() { engine::Director::instance().step(1.f / 60); }

    /// The notifications queued for the next tick, and nothing else queued after them.
    static std::vector<std::pair<std::string, std::string>> queuedNotifications()
    {
        std::vector<std::pair<std::string, std::string>> queued;
        for (const auto& request : MGF_App::getInstance()->m_arrNotifyPending)
            queued.emplace_back(request->m_strName, request->m_strParam);
        return queued;
    }
    static void dropQueuedNotifications() { MGF_App::getInstance()->m_arrNotifyPending.clear(); }

    /// The last message sent to the host, or an empty one.
    SentMessage lastSent() const { return host->messages.empty() ? SentMessage{} : host->messages.back(); }

    WritableFolder folder;
    RecordingTransport* host = nullptr;
    engine::Ptr<NotifyRecorder> recorder = engine::make<NotifyRecorder>();
};

} // namespace test
