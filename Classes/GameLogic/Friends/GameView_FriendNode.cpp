/*
 * Builds one friend's row from sprites, a framed face and a name, and keeps its ticked and sent
 * state. After create, setDefaultIcon comes before initFriendData, which fills in name and
 * picture; from then on taps reach selCallBack, which flips the tick through setSel. setSend swaps
 * box and tick for the green tick and makes selCallBack ignore taps. Only the friend's id is
 * stored, and getFriend resolves it at each call.
 */
#include "GameLogic/Friends/GameView_FriendNode.h"

#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/Friends/FriendRow.h"
#include "GameLogic/Player/Friend.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr float kMiddle = GameView_FriendNode::kSize.height / 2;
constexpr float kLineDrop = 5;
constexpr float kBoxX = 300, kTickScale = 0.8f;
constexpr float kPictureX = 420, kFrameScale = 0.7f;
/// The face fills 85 % of the frame's shown width, the frame's rim drawn over its edge.
constexpr float kPictureShare = 0.85f;
constexpr float kNameX = 500, kNameSize = 30;
/// The row's own name before a friend is shown: it never reaches the screen in a filled row.
constexpr const char* kNoName = "test1";
const engine::Color4B kNameColour{107, 58, 26, 255};

} // namespace

GameView_FriendNode* GameView_FriendNode::create()
{
    return engine::createAutoreleased<GameView_FriendNode>();
}

// Null when the frame cannot be had; the row then does without that sprite, which is why setSel
// and setSend check their pointers.
engine::Sprite* GameView_FriendNode::addFrame(const char* frame, float x, float scale, bool visible)
{
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite)
        return nullptr;
    sprite->setName(frame);
    sprite->setPosition(x, kMiddle);
    sprite->setScale(scale);
    sprite->setVisible(visible);
    addChild(sprite);
    return sprite;
}

bool GameView_FriendNode::init()
{
    if (!FriendRow::init(*this, kSize, kLineDrop))
        return false;
    // The box is added first so that the ticks are drawn over it. All three share one spot, and
    // later only their visibility changes.
    m_pCheckBox = addFrame("checkbox_bg.png", kBoxX, 1, true);
    m_pSelSprite = addFrame("gou.png", kBoxX, kTickScale, false);
    m_pSendSprite = addFrame("gou_lv.png", kBoxX, kTickScale, false);
    m_pPicture =
        FriendRow::addFramedAvatar(*this, {kPictureX, kMiddle}, kFrameScale, kPictureShare, FriendRow::Frame::Over);
    // The face is required, as initFriendData uses it unchecked.
    if (!m_pPicture)
        return false;
    // The plain face of the interface: names come in every script.
    m_pName = engine::Label::createWithTTF(kNoName, "", kNameSize);
    m_pName->setAlignment(engine::TextAlign::Left, engine::TextVerticalAlign::Top);
    m_pName->setAnchorPoint(MGF_UI_Anchor::LEFT_MIDDLE);
    m_pName->setTextColor(kNameColour);
    m_pName->setName("name");
    m_pName->setPosition(kNameX, kMiddle);
    addChild(m_pName);
    addTouchEventListener(
        [this](engine::Object* sender, engine::ui::TouchEventType type) { selCallBack(sender, type); });
    return true;
}

// The sent state is not looked at here. Callers have to skip sent rows, or the plain tick would
// appear together with the green one.
void GameView_FriendNode::setSel(bool selected)
{
    m_bSelected = selected;
    if (m_pSelSprite)
        m_pSelSprite->setVisible(selected);
}

void GameView_FriendNode::setSend(bool sent)
{
    // m_bSelected stays as it was, so code that gathers rows for a new request must test getSend
    // as well as getSel.
    m_bSent = sent;
    if (!sent)
        return;
    for (engine::Sprite* hidden : {m_pSelSprite, m_pCheckBox})
        if (hidden)
            hidden->setVisible(false);
    if (m_pSendSprite)
        m_pSendSprite->setVisible(true);
}

void GameView_FriendNode::initFriendData(Friend* person, int index)
{
    // A null person clears the id, so getFriend gives null, and leaves name and face unchanged.
    m_strFriendId = person ? person->id : std::string();
    m_nIndex = index;
    if (!person)
        return;
    m_pName->setString(person->name);
    if (!m_bDefaultIcon)
        m_pPicture->showFriend(person);
}

Friend* GameView_FriendNode::getFriend() const
{
    return m_strFriendId.empty() ? nullptr : GameData::getInstance()->getFriendByUUID(m_strFriendId);
}

std::string GameView_FriendNode::getNameText() const
{
    return m_pName->getString();
}

void GameView_FriendNode::selCallBack(engine::Object*, engine::ui::TouchEventType type)
{
    // Only the end of a touch counts, so one tap flips the tick once and not again for its other
    // events.
    if (type != engine::ui::TouchEventType::Ended || m_bSent)
        return;
    setSel(!m_bSelected);
}
