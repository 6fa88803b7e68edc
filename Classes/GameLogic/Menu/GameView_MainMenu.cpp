/*
 * Runs the first screen in one of two modes, chosen by the constructor parameter: a loading bar
 * while resources are updated, or the menu with its buttons. `init()` builds the shared scenery
 * and the parts of the current mode, and `onEnter()` then starts the update or the menu's
 * animation and login invitation. `refreshLoadingState()` brings the widgets in line with
 * `m_bLoading` and builds the button layer if the menu is due and has none. Login results arrive
 * as app notifications and refresh the social widgets.
 */
#include "GameLogic/Menu/GameView_MainMenu.h"

#include "GameLogic/Common/AlertPanel.h"
#include "GameLogic/Common/CustomAlert.h"
#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameSettingLayer.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Menu/GameAssetsManager.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Plat/talkData.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"
#include "platform/SDKManager.h"

#include <algorithm>

MGF_REGISTER_VIEW(GameView_MainMenu)

namespace {

constexpr int kFrontZ = 1;
constexpr int kPictureZ = 2;
constexpr float kTipLineWidth = 648;
constexpr float kTipBelowBar = 80;
constexpr float kTipInterval = 5;
constexpr unsigned kTipRepeats = 10;
constexpr float kLabelShare = 0.6f;
constexpr engine::Vec2 kPicture0{390, 420};
constexpr const char* kBackgroundFile = "mainmenu_bg.jpg";
constexpr const char* kCharacterFile = "play_ani.bundle/shouye.ExportJson";
constexpr const char* kCharacter = "shouye";
constexpr engine::Vec2 kCharacterAt{336, 614};
constexpr float kCharacterScale = 2.0f / 3.0f;
/// One visit in five, a player without a social account is invited to connect.
constexpr int kPromptDraws = 10;
constexpr int kPromptHits = 2;

// Without a model the answer is English, which leaves the layout's own play title in place.
bool isEnglish()
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    return !model || model->getLocalLang() == "en";
}

/// Press feedback on every phase; `action` only when the touch ends on the button.
void onRelease(engine::ui::Widget* button, float scale, std::function<void()> action)
{
    // Null is accepted, so callers can pass the result of a widget lookup unchecked.
    if (!button)
        return;
    button->setTouchEnabled(true);
    // `action` is moved into the listener because it is called long after this function has
    // returned.
    button->addTouchEventListener(
        [scale, action = std::move(action)](engine::Object* sender, engine::ui::TouchEventType type) {
            GameHelper::updateButtonState(static_cast<engine::ui::Widget*>(sender), type, scale, nullptr);
            if (type == engine::ui::TouchEventType::Ended)
                action();
        });
}

} // namespace

MGF_VIEW_PICTURES(GameView_MainMenu, [](const std::string&) { return std::vector<std::string>{kBackgroundFile}; })

Abs_MGF_UI_View* GameView_MainMenu::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_MainMenu>(param, "GameView_MainMenu");
}

// An empty parameter means the menu, any other text the loading mode. The language is set again
// here, before `init()` asks for localised texts.
GameView_MainMenu::GameView_MainMenu(const std::string& param) : m_bLoading(!param.empty())
{
    if (GameModel* model = GameModel::csp_instance)
        model->onSwitchLangeuage(model->getLocalLang());
}

// The view registered itself for timers and notifications, so it withdraws from them before it
// goes; otherwise they would call into a destroyed object. The app is checked for null before its
// listeners are touched.
GameView_MainMenu::~GameView_MainMenu()
{
    unscheduleAllCallbacks();
    forgetDelegate(this);
    if (MGF_App* app = MGF_App::getInstance())
        app->removeNotifyListener(this);
}

bool GameView_MainMenu::init()
{
    if (!Abs_MGF_UI_View::init())
        return false;
    // Begin and completion are sent back to back, so the visit is logged as an event with no
    // duration.
    talkData::getInstance()->onLevelBegin("进入首页面");
    talkData::getInstance()->onLevelCompleted("进入首页面");
    buildScenery();
    if (m_bLoading)
        buildLoadingBar();
    else
        initButtonLayer();
    // Sizing comes after the parts are built, so that they exist when it runs.
    changeSize(getContentSize().width, getContentSize().height, true, 1.0f);
    refreshLoadingState();
    MGF_App* app = MGF_App::getInstance();
    app->addNotifyListener("notify_fb_connect", this, &GameView_MainMenu::fbConnectCallBack);
    app->addNotifyListener("notify_fb_disconnect", this, &GameView_MainMenu::fbDisconnectCallBack);
    app->sound_play("bg_2", -1);
    return true;
}

