/*
 * Shows lives, beans and diamonds from the shared player record, with a countdown to the next life
 * while lives are missing. init builds the labels and buttons, onEnter subscribes to the change
 * notifications and starts the countdown, and onExit undoes both. A notification only makes the
 * bar read the record again; the bar itself does not change the totals. The life button follows
 * the countdown, shown by startSchedule and hidden by endSchedule, while setMenuTouchEnable can
 * hold all three buttons back.
 */
#include "GameLogic/Common/TopMenu.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/ShopRoad.h"
#include "GameLogic/Common/buttonAni.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Plat/talkData.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kTimerKey = "TopMenu.updateTime";
constexpr float kTick = 1.0f;
constexpr const char* kPlusFrame = "btn_plus.png";

// Where things stand on the bar, from its left edge; heights are offsets from its middle. Two plus buttons keep to
// the bar's middle and its right end, and its picture is drawn wide enough that each stands past its figure.
constexpr float kLifeX = 145, kLifeTimeX = 238, kLifeButtonX = 338;
constexpr float kBeanIconX = 420, kBeanX = 514, kBeanButtonFromMiddle = 106;
constexpr float kDiamondIconX = 694, kDiamondX = 785, kDiamondButtonFromRight = 160;
constexpr float kIconRise = 15, kTextRise = 12;

constexpr float kLifeScale = 0.8f, kLifeTimeScale = 1.2f, kAmountScale = 1.3f;
constexpr float kBeanIconScale = 0.667f, kLifeButtonScale = 0.5f, kPlusScale = 0.8f;

// Korean runs wider: the labels shrink and the timer makes room.
constexpr const char* kKorean = "ko";
constexpr float kKoreanTimeScale = 0.8f, kKoreanLifeScale = 0.6f, kKoreanAmountScale = 0.8f, kKoreanTimeShift = 20;

bool korean()
{
    const MGF_App* app = MGF_App::getInstance();
    return app && app->m_pModel && app->m_pModel->getLocalLang() == kKorean;
}

std::string fullLivesText()
{
    const MGF_App* app = MGF_App::getInstance();
    return app && app->m_pModel ? app->m_pModel->getStringRes("dlg_top_info", "tips", "") : "";
}

std::string twoDigits(int value)
{
    // The width in the format is a minimum, so 125 keeps its three digits. Sixteen bytes hold a
    // 32-bit int with its sign and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

TopMenu* TopMenu::create()
{
    return engine::createAutoreleased<TopMenu>();
}

TopMenu::~TopMenu() = default;

bool TopMenu::init()
{
    if (!Widget::init())
        return false;
    m_nLifeTime = 0;
    m_bMenuTouchEnable = true;
    setAnchorPoint({0, 0});
    // The bar takes the touches on it, so that a tap on the bar does not also reach the map below.
    setTouchEnabled(true);
    setSwallowTouches(true);
    // Borrowed, not owned. It must be set before addLabels, which fills the labels from it.
    m_pUserData = GameData::getInstance()->GetUserData();

    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("resourceBg.png");
    // The bar takes its size from this picture, so without it nothing can be placed.
    if (!background)
        return false;
    const engine::Size size = background->getContentSize();
    // Set before addLabels, which measures the bean and diamond buttons from the bar's width.
    setContentSize(size);
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background);
    addLabels(size.height);
    adaptToLanguage();
    return true;
}

void TopMenu::addLabels(float h)
{
    // For a bar 100 high the icons stand at 65 and the texts at 62.
    const float iconY = h / 2 + kIconRise, textY = h / 2 + kTextRise;
    m_pLifeLabel = GameUtils::createGameLabel("5", 0, 1, engine::TextAlign::Left, 0);
    m_pLifeLabel->setString(MGF_Helper::string_itoa(m_pUserData->lives));
    m_pLifeLabel->setPosition(kLifeX, iconY);
    m_pLifeLabel->setScale(kLifeScale);
    addChild(m_pLifeLabel, 1);
    addIcon("xin.png", {kLifeX, iconY}, 1);

    // Starts with the full-lives text; the lines below replace it with a time when a life is still
    // due or missing.
    m_pLifeTimeLabel = GameUtils::createGameLabel(fullLivesText(), 0, 0, engine::TextAlign::Left, 0);
    m_pLifeTimeLabel->setPosition(kLifeTimeX, textY);
    m_pLifeTimeLabel->setScale(kLifeTimeScale);
    addChild(m_pLifeTimeLabel);
    m_nLifeTime = m_pUserData->lifeRecoverTime - now();
    // The full-lives text is for full lives only; lives missing without a time to wait for show a timer at zero.
    if (m_nLifeTime > 0)
        m_pLifeTimeLabel->setString(getTimeStr(m_nLifeTime));
    else if (!livesFull())
        m_pLifeTimeLabel->setString(getTimeStr(0));

    m_pBeanLabel = GameUtils::createGameLabel("0", 0, 0, engine::TextAlign::Left, 0);
    m_pBeanLabel->setString(MGF_Helper::string_itoa(m_pUserData->bean));
    m_pBeanLabel->setPosition(kBeanX, textY);
    m_pBeanLabel->setScale(kAmountScale);
    addChild(m_pBeanLabel, 1);
    addIcon("bean.png", {kBeanIconX, iconY}, kBeanIconScale);

    m_pDiamondLabel = GameUtils::createGameLabel("0", 0, 0, engine::TextAlign::Left, 0);
    m_pDiamondLabel->setString(MGF_Helper::string_itoa(m_pUserData->money));
    m_pDiamondLabel->setPosition(kDiamondX, textY);
    m_pDiamondLabel->setScale(kAmountScale);
    addChild(m_pDiamondLabel, 1);
    addIcon("diamond_1.png", {kDiamondIconX, iconY}, 1);

    m_pLifeBtn = addPlusButton(kLifeTag, {kLifeButtonX, textY}, kLifeButtonScale);
    // Hidden until startSchedule finds lives missing, since a full player has none to buy.
    if (m_pLifeBtn) {
        m_pLifeBtn->setVisible(false);
        m_pLifeBtn->setTouchEnable(false);
    }
    // On a bar 960 wide the bean button stands at 586 and the diamond button at 800.
    const float w = getContentSize().width;
    m_pBeanBtn = addPlusButton(kBeanTag, {w / 2 + kBeanButtonFromMiddle, textY}, kPlusScale);
    m_pDiamondBtn = addPlusButton(kDiamondTag, {w - kDiamondButtonFromRight, textY}, kPlusScale);
}

