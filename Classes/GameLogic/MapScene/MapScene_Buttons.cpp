/*
 * Builds the map's buttons, lays them out and answers their presses: a bar along the bottom, and
 * farm, lottery, offer, discount and video buttons at the sides. The side buttons are created
 * without a position; `placeSideButtons` gives them one from the view's current size, so it has to
 * run after they are built and again whenever the size or the offer button's visibility changes.
 * Bar buttons share one callback and are told apart by tag, while each side button carries its own
 * action. Farm presses and bar presses meet in `m_bTouchEnable`, which the first clears for a
 * while and the second obeys. Badges and the farm's glow follow the player data.
 */
#include "GameLogic/MapScene/MapScene.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameSettingLayer.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/Common/buttonAni.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Plat/talkData.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kButtonGap = 30;
// The drop pushes the bar's background down below the bar's origin and is taken off the bar's
// height again; the inset shortens the row in which the buttons are centred.
constexpr float kBarBackgroundDrop = 25, kBarRowInset = 55;
/// The buttons' press feedback, and the side buttons' scale at rest.
constexpr float kButtonRestScale = 1.0f;
constexpr float kBarButtonScale = 0.8f;
constexpr float kBadgeInset = 10, kBadgeTextScale = 0.6f;
constexpr float kSideMargin = 30, kSideGap = 40, kTopGap = 20, kFirstBuyMargin = 20, kVideoLift = 20;
/// The farm opens from this point on.
constexpr int kFarmFromPoint = 6;
/// While the farm is asked for, map touches wait this long.
constexpr float kFarmLock = 2;
/// The offer opens by itself in runs whose start count is a multiple of this.
constexpr int kOfferEveryRuns = 5;

// These are node names, so `getSideButton` can find a button among the map's children by the same
// text.
constexpr const char* kFarmName = "FarmButton";
constexpr const char* kLotteryName = "LotteryButton";
constexpr const char* kFirstBuyName = "FirstBuyButton";
constexpr const char* kDiscountName = "DiscountButton";
constexpr const char* kVideoName = "VideoButton";
constexpr const char* kMovieReady = "movieready";

// A count of zero or less hides the badge and leaves its old number in place, which nobody sees. A
// badge that could not be built is skipped, so callers need no check of their own.
void setBadge(engine::Node* badge, engine::Label* number, int count)
{
    if (!badge || !number)
        return;
    badge->setVisible(count > 0);
    if (count > 0)
        number->setString(MGF_Helper::string_itoa(count));
}

// The label becomes the badge's child, centred by the badge's own unscaled size, so hiding or
// moving the badge takes the number along. The badge must not be null.
engine::Label* addBadgeText(engine::Node* badge, const std::string& text)
{
    engine::Label* label = GameUtils::createGameLabel(text, 0, 1, engine::TextAlign::Left, 0);
    label->setScale(kBadgeTextScale);
    label->setPosition(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
    badge->addChild(label);
    return label;
}

} // namespace

void MapScene::addBottomBar()
{
    // Without its background the bar is not built at all, and `m_pBottomBar` stays null. Its size
    // sets the row height and the bar's own size below.
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("ui_back.png");
    if (!background)
        return;
    m_pBottomBar = engine::Node::create();
    m_pBottomBar->setName("BottomBar");
    const engine::Size size = background->getContentSize();
    background->setPosition(size.width / 2, size.height / 2 - kBarBackgroundDrop);
    m_pBottomBar->addChild(background);
    const float row = size.height - kBarRowInset;
    // `x` is the left edge of the next free slot. Each button that gets created moves it on by its
    // width and the gap, so a missing picture leaves no hole in the row.
    float x = 0;
    if (engine::ui::Button* settings = engine::ui::Button::create("zanting.png")) {
        settings->setName("SettingsButton");
        // Anchored at its lower left corner, this button takes `x` directly; the ones from
        // `addBarButton` are placed by their middle instead.
        settings->setAnchorPoint({0, 0});
        settings->setPosition(x, 0);
        x += kButtonGap + settings->getContentSize().width;
        settings->addTouchEventListener([this](engine::Object* sender, engine::ui::TouchEventType type) {
            GameHelper::updateButtonState(static_cast<engine::ui::Widget*>(sender), type, kButtonRestScale, nullptr);
            if (type == engine::ui::TouchEventType::Ended)
                openSettings();
        });
        m_pBottomBar->addChild(settings);
    }
    addBarButton("ui_sendlife.png", kSendLivesTag, x, row);
    addBarButton("ui_addfriend.png", kFriendsTag, x, row);
    // The badge hangs on the mail button, and a null button is passed on harmlessly.
    addMailBadge(addBarButton("ui_message.png", kMailTag, x, row));
    m_pBottomBar->setAnchorPoint({0, 0});
    m_pBottomBar->setContentSize({size.width, size.height - kBarBackgroundDrop});
    addChild(m_pBottomBar, 1);
}

