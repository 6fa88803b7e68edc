/*
 * Links the player with a platform account, credits diamonds the back-end holds for an order, and
 * moves the player to a new app. A platform id leads to a login whose reply carries a status, and
 * that status decides whether local and remote levels are merged, overwritten or just uploaded.
 * The move asks the back-end for a new user name, stores it and then has the host show its dialog.
 * The local save is written after a reply has been taken in, and flags in the settings keep the
 * move and its bonus from running twice.
 */
#include "GameLogic/Player/GameData.h"

#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"

#include <rapidjson/document.h>

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

// The platform name that setPlatUserId sends along with the id it receives.
constexpr const char* kPlatformName = "vanta";
constexpr const char* kTransferredKey = "userTransfer";
constexpr const char* kTransferBonusKey = "trsferMoney";
constexpr unsigned kTransferBonus = 20;
// Before the first purchase, diamonds the back-end credits count three times.
constexpr int kFirstServerMoneyFactor = 3;
// What the platform login's reply says of the back-end's copy of the levels.
constexpr int kMergePlatformLevels = 1;
constexpr int kUploadPlatformLevels = 2;
constexpr int kMergeOtherPlatformLevels = 3;
constexpr int kReplacePlatformLevels = 4;
// As 4, and the balances start again from the new player's.
constexpr int kResetPlatformStatus = 5;
constexpr int kResetBeans = 500;
constexpr int kResetDiamonds = 20;
constexpr int kTransferRetries = 3;
constexpr float kDefaultNetTimeout = 10;

/// The diamonds of one order: its leading number, as C reads it, times the factor. An amount that does not fit an
/// int counts as nothing, rather than wrapping.
int serverDiamonds(const std::string& text, int factor)
{
    // strtol sets errno on overflow but does not clear it on success, so an error left by an
    // earlier call would turn a good amount into 0.
    errno = 0;
    const long read = std::strtol(text.c_str(), nullptr, 10);
    constexpr long kMost = std::numeric_limits<int>::max();
    if (errno != 0 || read > kMost || -read > kMost)
        return 0;
    // The text "20x" with factor 3 gives 20 and then 60. A text without a leading number reads as
    // 0.
    const long diamonds = read * factor;
    return diamonds > kMost || -diamonds > kMost ? 0 : static_cast<int>(diamonds);
}

} // namespace

float GameData::getNetTimeout() const
{
    return m_hooks.netTimeout ? m_hooks.netTimeout() : kDefaultNetTimeout;
}

// Takes the id from a JSON object with a "userID" member; another payload is ignored and platId
// keeps its value.
void GameData::setPlatUserId(const std::string& payload)
{
    rapidjson::Document answer;
    if (!MGF_Helper::json_readFromString(payload, answer) || !answer.IsObject() || !answer.HasMember("userID"))
        return;
    PlatLogin(MGF_Helper::json_readString(answer, "userID", ""), kPlatformName);
}

// Stores the pair in members first, because PlatLoginToServer takes its request from them.
void GameData::PlatLogin(const std::string& id, const std::string& name)
{
    platId = id;
    platName = name;
    PlatLoginToServer();
}

void GameData::PlatLoginToServer()
{
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    requestDoc.AddMember("platName", rapidjson::Value(platName.c_str(), allocator), allocator);
    requestDoc.AddMember("platId", rapidjson::Value(platId.c_str(), allocator), allocator);
    // Serialised before send, so the log shows the request as built, whatever send does with
    // requestDoc.
    const std::string body = JsonGetString(requestDoc);
    send("Plat_Login", &GameData::NET_PlatLoginToServer);
    engine::log("Plat_Login==%s", body.c_str());
    // The callbacks capture an engine::Ptr instead of a bare this, so they hold their own handle
    // to the object for as long as the host keeps them.
    const engine::Ptr<GameData> self = this;
    if (m_hooks.socialFriends)
        m_hooks.socialFriends([self](const auto& list, bool ok) { self->CB_FB_getFriendList(list, ok); });
    if (m_hooks.socialInviteFriends)
        m_hooks.socialInviteFriends([self](const auto& list, bool ok) { self->CB_FB_getInviteFriendList(list, ok); });
}