void TopMenu::addIcon(const char* frame, engine::Vec2 at, float scale)
{
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame)) {
        icon->setPosition(at);
        icon->setScale(scale);
        addChild(icon);
    }
}

buttonAni* TopMenu::addPlusButton(ButtonTag tag, engine::Vec2 at, float scale)
{
    buttonAni* button = buttonAni::createWithFrameName(kPlusFrame, kPlusFrame, false);
    if (!button)
        return nullptr;
    // All three buttons share one callback, which tells them apart by this tag.
    button->setTag(tag);
    button->setPosition(at);
    // The button is already popping towards its old scale, so a plain setScale would be overrun;
    // setButtonScale restarts the animation around the new one.
    button->setButtonScale(scale);
    button->setCallbackFunc(this, &TopMenu::buttonCallback);
    addChild(button);
    return button;
}

void TopMenu::adaptToLanguage()
{
    if (!korean())
        return;
    // These factors multiply the scales set in addLabels, so this must run once and after it. The
    // timer goes from 1.2 to 0.96 and moves from 238 to 258, lives go from 0.8 to 0.48, and the
    // amounts from 1.3 to 1.04.
    m_pLifeTimeLabel->setScale(m_pLifeTimeLabel->getScale() * kKoreanTimeScale);
    m_pLifeTimeLabel->setPositionX(m_pLifeTimeLabel->getPositionX() + kKoreanTimeShift);
    m_pLifeLabel->setScale(m_pLifeLabel->getScale() * kKoreanLifeScale);
    m_pBeanLabel->setScale(m_pBeanLabel->getScale() * kKoreanAmountScale);
    m_pDiamondLabel->setScale(m_pDiamondLabel->getScale() * kKoreanAmountScale);
}

void TopMenu::onEnter()
{
    Widget::onEnter();
    MGF_App* app = MGF_App::getInstance();
    app->addNotifyListener("notify_money_change", this, &TopMenu::updateMoney);
    app->addNotifyListener("notify_bean_change", this, &TopMenu::updateBean);
    app->addNotifyListener("notify_life_change", this, &TopMenu::updateLife);
    startSchedule();
}

void TopMenu::onExit()
{
    // Removal by target drops the three listeners of onEnter together, so no notification reaches
    // a bar that has left the stage.
    MGF_App::getInstance()->removeNotifyListener(this);
    endSchedule();
    Widget::onExit();
}

// The notifications carry the new totals, but the record is what the bar shows.
void TopMenu::updateMoney(const std::string&)
{
    m_pDiamondLabel->setString(MGF_Helper::string_itoa(m_pUserData->money));
}

void TopMenu::updateBean(const std::string&)
{
    m_pBeanLabel->setString(MGF_Helper::string_itoa(m_pUserData->bean));
}

void TopMenu::updateLife(const std::string&)
{
    m_pLifeLabel->setString(MGF_Helper::string_itoa(m_pUserData->lives));
    // Full lives need no countdown; endSchedule also puts the full-lives text back.
    if (livesFull()) {
        endSchedule();
        return;
    }
    // A life just spent: the timer's first tick is a second away, and "full" would be wrong until then.
    if (m_pLifeTimeLabel->getString() == fullLivesText())
        m_pLifeTimeLabel->setString(getTimeStr(std::max(m_pUserData->lifeRecoverTime - now(), 0)));
    startSchedule();
}

int TopMenu::now()
{
    // Cast to int to match lifeRecoverTime, which is a point on the same clock: the difference of
    // the two is the seconds left.
    return static_cast<int>(MGF_Helper::time_now());
}

bool TopMenu::livesFull() const
{
    // A count above the maximum is full as well, so it starts no countdown.
    return m_pUserData->lives >= GameData::kMaxLives;
}

