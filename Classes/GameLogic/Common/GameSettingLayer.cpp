/*
 * Fills one dialog layout differently for each screen that opens it: the mode number passed as the
 * parameter decides which rows show, what the two general buttons say and how tall the panel is.
 * init loads the layout, configurePanel sets texts, visibility and taps in a fixed order, and only
 * then are the account notices listened to. Actions that lead elsewhere are handed to close as a
 * callback that holds a reference to what they need. Widgets are looked up by name and mostly
 * checked for null, so a layout may lack some of them.
 */
#include "GameLogic/Common/GameSettingLayer.h"

#include "GameLogic/Common/AlertPanel.h"
#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUiDesign.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/MenuText.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/Plat/MGF_Plat.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

MGF_REGISTER_VIEW(GameSettingLayer)

namespace {

// The version line is scaled to this share of the background's width.
constexpr float kVersionShare = 0.85f;
// The social title may take up at most this share of its button's width.
constexpr float kSocialShare = 0.6f;
constexpr float kLinkWidth = 160;
constexpr float kSecondTitleScale = 0.8f;
constexpr float kShakeDelay = 0.2f;
constexpr float kPublisherLabelScale = 0.8f;
constexpr const char* kPublisher = "vanta";
/// The publisher's login button: a green button as wide as the social button.
constexpr const char* kPublisherButton = "btn_green_3.png";
/// How far below the panel's top edge the general buttons begin on the menu and on the map.
constexpr float kMenuButtonsTop = 182;
constexpr float kMapButtonsTop = 260;
/// Where the social and link rows are hidden, the panel's top stands this far above the general buttons: the room
/// of the banner and its icon.
constexpr float kBannerRoom = 230;

// Names the action on offer, not the present state. The spellings are lookup keys for the dialog's
// texts and have to match them letter for letter.
std::string socialKey(bool connected)
{
    return connected ? "disconnnect" : "connnect";
}

} // namespace

Abs_MGF_UI_View* GameSettingLayer::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameSettingLayer>(param, "GameSettingLayer");
}

// The opener passes the mode as a number in text: "2" opens the dialog for Play.
GameSettingLayer::GameSettingLayer(const std::string& param) : m_nMode(MGF_Helper::string_atoi(param, 0)) {}

bool GameSettingLayer::init()
{
    if (!initDialog("SettingLayer.json"))
        return false;
    configurePanel();
    // Listening starts after the panel is set up, so a notice finds the social title already
    // looked up. If the layout fails to load, nothing is registered.
    MGF_App* app = MGF_App::getInstance();
    app->addNotifyListener("notify_fb_connect", this, &GameSettingLayer::fbConnectCallBack);
    app->addNotifyListener("notify_fb_disconnect", this, &GameSettingLayer::fbDisconnectCallBack);
    app->addNotifyListener("notify_guide_hideface", this, &GameSettingLayer::guideHideCallBack);
    return true;
}

// The order counts. The social title is found before its text is set, scales are settled before
// the buttons wobble, and the publisher's part comes last because it overrides the visibility
// chosen here for the separator and the two links.
void GameSettingLayer::configurePanel()
{
    if (engine::ui::Widget* separator = find("SeparatorLine_1"))
        separator->setVisible(m_nMode == MainMenu);
    const std::string userName = GameData::getInstance()->getUserName();
    // A longer line is cut off at 255 characters by snprintf.
    char version[256];
    std::snprintf(version, sizeof version, "  GameID:%s     V:%s", userName.c_str(),
                  MGF_App::getInstance()->m_appInfo.m_strVersion.c_str());
    setText("VersionLabel", version);
    // Shrinks or widens the line to one width: with a background 600 wide and a text 500 wide the
    // scale is 0.85 * 600 / 500 = 1.02. Without a user name the layout's own scale stays.
    if (engine::ui::Widget* label = find("VersionLabel"); label && !userName.empty())
        label->setScale(kVersionShare * g_uiBgWidth / label->getContentSize().width);
    if (engine::ui::Widget* social = find("FacebookButton"))
        m_pSocialTitle = engine::ui::Widget::find(social, "Title");
    refreshSocialServieState(GameData::getInstance()->isFBLogined());
    if (engine::ui::Widget* reward = find("FBRewardImage"))
        reward->setVisible(!GameData::getInstance()->socialRewardGot);
    // The red line strikes the icon out, so it shows while the switch is off.
    if (engine::ui::Widget* line = find("SoundRedLine"))
        line->setVisible(!MGF_App::getInstance()->effect_isOn());
    if (engine::ui::Widget* line = find("MusicRedLine"))
        line->setVisible(!MGF_App::getInstance()->sound_isOn());
    configureButtons();
    if (engine::ui::Widget* social = find("FacebookButton"))
        social->setVisible(m_nMode == MainMenu || m_nMode == Map);
    for (const char* name : {"PrivacyButton", "TermsButton"})
        if (engine::ui::Widget* button = find(name))
            button->setVisible(m_nMode == MainMenu);
    setText("title_privacy", MenuText::get("dlg_setting", "privacy"));
    setText("title_term", MenuText::get("dlg_setting", "terms"));
    // Both links share the smaller scale so that they look alike: widths of 200 and 150 give 160 /
    // 200 = 0.8 for the two. Starting from 1 means that short titles are not enlarged.
    float scale = 1;
    for (const char* name : {"title_privacy", "title_term"})
        if (engine::ui::Widget* label = find(name); label && label->getContentSize().width > 0)
            scale = std::min(scale, kLinkWidth / label->getContentSize().width);
    if (scale < 1)
        for (const char* name : {"title_privacy", "title_term"})
            if (engine::ui::Widget* label = find(name))
                label->setScale(scale);
    configureTitles();
    // Each wobble takes the scale it finds as the one to return to, so it starts after the layout
    // work on these buttons.
    for (const char* name : {"CustomButton_1", "CustomButton_2", "FacebookButton"})
        if (engine::ui::Widget* button = find(name))
            GameHelper::doShakeAnimation(button, kShakeDelay, nullptr);
    configurePublisher();
}

