/*
 * Draws one message as a mailbox row and passes taps on its two buttons to the player data.
 * create() builds the empty widgets, then initData() fills them and keeps the message pointer
 * together with the name and type by which the mailbox finds the row again. A tap changes nothing
 * in the row beyond the button's own look: the tick appears when the mailbox calls setAppcet(),
 * and a refused row is taken away by the mailbox.
 */
#include "GameLogic/Friends/MailNode.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/Common/MenuText.h"
#include "GameLogic/Friends/FriendRow.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace {

// Half of 135, so 67.5; the other heights are offsets from this line or from the row's top edge.
constexpr float kMiddle = MailNode::kSize.height / 2;
constexpr float kLineDrop = 10;
constexpr float kPictureX = 310, kFrameScale = 0.8f;
/// The face covers 80 % of the frame's shown width.
constexpr float kPictureShare = 0.8f;
/// The title stands on the row's middle line and the body hangs from it, both from x 380; the body wraps at 280.
constexpr float kTextX = 380, kTitleScale = 0.8f, kBodySize = 24, kBodyWidth = 280;
constexpr float kAcceptX = 735, kAcceptDrop = 25, kTickDrop = 40;
constexpr float kDeleteRight = 65, kDeleteDrop = 30, kDeleteScale = 0.5f;

const engine::Color4B kTitleColour{255, 0, 131, 255};
const engine::Color4B kTitleOutline{255, 255, 255, 255};
constexpr float kTitleOutlineWidth = 5;
const engine::Color4B kTitleShadow{0, 0, 0, 156};
constexpr engine::Vec2 kTitleShadowOffset{2, -2};
const engine::Color4B kBodyColour{107, 58, 26, 255};

// Fills a translated text with the sender's name. The helper takes the replacement before the
// pattern, so swapping the last two arguments would search for the name instead.
std::string named(const char* section, const char* key, const std::string& name)
{
    std::string text = MenuText::get(section, key);
    MGF_Helper::string_replace(text, name, "%name%");
    return text;
}

} // namespace

// The new row is autoreleased: it has to be added to a parent or retained soon, or the pool frees
// it.
MailNode* MailNode::create()
{
    return engine::createAutoreleased<MailNode>();
}

MailNode::~MailNode() = default;

bool MailNode::init()
{
    if (!FriendRow::init(*this, kSize, kLineDrop))
        return false;
    m_pAvatar =
        FriendRow::addFramedAvatar(*this, {kPictureX, kMiddle}, kFrameScale, kPictureShare, FriendRow::Frame::Under);
    // Without a picture the whole row fails, since initData() uses m_pAvatar unchecked.
    if (!m_pAvatar)
        return false;
    m_pTitle = GameUtils::createGameLabel("", 2, 0, engine::TextAlign::Left, 0);
    m_pTitle->setName("title");
    // Title and body share one point: the title's bottom edge and the body's top edge meet there,
    // so a longer body grows downwards and never into the title.
    m_pTitle->setAnchorPoint(MGF_UI_Anchor::LEFT_BOTTOM);
    m_pTitle->setPosition(kTextX, kMiddle);
    m_pTitle->setScale(kTitleScale);
    m_pTitle->setTextColor(kTitleColour);
    m_pTitle->enableOutline(kTitleOutline, kTitleOutlineWidth);
    m_pTitle->enableShadow(kTitleShadow, kTitleShadowOffset);
    addChild(m_pTitle);
    m_pBody = engine::Label::createWithTTF("", "", kBodySize);
    m_pBody->setName("body");
    m_pBody->setAnchorPoint(MGF_UI_Anchor::LEFT_TOP);
    m_pBody->setAlignment(engine::TextAlign::Left, engine::TextVerticalAlign::Top);
    m_pBody->setMaxLineWidth(kBodyWidth);
    m_pBody->setTextColor(kBodyColour);
    m_pBody->setPosition(kTextX, kMiddle);
    addChild(m_pBody);
    m_pAccept = addButton("btn_accept.png", kAcceptX, kMiddle - kAcceptDrop, 1, true);
    // The tick is optional and starts hidden; it takes the accept button's column, at y 27.5
    // against the button's 42.5.
    if ((m_pTick = engine::Sprite::createWithSpriteFrameName("gou.png"))) {
        m_pTick->setName("gou.png");
        m_pTick->setPosition(kAcceptX, kMiddle - kTickDrop);
        m_pTick->setVisible(false);
        addChild(m_pTick);
    }
    // Stands at x 800, y 105. The pointer is not kept, as nothing changes this button later.
    addButton("btn_close.png", kAcceptX + kDeleteRight, kSize.height - kDeleteDrop, kDeleteScale, false);
    return true;
}

