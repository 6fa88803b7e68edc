/*
 * Runs the start-up chain from the host name test to the message that starts the loading of
 * resources. Each stage begins the next from a callback: the host's answer leads to the version
 * request, its reply to the package step, and the updater's callbacks to the hand-over. A failure
 * on the way skips ahead to the hand-over, while a transfer or a forced update ends the chain
 * without one. Flags on the menu let each stage pass once, so an answer that comes after the
 * timeout changes nothing.
 */
#include "GameLogic/Menu/GameView_MainMenu.h"

#include "GameLogic/Menu/ForcedUpdate.h"
#include "GameLogic/Menu/GameAssetsManager.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_Message.h"
#include "MGF/Plat/MGF_Plat.h"
#include "MGF/Storage/MGF_IO.h"
#include "engine/core/Log.h"
#include "engine/core/WeakPtr.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/ui/Widget.h"
#include "network/NetManager.h"

#include <rapidjson/document.h>

#include <memory>

namespace {

// When the package step is skipped, both targets are set in the same call and 45 replaces 40 at
// once.
constexpr float kReplyPercent = 40;
constexpr float kHandOverPercent = 45;
constexpr int kConnectTimeout = 3;

// Hand-over results: what became of the package step.
constexpr int kResultFailed = 0;
constexpr int kResultNoNewVersion = 1;
constexpr int kResultSkipped = 2;
constexpr int kResultApplied = -1;

// Returned by reference, so callers can fill the pointer or merely look whether it is set. The
// manager lives until the process ends and so outlasts the menus that use it.
std::unique_ptr<GameAssetsManager>& assetsManager()
{
    static std::unique_ptr<GameAssetsManager> manager;
    return manager;
}

/// A member of the object of the given type; null when it is absent or of another type.
const rapidjson::Value* member(const rapidjson::Value& object, const char* key, rapidjson::Type type)
{
    // FindMember may only be called on an object.
    if (!object.IsObject())
        return nullptr;
    const auto found = object.FindMember(key);
    if (found == object.MemberEnd())
        return nullptr;
    // Numbers must be integers that fit an int: 3 passes, while 1.5, 3000000000, true and "3"
    // count as absent.
    const bool matches = type == rapidjson::kNumberType ? found->value.IsInt() : found->value.GetType() == type;
    return matches ? &found->value : nullptr;
}

std::string stringIn(const rapidjson::Value& object, const char* key)
{
    // Absent and empty look the same to the caller. The text is copied, so it may outlive the
    // document.
    const rapidjson::Value* value = member(object, key, rapidjson::kStringType);
    return value ? value->GetString() : "";
}

void readInt(const rapidjson::Value& object, const char* key, int& target)
{
    // An absent value leaves the target as it was, so whatever the caller put there is the
    // default.
    if (const rapidjson::Value* value = member(object, key, rapidjson::kNumberType))
        target = value->GetInt();
}

std::string urlIn(const rapidjson::Value& reply, const char* key)
{
    const rapidjson::Value* path = member(reply, key, rapidjson::kObjectType);
    return path ? stringIn(*path, "url") : "";
}

void readSwitches(const rapidjson::Value& switches)
{
    // A switch the reply leaves out keeps the value the player data already holds.
    GameData* data = GameData::getInstance();
    readInt(switches, "rateOpen", data->rateOpen);
    readInt(switches, "farmOpen", data->farmOpen);
    readInt(switches, "shopOpen", data->shopOpen);
    readInt(switches, "ad1", data->ad1);
    readInt(switches, "ad2", data->ad2);
    readInt(switches, "ad3", data->ad3);
    readInt(switches, "adPercent", data->adPercent);
    if (member(switches, "showTask", rapidjson::kNumberType)) {
        readInt(switches, "showTask", data->showTask);
        engine::log("%d", data->showTask);
    }
}

/// The account moves to another app when the reply says so and names where to; the host's dialog takes over.
bool startsTransfer(const rapidjson::Value& transfer)
{
    int flag = 0;
    readInt(transfer, "transfer", flag);
    const std::string newAppName = stringIn(transfer, "newAppName");
    const std::string bundle = stringIn(transfer, "bundle");
    const std::string className = stringIn(transfer, "className");
    const std::string url = stringIn(transfer, "url");
    engine::log("%d ", flag);
    for (const auto* field : {&newAppName, &bundle, &className, &url})
        engine::log("%s ", field->c_str());
    // The new app's name may be empty; the other three texts are required, and the flag must be
    // exactly 1.
    if (flag != 1 || bundle.empty() || className.empty() || url.empty())
        return false;
    GameData::getInstance()->userTransferBefore(newAppName, bundle, className, url);
    return true;
}

} // namespace