void GameSettingLayer::configureButtons()
{
    onTap("CloseButton", [this] {
        // Disabled at once, so that a second tap during the closing motion does nothing.
        if (engine::ui::Widget* button = find("CloseButton"))
            button->setEnabled(false);
        close();
        releaseBoard();
    });
    onTap("SoundButton", [this] {
        MGF_App* app = MGF_App::getInstance();
        app->effect_setOn(!app->effect_isOn());
        // Flipping the line keeps it in step with the switch, because configurePanel set it from
        // the same switch.
        if (engine::ui::Widget* line = find("SoundRedLine"))
            line->setVisible(!line->isVisible());
    });
    onTap("MusicButton", [this] {
        MGF_App* app = MGF_App::getInstance();
        app->sound_setOn(!app->sound_isOn());
        if (engine::ui::Widget* line = find("MusicRedLine"))
            line->setVisible(!line->isVisible());
    });
    onTap("CustomButton_1", [this] {
        // The reference keeps the dialog alive until the callback has run, which is after the
        // closing. An opener that set no callback just gets the dialog closed.
        const engine::Ptr<GameSettingLayer> keep = this;
        close([keep] {
            if (keep->m_fnCallback)
                keep->m_fnCallback(keep.get());
        });
    });
    onTap("CustomButton_2", [this] {
        close();
        // The menu and the map have no board waiting, so the notice goes out for Play, Farm and
        // Slots only.
        if (m_nMode > Map)
            releaseBoard();
    });
    // The dialog stays open and its title is not touched here; that happens when the connect or
    // disconnect notice arrives.
    onTap("FacebookButton", [] {
        GameData* data = GameData::getInstance();
        data->isFBLogined() ? data->FBLogout() : data->FBLogin();
    });
    onTap("PrivacyButton", [this] { openTextPanel("1"); });
    onTap("TermsButton", [this] { openTextPanel("2"); });
}

