/*
 * Gives a road block's help slots their avatars. addSlotPicture puts one default avatar into a
 * slot, and show later turns the pictures of filled slots into those of the helpers. Slots and
 * pictures are paired by index alone, so the pictures must be passed in slot order.
 */
#include "GameLogic/MapScene/RoadBlockFriends.h"

#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/Player/Block.h"
#include "GameLogic/Player/CheckPoint.h"
#include "GameLogic/Player/Friend.h"
#include "GameLogic/Player/GameData.h"
#include "engine/ui/Widget.h"

#include <array>

namespace {

/// The picture fills the slot's window.
constexpr float kPictureWidth = 120;
/// Under the slot's own frame.
constexpr int kPictureZ = -1;

} // namespace

GameWidget_Avatar* RoadBlockFriends::addSlotPicture(engine::ui::Widget* slot)
{
    if (!slot)
        return nullptr;
    GameWidget_Avatar* picture = GameWidget_Avatar::create(kPictureWidth);
    if (!picture)
        return nullptr;
    const engine::Size size = slot->getContentSize();
    picture->setPosition(size.width / 2, size.height / 2);
    slot->addChild(picture, kPictureZ);
    return picture;
}

void RoadBlockFriends::show(const CheckPoint* gate, const std::vector<engine::Ptr<GameWidget_Avatar>>& pictures)
{
    if (!gate || !gate->block)
        return;
    const std::array<const std::string*, kSlots> helpers{&gate->block->helpFriend1, &gate->block->helpFriend2,
                                                         &gate->block->helpFriend3};
    // Stops at the shorter list: with two pictures, the third helper is not read.
    for (std::size_t i = 0; i < helpers.size() && i < pictures.size(); ++i) {
        // An empty name marks an unfilled slot, whose picture stays as it was.
        if (helpers[i]->empty())
            continue;
        pictures[i]->showFriend(GameData::getInstance()->getFriendByUserName(*helpers[i]));
    }
}
