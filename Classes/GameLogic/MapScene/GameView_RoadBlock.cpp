/*
 * Drives the dialog of a shut gate, from the block id in its parameter to the view that takes its
 * place. init reads the gate's unlock time, fills the layout and starts a one-second tick; when
 * the time is up, or a purchase succeeds, the tick or the purchase callback leads to popRoadBlock.
 * Asking friends, the diamond shop and the popup all go through handOver, which closes this dialog
 * before adding the next view to the same parent. Between onEnter and onExit two notifications
 * redraw the buttons and the friends' pictures.
 */
#include "GameLogic/MapScene/GameView_RoadBlock.h"

#include "GameLogic/Common/AlertPanel.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/Common/ShopRoad.h"
#include "GameLogic/MapScene/GameView_RoadBlockPop.h"
#include "GameLogic/MapScene/RoadBlockFriends.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstdio>

namespace {

constexpr const char* kLayout = "RoadBlock.json";
constexpr const char* kTexts = "dlg_roadblock";
constexpr const char* kTickKey = "roadblock_countdown";
constexpr int kAskFriendsZ = 1;
const engine::Color4B kTipsColour{45, 80, 182, 255};
constexpr engine::Size kFriendTipsArea{600, 200};
/// The connect caption keeps to this share of its button.
constexpr float kCaptionShare = 0.6f;
/// Long languages get smaller countdown digits.
constexpr float kLongDigits = 0.7f;
constexpr int kDay = 86400, kHour = 3600, kMinute = 60;

// Whole seconds, so that the result can be subtracted from a gate's unlockTime.
int now()
{
    return static_cast<int>(engine::clock::seconds());
}

// A null parent gives null, so lookups can be chained without a test at each step: a layout
// without timePanel simply leaves all four countdown labels null.
engine::ui::Widget* child(engine::ui::Widget* parent, const char* name)
{
    return parent ? engine::ui::Widget::findIfPresent(parent, name) : nullptr;
}

// Codes are compared whole, so "zh-Hant" counts but a bare "zh" does not.
bool longLanguage()
{
    const MGF_App* app = MGF_App::getInstance();
    const std::string code = app && app->m_pModel ? app->m_pModel->getLocalLang() : "";
    for (const char* lang : {"ja", "vi", "ko", "pt", "es", "de", "en", "zh-Hant"})
        if (code == lang)
            return true;
    return false;
}

} // namespace

MGF_REGISTER_VIEW(GameView_RoadBlock)

Abs_MGF_UI_View* GameView_RoadBlock::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_RoadBlock>(param, "GameView_RoadBlock");
}

GameView_RoadBlock::GameView_RoadBlock(const std::string& param)
    : m_nBlockId(param.empty() ? 1 : MGF_Helper::string_atoi(param, 1))
{}

GameView_RoadBlock::~GameView_RoadBlock() = default;

// The result can be null, and so can its block; code that needs the unlock time tests both first.
CheckPoint* GameView_RoadBlock::record() const
{
    return GameData::getInstance()->getCheckpointFromUserData(m_nBlockId);
}

bool GameView_RoadBlock::init()
{
    // Read before the layout is built, because addCountdown draws this value.
    if (const CheckPoint* gate = record(); gate && gate->block)
        m_nRemainTime = gate->block->unlockTime - now();
    if (!initDialog(kLayout, "rockPanel"))
        return false;
    // The order matters: initFriendList fills the pictures that addFriendSlots makes, and
    // initPanel shows or hides the buttons that configureButtons finds.
    addTexts();
    addFriendSlots();
    addCountdown();
    configureButtons();
    initFriendList();
    initPanel();
    // Without a gate there is no tick: updateTime would take the remaining time as 0 and bring up
    // the popup after one second.
    if (const CheckPoint* gate = record(); gate && gate->block)
        schedule([this](float dt) { updateTime(dt); }, 1.0f, kTickKey);
    return true;
}

void GameView_RoadBlock::addTexts()
{
    GameUtils::addTitleFormConf(find("titleBg"), "", kTexts, "title", 1.0f);
    if (auto* info = dynamic_cast<engine::ui::Text*>(child(find("contentPanel"), "txt_1"))) {
        info->setTextColor(kTipsColour);
        GameUtils::updateLabelFormConf(info, "", kTexts, "tips_info");
    }
    GameUtils::updateLabelFormConf(getPanel(), "txt_2", kTexts, "tips_time");
    if (auto* friendTips = dynamic_cast<engine::ui::Text*>(child(getPanel(), "txt_4"))) {
        // Vertical centring shows only in a box taller than its text, so the label gets a fixed
        // area.
        friendTips->setContentSize(kFriendTipsArea);
        friendTips->setTextVerticalAlignment(engine::TextVerticalAlign::Middle);
        GameUtils::updateLabelFormConf(friendTips, "", kTexts, "tips_friend");
    }
}

