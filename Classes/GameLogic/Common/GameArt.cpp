#include "GameLogic/Common/GameArt.h"

#include "GameLogic/Model/GameModel.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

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

std::string playBackground(int mapId)
{
    // Without the game's model the first backdrop is used.
    const int number = GameModel::csp_instance ? GameModel::csp_instance->getPlayBgId_By_MapID(mapId) : 1;
    return "play_bg_" + std::to_string(number) + ".jpg";
}

void prefetchPlayBackground(int mapId)
{
    // Only the cache holds it until the level does: should the player turn back, the next change of screen lets it go.
    engine::TextureCache::instance().addImageAsync(playBackground(mapId), nullptr);
}

} // namespace GameArt