// Checks the whole reply before the first field is changed, so a rejected one leaves status, name,
// balances and levels untouched.
void GameData::NET_PlatLoginToServer(bool ok, const std::string& text)
{
    removeWaitDlg();
    engine::log("NET_PlatLoginToServer--%s", text.c_str());
    rapidjson::Document reply;
    if (!ok || !isPlatLoginReply(text, reply)) {
        engine::log("-----使用平台ID登陆服务器失败");
        return;
    }
    engine::log("-----FB登陆服务器成功:%s", text.c_str());
    // Set before takePlatformUser runs, since that method chooses its case by this member.
    platLoginStatus = reply["FBStatus"].GetInt();
    NeedUpdate = reply["NeedUpdate"].GetInt();
    messageNum = MGF_Helper::json_readInt(reply, "messageNum", 0);
    // This status needs no levels from the reply, so the upload happens here, even without
    // "userData"; in takePlatformUser it falls to the default case.
    if (platLoginStatus == kUploadPlatformLevels)
        updateCheckpointToServer();
    if (reply.HasMember("userData"))
        takePlatformUser(reply["userData"]);
    saveUserDataLocal();
}

// Its true result is what lets the caller use GetInt and GetString without further tests, as
// RapidJSON asserts on a wrong type. A reply without "userData" is accepted; one with it must hold
// a textual "userName".
bool GameData::isPlatLoginReply(const std::string& text, rapidjson::Document& reply)
{
    // A reply that cannot be taken in whole changes nothing: no object, no status, or a user without a name.
    if (!MGF_Helper::json_readFromString(text, reply) || !reply.IsObject())
        return false;
    if (!reply.HasMember("FBStatus") || !reply["FBStatus"].IsInt() || !reply.HasMember("NeedUpdate") ||
        !reply["NeedUpdate"].IsInt())
        return false;
    if (!reply.HasMember("userData"))
        return true;
    const rapidjson::Value& user = reply["userData"];
    return user.IsObject() && user.HasMember("userName") && user["userName"].IsString();
}

void GameData::takePlatformUser(const rapidjson::Value& user)
{
    // An empty name is valid in a reply but does not replace the present one.
    if (const std::string name = user["userName"].GetString(); !name.empty())
        userName = name;
    // The default of -1 marks a missing balance, which leaves the local one alone. A 0 from the
    // back-end is a real balance and is taken.
    if (const int money = MGF_Helper::json_readInt(user, "money", -1); money >= 0)
        userData->money = money;
    if (const int bean = MGF_Helper::json_readInt(user, "bean", -1); bean >= 0)
        userData->bean = bean;
    // Without a "checkpoint" list the merge and the overwrite leave the levels alone; the upload follows all the same.
    static const rapidjson::Value kNoLevels;
    // A reference, because RapidJSON values cannot be copied by plain assignment. The null
    // stand-by is static and so outlives the calls below.
    const rapidjson::Value& levels = user.HasMember("checkpoint") ? user["checkpoint"] : kNoLevels;
    switch (platLoginStatus) {
    case kMergePlatformLevels:
    case kMergeOtherPlatformLevels:
        // Merged before the upload, so that the back-end receives the combined levels and not the
        // local ones alone.
        mergeCheckpointData(levels);
        updateCheckpointToServer();
        break;
    case kReplacePlatformLevels:
        overwriteCheckpointData(levels);
        updateCheckpointToServer();
        break;
    case kResetPlatformStatus:
        // Replaces the balances taken from the reply a few steps earlier: whatever "bean" and
        // "money" said, the player ends with 500 and 20, and updateMoneyToServer then follows.
        userData->bean = kResetBeans;
        userData->money = kResetDiamonds;
        overwriteCheckpointData(levels);
        updateCheckpointToServer();
        updateMoneyToServer();
        break;
    default: break;
    }
}