// Needs `m_pBottomBar` to exist already. With `x` at 100 and a button 80 wide, the middle lands at
// 140 and `x` leaves as 210, ready for the next call.
engine::Node* MapScene::addBarButton(const char* frame, int tag, float& x, float rowHeight)
{
    buttonAni* button = buttonAni::createWithFrameName(frame, frame, false);
    if (!button)
        return nullptr;
    button->setPosition(x + button->getContentSize().width / 2, rowHeight / 2);
    x += kButtonGap + button->getContentSize().width;
    button->setCallbackFunc(this, &MapScene::buttonCallback);
    button->setTag(tag);
    button->setButtonScale(kBarButtonScale);
    m_pBottomBar->addChild(button);
    return button;
}

void MapScene::addMailBadge(engine::Node* mail)
{
    if (!mail)
        return;
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("message_num.png");
    if (!badge)
        return;
    const engine::Size size = mail->getContentSize();
    // Measured from the button's upper right corner: on a button 110 by 100 the badge's position
    // is (100, 90).
    badge->setPosition(size.width - kBadgeInset, size.height - kBadgeInset);
    badge->setVisible(false);
    mail->addChild(badge);
    m_pMailBadge = badge;
    m_pMailNum = addBadgeText(badge, "0");
    // The count already known is shown at once, which replaces the placeholder "0" or keeps the
    // badge hidden.
    setBadge(m_pMailBadge, m_pMailNum, GameData::getInstance()->messageNum);
}

engine::ui::Button* MapScene::addSideButton(const char* frame, const char* name, std::function<void()> action)
{
    engine::ui::Button* button = engine::ui::Button::create(frame);
    if (!button)
        return nullptr;
    button->setName(name);
    // The button is the map's child, so the map outlives its listener.
    button->addTouchEventListener(
        [action = std::move(action)](engine::Object* sender, engine::ui::TouchEventType type) {
            auto* widget = static_cast<engine::ui::Widget*>(sender);
            GameHelper::updateButtonState(widget, type, kButtonRestScale, nullptr);
            // Both ways a touch can finish bring the button back to its resting size; only a touch
            // that ended on it goes on to run the action.
            if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled)
                widget->setScale(kButtonRestScale);
            // An empty action is allowed: the button then gives press feedback and does nothing
            // more.
            if (type == engine::ui::TouchEventType::Ended && action)
                action();
        });
    addChild(button, 1);
    return button;
}

void MapScene::addSideButtons()
{
    const GameData* data = GameData::getInstance();
    m_pFarmBtn = addSideButton("ui_farm.png", kFarmName, [this] { pressFarm(); });
    if (m_pFarmBtn) {
        addFarmBadge();
        // A closed farm hides the button but keeps it, because `placeSideButtons` measures the
        // lottery button and the right-hand column from it.
        if (data->farmOpen == 0) {
            m_pFarmBtn->setVisible(false);
            m_pFarmBtn->setEnabled(false);
        }
    }
    if (m_pFarmBtn) {
        constexpr float kGlowTurnSeconds = 3, kFullTurn = 360;
        // The glow is a sibling of the farm button, not its child, so its endless turning does not
        // turn the button. Order 0 against the button's 1 keeps it behind.
        m_pFarmGlow = engine::Sprite::createWithSpriteFrameName("GG.png");
        if (m_pFarmGlow) {
            m_pFarmGlow->setVisible(false);
            m_pFarmGlow->runAction(
                engine::RepeatForever::create(engine::RotateBy::create(kGlowTurnSeconds, kFullTurn)));
            addChild(m_pFarmGlow, 0);
        }
    }
    m_pLotteryBtn = addSideButton("btn_lottery.png", kLotteryName, [this] {
        talkData::getInstance()->onEventParam("点击slots");
        openDialog("GameView_Lottery", "");
    });
    const bool bought = data->firstPurchaseDone;
    // The empty function is spelled out with its type so that both branches of the choice have a
    // common type. Once the first purchase is made the button has no action and is hidden below,
    // which also frees its place in the column.
    m_pFirstBuyBtn = addSideButton(
        "fristBuy_Icon.png", kFirstBuyName, bought ? std::function<void()>() : [this] {
            talkData::getInstance()->onEventParam("点击地图首冲按钮");
            openOffer();
        });
    if (m_pFirstBuyBtn && bought)
        m_pFirstBuyBtn->setVisible(false);
    m_pDiscountBtn = addSideButton("discount-store.png", kDiscountName, [this] {
        talkData::getInstance()->onEventParam("点击打折商店");
        openDialog("GameView_CoolPrice", "");
    });
    if (m_pDiscountBtn && data->shopOpen == 0) {
        m_pDiscountBtn->setVisible(false);
        m_pDiscountBtn->setEnabled(false);
    }
    m_pVideoBtn = addSideButton("farm_movie_icon.png", kVideoName, [this] { showAd(); });
    if (m_pVideoBtn) {
        // The video button and its "N" mark each start hidden, so showing the button alone does
        // not show the mark.
        m_pVideoBtn->setVisible(false);
        if (engine::Sprite* ready = engine::Sprite::createWithSpriteFrameName("message_num.png")) {
            ready->setName(kMovieReady);
            const engine::Size size = m_pVideoBtn->getContentSize();
            constexpr float kReadyInsetX = 15, kReadyInsetY = 20, kLetterNudge = 2;
            ready->setPosition(size.width - kReadyInsetX, size.height - kReadyInsetY);
            ready->setVisible(false);
            m_pVideoBtn->addChild(ready);
            engine::Label* letter = addBadgeText(ready, "N");
            // `addBadgeText` has centred the letter; this shifts it slightly down and to the left
            // from there.
            letter->setPosition(letter->getPosition() - engine::Vec2{kLetterNudge, kLetterNudge});
        }
    }
}