void GameView_RoadBlock::addCountdown()
{
    engine::ui::Widget* time = child(find("contentPanel"), "timePanel");
    m_pDaysLabel = child(time, "days");
    m_pHourLabel = child(time, "hour");
    m_pMinuteLabel = child(time, "minute");
    m_pSecondLabel = child(time, "second");
    // Drawn at once, since the first tick comes a second later.
    setTimeStr(m_nRemainTime);
    if (!longLanguage())
        return;
    // The factor multiplies the scale from the layout, so this may run only once per label; a
    // second pass would leave 0.49 of the size.
    for (engine::ui::Widget* digits : {m_pDaysLabel, m_pHourLabel, m_pMinuteLabel, m_pSecondLabel})
        if (digits)
            digits->setScale(digits->getScaleX() * kLongDigits);
}

// A slot that yields no picture is skipped, so the vector can be shorter than kSlots and an index
// in it need not be the slot number minus one.
void GameView_RoadBlock::addFriendSlots()
{
    engine::ui::Widget* content = find("contentPanel");
    for (int n = 1; n <= RoadBlockFriends::kSlots; ++n)
        if (GameWidget_Avatar* picture =
                RoadBlockFriends::addSlotPicture(child(content, ("friend_" + std::to_string(n)).c_str())))
            m_vFriendPictures.emplace_back(picture);
}

void GameView_RoadBlock::configureButtons()
{
    m_pFbBtn = find("fbBtn");
    GameUtils::anchorAtMiddle(m_pFbBtn);
    m_pFbBtnPanel = child(m_pFbBtn, "btnPanel");
    onTap("fbBtn", [] { GameData::getInstance()->FBLogin(); });
    // A caption is found only under an existing button, so m_pFbBtn can be used without a test in
    // here.
    if (engine::ui::Widget* caption = child(m_pFbBtn, "btnTxt")) {
        const bool in = GameData::getInstance()->isFBLogined();
        GameUtils::updateLabelFormConf(caption, "", "dlg_setting", in ? "disconnnect" : "connnect");
        // Measured after the text is set, since its width depends on the language. On a button 300
        // wide the room is 180; a caption drawn 240 wide has its scale multiplied by 0.75, and one
        // of 180 or less keeps its own.
        const float room = kCaptionShare * m_pFbBtn->getContentSize().width;
        const float width = caption->getContentSize().width * caption->getScaleX();
        if (width > room)
            caption->setScale(caption->getScaleX() * room / width);
    }
    m_pAskBtn = find("askFriends");
    onTap("askFriends", [this] { ask(); });
    GameUtils::updateLabelFormConf(m_pAskBtn, "btnTxt", "dlg_buy_life", "btn_ask");
    GameUtils::anchorAtMiddle(find("unlockBtn"));
    onTap("unlockBtn", [this] { unlock(); });
    GameUtils::updateLabelFormConf(find("unlockBtn"), "unlockTxt", kTexts, "btn_unlock");
    onTap("closeBtn", [this] { close(); });
}

void GameView_RoadBlock::onEnter()
{
    Abs_GameDialog::onEnter();
    MGF_App::getInstance()->addNotifyListener("notify_fb_connect", this, &GameView_RoadBlock::fbConnectCallBack);
    MGF_App::getInstance()->addNotifyListener("notify_get_friend", this, &GameView_RoadBlock::getFriendCallBack);
}

void GameView_RoadBlock::onExit()
{
    // Both listeners were added with this object as their target, so one call removes the two.
    MGF_App::getInstance()->removeNotifyListener(this);
    unschedule(kTickKey);
    Abs_GameDialog::onExit();
}

void GameView_RoadBlock::setTimeStr(int seconds)
{
    // For example 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds, shown as 01,
    // 02, 03 and 04.
    const int s = seconds < 0 ? 0 : seconds;
    const std::pair<engine::ui::Widget*, int> parts[] = {{m_pDaysLabel, s / kDay},
                                                         {m_pHourLabel, s % kDay / kHour},
                                                         {m_pMinuteLabel, s % kHour / kMinute},
                                                         {m_pSecondLabel, s % kMinute}};
    for (const auto& [label, value] : parts) {
        char text[16];
        // Two digits are a minimum, not a limit: 100 days print as three. The largest int makes
        // 24855 days, which still fits the buffer.
        std::snprintf(text, sizeof text, "%02d", value);
        GameUtils::setLabelString(label, text);
    }
}

