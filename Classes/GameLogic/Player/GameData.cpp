#include "GameLogic/Player/GameData.h"

#include "GameLogic/Player/WaitingDialog.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Channels of a store whose players see more interstitials, and the first channel of those that show none.
constexpr int kBusyAdChannels[] = {10, 11};
constexpr unsigned kFirstAdFreeChannel = 200;

// The game's own reference, so the application's sweep of listeners nobody holds never takes it; the game lets go of
// it as it ends, while the scheduler it runs on is still there. Never destroyed, so no exit ever lets go of it late.
engine::Ptr<GameData>& held()
{
    static auto* instance = new engine::Ptr<GameData>;
    return *instance;
}

} // namespace

GameData* GameData::getInstance()
{
    if (!held())
        held() = engine::make<GameData>();
    return held().get();
}

void GameData::releaseInstance()
{
    // A request still out holds the instance until its answer, which is then dropped.
    const engine::Ptr<GameData> data = std::exchange(held(), nullptr);
    if (!data)
        return;
    data->m_ended = true;
    data->stopSchedule();
    if (MGF_App* app = MGF_App::peekInstance())
        app->removeNotifyListener(data.get());
}

GameData::GameData() : userData(engine::make<UserData>())
{
    seedRandom(static_cast<long>(engine::clock::seconds()));
    if (MGF_App* app = MGF_App::getInstance()) {
        app->addNotifyListener("notify_update_payment", this, &GameData::onUpdatePayment);
        app->addNotifyListener("mac_notify_ad_receive", this, &GameData::playVideoADHandle);
        app->addNotifyListener("VANTA_SET_USERINFO", this, &GameData::setPlatUserId);
    }
    const int id = netChannel();
    if (std::ranges::find(kBusyAdChannels, id) != std::end(kBusyAdChannels)) {
        ad1 = 8;
        ad2 = 2;
        ad3 = 2;
    }
    // Compared unsigned, as the channel tables have it: a negative channel shows none either.
    if (static_cast<unsigned>(id) >= kFirstAdFreeChannel)
        ad1 = ad2 = ad3 = 0;
}

GameData::~GameData()
{
    stopSchedule();
}

const char* GameData::JsonGetString(rapidjson::Document& document)
{
    requestText.Clear();
    rapidjson::Writer<rapidjson::StringBuffer> writer(requestText);
    document.Accept(writer);
    return requestText.GetString();
}

void GameData::showWaitDlg(float seconds)
{
    WaitingDialog::get().show(seconds);
}

void GameData::removeWaitDlg()
{
    WaitingDialog::get().remove();
}

void GameData::seedRandom(long seed)
{
    m_randomState[0] = 0x330E;
    m_randomState[1] = static_cast<unsigned short>(seed);
    m_randomState[2] = static_cast<unsigned short>(seed >> 16);
}

int GameData::getRandomInt(int low, int high)
{
    constexpr float kRange = 2147483648.0f;
    const long r = nrand48(m_randomState);
    // In 64 bits, so that the bounds may be any two ints (the tables' amounts come from content files).
    const auto span = static_cast<float>(static_cast<std::int64_t>(high) - low + 1);
    const std::int64_t value = low + static_cast<std::int64_t>(static_cast<float>(r) / kRange * span);
    return static_cast<int>(std::min<std::int64_t>(value, high));
}

void GameData::post(const std::string& name, const std::string& payload, bool immediate) const
{
    if (MGF_App* app = MGF_App::getInstance())
        app->postNotify(name, payload, immediate);
}

void GameData::created(const std::string& item, const std::string& source, int count) const
{
    created(item, source, std::to_string(count));
}

void GameData::created(const std::string& item, const std::string& source, const std::string& count) const
{
    if (m_hooks.analytics.createItem)
        m_hooks.analytics.createItem(item, source, count);
}

void GameData::used(const std::string& item, const std::string& source, int count) const
{
    if (m_hooks.analytics.useItem)
        m_hooks.analytics.useItem(item, source, std::to_string(count));
}

void GameData::purchased(const std::string& item, int count, int price) const
{
    if (m_hooks.analytics.onPurchase)
        m_hooks.analytics.onPurchase(item, count, price);
}

void GameData::event(const std::string& name) const
{
    if (m_hooks.analytics.onEventParam)
        m_hooks.analytics.onEventParam(name);
}

void GameData::eventCount(const std::string& name, int count) const
{
    if (m_hooks.analytics.onEventParamCount)
        m_hooks.analytics.onEventParamCount(name, std::to_string(count));
}

void GameData::send(const std::string& action, void (GameData::*handler)(bool, const std::string&), bool custom)
{
    const GameDataHooks::Sender& sender = custom ? m_hooks.sendCustom : m_hooks.send;
    if (!sender)
        return;
    const std::string body = JsonGetString(requestDoc);
    const engine::Ptr<GameData> self = this;
    sender(action, body, [self, handler](bool ok, const std::string& text) {
        if (!self->m_ended)
            (self.get()->*handler)(ok, text);
    });
}

int GameData::netChannel()
{
    const MGF_App* app = MGF_App::getInstance();
    return app && app->m_pModel ? app->m_pModel->m_nNetChannelID : 0;
}

int GameData::now() const
{
    return static_cast<int>(engine::clock::seconds());
}
