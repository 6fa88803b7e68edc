#include "GameLogic/Common/GameArt.h"

#include "engine/render/SpriteFrameCache.h"

namespace GameArt {

bool ensureFrame(const std::string& frame, const std::string& sheet)
{
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    if (frames.hasSpriteFrame(frame))
        return true;
    // A sheet counts as loaded even after another sheet of the same frame names has taken some of them away.
    frames.removeSpriteFramesFromFile(sheet);
    frames.addSpriteFramesWithFile(sheet);
    return frames.hasSpriteFrame(frame);
}

bool loadFriendsSheet()
{
    // The farm's sheet shares the frame's name and takes it away when the farm closes.
    return ensureFrame("friend_default.png", kFriendsSheet) && ensureFrame("blue_box.png", kFriendsSheet);
}

} // namespace GameArt