GameAssetsManager* GameView_MainMenu::getAssetsManager(GameView_MainMenu* delegate)
{
    auto& manager = assetsManager();
    // Later calls ignore the argument, so a caller that wants the callbacks must set itself as
    // delegate again.
    if (manager)
        return manager.get();
    const std::string zip = delegate ? delegate->m_strZipUrl : "";
    const std::string config = delegate ? delegate->m_strConfigUrl : "";
    manager = std::make_unique<GameAssetsManager>(zip, config, MGF_IO::file_get_cfgPath(""));
    manager->setDelegate(delegate);
    manager->setConnectionTimeout(kConnectTimeout);
    // With no version stored yet, the model's resource version is written as the starting point,
    // or an empty one while there is no model.
    if (manager->getStoredVersion().empty()) {
        const std::string seed = GameModel::csp_instance ? GameModel::csp_instance->m_strResVersion : "";
        engine::Settings::instance().setString(manager->currentVersionKey(), seed);
        engine::Settings::instance().flush();
    }
    return manager.get();
}

void GameView_MainMenu::forgetDelegate(GameView_MainMenu* menu)
{
    // Another menu may have registered since, and its registration must stay. A manager that does
    // not exist yet is not created for this.
    if (auto& manager = assetsManager(); manager && manager->getDelegate() == menu)
        manager->setDelegate(nullptr);
}

void GameView_MainMenu::doUpdateRes()
{
    // Without the folder, a stored version would speak for files that are not there.
    if (!engine::files::isDirectory(MGF_IO::file_get_cfgPath("")))
        reset();
    m_bWaitingHost = true;
    // The answer may come after the screen is gone; the weak pointer then makes it a no-op.
    const engine::WeakPtr<GameView_MainMenu> weak = this;
    MGF_Plat::setCallback_system_service([weak](const std::string& func, const std::string& reply) {
        if (const auto menu = weak.lock())
            menu->testHostName(func, reply);
    });
    // A host or back-end that never answers must not keep the player on the loading screen.
    scheduleOnce(
        [this](float) {
            // The six seconds cover the host's answer and the back-end's reply together, not each
            // of them.
            if (!m_bReplyTaken)
                onRet_getRemoteURL(false, "");
        },
        kStartAnswerTimeout, "start_timeout");
    // Asked last, when flag, callback and timeout are in place, so even an immediate answer is
    // handled.
    MGF_Plat::os_system_service_getIpByHostname(NetManager::getInstance()->getServerHostName());
}

void GameView_MainMenu::reset()
{
    MGF_IO::dir_remove_writeDir("game_cfg/");
    getAssetsManager(this)->deleteVersion();
    MGF_IO::dir_create_writeDir("game_cfg/");
}

void GameView_MainMenu::testHostName(const std::string& func, const std::string& reply)
{
    // Reads and clears the flag in one step, so a second answer, or one after the timeout, ends
    // here.
    if (!std::exchange(m_bWaitingHost, false))
        return;
    // Starts as a failure and becomes 0 only through a reply such as {"info":{"code":0}};
    // unreadable text leaves it at 1.
    int code = 1;
    if (func == "getIpByHostname") {
        rapidjson::Document answer;
        answer.Parse(reply.c_str(), reply.size());
        if (!answer.HasParseError())
            if (const rapidjson::Value* info = member(answer, "info", rapidjson::kObjectType))
                readInt(*info, "code", code);
    }
    if (code != 0) {
        onRet_getRemoteURL(false, "");
        return;
    }
    m_bWaitingReply = true;
    const engine::WeakPtr<GameView_MainMenu> weak = this;
    NetManager::getInstance()->httpSend("getVersion", ForcedUpdate::versionRequestBody(),
                                        [weak](bool ok, const std::string& body) {
                                            if (const auto menu = weak.lock(); menu && !menu->m_bReplyTaken)
                                                menu->onRet_getRemoteURL(ok, body);
                                        });
}

