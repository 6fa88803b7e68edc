#include "tests/GameLogic/Player/PlayerFixture.h"

#include "engine/io/Settings.h"
#include "tests/support/BackendFixture.h"

namespace test {
namespace {

// Boosters: 1 recovers in two hours and is used in a level; 2 is picked before one; 3 is sold in every phase.
constexpr const char* kTools = "id,name,type,before,during,after,amount,hours,unlock,note,icon,picture\n"
                               "1,Trowel,1,0,-300,0,1,2,1,,t1,b1\n"
                               "2,Seedling,2,-400,0,0,1,2,6,,t2,b2\n"
                               "3,Rake,1,10,0,-200,3,0,1,,t3,b3\n";

} // namespace

void NotifyRecorder::watch(const std::string& name)
{
    MGF_App::getInstance()->addNotifyListener(name, this, [name](engine::Object* self, const std::string& payload) {
        static_cast<NotifyRecorder*>(self)->heard.push_back(name + " " + payload);
    });
}

PlayerFixture::PlayerFixture()
{
    engine::clock::setManual(kNow);
    folder.write("tool.txt", kTools);
    readTables();
    restart();
}

PlayerFixture::~PlayerFixture()
{
    MGF_App::getInstance()->removeNotifyListener(recorder.get());
    MGF_App::getInstance()->m_arrNotifyPending.clear();
    m_data->stopSchedule();
    engine::clock::useSystemClock();
}

void PlayerFixture::readTables()
{
    ConfigData::getInstance()->initConfig();
}

void PlayerFixture::restart()
{
    if (m_data)
        m_data->stopSchedule();
    m_data = engine::make<GameData>();
    auto hold = [this](bool custom) {
        return [this, custom](const std::string& action, const std::string& body, GameDataHooks::Reply reply) {
            sent.push_back({action, body, custom, std::move(reply)});
        };
    };
    m_data->setHooks({hold(false), hold(true), [] { return std::string("device-7"); }});
}

std::vector<std::string> PlayerFixture::queued(const std::string& name) const
{
    std::vector<std::string> payloads;
    for (const auto& request : MGF_App::getInstance()->m_arrNotifyPending)
        if (request->m_strName == name)
            payloads.push_back(request->m_strParam);
    return payloads;
}

void PlayerFixture::answerAll(bool ok, const std::string& text)
{
    auto requests = std::move(sent);
    sent.clear();
    for (auto& request : requests)
        request.reply(ok, ok ? text : request.body);
}

void PlayerFixture::answerFromServer(const LocalBackend& backend)
{
    while (!sent.empty()) {
        auto requests = std::move(sent);
        sent.clear();
        for (auto& request : requests) {
            const auto result = backend.post(request.action, request.body);
            const bool ok = result && result->status == 200;
            request.reply(ok, ok ? result->body : request.body);
        }
    }
}

std::vector<std::string> PlayerFixture::actions() const
{
    std::vector<std::string> names;
    for (const auto& request : sent)
        names.push_back(request.action);
    return names;
}

} // namespace test