void GameView_RoadBlock::updateTime(float)
{
    const CheckPoint* gate = record();
    // Worked out from the clock each time instead of counted down, so late or missed ticks add no
    // error. A record that has gone counts as time up.
    m_nRemainTime = gate && gate->block ? gate->block->unlockTime - now() : 0;
    if (m_nRemainTime > 0) {
        setTimeStr(m_nRemainTime);
        return;
    }
    // Stopped before the hand-over, so that no further tick arrives while the dialog closes.
    unschedule(kTickKey);
    popRoadBlock();
}

void GameView_RoadBlock::initFriendList()
{
    RoadBlockFriends::show(record(), m_vFriendPictures);
}

void GameView_RoadBlock::getFriendCallBack(const std::string&)
{
    initFriendList();
}

void GameView_RoadBlock::initPanel()
{
    GameData* data = GameData::getInstance();
    if (engine::ui::Widget* mark = child(m_pFbBtnPanel, "zuan"); mark && data->socialRewardGot)
        mark->setVisible(false);
    const bool in = data->isFBLogined();
    // Exactly one of the two is on offer: connecting while logged out, asking once logged in. The
    // hidden one is disabled as well.
    for (auto [button, shown] : {std::pair{m_pFbBtn, !in}, std::pair{m_pAskBtn, in}}) {
        if (!button)
            continue;
        button->setVisible(shown);
        button->setEnabled(shown);
    }
}

void GameView_RoadBlock::ask()
{
    // The callbacks given to handOver are plain function pointers, so they capture nothing and get
    // the block id as an argument, which this one ignores.
    handOver([](int) { return MGF_Mgr_DynamicView::createView("GameView_AskLives", "1"); }, kAskFriendsZ);
}

void GameView_RoadBlock::unlock()
{
    GameData::getInstance()->buyBlock(m_nBlockId, [this](bool ok) { buyCallBack(ok); });
}

// A gate that has become free by itself in the meantime is not sold: the player goes through.
void GameView_RoadBlock::buyCallBack(bool ok)
{
    // Looked up after the purchase has answered, so that a gate passed in the meantime is seen as
    // passed.
    const CheckPoint* gate = record();
    if (ok || (gate && gate->pass) || GameData::getInstance()->isCanUnlockBlock(m_nBlockId)) {
        popRoadBlock();
        return;
    }
    // The shop takes this dialog's own z order, read now while the dialog is still in place.
    handOver([](int) { return ShopRoad::diamondShop(); }, getLocalZOrder());
}

void GameView_RoadBlock::popRoadBlock()
{
    // The tag doubles as the z order, which puts the popup above siblings with lower values.
    handOver([](int id) { return GameView_RoadBlockPop::createMe(std::to_string(id)); }, kPopupTag, kPopupTag);
}

void GameView_RoadBlock::handOver(Abs_MGF_UI_View* (*make)(int blockId), int z, int tag)
{
    // The first way out wins: if the countdown ends while the dialog is already closing for the
    // friends' view, the popup is not added as well.
    if (isClosing())
        return;
    // The closing callback works from copies and does not touch this dialog. The parent is held
    // weakly, so if it has gone by then, no next view is made.
    const engine::WeakPtr<engine::Node> parent = getParent();
    const int id = m_nBlockId;
    close([parent, make, id, z, tag] {
        const auto holder = parent.lock();
        Abs_MGF_UI_View* next = holder ? make(id) : nullptr;
        if (!next)
            return;
        // The default of -1 means no tag.
        if (tag >= 0)
            next->setTag(tag);
        holder->addChild(next, z);
    });
}

void GameView_RoadBlock::fbConnectCallBack(const std::string& payload)
{
    if (payload.empty())
        return;
    // Success swaps the connect button for the ask button through initPanel; failure leaves the
    // buttons as they were and only shows the alert.
    if (MGF_Helper::string_atob(payload)) {
        initPanel();
        AlertPanel::showAlertPanel(AlertType::Connected, this, 1, nullptr);
    } else {
        AlertPanel::showAlertPanel(AlertType::NetworkError, this, 1, nullptr);
    }
}