// Makes either button; the flag picks both its name and its handler. The handler captures the row,
// which is also the button's parent. Returns null when the button cannot be created, so m_pAccept
// may be null.
engine::ui::Button* MailNode::addButton(const char* frame, float x, float y, float scale, bool accept)
{
    engine::ui::Button* button = engine::ui::Button::create(frame);
    if (!button)
        return nullptr;
    button->setName(accept ? kAcceptName : kDeleteName);
    button->setPosition(x, y);
    button->setScale(scale);
    button->addTouchEventListener([this, accept](engine::Object* sender, engine::ui::TouchEventType type) {
        if (accept)
            acceptCallBack(sender, type);
        else
            delCallBack(sender, type);
    });
    addChild(button);
    return button;
}

void MailNode::initData(FriendMessage* message)
{
    // Stored before the check, so a message without a sender is still remembered although the
    // texts, name and type stay as they were.
    m_pMessage = message;
    if (!message || !message->sender)
        return;
    const Friend& sender = *message->sender;
    m_strName = sender.name;
    m_nType = message->messageType;
    m_pAvatar->showFriend(&sender);
    std::string title, body;
    switch (m_nType) {
    case kAskLife:
        title = MenuText::get("dlg_yourMessage", "msg_title_life");
        body = named("dlg_yourMessage", "msg_content_life", m_strName);
        break;
    case kSendLife:
        title = MenuText::get("dlg_yourMessage", "got_life");
        body = named("dlg_yourMessage", "got_life", m_strName);
        break;
    case kAskHelp:
        title = MenuText::get("dlg_roadblock", "title");
        // This text has no placeholder: the name is simply put in front, so any space between the
        // two has to come from the translation.
        body = m_strName + MenuText::get("dlg_yourMessage", "need_help");
        break;
    case kGiveHelp:
        title = MenuText::get("dlg_yourMessage", "msg_title_help");
        body = named("dlg_yourMessage", "help_you", m_strName);
        break;
    // An unknown type leaves title and body empty, but the row still shows the sender and can be
    // accepted or deleted.
    default: break;
    }
    m_pTitle->setString(title);
    m_pBody->setString(body);
}

// Passing false does nothing, so an accepted row cannot be turned back.
void MailNode::setAppcet(bool accepted)
{
    if (!accepted)
        return;
    m_bAccepted = true;
    if (m_pAccept) {
        m_pAccept->setVisible(false);
        m_pAccept->setEnabled(false);
    }
    if (m_pTick)
        m_pTick->setVisible(true);
}

std::string MailNode::getTitleText() const
{
    return m_pTitle->getString();
}

std::string MailNode::getBodyText() const
{
    return m_pBody->getString();
}

// Looks the stored pointer up among the messages the player data holds now. It is compared by
// address and not followed, so a message dropped in the meantime is not read.
FriendMessage* MailNode::heldMessage() const
{
    std::vector<FriendMessage*> held;
    GameData::getInstance()->getSendedMessageList(held);
    return std::ranges::find(held, m_pMessage) != held.end() ? m_pMessage : nullptr;
}

void MailNode::acceptCallBack(engine::Object* sender, engine::ui::TouchEventType type)
{
    // Runs for every touch phase so that the button can show the press; the message goes out only
    // when the touch ends on it.
    GameHelper::updateButtonState(static_cast<engine::ui::Widget*>(sender), type, 1, nullptr);
    if (type == engine::ui::TouchEventType::Ended)
        if (FriendMessage* message = heldMessage())
            GameData::getInstance()->acceptMessage(message);
}

void MailNode::delCallBack(engine::Object* sender, engine::ui::TouchEventType type)
{
    // The same scale init() gave this button, where the accept button uses 1; the two uses have to
    // stay equal.
    GameHelper::updateButtonState(static_cast<engine::ui::Widget*>(sender), type, kDeleteScale, nullptr);
    if (type == engine::ui::TouchEventType::Ended)
        if (FriendMessage* message = heldMessage())
            GameData::getInstance()->refuseMessage(message);
}
