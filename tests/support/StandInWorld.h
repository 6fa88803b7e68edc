#pragma once

#include "backend/Server.h"
#include "desktop/HostOptions.h"
#include "desktop/LocalBackend.h"
#include "desktop/PictureServer.h"
#include "desktop/StandInHost.h"
#include "network/BaseDefine.h"
#include "network/TestChannel.h"
#include "platform/HostApi.h"
#include "platform/PlatBridge.h"
#include "platform/PlatMsgId.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace test {

/// The desktop program's world around the game: the local back-end with its state in the data folder, and the
/// stand-in host with its social network, store and pictures, made before the game starts, as the desktop program
/// makes them. The back-end reads the time from `seconds`, which a test on the manual clock keeps in step with the
/// game's; the system clock when it is left at 0.
struct StandInWorld
{
    explicit StandInWorld(const std::filesystem::path& dataFolder)
    {
        options.launch.dataFolder = dataFolder;
        std::string error;
        backend = host::startLocalBackend(options, error);
        EXPECT_TRUE(backend) << error;
        if (backend)
            backend->setClock([this] {
                const std::int64_t now = seconds.load();
                return now != 0 ? now
                                : std::chrono::duration_cast<std::chrono::seconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count();
            });
        // A new host has no session open, whatever an earlier test's host told the bridge; it tells only of an
        // open one as it launches.
        plat_msg_from_plat(toInt(PlatMsgId::SessionState), "0");
        standIn = std::make_unique<host::StandInHost>(
            host::StandInHostOptions{dataFolder, options.backendUrl, false, false, "1.0"},
            [](int id, const std::string& payload) {
                tillerhaven_post_to_game(std::to_string(id).c_str(), payload.c_str());
            },
            &pictures);
        // As the desktop program tells the game where its back-end is.
        BaseDefine::setBaseUrlOverride(options.backendUrl);
        table = standIn->table();
        tillerhaven_set_host(&table);
        standIn->launch();
    }
    ~StandInWorld()
    {
        tillerhaven_set_host(nullptr);
        BaseDefine::setBaseUrlOverride("");
    }
    StandInWorld(const StandInWorld&) = delete;
    StandInWorld& operator=(const StandInWorld&) = delete;

    /// The back-end's answer to an action, as the game would get it; empty when it does not answer.
    std::string ask(const std::string& action, const std::string& body) const
    {
        const std::string& url = options.backendUrl;
        const std::size_t colon = url.rfind(':');
        const int port = std::stoi(url.substr(colon + 1, url.find('/', colon) - colon - 1));
        httplib::Client client("127.0.0.1", port);
        const httplib::Headers headers{{"X-Nimbra-AppId", TestChannel::kAppId},
                                       {"X-Nimbra-APIKey", TestChannel::kApiKey}};
        const auto reply = client.Post("/functions/" + action, headers, body, "application/json");
        return reply ? reply->body : "";
    }

    host::HostOptions options;
    std::atomic<std::int64_t> seconds{0};
    std::unique_ptr<backend::Server> backend;
    host::PictureServer pictures;
    std::unique_ptr<host::StandInHost> standIn;
    TillerhavenHost table{};
};

} // namespace test
