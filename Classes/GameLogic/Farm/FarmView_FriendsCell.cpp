/*
 * Builds a touchable row with a picture, a name and a badge, and reports taps with the friend it
 * stands for. init creates the parts with a placeholder name and a hidden badge; initFriendData
 * then fills them in, and fitName can shrink the name once the row has its place in the list. The
 * row keeps the friend's id and no pointer, so a tap looks the friend up afresh and may pass on
 * null if they have left the list.
 */
#include "GameLogic/Farm/FarmView_FriendsCell.h"

#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/Player/Friend.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace {

constexpr engine::Size kRowSize{720, 140};
/// The separator stands 70 left of the row's middle, just under its top edge.
constexpr float kSeparatorShift = 70, kSeparatorDrop = 5;
constexpr float kPictureLeft = 140;
constexpr float kPictureShare = 0.85f;
constexpr float kNameGap = 100;
constexpr float kNameSize = 35;
/// The stamp overlaps the row's left edge by 10.
constexpr float kBadgeScale = 0.7f, kBadgeOverlap = 10;
constexpr float kBadgeTextScale = 0.8f, kBadgeTextTurn = -30;
constexpr const char* kBadgeText = "Grown";
constexpr const char* kNameFont = "黑体";
// The rows lie on paper: the names are written in ink.
constexpr engine::Color4B kInk{107, 58, 26, 255};

} // namespace

FarmView_FriendsCell* FarmView_FriendsCell::create()
{
    return engine::createAutoreleased<FarmView_FriendsCell>();
}

bool FarmView_FriendsCell::init()
{
    if (!engine::ui::Widget::init())
        return false;
    setTouchEnabled(true);
    setContentSize(kRowSize);
    setAnchorPoint(MGF_UI_Anchor::CENTER);
    const float middle = kRowSize.height / 2;
    // The separator and the frame are the friends' art; the badge is the board's.
    GameArt::loadFriendsSheet();
    // Both sheets have to be loaded before the sprites below are made, since those are found by
    // frame name.
    GameArt::ensureFrame("icon_sale.png", "board.plist");
    if (engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("xuxian.png")) {
        line->setName("xuxian.png");
        // With the row at 720 by 140 the line is centred at x 290, y 135.
        line->setPosition(kRowSize.width / 2 - kSeparatorShift, kRowSize.height - kSeparatorDrop);
        addChild(line);
    }
    // The frame is made first because its width sets the picture's size, but it is added after the
    // picture so that it draws on top. Without the frame there is no picture either.
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("blue_box.png");
    // The picture is as wide as most of its frame; it stands as far from the left as the default face measures.
    m_pPicture =
        frame ? GameWidget_Avatar::create(kPictureShare * frame->getContentSize().width * frame->getScale()) : nullptr;
    if (m_pPicture) {
        // A default face 100 wide puts the centre at 100 / 2 + 140 = 190, and the name then starts
        // at 290. Without a picture the frame and the name are placed from 140 instead.
        m_pPicture->setPosition(m_pPicture->getPicture()->getContentSize().width / 2 + kPictureLeft, middle);
        addChild(m_pPicture);
    }
    const float pictureX = m_pPicture ? m_pPicture->getPositionX() : kPictureLeft;
    if (frame) {
        frame->setName("blue_box.png");
        frame->setPosition(pictureX, middle);
        addChild(frame);
    }
    addBadge();
    // The text is a placeholder until initFriendData sets the friend's name.
    m_pName = engine::Label::createWithTTF("test1", kNameFont, kNameSize);
    m_pName->setTextColor(kInk);
    m_pName->setAnchorPoint(MGF_UI_Anchor::LEFT_MIDDLE);
    m_pName->setPosition(pictureX + kNameGap, middle);
    addChild(m_pName);
    addTouchEventListener(
        [this](engine::Object* sender, engine::ui::TouchEventType type) { selCallBack(sender, type); });
    return true;
}

void FarmView_FriendsCell::addBadge()
{
    m_pBadge = engine::Sprite::createWithSpriteFrameName("icon_sale.png");
    if (!m_pBadge)
        return;
    const engine::Size size = m_pBadge->getContentSize();
    if (engine::Label* word = GameUtils::createGameLabel(kBadgeText, GameLabelStyle::Plain, GameLabelSize::Large,
                                                         engine::TextAlign::Left, 0)) {
        // The word is a child of the badge, so it is centred in the badge's unscaled size and
        // shrinks along with it: 0.8 times 0.7 draws it at 0.56.
        word->setPosition(size.width / 2, size.height / 2);
        word->setScale(kBadgeTextScale);
        word->setRotation(kBadgeTextTurn);
        m_pBadge->addChild(word);
    }
    m_pBadge->setName("icon_sale.png");
    m_pBadge->setScale(kBadgeScale);
    m_pBadge->setPosition(size.width / 2 - kBadgeOverlap, kRowSize.height / 2);
    // The badge starts hidden; initFriendData shows it when there is something to take.
    m_pBadge->setVisible(false);
    addChild(m_pBadge);
}

void FarmView_FriendsCell::initFriendData(Friend* person, int index)
{
    m_nIndex = index;
    // For a null friend the id is cleared, so getFriend returns null from then on, and the row's
    // looks are left as they were.
    m_strFriendId = person ? person->id : std::string();
    if (!person)
        return;
    m_pName->setString(person->name);
    // A friend without game data has no farm to take from, so the badge is hidden for them.
    if (m_pBadge)
        m_pBadge->setVisible(person->friendData && person->friendData->canSteal);
    if (m_pPicture)
        m_pPicture->showFriend(person);
}

void FarmView_FriendsCell::fitName(float right)
{
    // Full size comes back first, so a shorter name set later is not left small. With `right` at
    // 600 and the name at 290 there is room for 310, and a name 400 wide is scaled to 0.775. If
    // the edge lies left of the name, it stays at full size.
    m_pName->setScale(1);
    const float width = m_pName->getContentSize().width;
    const float room = right - m_pName->getPositionX();
    if (width > room && room > 0)
        m_pName->setScale(room / width);
}

void FarmView_FriendsCell::selCallBack(engine::Object*, engine::ui::TouchEventType type)
{
    // Only a finished tap counts; the press, the move and a cancelled touch are ignored.
    if (type == engine::ui::TouchEventType::Ended && m_fnSelectCallback)
        m_fnSelectCallback(getFriend());
}

Friend* FarmView_FriendsCell::getFriend() const
{
    return m_strFriendId.empty() ? nullptr : GameData::getInstance()->getFriendByUUID(m_strFriendId);
}
