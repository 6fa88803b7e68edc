/*
 * Connects the map to the app's notifications and answers them: mail, the farm, video ads, the two
 * bars, purchases and friends. Each listener gets one text payload, which some read as a success
 * flag, the farm ones as two flags, and others ignore. Both farm answers are read by farmAnswer
 * and end in updateFarm; a finished video hides the video button and then shows its gift through
 * addGiftBox.
 */
#include "GameLogic/MapScene/MapScene.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Plat/talkData.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/actions/Hide.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <iterator>

namespace {

constexpr float kSideMargin = 30;

} // namespace

// The names are matched as plain text, so an odd spelling must stay the same wherever it is
// posted; getAdGift below posts "notify_ad_moview_HIDE_ICON" in just this form.
void MapScene::listen()
{
    MGF_App* app = MGF_App::getInstance();
    app->addNotifyListener("notify_get_message", this, &MapScene::messageCallBack);
    app->addNotifyListener("notify_help_block", this, &MapScene::messageBlockCallBack);
    app->addNotifyListener("notify_get_farm_data", this, &MapScene::messageFarmDataCallBack);
    app->addNotifyListener("notify_get_farm_state", this, &MapScene::messageFarmStateCallBack);
    app->addNotifyListener("mac_notify_ad_ready", this, &MapScene::messageAdsCallBack);
    app->addNotifyListener("notify_ad_moview_HIDE_ICON", this, &MapScene::messageHideAdsCallBack);
    app->addNotifyListener("notify_map_bar_show", this, &MapScene::showBar);
    app->addNotifyListener("notify_map_bar_hide", this, &MapScene::hideBar);
    app->addNotifyListener("notify_get_first_recharge", this, &MapScene::firstRecharge);
    app->addNotifyListener("notify_get_buy_bean", this, &MapScene::buyBean);
    app->addNotifyListener("notify_get_overwrite_checkpoint", this, &MapScene::overWriteData);
    app->addNotifyListener("notify_fb_connect", this, &MapScene::fbConnectCallBack);
    app->addNotifyListener("notify_get_friend", this, &MapScene::getFriendCallBack);
    app->addNotifyListener("notify_ad_moview_end", this, &MapScene::getAdGift);
}

void MapScene::messageCallBack(const std::string& payload)
{
    if (!MGF_Helper::string_atob(payload) || !m_pMailNum)
        return;
    // The payload only says that the request went well; the number of messages is counted from the
    // player data.
    std::vector<FriendMessage*> mail;
    GameData::getInstance()->getSendedMessageList(mail);
    m_pMailBadge->setVisible(!mail.empty());
    // With no mail the badge is hidden, so its old number can stay.
    if (!mail.empty())
        m_pMailNum->setString(MGF_Helper::string_itoa(static_cast<int>(mail.size())));
}

void MapScene::messageBlockCallBack(const std::string& payload)
{
    engine::log("MapScene::messageBlockCallBack %s", payload.c_str());
}

// Expects exactly two flags joined by "_", such as "1_0": the first piece goes to ok, the second
// to ripe. With any other number of pieces it returns false and leaves both untouched, so callers
// set them beforehand.
bool MapScene::farmAnswer(const std::string& payload, bool& ok, bool& ripe) const
{
    std::vector<std::string> pieces;
    MGF_Helper::string_split(payload, pieces, "_");
    if (pieces.size() != 2)
        return false;
    ok = MGF_Helper::string_atob(pieces[0]);
    ripe = MGF_Helper::string_atob(pieces[1]);
    return true;
}

void MapScene::messageFarmStateCallBack(const std::string& payload)
{
    bool ok = false, ripe = false;
    if (farmAnswer(payload, ok, ripe))
        updateFarm(ok, ripe);
}

// Unlike the state answer, which only refreshes the button, this one also leads on: a good answer
// leaves for the farm, a bad one opens a panel and runs setUnlockPos again. A malformed payload
// does neither.
void MapScene::messageFarmDataCallBack(const std::string& payload)
{
    bool ok = false, ripe = false;
    if (!farmAnswer(payload, ok, ripe))
        return;
    updateFarm(ok, ripe);
    if (ok) {
        talkData::getInstance()->onEventParam("点击农场");
        constexpr float kToFarm = 0.1f;
        MGF_App::getInstance()->jumpView("FarmScene", "", kToFarm);
        return;
    }
    // The network notice belongs to the start-up screens; until the player sees it, the map is put back in place.
    openDialog("AlertPanel", "3");
    setUnlockPos();
}