void GameSettingLayer::configureTitles()
{
    // The farm and the slot machine have no words of their own for the two buttons: the first still leads back
    // through the opener, the second only closes.
    static constexpr const char* kTitles[][2] = {
        {"about", "back_maimenu"}, {"back_maimenu", "back_map"}, {"quit_level", "back_game"}};
    // Guards the table, which has rows for modes 0 to 2 only: Farm is 3 and would read past its
    // end. Unknown modes get empty titles.
    const bool known = m_nMode >= MainMenu && m_nMode <= Play;
    engine::ui::Widget* first = find("CustomButton_1");
    engine::ui::Widget* second = find("CustomButton_2");
    GameUtils::setLabelString(first ? engine::ui::Widget::find(first, "Title") : nullptr,
                              known ? MenuText::get("dlg_setting", kTitles[m_nMode][0]) : "");
    if (engine::ui::Widget* title = second ? engine::ui::Widget::find(second, "Title") : nullptr) {
        GameUtils::setLabelString(title, known ? MenuText::get("dlg_setting", kTitles[m_nMode][1]) : "");
        // Multiplies the scale already on the title, so running this twice would shrink it twice,
        // to 0.64.
        title->setScale(title->getScaleX() * kSecondTitleScale);
    }
    // The layout carries two banners. The menu and the map use the first, with the dialog's title;
    // the other modes hide it and show the lower one.
    engine::ui::Widget* banner = find("TitleBG");
    engine::ui::Widget* lowBanner = find("TitleBG_1");
    engine::ui::Widget* buttons = find("ButtonPanel");
    if (lowBanner)
        lowBanner->setVisible(false);
    if (m_nMode == MainMenu || m_nMode == Map) {
        // The map hides the privacy row, and the buttons come down into its room.
        if (buttons)
            hangFromTop(buttons, m_nMode == MainMenu ? kMenuButtonsTop : kMapButtonsTop);
        GameUtils::addTitleFormConf(banner, "", "dlg_setting", "title", 1.2f);
    } else if (m_nMode > Map) {
        if (banner)
            banner->setVisible(false);
        if (lowBanner)
            lowBanner->setVisible(true);
        if (buttons && lowBanner) {
            // The buttons move down by the lower banner's scaled height first, since closeUpAbove
            // measures from where they finally stand.
            buttons->setPositionY(buttons->getPositionY() -
                                  lowBanner->getContentSize().height * lowBanner->getScaleY());
            closeUpAbove(buttons);
        }
    }
}

void GameSettingLayer::closeUpAbove(const engine::ui::Widget* buttons)
{
    // Here the social, privacy and terms rows are hidden and the paper would stand half empty: the panel's top comes
    // down to the banner's room above the buttons, and what stands above them comes down with it. The buttons and the
    // version line on the bottom rim stay where they are.
    engine::ui::Widget* panel = find("MainPanel");
    // The box and the children's positions are compared in the panel's own coordinates, which
    // holds only if the buttons are its direct child.
    if (!panel || buttons->getParent() != panel)
        return;
    const float top = buttons->getBoundingBox().maxY();
    const engine::Size size = panel->getContentSize();
    // The spare height above the banner's room: a panel 900 high with the buttons' top at 400 has
    // 900 - 230 - 400 = 270 to lose and becomes 630 high. A child at 850 then moves to 580.
    const float room = size.height - kBannerRoom - top;
    // A panel that is already tight keeps its size; it is never stretched.
    if (room <= 0)
        return;
    panel->setContentSize({size.width, size.height - room});
    // Walks over a copy that holds its own references, so the loop does not depend on the panel's
    // list while the children are moved.
    for (const auto& child : std::vector<engine::Ptr<engine::Node>>(panel->getChildren()))
        if (child.get() != buttons && child->getPositionY() > top)
            child->setPositionY(child->getPositionY() - room);
}

void GameSettingLayer::hangFromTop(engine::ui::Widget* widget, float top)
{
    const engine::Node* parent = widget->getParent();
    if (!parent)
        return;
    // The scaled width and the anchor both enter the sum, so the widget is centred whatever its
    // anchor: 400 wide in a parent 600 wide, it gets x 300 with the anchor at 0.5 and x 100 with
    // the anchor at 0.
    const float width = widget->getContentSize().width * widget->getScaleX();
    widget->setPositionX((parent->getContentSize().width - width) / 2 + widget->getAnchorPoint().x * width);
    widget->setMargin({.top = top});
}

