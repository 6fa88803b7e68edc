/*
 * Shows a message over one or two buttons. After init it has default words, one centred button and
 * a default action; updateAlertView may then replace the message, labels and actions and bring in
 * the second button. A tap goes through press, which either closes the alert first or leaves it
 * up, and ends in runFirst or runSecond. The board behind the message is fitted again whenever the
 * message or the view's size changes.
 */
#include "GameLogic/Common/CustomAlert.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/MessageBoard.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "engine/actions/CallFunc.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

MGF_REGISTER_VIEW(CustomAlert)

namespace {

constexpr int kMessageInset = 20;
constexpr float kMessageHeight = 310;
/// Room between the two buttons, beside the width of the second's label.
constexpr float kButtonGap = 154;
constexpr float kLabelShare = 0.8f;
/// A message wrapped to its full width lies across the frame too; its board stops just inside the panel's edge.
constexpr float kBoardInset = 6;

std::string text(const char* key)
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    return model ? model->getStringRes("dlg_customAlert", key, "") : std::string();
}

// Without a model the answer is yes, so the layout's own labels stay and no text is looked up.
bool isEnglish()
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    return !model || model->getLocalLang() == "en";
}

/// Shrinks a label wider than its share of its button; answers the width it is drawn at.
float fitToButton(engine::ui::Widget* label)
{
    if (!label)
        return 0;
    // Back to full size before measuring, or a shrink made for an earlier, longer word would carry
    // over.
    label->setScale(1);
    if (label->getParent()) {
        // The room is the button's width as drawn. With a room of 200 the limit is 160: a label
        // 200 wide gets scale 0.8 and the answer is 160.
        const float room = label->getParent()->getContentSize().width * label->getParent()->getScaleX();
        if (label->getContentSize().width * label->getScaleX() > kLabelShare * room)
            label->setScale(room * kLabelShare / label->getContentSize().width);
    }
    return label->getContentSize().width * label->getScaleX();
}

} // namespace

Abs_MGF_UI_View* CustomAlert::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<CustomAlert>(param, "CustomAlert");
}

bool CustomAlert::init()
{
    // Must come before initDialog, which starts the way in and reads this flag for it.
    m_bVerticalAnimation = true;
    if (!initDialog("CustomAlert.json"))
        return false;
    configurePanel();
    // The message gets its position only in changeSize, so one call here places it and fits the
    // board.
    changeSize(getContentSize().width, getContentSize().height, true, 1.0f);
    return true;
}

void CustomAlert::configurePanel()
{
    onTap("ActionButton_1", [this] { press(1); });
    onTap("ActionButton_2", [this] { press(2); });
    if (!isEnglish()) {
        GameUtils::setLabelString(find("ActionLabel_1"), text("btn_retry"));
        fitToButton(find("ActionLabel_1"));
        // Not fitted to its button yet: that button stays hidden until updateAlertView gives it a
        // label and fits it.
        GameUtils::setLabelString(find("ActionLabel_2"), text("btn_cancel"));
    }
    const int lineWidth = static_cast<int>(getPanel()->getContentSize().width) - 2 * kMessageInset;
    m_pMessage = GameUtils::createGameLabel(text("title"), GameLabelStyle::BlackOutline, GameLabelSize::Large,
                                            engine::TextAlign::Left, lineWidth);
    if (m_pMessage) {
        m_pMessage->setAnchorPoint({0.5f, 0.5f});
        getPanel()->addChild(m_pMessage);
    }
    engine::ui::Widget* buttons = find("ButtonPanel");
    if (engine::ui::Widget* first = find("ActionButton_1"); first && buttons)
        first->setPosition(buttons->getContentSize().width / 2, buttons->getContentSize().height / 2);
    if (engine::ui::Widget* second = find("ActionButton_2"))
        second->setVisible(false);
}

void CustomAlert::updateAlertView(const std::string& message, const std::string& label1, Action action1,
                                  const std::string& label2, Action action2)
{
    // From here on the alert is the opener's: even with an empty action1, the first button no
    // longer posts the default notification.
    m_bDefaultAction = false;
    if (m_pMessage)
        m_pMessage->setString(message);
    fitBoard();
    m_fnFirst = std::move(action1);
    GameUtils::setLabelString(find("ActionLabel_1"), label1);
    // A long word (German's "Abbrechen") would run past its button, and push the second button onto the frame.
    fitToButton(find("ActionLabel_1"));
    // Without a second label the buttons are left as they stand, which after init means the first
    // alone in the middle.
    if (label2.empty())
        return;
    engine::ui::Widget* secondLabel = find("ActionLabel_2");
    GameUtils::setLabelString(secondLabel, label2);
    const float labelWidth = fitToButton(secondLabel);
    m_fnSecond = std::move(action2);
    engine::ui::Widget* first = find("ActionButton_1");
    engine::ui::Widget* second = find("ActionButton_2");
    engine::ui::Widget* buttons = find("ButtonPanel");
    if (!first || !second || !buttons)
        return;
    second->setVisible(true);
    // The two buttons stand symmetric about the middle, as far apart as the second label needs.
    const engine::Size room = buttons->getContentSize();
    // With a room of 600 and a label drawn 100 wide, x1 is 173 and the second button stands at
    // 427, each 127 from the middle.
    const float x1 = (room.width - kButtonGap - labelWidth) / 2;
    first->setPosition(x1, room.height / 2);
    second->setPosition(x1 + labelWidth + kButtonGap, room.height / 2);
}

void CustomAlert::press(int button)
{
    auto act = [this, button] { button == 1 ? runFirst() : runSecond(); };
    if (m_bCloseOnAction) {
        // The action runs after the alert has left its parent and still uses `this`, so the
        // reference must last until then.
        const engine::Ptr<CustomAlert> keep = this;
        close([keep, act] { act(); });
        return;
    }
    runAction(engine::CallFunc::create(act));
}

// The opener's action comes first; the default, which passes on the view's parameter, applies only
// while updateAlertView has not been called.
void CustomAlert::runFirst()
{
    if (m_fnFirst)
        m_fnFirst(this);
    else if (m_bDefaultAction)
        MGF_App::getInstance()->postNotify("notify_chessboard_end_play_continue", m_strViewParam, false);
}

void CustomAlert::runSecond()
{
    if (m_fnSecond)
        m_fnSecond(this);
}

// Leaves without running either button's action. During the guide the key does nothing.
void CustomAlert::onKeyBack()
{
    if (!GameData::getInstance()->inGuide)
        close();
}

void CustomAlert::changeSize(float width, float height, bool landscape, float scale)
{
    Abs_GameDialog::changeSize(width, height, landscape, scale);
    if (m_pMessage && getPanel())
        m_pMessage->setPosition(getPanel()->getContentSize().width / 2, kMessageHeight);
    fitBoard();
}

void CustomAlert::fitBoard()
{
    // The panel is null until the layout has been read. A panel 600 wide allows a board of up to
    // 588.
    if (getPanel())
        MessageBoard::fit(find("MessageBoard"), m_pMessage, getPanel()->getContentSize().width - 2 * kBoardInset);
}
