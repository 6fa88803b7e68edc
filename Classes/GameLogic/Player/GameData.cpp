#include "GameLogic/Player/GameData.h"

#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/View/GamePopupLayer.h"
#include "MGF/View/MGF_GameLayer.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Channels of a store whose players see more interstitials, and the first channel of those that show none.
constexpr int kBusyAdChannels[] = {10, 11};
constexpr int kFirstAdFreeChannel = 200;

constexpr float kShortestWait = 10;
constexpr float kSpinnerScale = 0.5f;
constexpr float kSpinnerTurn = 360;
constexpr engine::Color4B kWaitShade{0, 0, 0, 130};

int channel()
{
    const MGF_App* app = MGF_App::getInstance();
    return app && app->m_pModel ? app->m_pModel->m_nNetChannelID : 0;
}

} // namespace

GameData* GameData::getInstance()
{
    // The kept reference is what makes the instance outlive the application's sweep of listeners nobody holds.
    static const engine::Ptr<GameData> instance = engine::make<GameData>();
    return instance.get();
}

GameData::GameData() : userData(engine::make<UserData>())
{
    seedRandom(static_cast<long>(engine::clock::seconds()));
    const int id = channel();
    if (std::ranges::find(kBusyAdChannels, id) != std::end(kBusyAdChannels)) {
        ad1 = 8;
        ad2 = 2;
        ad3 = 2;
    }
    if (id >= kFirstAdFreeChannel)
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
    MGF_App* app = MGF_App::getInstance();
    if (!app || !app->m_pRootLayer)
        return;
    engine::Sprite* spinner = engine::Sprite::createWithSpriteFrameName("net_loading.png");
    if (!spinner)
        return;
    spinner->setScale(kSpinnerScale);
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, kSpinnerTurn)));
    GamePopupLayer* popup = GamePopupLayer::createWaitingWithColor(spinner, kWaitShade);
    app->m_pRootLayer->addSystemDialog(popup, std::max(seconds, kShortestWait), true);
}

void GameData::removeWaitDlg()
{
    if (MGF_App* app = MGF_App::getInstance(); app && app->m_pRootLayer)
        app->m_pRootLayer->removeSystemDialog();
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
    const float span = static_cast<float>(high - low + 1);
    const int value = low + static_cast<int>(static_cast<float>(r) / kRange * span);
    return std::min(value, high);
}

void GameData::post(const std::string& name, const std::string& payload, bool immediate) const
{
    if (MGF_App* app = MGF_App::getInstance())
        app->postNotify(name, payload, immediate);
}

void GameData::send(const std::string& action, void (GameData::*handler)(bool, const std::string&), bool custom)
{
    const GameDataHooks::Sender& sender = custom ? m_hooks.sendCustom : m_hooks.send;
    if (!sender)
        return;
    const std::string body = JsonGetString(requestDoc);
    const engine::Ptr<GameData> self = this;
    sender(action, body, [self, handler](bool ok, const std::string& text) { (self.get()->*handler)(ok, text); });
}

int GameData::now() const
{
    return static_cast<int>(engine::clock::seconds());
}
