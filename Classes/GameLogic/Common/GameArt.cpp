#include "GameLogic/Common/GameArt.h"

#include "engine/render/SpriteFrameCache.h"

namespace GameArt {

bool ensureFrame(const std::string& frame, const std::string& sheet)
{
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    if (frames.hasSpriteFrame(frame))
        return true;
    frames.addSpriteFramesWithFile(sheet);
    return frames.hasSpriteFrame(frame);
}

bool loadFriendsSheet()
{
    return ensureFrame("friend_default.png", kFriendsSheet);
}

} // namespace GameArt