void GameSettingLayer::configurePublisher()
{
    m_pPublisherLabel = nullptr;
    const auto& model = MGF_App::getInstance()->m_pModel;
    // Without a model the channel counts as 0, which lies outside the publisher's range.
    const int channel = model ? model->m_nNetChannelID : 0;
    engine::ui::Widget* separator = find("SeparatorLine_1");
    // Both ends of the range belong to it: 600 and 610 get the login button, 611 does not. In all
    // other cases the two links keep the visibility they were given and only wobble.
    if (channel < kFirstPublisherChannel || channel > kLastPublisherChannel || m_nMode > Map || !separator) {
        for (const char* name : {"PrivacyButton", "TermsButton"})
            if (engine::ui::Widget* button = find(name))
                GameHelper::doShakeAnimation(button, kShakeDelay, nullptr);
        return;
    }
    for (const char* name : {"PrivacyButton", "TermsButton"})
        if (engine::ui::Widget* button = find(name))
            button->setVisible(false);
    // One picture serves all the states, so the pressed look comes from updateButtonState alone.
    auto* button = engine::ui::Button::create(kPublisherButton, kPublisherButton, kPublisherButton);
    button->setName("PublisherButton");
    // Placed in the separator's coordinates: centred across the line, with its middle half a
    // button's height below the line's lower edge.
    button->setPosition(separator->getContentSize().width / 2, -button->getContentSize().height / 2);
    separator->addChild(button);
    // Read once, when the dialog is built; the caption names what a tap will do, so a logged-in
    // player sees the logout text.
    const bool loggedIn = MGF_Plat::plat_hasLogin(kPublisher) != 0;
    const bool vietnamese = MenuText::language() == "vi";
    // Only Vietnamese has its own words here; any other language gets the English ones.
    const char* caption = vietnamese ? (loggedIn ? "đăng xuất" : "đăng nhập") : (loggedIn ? "Logout" : "Login");
    m_pPublisherLabel = GameUtils::createGameLabel(caption, GameLabelStyle::BlackOutline, GameLabelSize::Large,
                                                   engine::TextAlign::Left, 0);
    if (m_pPublisherLabel) {
        m_pPublisherLabel->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        m_pPublisherLabel->setScale(kPublisherLabelScale);
        button->addChild(m_pPublisherLabel);
    }
    // The button is a child of the separator and would stay hidden with it; on the map
    // configurePanel has just hidden it.
    separator->setVisible(true);
    button->addTouchEventListener([this](engine::Object* sender, engine::ui::TouchEventType type) {
        GameHelper::updateButtonState(static_cast<engine::ui::Widget*>(sender), type, 1.0f, nullptr);
        // Earlier touch events only feed the pressed look. The closing check stops a second tap
        // from starting another close and another login.
        if (type == engine::ui::TouchEventType::Ended && !isClosing()) {
            const engine::Ptr<GameSettingLayer> keep = this;
            close([keep] { keep->LogCallback(); });
        }
    });
}

void GameSettingLayer::LogCallback()
{
    engine::log("login in sdk to do");
    // Asks for the login state again instead of relying on the caption, as it runs only after the
    // dialog has closed.
    if (!MGF_Plat::plat_hasLogin(kPublisher))
        MGF_Plat::plat_login(kPublisher, nullptr);
    else
        MGF_Plat::plat_logout(kPublisher, nullptr);
}

// Swaps this dialog for a text panel in the same place. Parent and depth are read before closing,
// while the dialog is still attached, and the mode is copied into a string so that the callback
// does not depend on the caller's pointer.
void GameSettingLayer::openTextPanel(const char* mode)
{
    engine::Node* parent = getParent();
    const int z = getLocalZOrder();
    const engine::Ptr<engine::Node> holder = parent;
    close([holder, z, mode = std::string(mode)] {
        if (Abs_MGF_UI_View* panel = MGF_Mgr_DynamicView::createView("TextPanel", mode); panel && holder)
            holder->addChild(panel, z);
    });
}

// The close button sends this in every mode, the second general button only above Map.
void GameSettingLayer::releaseBoard() const
{
    MGF_App::getInstance()->postNotify("notify_chessboard_enable_play", "false", true);
}

void GameSettingLayer::refreshSocialServieState(bool connected)
{
    if (!m_pSocialTitle)
        return;
    // The text goes in before the fitting, which measures the width of the new words.
    GameUtils::setLabelString(m_pSocialTitle, MenuText::get("dlg_setting", socialKey(connected).c_str()));
    fitSocialTitle();
}

void GameSettingLayer::fitSocialTitle()
{
    engine::ui::Widget* social = find("FacebookButton");
    const float width = m_pSocialTitle->getContentSize().width;
    // Only shrinks: on a button 300 wide the limit is 180, so a title 240 wide gets the scale
    // 0.75.
    if (social && width > kSocialShare * social->getContentSize().width)
        m_pSocialTitle->setScale(kSocialShare * social->getContentSize().width / width);
}

void GameSettingLayer::fbConnectCallBack(const std::string& payload)
{
    // A failed connection leaves the title as it was and shows the network alert instead.
    const bool ok = MGF_Helper::string_atob(payload);
    if (ok)
        refreshSocialServieState(true);
    AlertPanel::showAlertPanel(ok ? AlertType::Connected : AlertType::NetworkError, this, 0, nullptr);
    // Checked again because the reward may have been marked as received since the panel was set
    // up.
    if (engine::ui::Widget* reward = find("FBRewardImage"))
        reward->setVisible(!GameData::getInstance()->socialRewardGot);
}

void GameSettingLayer::fbDisconnectCallBack(const std::string&)
{
    refreshSocialServieState(false);
    AlertPanel::showAlertPanel(AlertType::Disconnected, this, 0, nullptr);
}

void GameSettingLayer::guideHideCallBack(const std::string&)
{
    // A dialog that is not visible ignores the notice.
    if (isVisible())
        doQuitEvent();
}