void MapScene::messageAdsCallBack(const std::string&)
{
    if (!m_pVideoBtn)
        return;
    const bool left = GameData::getInstance()->playVideoAD();
    // The button and its "movieready" child follow the same answer, so they show and hide
    // together.
    m_pVideoBtn->setVisible(left);
    if (engine::Node* ready = m_pVideoBtn->getChildByName("movieready"))
        ready->setVisible(left);
}

void MapScene::messageHideAdsCallBack(const std::string&)
{
    if (m_pVideoBtn) {
        m_pVideoBtn->setVisible(false);
        if (engine::Node* ready = m_pVideoBtn->getChildByName("movieready"))
            ready->setVisible(false);
    }
    if (!GameData::getInstance()->playVideoAD())
        GameUtils::postMsgReadyAdReward();
}

// Undoes hideBar, which slides the bars out and leaves them hidden: each bar is made visible and
// put back in its place before its slide starts. A bar that does not exist is passed over.
void MapScene::showBar(const std::string&)
{
    const engine::Size view = getContentSize();
    constexpr float kTopBarDelay = 0.1f;
    if (m_pBottomBar) {
        m_pBottomBar->setVisible(true);
        m_pBottomBar->setPosition(0, 0);
        GameHelper::doEdgeMoveInAnimation(EDGE_BOTTOM, m_pBottomBar, this, 0, 0, nullptr);
    }
    if (m_pTopMenu) {
        m_pTopMenu->setVisible(true);
        const engine::Size bar = m_pTopMenu->getContentSize() * m_pTopMenu->getScale();
        // The scaled size centres the bar and sets it against the top edge: a bar 600 by 100 in a
        // view 640 by 960 stands at 20, 860.
        m_pTopMenu->setPosition((view.width - bar.width) / 2, view.height - bar.height);
        GameHelper::doEdgeMoveInAnimation_toTopMenu(EDGE_TOP, m_pTopMenu, this, kTopBarDelay, nullptr);
    }
}

// The top bar leaves first and the bottom bar follows 0.1 s later, the reverse of showBar. The
// Hide action makes each bar invisible once it has left.
void MapScene::hideBar(const std::string&)
{
    constexpr float kBottomBarDelay = 0.1f;
    if (m_pTopMenu)
        GameHelper::doEdgeMoveOutAnimation(EDGE_TOP, m_pTopMenu, this, 0, engine::Hide::create());
    if (m_pBottomBar)
        GameHelper::doEdgeMoveOutAnimation(EDGE_BOTTOM, m_pBottomBar, this, kBottomBarDelay, engine::Hide::create());
}

void MapScene::firstRecharge(const std::string&)
{
    if (m_pFirstBuyBtn)
        m_pFirstBuyBtn->setVisible(false);
    // With the first-purchase button gone, the discount button moves to the right edge at the farm
    // button's height. In a view 640 wide, a button 100 wide gets its middle at 640 - 50 - 30 =
    // 560.
    if (m_pDiscountBtn && m_pFarmBtn)
        m_pDiscountBtn->setPosition(getContentSize().width - m_pDiscountBtn->getBoundingBox().size.width / 2 -
                                        kSideMargin,
                                    m_pFarmBtn->getPositionY());
}

void MapScene::buyBean(const std::string&)
{
    openDialog("GameView_BuySuccess", "-2");
}

void MapScene::overWriteData(const std::string&)
{
    MGF_App::getInstance()->jumpView("MapScene", "", 0);
}

void MapScene::getAdGift(const std::string&)
{
    // Posted before the reward is looked up, so the video button is hidden even when no gift
    // follows.
    MGF_App::getInstance()->postNotify("notify_ad_moview_HIDE_ICON", "", true);
    struct VideoReward
    {
        const char* reward;
        int count;
    };
    // What the player data pays for the day's videos, in order; the map only shows it.
    static constexpr VideoReward kVideoRewards[] = {{"jewel", 2}, {"pea", 500}, {"pea", 500},
                                                    {"jewel", 1}, {"jewel", 1}, {"jewel", 2}};
    // The id counts from one: 1 shows two jewels, 2 shows 500 peas, 6 shows two jewels. An id of 0
    // or above 6 shows no box.
    const int index = GameData::getInstance()->getVideoADId() - 1;
    if (index < 0 || index >= static_cast<int>(std::size(kVideoRewards)))
        return;
    addGiftBox(kVideoRewards[index].reward, kVideoRewards[index].count, {}, false);
}