void GameView_MainMenu::buildScenery()
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    m_pBackground = engine::Sprite::create(kBackgroundFile);
    // The background's width is fitted to the longer design side. With a 768 x 1024 design and a
    // picture 2048 wide, the scale is 1024 / 2048 = 0.5. Without a model the view's height is
    // used.
    const float design = model ? std::max(model->m_nDesignWidth, model->m_nDesignHeight) : getContentSize().height;
    const float backgroundScale = m_pBackground ? design / m_pBackground->getContentSize().width : 1.0f;
    if (m_pBackground) {
        m_pBackground->setAnchorPoint(MGF_UI_Anchor::BOTTOM_MIDDLE);
        m_pBackground->setPosition(getContentSize().width / 2, 0);
        m_pBackground->setScale(backgroundScale);
        addChild(m_pBackground);
        // The animation data has to be in the cache before the armature is created from its name.
        engine::ArmatureCache::instance().addFile(kCharacterFile);
        if ((m_pCharacter = engine::Armature::create(kCharacter))) {
            // Children inherit the background's scale, so it is divided out. At a background scale
            // of 0.5 the character gets 1.33 and appears at two thirds of its size; the barn gets
            // 2 and appears at its full size.
            m_pCharacter->setScale(kCharacterScale / backgroundScale);
            m_pCharacter->setPosition(kCharacterAt);
            m_pBackground->addChild(m_pCharacter, kFrontZ);
        }
        if (engine::Sprite* barn = engine::Sprite::createWithSpriteFrameName("mainmenu_0.png")) {
            barn->setPosition(kPicture0);
            barn->setScale(1 / backgroundScale);
            m_pBackground->addChild(barn, kFrontZ);
        }
    }
    m_pTitle = engine::Sprite::createWithSpriteFrameName("mainmenu_title.png");
    m_pPicture1 = engine::Sprite::createWithSpriteFrameName("mainmenu_1.png");
    m_pPicture2 = engine::Sprite::createWithSpriteFrameName("mainmenu_2.png");
    // These hang on the background one level above the character and the barn, so they cover both,
    // and they scale with the background.
    for (engine::Sprite* picture : {m_pPicture1, m_pPicture2})
        if (picture && m_pBackground)
            m_pBackground->addChild(picture, kPictureZ);
    // The title is a child of the view itself, so it is free of the background's scale.
    if (m_pTitle)
        addChild(m_pTitle);
}

// The bar and the tip are children of the container, so moving or hiding the container takes both
// along.
void GameView_MainMenu::buildLoadingBar()
{
    auto* container = engine::ui::ImageView::create("loadingbar_bg.png");
    container->setAnchorPoint(MGF_UI_Anchor::BOTTOM_MIDDLE);
    container->setName("LoadingBarContainer");
    m_pBarContainer = container;
    m_pLoadingBar = engine::ui::LoadingBar::create("loadingbar.png", 0);
    m_pLoadingBar->setName("LoadingBar");
    m_pLoadingBar->setPosition(container->getContentSize().width / 2, container->getContentSize().height / 2);
    container->addChild(m_pLoadingBar);
    m_pTipLabel = GameUtils::createGameLabel("", GameLabelStyle::BlackOutline, GameLabelSize::Large,
                                             engine::TextAlign::Centre, static_cast<int>(kTipLineWidth));
    if (m_pTipLabel) {
        m_pTipLabel->setAnchorPoint(MGF_UI_Anchor::TOP_MIDDLE);
        // The negative height puts the tip's top edge 80 below the container's bottom edge.
        m_pTipLabel->setPosition(container->getContentSize().width / 2, -kTipBelowBar);
        m_pTipLabel->setName("TipLabel");
        container->addChild(m_pTipLabel);
    }
    addChild(container, kFrontZ);
    updateLoadingBarProgress(5, false);
    // Called once directly, so that a tip is there at once and not first after the timer's
    // interval.
    updateTips(0);
    schedule([this](float dt) { updateTips(dt); }, kTipInterval, kTipRepeats, 0, "tips");
}

void GameView_MainMenu::updateTips(float)
{
    if (m_pTipLabel)
        m_pTipLabel->setString(GameUtils::localText("view_mainmenu", "tips_loading"));
}