void TopMenu::startSchedule()
{
    if (livesFull())
        return;
    // With the menu's touches off the button stays hidden, but the countdown below still runs.
    if (m_bMenuTouchEnable && m_pLifeBtn) {
        m_pLifeBtn->setVisible(true);
        m_pLifeBtn->setTouchEnable(true);
    }
    schedule([this](float dt) { updateTime(dt); }, kTick, kTimerKey);
}

void TopMenu::updateTime(float)
{
    // Worked out from the clock on each tick instead of counted down, so late or missed ticks do
    // not add up to a wrong time.
    m_nLifeTime = m_pUserData->lifeRecoverTime - now();
    // At exactly zero the label still shows 00:00. Below zero it keeps its last text while the
    // ticks go on, until the record has a new recovery time or the lives are full.
    if (m_nLifeTime < 0) {
        // The player data adds the life on its own timer; until it has, the count is all there is to refresh.
        m_pLifeLabel->setString(MGF_Helper::string_itoa(m_pUserData->lives));
        if (livesFull())
            endSchedule();
        return;
    }
    m_pLifeTimeLabel->setString(getTimeStr(m_nLifeTime));
}

void TopMenu::endSchedule()
{
    if (m_pLifeBtn) {
        m_pLifeBtn->setVisible(false);
        m_pLifeBtn->setTouchEnable(false);
    }
    // onExit ends the countdown with lives still missing too, and then the label must not claim
    // they are full.
    if (livesFull())
        showFullText();
    m_nLifeTime = 0;
    unschedule(kTimerKey);
}

void TopMenu::showFullText()
{
    m_pLifeTimeLabel->setString(fullLivesText());
}

std::string TopMenu::getTimeStr(int seconds)
{
    constexpr int kMinute = 60;
    // 3725 seconds give 62:05. The callers here pass zero or more; a negative value would put a
    // minus sign into the text.
    return twoDigits(seconds / kMinute) + ":" + twoDigits(seconds % kMinute);
}

void TopMenu::buttonCallback(engine::Node* sender)
{
    // The sender can be null, because the button hands it over through a dynamic_cast.
    if (!m_bMenuTouchEnable || !sender)
        return;
    MGF_App* app = MGF_App::getInstance();
    switch (sender->getTag()) {
    case kDiamondTag:
        talkData::getInstance()->onEventParam("点击正常充值按钮");
        app->effect_play_click();
        openBeside(ShopRoad::diamondShop(), getLocalZOrder());
        break;
    case kBeanTag:
        app->effect_play_click();
        openBeside(ShopRoad::beanShop(), getLocalZOrder());
        break;
    case kLifeTag:
        app->effect_play_click();
        if (Abs_MGF_UI_View* lives = MGF_Mgr_DynamicView::createView("GameView_BuyLifes", "")) {
            // Asking friends from the lives dialog opens the request for lives.
            lives->doCommand("ask_friends", {"GameView_AskLives", ""});
            openBeside(lives, 1);
        }
        break;
    default: break;
    }
}

void TopMenu::openBeside(engine::Node* view, int z)
{
    // The view becomes a sibling of the bar, so it is not scaled with it. A view that could not be
    // created arrives as null and is dropped.
    if (view && getParent())
        getParent()->addChild(view, z);
}

void TopMenu::setMenuTouchEnable(bool enable)
{
    m_bMenuTouchEnable = enable;
    // Enabling does not show the life button here, because that also depends on lives being
    // missing; startSchedule decides it.
    if (!enable && m_pLifeBtn) {
        m_pLifeBtn->setVisible(false);
        m_pLifeBtn->setTouchEnable(false);
    }
    for (buttonAni* button : {m_pBeanBtn, m_pDiamondBtn}) {
        if (button) {
            button->setVisible(enable);
            button->setTouchEnable(enable);
        }
    }
}

void TopMenu::doQuitEvent()
{
    // Quitting may take a view off the bar's parent; walk a copy.
    const auto children = getChildren();
    for (const auto& child : children)
        if (auto* view = dynamic_cast<Abs_MGF_UI_View*>(child.get()))
            view->doQuitEvent();
}

buttonAni* TopMenu::getButton(ButtonTag tag) const
{
    switch (tag) {
    case kLifeTag: return m_pLifeBtn;
    case kBeanTag: return m_pBeanBtn;
    case kDiamondTag: return m_pDiamondBtn;
    }
    // Reached only by a value outside the enum. A known tag can give null too, when its button
    // could not be made.
    return nullptr;
}

void TopMenu::placeAtTopOf(engine::Size size)
{
    // A movement still running would carry the bar away from the place set below.
    stopAllActions();
    const engine::Size bar = getContentSize();
    // The bar is only ever shrunk. One of 1000 by 100 in a dialog of 800 by 600 gets 0.8 and
    // stands at 0, 520; in a dialog 1200 wide it keeps its size and starts at 100.
    const float fit = bar.width > size.width ? size.width / bar.width : 1.0f;
    setScale(fit);
    setPosition((size.width - bar.width * fit) / 2, size.height - bar.height * fit);
}