// Called once the farm button exists. The badge gets its number here but its place only in
// `placeSideButtons`.
void MapScene::addFarmBadge()
{
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("message_num.png");
    if (!badge)
        return;
    m_pFarmBtn->addChild(badge);
    m_pFarmBadge = badge;
    const int free = freePlots();
    m_pFarmNum = addBadgeText(badge, MGF_Helper::string_itoa(free));
    badge->setVisible(free >= 1);
}

// The badge counts the plots the player can sow. The farm last fetched may be a friend's, left from a visit; its
// empty plots are not the player's to fill.
int MapScene::freePlots()
{
    const GameData* data = GameData::getInstance();
    return data->isMyFarm() ? data->getFreePlantNum() : 0;
}

engine::Node* MapScene::getSideButton(const std::string& name) const
{
    return getChildByName(name);
}

// The farm button comes first because the glow, the lottery button and the right-hand column take
// their positions from it. The video button stands alone in the lower right corner.
void MapScene::placeSideButtons()
{
    const engine::Size view = getContentSize();
    auto sizeOf = [](const engine::Node* node) { return node->getContentSize(); };
    // The top menu may be scaled, so its height on screen is its content height times its vertical
    // scale. With a view 1136 high, 100 of menu and a farm button 120 high, the farm's middle is
    // at 1136 - 100 - 60 - 20 = 956.
    const float barHeight = m_pTopMenu ? m_pTopMenu->getContentSize().height * m_pTopMenu->getScaleY() : 0;
    if (m_pFarmBtn) {
        const engine::Size farm = sizeOf(m_pFarmBtn);
        m_pFarmBtn->setPosition(farm.width / 2 + kSideMargin, view.height - barHeight - farm.height / 2 - kTopGap);
        constexpr engine::Vec2 kFarmBadgeAt{35, 65};
        const engine::Size own = m_pFarmBtn->getContentSize();
        if (m_pFarmBadge)
            m_pFarmBadge->setPosition(own.width / 2 + kFarmBadgeAt.x, own.height / 2 + kFarmBadgeAt.y);
    }
    constexpr float kGlowDrop = 25;
    if (m_pFarmGlow && m_pFarmBtn)
        m_pFarmGlow->setPosition(m_pFarmBtn->getPositionX(), m_pFarmBtn->getPositionY() - kGlowDrop);
    if (m_pLotteryBtn && m_pFarmBtn)
        m_pLotteryBtn->setPosition(m_pFarmBtn->getPositionX(),
                                   m_pFarmBtn->getPositionY() - sizeOf(m_pFarmBtn).height - kSideGap);
    // `y` runs down the right-hand column, starting level with the farm button. A visible offer
    // button 120 high at 956 moves the discount button to 956 - 120 - 40 = 796; a hidden one lets
    // it stay at 956.
    float y = m_pFarmBtn ? std::trunc(m_pFarmBtn->getPositionY()) : 0;
    if (m_pFirstBuyBtn && m_pFirstBuyBtn->isVisible()) {
        const engine::Size size = sizeOf(m_pFirstBuyBtn);
        m_pFirstBuyBtn->setPosition(view.width - size.width / 2 - kFirstBuyMargin, y);
        y = std::trunc(y - size.height - kSideGap);
    }
    if (m_pDiscountBtn)
        m_pDiscountBtn->setPosition(view.width - sizeOf(m_pDiscountBtn).width / 2 - kSideMargin, y);
    if (m_pVideoBtn) {
        const engine::Size size = sizeOf(m_pVideoBtn);
        m_pVideoBtn->setPosition(view.width - size.width / 2 - kSideMargin, size.height / 2 + kVideoLift);
    }
}

