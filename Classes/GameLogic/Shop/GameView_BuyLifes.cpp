#include "GameLogic/Shop/GameView_BuyLifes.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUiDesign.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/ShopRoad.h"
#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/UserData.h"
#include "GameLogic/Shop/ShopUi.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/Util/MGF_TextFormat.h"
#include "engine/actions/CallFunc.h"

#include <algorithm>

namespace {

constexpr const char* kLayout = "BuyLifes.json";
constexpr const char* kTexts = "dlg_buy_life";
constexpr const char* kTickKey = "lives_countdown";
constexpr const char* kLivesBought = "-1";
constexpr int kMaxLives = 5;
constexpr int kMinute = 60;
constexpr float kTick = 1.0f;
constexpr float kTitleScale = 1.1f;
constexpr float kShakeDelay = 0.2f;
constexpr float kPulse = 0.02f;
// In portrait the panel stands above the middle, clear of the bar's dialogs beneath.
constexpr float kPortraitLift = 94;
// How much of its parent a translated caption may fill.
constexpr float kAskCaptionShare = 0.8f;
constexpr float kNotifyCaptionShare = 0.75f;

void fitCaption(engine::ui::Widget* caption, float share, bool withScales)
{
    const engine::Node* parent = caption ? caption->getParent() : nullptr;
    if (!parent)
        return;
    const float width = caption->getContentSize().width * (withScales ? caption->getScaleX() : 1);
    const float room = parent->getContentSize().width * (withScales ? parent->getScaleX() : 1) * share;
    if (width > room && caption->getContentSize().width > 0)
        caption->setScale(share * parent->getContentSize().width / caption->getContentSize().width);
}

} // namespace

MGF_REGISTER_VIEW(GameView_BuyLifes)

Abs_MGF_UI_View* GameView_BuyLifes::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_BuyLifes>(param, "GameView_BuyLifes");
}

bool GameView_BuyLifes::init()
{
    m_bInLevel = GameModel_Chessboard::csp_instance != nullptr;
    if (m_bInLevel && (m_pTopMenu = TopMenu::create()))
        addChild(m_pTopMenu);
    if (!initDialog(kLayout))
        return false;
    GameUtils::addTitleFormConf(getLayout(), "TitleBar", kTexts, "title", kTitleScale);
    configurePanel();
    translateTexts();
    showCountdown();
    if (m_pTopMenu)
        GameHelper::doEdgeMoveInAnimation_toTopMenu(EDGE_TOP, m_pTopMenu, this, 0, nullptr);
    schedule([this](float dt) { updateTimeLabel(dt); }, kTick, kTickKey);
    return true;
}

void GameView_BuyLifes::configurePanel()
{
    setText("lab_price", kPrice);
    onTap("CloseButton", [this] { leave(); });
    onTap("AskFriendsButton", [this] {
        m_bAskOnClose = true;
        leave();
    });
    onTap("BuyNowButton", [this] { buyNow(); });
    // The switch answers at once, without the press feedback of the other buttons.
    if (engine::ui::Widget* toggle = find("SwitchNotifyButton")) {
        toggle->setTouchEnabled(true);
        toggle->addTouchEventListener([this](engine::Object*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended && !isClosing())
                switchNotify();
        });
    }
    const bool on = GameData::getInstance()->lifeNotifyOn;
    ShopUi::show(getLayout(), "SwitchNotifyOn", on);
    ShopUi::show(getLayout(), "SwitchNotifyOff", !on);
    engine::ui::Widget* buy = find("BuyNowButton");
    GameHelper::doShakeAnimation(buy, kShakeDelay,
                                 engine::CallFunc::create([buy] { GameHelper::doZoomAnimation(buy, kPulse); }));
    GameHelper::doShakeAnimation(find("AskFriendsButton"), kShakeDelay, nullptr);
    GameHelper::doShakeAnimation(find("LifeIcon"), kShakeDelay, nullptr);
}

// English keeps the layout's own words; other languages take theirs and fit the two captions that run long.
void GameView_BuyLifes::translateTexts()
{
    if (ShopUi::language() == "en")
        return;
    setText("InfoLabel", ShopUi::text(kTexts, "tips"));
    setText("AskFriendsTitleLabel", ShopUi::text(kTexts, "btn_ask"));
    setText("BuyNow", ShopUi::text(kTexts, "btn_buy"));
    setText("NotifyLabel", ShopUi::text(kTexts, "tip_notify"));
    fitCaption(find("AskFriendsTitleLabel"), kAskCaptionShare, true);
    fitCaption(find("NotifyLabel"), kNotifyCaptionShare, false);
}

