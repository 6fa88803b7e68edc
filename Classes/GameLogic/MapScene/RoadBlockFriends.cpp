#include "GameLogic/MapScene/RoadBlockFriends.h"

#include "GameLogic/Player/Block.h"
#include "GameLogic/Player/CheckPoint.h"
#include "GameLogic/Player/Friend.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/Net/MGF_Mgr_NetImage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

#include <array>

namespace {

constexpr const char* kDefaultPicture = "friend_default.png";
constexpr float kPictureScale = 2.0f;
/// Under the slot's own frame.
constexpr int kPictureZ = -1;

} // namespace

engine::Sprite* RoadBlockFriends::addSlotPicture(engine::ui::Widget* slot)
{
    if (!slot)
        return nullptr;
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(kDefaultPicture);
    if (!picture)
        return nullptr;
    const engine::Size size = slot->getContentSize();
    picture->setScale(kPictureScale);
    picture->setPosition(size.width / 2, size.height / 2);
    slot->addChild(picture, kPictureZ);
    return picture;
}

void RoadBlockFriends::show(const CheckPoint* gate, const std::vector<engine::Ptr<engine::Sprite>>& pictures)
{
    if (!gate || !gate->block)
        return;
    const std::array<const std::string*, kSlots> helpers{&gate->block->helpFriend1, &gate->block->helpFriend2,
                                                         &gate->block->helpFriend3};
    for (std::size_t i = 0; i < helpers.size() && i < pictures.size(); ++i) {
        if (helpers[i]->empty())
            continue;
        if (const Friend* helper = GameData::getInstance()->getFriendByUserName(*helpers[i]))
            MGF_Mgr_NetImage::createNetImage(helper->picture, helper->id + ".jpg", pictures[i].get());
    }
}