void GameView_MainMenu::onEnter()
{
    Abs_MGF_UI_View::onEnter();
    changeSize(getContentSize().width, getContentSize().height, false, Abs_MGF_UI_View::m_fAutoScale);
    // While loading, the resource update is all that starts; the character stays still and no
    // invitation is shown.
    if (m_bLoading) {
        doUpdateRes();
        return;
    }
    playCharacter();
    // The draw is made only for a player who is not connected. Of the values 0 to 9, 0 and 1 bring
    // up the prompt.
    if (!GameData::getInstance()->isFBLogined() && MGF_Helper::rndInt(0, kPromptDraws - 1) < kPromptHits)
        if (Abs_MGF_UI_View* prompt = MGF_Mgr_DynamicView::createView("GameView_ConnectFB", ""))
            addChild(prompt, kFrontZ);
}

void GameView_MainMenu::playCharacter()
{
    // Both `onEnter()` and `refreshLoadingState()` may call this; the check keeps a running
    // animation from jumping back to its start.
    if (m_pCharacter && !m_pCharacter->getPlayer().isPlaying())
        m_pCharacter->getPlayer().playIndex(0);
}

// May be called repeatedly: visibility follows `m_bLoading`, and the button layer is built only
// while there is none. A view opened for loading thus gets its buttons on the first call after the
// flag has gone false.
void GameView_MainMenu::refreshLoadingState()
{
    if (!m_bLoading && !m_pButtonLayer) {
        initButtonLayer();
        playCharacter();
    }
    if (m_pButtonLayer)
        m_pButtonLayer->setVisible(!m_bLoading);
    if (m_pSettingsButton)
        m_pSettingsButton->setVisible(!m_bLoading);
    if (m_pBarContainer)
        m_pBarContainer->setVisible(m_bLoading);
    // Laid out again because widgets may have just been added.
    changeSize(getContentSize().width, getContentSize().height, false, Abs_MGF_UI_View::m_fAutoScale);
}

void GameView_MainMenu::initButtonLayer()
{
    m_pButtonLayer = GameUtils::getWidgetFromJsonFile("MainMenu.json", false, false);
    if (m_pButtonLayer) {
        if (!isEnglish())
            GameUtils::setLabelString(engine::ui::Widget::find(m_pButtonLayer, "title_play"),
                                      GameUtils::localText("view_mainmenu", "play"));
        // A node can have one parent only, so the panel is detached from whatever holds it before
        // it is added here.
        m_pButtonLayer->removeFromParent();
        addChild(m_pButtonLayer, kFrontZ);
        configurePanel();
    }
    // Runs even when the layout failed to load; it returns at once if there is no button layer.
    refreshSocialServieState(GameData::getInstance()->isFBLogined());
}

// Needs a loaded `m_pButtonLayer`. Each button is looked up by name and may be absent from the
// layout; the others still work.
void GameView_MainMenu::configurePanel()
{
    using engine::ui::Widget;
    Widget* play = Widget::find(m_pButtonLayer, "PlayButton");
    if (play) {
        // Read before the zoom animation starts to change it, so that the press feedback gets the
        // button's resting scale.
        m_fPlayScale = play->getScale();
        GameHelper::doShakeAnimation(play, 0, nullptr);
        GameHelper::doZoomAnimation(play, 0.02f);
    }
    onRelease(play, m_fPlayScale, [] {
        talkData::getInstance()->onLevelBegin("进入地图页面");
        talkData::getInstance()->onLevelCompleted("进入地图页面");
        // A player who has not gone beyond the first level is taken straight into it.
        if (GameData::getInstance()->getCurrentCheckpointId() == 1)
            MGF_App::getInstance()->jumpView("GameView_Play", "1", 0);
        else
            MGF_App::getInstance()->jumpView("MapScene", "", 0);
    });
    Widget* social = Widget::find(m_pButtonLayer, "FacebookButton");
    if (social) {
        GameHelper::doShakeAnimation(social, 0, nullptr);
        GameHelper::doZoomAnimation(social, 0.02f);
    }
    onRelease(social, 1.0f, [] {
        GameData* data = GameData::getInstance();
        // The login state is read at the tap, not when the button is set up, so the same listener
        // serves both directions.
        data->isFBLogined() ? data->FBLogout() : data->FBLogin();
    });
    if (Widget* question = Widget::find(m_pButtonLayer, "QuestionButton")) {
        question->setTouchEnabled(true);
        question->addTouchEventListener([this](engine::Object*, engine::ui::TouchEventType type) {
            if (type != engine::ui::TouchEventType::Ended)
                return;
            if (Abs_MGF_UI_View* prompt = MGF_Mgr_DynamicView::createView("GameView_ConnectFB", ""))
                addChild(prompt, kFrontZ);
        });
    }
    if (Widget* reward = Widget::find(m_pButtonLayer, "FBRewardImage"))
        reward->setVisible(!GameData::getInstance()->socialRewardGot);
    addSettingsButton();
}