// Credits the orders of the reply one by one and saves once at the end. A reply that does not fit
// closes the dialog and changes nothing else.
void GameData::NET_getServerMoney(bool ok, const std::string& text)
{
    removeWaitDlg();
    engine::log("NET_getServerMoney:%s", text.c_str());
    rapidjson::Document reply;
    if (!ok || !MGF_Helper::json_readFromString(text, reply) || !reply.IsObject() || !reply.HasMember("serverMoney") ||
        !reply["serverMoney"].IsObject())
        return;
    const rapidjson::Value& orders = reply["serverMoney"];
    for (const auto& order : orders.GetObject()) {
        engine::log("%s", order.name.GetString());
        // An order whose amount is no text is not one the back-end completed: it grants nothing and marks nothing.
        if (!order.value.IsString())
            continue;
        const std::string value = order.value.GetString();
        engine::log("%s", value.c_str());
        // Read anew for each order, because getFirstChargeReward sets firstPurchaseDone at the end
        // of the first pass. Two orders of "20" on a fresh account give 60 and then 20, so 80 in
        // all.
        const int diamonds = serverDiamonds(value, firstPurchaseDone ? 1 : kFirstServerMoneyFactor);
        engine::log("开始增加钻石=%d", diamonds);
        // Nothing granted still tells the wallet's listeners and the back-end; a negative amount adds nothing.
        if (diamonds >= 0)
            AddMoney(static_cast<unsigned>(diamonds), true);
        // Has to follow the calculation above; called earlier, it would take the higher factor
        // away from the first order.
        getFirstChargeReward(diamonds);
    }
    saveUserDataLocal();
}

// Keeps its arguments in members, because both the retry and the final dialog need them after this
// call has returned. The local save is read first to learn the name.
void GameData::userTransferBefore(const std::string& newAppName, const std::string& bundle,
                                  const std::string& className, const std::string& url)
{
    transferAppName = newAppName;
    transferBundle = bundle;
    transferClassName = className;
    transferUrl = url;
    loadLocalUserData();
    // Without a name there is nothing to move, and with the flag set the move is done; both go
    // straight to the dialog.
    if (userName.empty() || engine::Settings::instance().getBool(kTransferredKey, false)) {
        showChangeAppDialog();
        return;
    }
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    const std::string platform = m_hooks.appChannel ? m_hooks.appChannel() : std::string();
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    requestDoc.AddMember("platform", rapidjson::Value(platform.c_str(), allocator), allocator);
    const std::string body = JsonGetString(requestDoc);
    send("userTransfer", &GameData::NET_userTransfer);
    engine::log("userTransfer发送数据-%s", body.c_str());
}

// Counting from 0, three retries are allowed, so up to four requests go out. A request that
// succeeds resets the count, even if its content is then refused.
void GameData::NET_userTransfer(bool ok, const std::string& text)
{
    engine::log("NET_userTransfer--%s", text.c_str());
    if (!ok) {
        // A few tries in a row; the next announcement of the move asks again.
        if (++m_transferRetries <= kTransferRetries)
            userTransferBefore(transferAppName, transferBundle, transferClassName, transferUrl);
        return;
    }
    m_transferRetries = 0;
    rapidjson::Document reply;
    if (!MGF_Helper::json_readFromString(text, reply) || !reply.IsObject() ||
        !MGF_Helper::json_readBool(reply, "ret", false) || !reply.HasMember("newUserName") ||
        !reply["newUserName"].IsString())
        return;
    // The new name is saved before the flag is set, so the flag does not claim a finished move
    // while the save still holds the old name.
    userName = reply["newUserName"].GetString();
    saveUserDataLocal();
    engine::Settings::instance().setBool(kTransferredKey, true);
    engine::Settings::instance().flush();
    showChangeAppDialog();
}

// Hands the host the new app's details and the names of two data files; without the hook nothing
// happens.
void GameData::showChangeAppDialog() const
{
    if (m_hooks.showChangeAppDialog)
        m_hooks.showChangeAppDialog(transferAppName, transferUrl, transferBundle, transferClassName,
                                    {kSaveFile, "v.data"});
}

// Grants the 20 diamonds once per settings store, guarded by the flag that is set after the grant.
void GameData::userTransferAddMoney()
{
    engine::Settings& settings = engine::Settings::instance();
    if (settings.getBool(kTransferBonusKey, false))
        return;
    AddMoney(kTransferBonus, true);
    settings.setBool(kTransferBonusKey, true);
}
