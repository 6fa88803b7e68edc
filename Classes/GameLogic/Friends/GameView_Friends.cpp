#include "GameLogic/Friends/GameView_Friends.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/MenuText.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/Util/MGF_TextFormat.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"

MGF_REGISTER_VIEW(GameView_Friends)

namespace {

constexpr float kTipWidth = 500;
/// Some languages' tips sit lower, clear of the title.
constexpr float kKoreanTipDrop = 30, kLatinTipDrop = 20;
/// Japanese and Korean counts need room on the left for their longer words.
constexpr float kCountShift = 30;
constexpr const char* kTierPanels[] = {"Panel_1", "Panel_2", "Panel_3"};
/// What the harvest list shows: beans and diamonds, both added to the player already.
constexpr const char* kBeanRow = "0";
constexpr const char* kDiamondRow = "1";

} // namespace

Abs_MGF_UI_View* GameView_Friends::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_Friends>(param, "GameView_Friends");
}

bool GameView_Friends::init()
{
    if (!initPicker("InviteFriends.json", "dlg_invite_friend", "tips", kTipWidth, {}))
        return false;
    GameUtils::addTitleFormConf(getPanel(), "titleBg", "dlg_invite_friend", "title", 1.0f);
    placeTip();
    if (engine::ui::Widget* hidden = find("txt_1"))
        hidden->setVisible(false);
    if (m_pFBBtn)
        m_pFBBtn->setAnchorPoint(MGF_UI_Anchor::CENTER);
    initPanel();
    initReward();
    return true;
}

void GameView_Friends::placeTip()
{
    engine::ui::Widget* tip = find("txt");
    if (!tip)
        return;
    const std::string language = MenuText::language();
    if (language == "ko")
        tip->setPositionY(tip->getPositionY() - kKoreanTipDrop);
    else if (language == "en" || language == "es" || language == "th")
        tip->setPositionY(tip->getPositionY() - kLatinTipDrop);
}

void GameView_Friends::onEnter()
{
    Abs_FriendPicker::onEnter();
    MGF_App* app = MGF_App::getInstance();
    app->addNotifyListener("notify_invite_friend", this, &GameView_Friends::rewardCallBack);
    app->addNotifyListener("notify_get_invite_friend", this, &GameView_Friends::fbFriendCallBack);
    app->addNotifyListener("notify_get_invite_list", this, &GameView_Friends::inviteCallBack);
    app->addNotifyListener("notify_get_invite_result", this, &GameView_Friends::inviteResultCallBack);
}

void GameView_Friends::fillFriends(std::vector<Friend*>& out)
{
    // Until the back-end's list of friends invited before is in, this is empty and asks for it.
    GameData::getInstance()->getCanInviteList(out);
}

bool GameView_Friends::acceptsFriend(const Friend& person) const
{
    // A friend who plays already has the back-end's record.
    return !person.friendData;
}

void GameView_Friends::sendTo(const std::vector<Friend*>& friends)
{
    GameData::getInstance()->inviteFriend(friends);
}

void GameView_Friends::initPanel()
{
    Abs_FriendPicker::initPanel();
    if (GameData::getInstance()->isFBLogined() && m_bRebuild)
        initFriendList();
}

void GameView_Friends::initReward()
{
    const int invited = GameData::getInstance()->getInviteListSize();
    // The text is the translator's, so it is filled rather than handed to printf.
    const std::string count = MGF_TextFormat::fill(MenuText::get("dlg_invite_friend", "invite_freinds"), {invited});
    if (engine::ui::Widget* label = find("friendNum")) {
        GameUtils::setLabelString(label, count);
        const std::string language = MenuText::language();
        // From where the layout has it, however often the count is redrawn.
        if (m_fCountX < 0)
            m_fCountX = label->getPositionX();
        label->setPositionX(m_fCountX + (language == "ja" || language == "ko" ? kCountShift : 0));
    }
    engine::ui::Widget* tiers = find("rewardsPanel");
    for (std::size_t i = 0; i < std::size(kTiers); ++i) {
        engine::ui::Widget* panel = tiers ? engine::ui::Widget::findIfPresent(tiers, kTierPanels[i]) : nullptr;
        engine::ui::Widget* tick = panel ? engine::ui::Widget::findIfPresent(panel, "gou") : nullptr;
        if (tick)
            tick->setVisible(invited >= kTiers[i]);
    }
}

void GameView_Friends::fbFriendCallBack(const std::string&)
{
    initPanel();
}

void GameView_Friends::inviteCallBack(const std::string&)
{
    // The back-end's list decides who can still be invited, so the list is built again whatever was sent.
    initFriendList();
    initReward();
}

void GameView_Friends::inviteResultCallBack(const std::string& param)
{
    if (!MGF_Helper::string_atob(param))
        return;
    setSendItem();
    initReward();
}

void GameView_Friends::rewardCallBack(const std::string& param)
{
    engine::log("rewardCallBack %s=", param.c_str());
    std::vector<int> amounts;
    MGF_Helper::string_splitInt(param, amounts, "_");
    if (amounts.size() != 2)
        return;
    Abs_MGF_UI_View* harvest = MGF_Mgr_DynamicView::createView("GameView_Harvest", "-1");
    if (!harvest || !getParent())
        return;
    const auto addRow = [harvest](const char* kind, int amount) {
        if (amount > 0)
            harvest->doCommand("addHarvest", {kind, MGF_Helper::string_itoa(amount), "1", "0"});
    };
    addRow(kBeanRow, amounts[0]);
    addRow(kDiamondRow, amounts[1]);
    // Added after the dialog at the same order, the list is drawn above it; the dialog stays open.
    getParent()->addChild(harvest, 1);
}
