/*
 * Runs a back-end on loopback for network tests and points channel 0 at it by storing its address
 * in the settings. A POST under /functions/ is first copied into a locked list and then answered
 * by its action name. Callbacks made by recordInto note the client's side of the same exchange.
 */
#pragma once

#include "engine/io/Settings.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainThread.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

/// A back-end on loopback that the test channel points at, recording what reaches it.
class BackendFixture : public ::testing::Test
{
protected:
    struct Arrival
    {
        std::string path;
        std::string body;
        std::string appId;
        std::string apiKey;
        std::string userAgent;
        std::string contentType;
    };

    BackendFixture()
    {
        engine::Settings::instance().setString("NetBaseUrl_0", server.url("/functions/"));
        // The pattern has to match the whole path: /functions/login yields the action "login",
        // while a name with a hyphen is neither recorded nor answered here. Recording comes first,
        // so a client that has its reply can already find its request in arrivals().
        server.server().Post(R"(/functions/(\w+))", [this](const httplib::Request& in, httplib::Response& out) {
            record(in);
            answer(in.matches[1], out);
        });
    }

    /// What the back-end answers to an action: by default 200 with the action's name.
    virtual void answer(const std::string& action, httplib::Response& out)
    {
        if (action == "missing")
            out.status = 404;
        else if (action == "created")
            out.status = 201;
        else if (action == "silent")
            return;
        out.set_content(action == "silent" ? "" : "reply to " + action, "application/json");
    }

    // Returns a copy taken under the lock, because handlers append from the server's threads.
    std::vector<Arrival> arrivals()
    {
        const std::lock_guard lock(m_mutex);
        return m_arrivals;
    }

    /// A callback that writes down what it got and whether it ran on this thread.
    struct Reply
    {
        int calls = 0;
        bool ok = false;
        std::string text;
        bool onMainThread = false;
    };
    // The callback keeps a reference, so the Reply must outlive it. The thread it compares with is
    // the one that called recordInto.
    std::function<void(bool, std::string)> recordInto(Reply& reply)
    {
        return [&reply, main = std::this_thread::get_id()](bool ok, std::string text) {
            ++reply.calls;
            reply.ok = ok;
            reply.text = std::move(text);
            reply.onMainThread = std::this_thread::get_id() == main;
        };
    }

    WritableFolder folder;
    LoopbackServer server;

private:
    void record(const httplib::Request& in)
    {
        const std::lock_guard lock(m_mutex);
        m_arrivals.push_back({in.path, in.body, in.get_header_value("X-Nimbra-AppId"),
                              in.get_header_value("X-Nimbra-APIKey"), in.get_header_value("http_user_agent"),
                              in.get_header_value("Content-Type")});
    }

    std::mutex m_mutex;
    std::vector<Arrival> m_arrivals;
};

} // namespace test
