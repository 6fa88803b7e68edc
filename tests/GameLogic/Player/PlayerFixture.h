#pragma once

#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "engine/core/Clock.h"
#include "engine/core/Ptr.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

/// A request the player data sent, held until the test answers it.
struct SentRequest
{
    std::string action;
    std::string body;
    bool custom = false;
    GameDataHooks::Reply reply;
};

/// Writes down every notification posted under the names it watches, immediate ones as they arrive.
class NotifyRecorder : public engine::Object
{
public:
    void watch(const std::string& name);
    /// "name payload" for each delivery, in order.
    std::vector<std::string> heard;
};

/// Player data in a throwaway folder, with small tables, the clock standing still and requests held for the test.
class PlayerFixture : public ::testing::Test
{
protected:
    static constexpr int kNow = 1800000000;

    PlayerFixture();
    ~PlayerFixture() override;

    /// Reads the tables after the test has written its own over the defaults.
    void readTables();
    /// A fresh instance over the same folder, as at the next start.
    void restart();
    /// The queued notifications under `name`, as their payloads.
    std::vector<std::string> queued(const std::string& name) const;
    /// Answers and forgets the requests sent so far.
    void answerAll(bool ok, const std::string& text);
    std::vector<std::string> actions() const;
    /// Sends the held requests to a real back-end, and hands its answers back, until no request is left.
    void answerFromServer(const class LocalBackend& backend);

    GameData& data() { return *m_data; }
    UserData& user() { return *m_data->GetUserData(); }

    // The social network as the host would report it.
    bool socialWorks = true;
    bool socialAuthorized = false;
    SocialUserData me{"fb-me", "Me", "me.png"};
    std::vector<SocialUserData> socialFriends;
    std::vector<SocialUserData> inviteFriends;
    std::vector<std::vector<std::string>> invited;
    /// What the analytics heard, one line an event.
    std::vector<std::string> reported;

    WritableFolder folder;
    std::vector<SentRequest> sent;
    engine::Ptr<NotifyRecorder> recorder = engine::make<NotifyRecorder>();

private:
    engine::Ptr<GameData> m_data;
};

} // namespace test