void GameView_MainMenu::onRet_getRemoteURL(bool ok, const std::string& body)
{
    // The timeout, a failed host test and the back-end's reply all arrive here, and the first one
    // wins.
    if (std::exchange(m_bReplyTaken, true))
        return;
    m_bWaitingHost = false;
    m_bWaitingReply = false;
    updateLoadingBarProgress(kReplyPercent, true);
    engine::log("%d -- %s", ok ? 1 : 0, body.c_str());
    if (!ok) {
        doNextLogic(kResultSkipped);
        return;
    }
    // A transfer has taken over, so no hand-over follows.
    if (!readRemoteConfig(body))
        return;
    if (ForcedUpdate::applies()) {
        ForcedUpdate::showAlert();
        // Hiding the bar also halts its progress, which keeps the menu from opening behind the
        // alert.
        if (m_pBarContainer)
            m_pBarContainer->setVisible(false);
        return;
    }
    if (m_strZipUrl.empty() || m_strConfigUrl.empty()) {
        doNextLogic(kResultSkipped);
        return;
    }
    engine::log("url: %s", m_strZipUrl.c_str());
    engine::log("url: %s", m_strConfigUrl.c_str());
    GameAssetsManager* manager = getAssetsManager(this);
    // The manager may date from an earlier call or have had its delegate cleared; from here the
    // chain goes on in the updater's callbacks.
    manager->setDelegate(this);
    manager->update_doUncompress();
}

bool GameView_MainMenu::readRemoteConfig(const std::string& body)
{
    rapidjson::Document reply;
    reply.Parse(body.c_str(), body.size());
    // An unreadable reply is treated as an empty object: no addresses and no switches, so the
    // package step is skipped unless a forced update applies.
    if (reply.HasParseError() || !reply.IsObject())
        reply.SetObject();
    m_strConfigUrl = urlIn(reply, "configPath");
    m_strZipUrl = urlIn(reply, "zipPath");
    // Must be read before the caller asks whether a forced update applies.
    if (const rapidjson::Value* config = member(reply, "gameConfig", rapidjson::kObjectType))
        ForcedUpdate::readGameConfig(*config);
    const rapidjson::Value* switches = member(reply, "funSwitch", rapidjson::kObjectType);
    if (!switches)
        return true;
    readSwitches(*switches);
    const rapidjson::Value* transfer = member(*switches, "userTransfer", rapidjson::kObjectType);
    return !transfer || !startsTransfer(*transfer);
}

void GameView_MainMenu::onError(int code)
{
    using Code = engine::PackageUpdaterDelegate::ErrorCode;
    // A network failure counts as a skipped step (2), not as a failed one (0).
    if (code == static_cast<int>(Code::Network)) {
        engine::log("net work eroor");
        doNextLogic(kResultSkipped);
    } else if (code == static_cast<int>(Code::NoNewVersion)) {
        engine::log("no new version");
        doNextLogic(kResultNoNewVersion);
    } else {
        doNextLogic(kResultFailed);
    }
}

void GameView_MainMenu::onProgress(int)
{
    engine::log("onProgress");
}

void GameView_MainMenu::onSuccess()
{
    engine::log("onSuccess");
    doNextLogic(kResultApplied);
}

void GameView_MainMenu::doNextLogic(int result)
{
    GameAssetsManager* manager = getAssetsManager(this);
    // Cleared before the download starts, so its callbacks cannot bring the chain here again and
    // post a second message.
    manager->setDelegate(nullptr);
    manager->update_doDownloading();
    updateLoadingBarProgress(kHandOverPercent, true);
    MGF_Message* message = MGF_Message::create();
    // The receiver learns from the result how the package step went, for example -1 after a
    // success.
    message->setID(MGF_Message::kTypeLoadResources, result);
    MGF_App::getInstance()->postMsg(message);
}