void MapScene::openSettings()
{
    Abs_MGF_UI_View* view = MGF_Mgr_DynamicView::createView("GameSettingLayer", "1");
    if (!view)
        return;
    // On the map the settings' first button leads back to the main menu.
    if (auto* settings = dynamic_cast<GameSettingLayer*>(view))
        settings->m_fnCallback = [](engine::Object*) { MGF_App::getInstance()->jumpView("GameView_MainMenu", "", 0); };
    addChild(view, 1);
}

void MapScene::buttonCallback(engine::Node* sender)
{
    // This is where the bar's buttons go dead while `pressFarm` holds the map's touches.
    if (!m_bTouchEnable || !sender)
        return;
    // The map sees this touch end too; it must not also choose the point under the button.
    m_bMoved = true;
    const char* name = nullptr;
    switch (sender->getTag()) {
    case kFriendsTag: name = "GameView_Friends"; break;
    case kMailTag: name = "GameView_Mail"; break;
    case kSendLivesTag: name = "GameView_SendLives"; break;
    // An unknown tag leaves before the click sound, so `name` is set whenever a dialog is opened.
    default: return;
    }
    MGF_App::getInstance()->effect_play_click();
    openDialog(name, "");
}

// Whether the request went through does not change the look; a ripe plant lights the farm's glow.
void MapScene::updateFarm(bool, bool ripe)
{
    if (!m_pFarmBtn)
        return;
    const int free = freePlots();
    if (free > 0)
        setBadge(m_pFarmBadge, m_pFarmNum, free);
    // At point 5 the picture is the dark one and the glow stays off even with a ripe plant; at
    // point 6 both are allowed. `pressFarm` tests the same limit, so the look and the response
    // agree.
    const bool open = m_nCurPointId >= kFarmFromPoint;
    m_pFarmBtn->loadTextureNormal(open ? "ui_farm.png" : "ui_farm_dark.png");
    if (m_pFarmGlow)
        m_pFarmGlow->setVisible(open && ripe);
}

void MapScene::pressFarm()
{
    if (m_nCurPointId < kFarmFromPoint)
        return;
    GameData* data = GameData::getInstance();
    // During the guide, the press itself is reported before the farm is asked for.
    if (data->inGuide)
        MGF_App::getInstance()->postNotify("notify_guide_step_change", "", true);
    m_bTouchEnable = false;
    // A timer on the map lifts the lock, whether or not the farm's data has arrived by then.
    runAction(engine::Sequence::create(engine::DelayTime::create(kFarmLock),
                                       engine::CallFunc::create([this] { m_bTouchEnable = true; })));
    data->getFarmDataByUserName(data->getUserName(), 0);
}

// The offer is placed beside the map under the same parent, at the map's own order, rather than
// inside it, so the map must already have a parent.
void MapScene::openOffer()
{
    Abs_MGF_UI_View* offer = MGF_Mgr_DynamicView::createView("GameView_FirstBuy_Velmora", "");
    if (offer && getParent())
        getParent()->addChild(offer, getLocalZOrder());
}

void MapScene::showFirstBuy()
{
    GameData* data = GameData::getInstance();
    // Run 10 passes the first test and run 12 does not. While the farm guide is still due the
    // offer gives way without being marked as shown, so a later call can open it.
    if (data->startGameNum % kOfferEveryRuns != 0 || data->firstPurchaseDone || data->firstBuyShown || farmGuideDue())
        return;
    // Marked before opening, so further calls stop at the test above while the flag stands.
    data->firstBuyShown = true;
    openOffer();
}

void MapScene::showAd()
{
    constexpr float kVideoWait = 20;
    GameData::getInstance()->showWaitDlg(kVideoWait);
    GameUtils::showAdReward();
}
