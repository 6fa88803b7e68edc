/*
 * Maps a booster id to the frame name of its icon through a fixed table, and builds the sprite
 * from that name.
 */
#include "GameLogic/BoardView/GameMgr_Asset.h"

#include "GameLogic/BoardView/BoardViewHelper.h"

#include <array>
#include <utility>

std::string GameMgr_Asset::getPropIconPathByID(int id)
{
    static const std::array<std::pair<int, const char*>, 6> kIcons = {{{1, "booster_shovel.png"},
                                                                       {6, "booster_tractor.png"},
                                                                       {7, "booster_plus_one.png"},
                                                                       {8, "booster_hunter.png"},
                                                                       {9, "booster_egg_cracker.png"},
                                                                       {10, "booster_cleanup.png"}}};
    // A linear scan is enough for so short a table, and its ids need be neither sorted nor
    // contiguous.
    for (const auto& [booster, icon] : kIcons) {
        if (booster == id)
            return icon;
    }
    // Ids outside the table end here: 2, for instance, has no entry and gets the locked icon.
    return "booster_locked.png";
}

engine::Sprite* GameMgr_Asset::getPropIconSpriteByID(int id)
{
    const std::string name = getPropIconPathByID(id);
    return name.empty() ? nullptr : BoardViewHelper::spriteFrame(name);
}
