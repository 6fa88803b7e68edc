/*
 * Shows a small notice about a social-network action, with message, title and icon chosen by its
 * type. A request passes through showAlertPanel, which builds the view with the type as its text
 * parameter; init then opens the layout, and configurePanel fills it and binds both buttons to one
 * closing handler. The flag m_bAlertPanelShown in GameHelper is shared with other openers: init
 * raises it, onExit and the destructor lower it.
 */
#include "GameLogic/Common/AlertPanel.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/MenuText.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

MGF_REGISTER_VIEW(AlertPanel)

namespace {

constexpr int kMessageWidth = 537;
constexpr float kMessageScale = 0.5f;
constexpr float kTitleBend = 0.15f;

// An empty parameter stands for 1, Connected, and "3" becomes NetworkError. A number outside 1 to
// 3 is kept as it is and matches no case in configurePanel.
AlertType typeOf(const std::string& param)
{
    const int value = param.empty() ? 1 : MGF_Helper::string_atoi(param, 0);
    return static_cast<AlertType>(value);
}

} // namespace

Abs_MGF_UI_View* AlertPanel::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<AlertPanel>(param, "AlertPanel");
}

void AlertPanel::showAlertPanel(AlertType type, engine::Node* parent, int zOrder, CloseCallback onClose)
{
    if (GameHelper::getInstance()->m_bAlertPanelShown || !parent)
        return;
    auto* notice = static_cast<AlertPanel*>(createMe(MGF_Helper::string_itoa(static_cast<int>(type))));
    if (!notice)
        return;
    // Set after init has already bound the buttons, which works because their handler reads
    // m_fnClose when the notice closes, not when it is bound.
    notice->m_fnClose = std::move(onClose);
    parent->addChild(notice, zOrder);
}

AlertPanel::AlertPanel(const std::string& param) : m_type(typeOf(param)) {}

AlertPanel::~AlertPanel()
{
    // Covers a notice that was built but never put on a screen, for which onExit does not run.
    GameHelper::getInstance()->m_bAlertPanelShown = false;
}

bool AlertPanel::init()
{
    if (!initDialog("AlertPanel.json"))
        return false;
    GameHelper::getInstance()->m_bAlertPanelShown = true;
    m_pTitle = GameUtils::addTitleFormConf(find("TitleBar"), "", "dlg_fb_connected", "title", 1.0f);
    if (!MenuText::isEnglish())
        setText("ButtonLabel", MenuText::get("dlg_quitlevel", "btn_yes"));
    configurePanel();
    return true;
}

void AlertPanel::setTitle(const char* section)
{
    if (!m_pTitle) {
        m_pTitle = GameUtils::addTitleFormConf(find("TitleBar"), "", section, "title", 1.0f);
        return;
    }
    // The label is reused, so what hangs on it goes first, and the bend comes last to work on the
    // new text.
    m_pTitle->removeAllChildren();
    m_pTitle->setString(MenuText::get(section, "title"));
    GameUtils::label_bending(m_pTitle, kTitleBend);
}

void AlertPanel::configurePanel()
{
    engine::ui::Widget* labelLayer = find("LabelLayer");
    m_pMessage = GameUtils::createGameLabel("", GameLabelStyle::BlackOutline, GameLabelSize::Large,
                                            engine::TextAlign::Centre, kMessageWidth);
    if (m_pMessage && labelLayer) {
        m_pMessage->setPosition(labelLayer->getContentSize().width / 2, labelLayer->getContentSize().height / 2);
        // The wrap width counts before scaling: a full line of 537 covers about 268 of the layer.
        m_pMessage->setScale(kMessageScale);
        labelLayer->addChild(m_pMessage);
    }
    engine::log("labelLayer : %p", static_cast<void*>(labelLayer));
    engine::log("messageLabel : %p", static_cast<void*>(m_pMessage));
    switch (m_type) {
    // No title is set here, since init already made the one for this type.
    case AlertType::Connected:
        if (m_pMessage)
            m_pMessage->setString(MenuText::get("dlg_fb_connected", "tips"));
        break;
    case AlertType::Disconnected:
        if (m_pMessage)
            m_pMessage->setString(MenuText::get("dlg_fb_disconnected", "tips"));
        setTitle("dlg_fb_disconnected");
        if (auto* icon = dynamic_cast<engine::ui::ImageView*>(find("ConnectStateIcon")))
            icon->loadTexture("connect_red.png");
        break;
    case AlertType::NetworkError:
        if (engine::ui::Widget* layers = find("FBConnectLayers"))
            layers->setVisible(false);
        if (engine::ui::Widget* icon = find("IconLayer"))
            icon->setVisible(true);
        if (m_pMessage)
            m_pMessage->setString(MenuText::get("dlg_net_err", "tips"));
        setTitle("dlg_net_err");
        break;
    }
    if (m_pMessage)
        m_pMessage->setMaxLineWidth(kMessageWidth);
    const auto closeAndTell = [this] {
        // finishClose takes the notice off its parent before it runs this function, so the
        // reference keeps the notice alive for m_fnClose. The dialog holds the function meanwhile,
        // and finishClose moves it out as it runs, which ends the circle.
        const engine::Ptr<AlertPanel> keep = this;
        close([keep] {
            if (keep->m_fnClose)
                keep->m_fnClose(keep.get());
        });
    };
    onTap("ActionButton", closeAndTell);
    onTap("CloseButton", closeAndTell);
}

// Gone with its parent before anyone closed it, the notice must not keep later notices away.
void AlertPanel::onExit()
{
    Abs_GameDialog::onExit();
    GameHelper::getInstance()->m_bAlertPanelShown = false;
}
