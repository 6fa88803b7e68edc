#pragma once

#include "platform/HostApi.h"

#include <rapidjson/fwd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace host {

class PictureServer;

struct StandInHostOptions
{
    std::filesystem::path dataFolder;
    /// The back-end the game talks to, as the system service reports it.
    std::string backendUrl;
    /// No social network: logins fail and nobody has friends.
    bool offline = false;
    bool verbose = false;
    std::string appVersion;
};

/// Stands in for the Java application and its outside providers, and no more: it answers what the game asks the
/// way they would, while no money moves, no ad is shown and nobody is contacted. Runs on the game's main thread;
/// answers go back through `post` and reach the game at its next frame.
class StandInHost
{
public:
    using Post = std::function<void(int id, const std::string& payload)>;

    StandInHost(StandInHostOptions options, Post post, const PictureServer* pictures);

    /// The table to hand the game.
    TillerhavenHost table();
    /// What a device's host tells the game as it starts.
    void launch();

    void onMessage(int id, const std::string& payload);
    void onPluginMessage(const std::string& plugin, const std::string& action, const std::string& json);

private:
    void send(int id, const std::string& payload);
    void note(const std::string& what) const;

    void answerSystemService(const rapidjson::Value& request);
    void answerPurchase(const rapidjson::Value& request);
    void answerAdReady(const std::string& platforms);
    void answerAd(const rapidjson::Value& request);
    void answerSdkFunc(const rapidjson::Value& request);
    void answerAction(const std::string& action, const rapidjson::Value& request);
    void answerSession(const std::string& action, const rapidjson::Value& request);

    // The social network
    void logIn();
    void logOut();
    void answerFriends(int id, bool invitable);
    void answerInvite(const rapidjson::Value& request);
    bool rememberedLogin() const;
    void rememberLogin(bool loggedIn);
    std::string user() const;
    std::string friendList(const std::vector<std::string>& names, const char* prefix) const;

    StandInHostOptions m_options;
    Post m_post;
    const PictureServer* m_pictures;
    std::string m_deviceId;
    int m_orders = 0;
};

} // namespace host