void GameView_MainMenu::addSettingsButton()
{
    auto* button = engine::ui::Button::create("zanting.png");
    button->setName("SettingsButton");
    button->setAnchorPoint(MGF_UI_Anchor::LEFT_BOTTOM);
    button->setPosition(0, 0);
    // Added to the view and not to the button layer, so hiding the layer does not hide it;
    // `refreshLoadingState()` switches it separately through `m_pSettingsButton`.
    addChild(button, kFrontZ);
    m_pSettingsButton = button;
    onRelease(button, 1.0f, [this] {
        auto* settings = static_cast<GameSettingLayer*>(GameSettingLayer::createMe("0"));
        if (!settings)
            return;
        // The callback captures nothing, so it does not depend on this view still being there.
        settings->m_fnCallback = [](engine::Object*) { SDKManager::getInstance()->openMailToSupport(); };
        addChild(settings, kFrontZ);
    });
}

// The label shows what a tap would do, not the present state: connected gives the text for
// disconnecting.
void GameView_MainMenu::refreshSocialServieState(bool connected)
{
    // In loading mode there are no buttons yet; `initButtonLayer()` calls this again with the
    // state of that moment.
    if (!m_pButtonLayer)
        return;
    using engine::ui::Widget;
    Widget* social = Widget::find(m_pButtonLayer, "FacebookButton");
    if (Widget* label = Widget::find(m_pButtonLayer, "FacebookLabel")) {
        GameUtils::setLabelString(label, GameUtils::localText("dlg_setting", connected ? "disconnnect" : "connnect"));
        // On a button 200 wide the label may take 120, so a text 180 wide is scaled to about 0.67.
        if (social && label->getContentSize().width > kLabelShare * social->getContentSize().width)
            label->setScale(kLabelShare * social->getContentSize().width / label->getContentSize().width);
    }
    if (Widget* question = Widget::find(m_pButtonLayer, "QuestionButton"))
        question->setVisible(!connected);
    if (social)
        social->setVisible(!connected);
}

// A failed login is handled as not connected: the button and the question mark stay visible and a
// network alert appears. The reward picture is looked at again because the login may have changed
// whether the reward is still to be had.
void GameView_MainMenu::fbConnectCallBack(const std::string& payload)
{
    const bool ok = MGF_Helper::string_atob(payload);
    refreshSocialServieState(ok);
    AlertPanel::showAlertPanel(ok ? AlertType::Connected : AlertType::NetworkError, this, kFrontZ, nullptr);
    if (m_pButtonLayer)
        if (engine::ui::Widget* reward = engine::ui::Widget::find(m_pButtonLayer, "FBRewardImage"))
            reward->setVisible(!GameData::getInstance()->socialRewardGot);
}

void GameView_MainMenu::fbDisconnectCallBack(const std::string&)
{
    refreshSocialServieState(false);
    AlertPanel::showAlertPanel(AlertType::Disconnected, this, kFrontZ, nullptr);
}

// Does nothing during the guide. Otherwise the last child decides: if it is a view, such as an
// open dialog, it handles the key itself, and if not, the player is asked about leaving.
void GameView_MainMenu::onKeyBack()
{
    if (GameData::getInstance()->inGuide)
        return;
    if (!getChildren().empty())
        if (auto* view = dynamic_cast<Abs_MGF_UI_View*>(getChildren().back().get())) {
            view->doQuitEvent();
            return;
        }
    showExitQuestion();
}

void GameView_MainMenu::showExitQuestion()
{
    auto* alert = static_cast<CustomAlert*>(CustomAlert::createMe(""));
    if (!alert)
        return;
    // Only the confirming button has an action; cancel is given no callback, so the game goes on.
    alert->updateAlertView(
        GameUtils::localText("dlg_setting", "quit_game"), GameUtils::localText("dlg_quitlevel", "btn_yes"),
        [](engine::Object*) { MGF_App::getInstance()->doExit(); }, GameUtils::localText("dlg_quitlevel", "btn_cancel"),
        nullptr);
    addChild(alert, kFrontZ);
}

// `end_loading` fills the bar; other commands, and the arguments of any command, are ignored.
void GameView_MainMenu::doCommand(const std::string& command, const std::vector<std::string>&)
{
    if (command == "end_loading")
        updateLoadingBarProgress(100, true);
}
