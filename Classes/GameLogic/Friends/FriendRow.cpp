/*
 * Builds the common pieces of a list row inside a widget that the caller owns. A row calls init
 * first, from its own init, for sheet, size, touch and dotted line, then addFramedAvatar, which
 * needs that sheet for the frame and may need the row's size.
 */
#include "GameLogic/Friends/FriendRow.h"

#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Common/GameWidget_Avatar.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace FriendRow {

bool init(engine::ui::Widget& row, engine::Size size, float lineDrop)
{
    // The qualified name calls the base version directly. A row's own init calls this function, so
    // a virtual call would come back here without end.
    if (!row.engine::ui::Widget::init() || !GameArt::loadFriendsSheet())
        return false;
    row.setContentSize(size);
    row.setAnchorPoint(MGF_UI_Anchor::LEFT_TOP);
    row.setTouchEnabled(true);
    row.setSwallowTouches(false);
    if (engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("xuxian.png")) {
        line->setName("xuxian.png");
        // Heights count from the bottom: a row of 105 with a drop of 5 has its line at 100.
        line->setPosition(size.width / 2, size.height - lineDrop);
        row.addChild(line);
    }
    return true;
}

GameWidget_Avatar* addFramedAvatar(engine::ui::Widget& row, engine::Vec2 at, float frameScale, float pictureShare,
                                   Frame place)
{
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("blue_box.png");
    // Without the frame picture the row's height stands in for its width, so the face still gets a
    // sensible size: 105 * 0.85 = 89.25.
    const float frameWidth = frame ? frame->getContentSize().width * frameScale : row.getContentSize().height;
    GameWidget_Avatar* avatar = GameWidget_Avatar::create(frameWidth * pictureShare);
    if (!avatar)
        return nullptr;
    avatar->setName("friend_default.png");
    avatar->setPosition(at);
    if (frame) {
        frame->setName("blue_box.png");
        frame->setPosition(at);
        frame->setScale(frameScale);
    }
    // Children of one z-order are drawn in the order they were added.
    if (place == Frame::Over) {
        row.addChild(avatar, 0);
        if (frame)
            row.addChild(frame, 1);
    } else {
        if (frame)
            row.addChild(frame, 0);
        row.addChild(avatar, 0);
    }
    return avatar;
}

} // namespace FriendRow