void GameView_BuyLifes::showCountdown()
{
    const UserData* user = GameData::getInstance()->GetUserData();
    const int next = user ? user->lifeRecoverTime : 0;
    const int remaining = std::max(next - static_cast<int>(MGF_Helper::time_now()), 0);
    setText("RechargeLabels",
            MGF_TextFormat::fill(ShopUi::text(kTexts, "tips_wait"), {remaining / kMinute, remaining % kMinute}));
}

// Once a second; five lives, by waiting or from anywhere else, end the dialog.
void GameView_BuyLifes::updateTimeLabel(float)
{
    showCountdown();
    const UserData* user = GameData::getInstance()->GetUserData();
    if (user && user->lives >= kMaxLives)
        leave();
}

void GameView_BuyLifes::leave()
{
    if (isClosing())
        return;
    unschedule(kTickKey);
    if (m_pTopMenu)
        GameHelper::doEdgeMoveOutAnimation(EDGE_TOP, m_pTopMenu, this, 0, nullptr);
    close();
}

// The panel is out and the dialog still in its parent, where the friends' dialog goes.
void GameView_BuyLifes::onClosed()
{
    if (m_bAskOnClose && m_fnAskFriends)
        m_fnAskFriends(this);
}

void GameView_BuyLifes::buyNow()
{
    bool bought = false;
    GameData::getInstance()->buyLife([&bought](bool ok) { bought = ok; });
    const UserData* user = GameData::getInstance()->GetUserData();
    if (!bought && user && user->lives < kMaxLives) {
        openBeside(ShopRoad::diamondShop());
        return;
    }
    // With five lives already there was nothing to buy: the dialog simply goes, as it would have by itself.
    if (!bought) {
        leave();
        return;
    }
    if (m_fnAfterBuy)
        m_fnAfterBuy(this);
    else
        openBeside(MGF_Mgr_DynamicView::createView("GameView_BuySuccess", kLivesBought));
    const engine::Ptr<GameView_BuyLifes> keep = this;
    unschedule(kTickKey);
    removeFromParent();
}

void GameView_BuyLifes::switchNotify()
{
    GameData* data = GameData::getInstance();
    data->lifeNotifyOn = !data->lifeNotifyOn;
    ShopUi::show(getLayout(), "SwitchNotifyOn", data->lifeNotifyOn);
    ShopUi::show(getLayout(), "SwitchNotifyOff", !data->lifeNotifyOn);
}

void GameView_BuyLifes::openBeside(Abs_MGF_UI_View* view)
{
    if (view && getParent())
        getParent()->addChild(view, getLocalZOrder());
}

void GameView_BuyLifes::doCommand(const std::string& command, const std::vector<std::string>& arguments)
{
    if (command != kAskFriendsCommand || arguments.empty())
        return;
    const std::string& name = arguments[0];
    const std::string param = arguments.size() > 1 ? arguments[1] : "";
    m_fnAskFriends = [this, name, param](engine::Object*) { openBeside(MGF_Mgr_DynamicView::createView(name, param)); };
}

// In landscape the panel is scaled by its own height, not the view's, as this dialog always has been. On a screen
// wider than about two to one that would take its title and close button past the top: it is drawn smaller there.
float GameView_BuyLifes::panelScale(float width, float height) const
{
    if (width <= height)
        return 1.0f;
    const engine::ui::Widget* panel = getPanel();
    const float half = panel->getContentSize().height / 2;
    float reach = half;
    for (const auto& child : panel->getChildren()) {
        const engine::Rect box = child->getBoundingBox();
        reach = std::max({reach, box.maxY() - half, half - box.minY()});
    }
    return std::min(2 * half / (g_uiBgHeight + g_uiTitleBgHeight), height / (2 * reach));
}

void GameView_BuyLifes::resetPose()
{
    Abs_GameDialog::resetPose();
    const engine::Size size = getContentSize();
    const bool landscape = size.width > size.height;
    getPanel()->setPosition(size.width / 2, size.height / 2 + (landscape ? 0 : kPortraitLift));
    if (m_pTopMenu)
        m_pTopMenu->placeAtTopOf(size);
}
