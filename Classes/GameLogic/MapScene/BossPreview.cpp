/*
 * Turns a boss number and its hit points into a looping armature node: the number gives the file
 * and armature names, and together with the hit-point band it picks the movement to play.
 */
#include "GameLogic/MapScene/BossPreview.h"

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/io/FileUtils.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kLoop = 1;
constexpr int kFreshFrom = 67;
constexpr int kShakenFrom = 34;

std::string numbered(const char* pattern, int a, int b = 0, int c = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

} // namespace

int BossPreview::band(int hitPoints, int maxHitPoints)
{
    if (hitPoints <= 0)
        return 3;
    // 45 of 60 hit points is 75 percent and band 0, 30 of 60 is 50 percent and band 1. A maximum
    // of zero or less reads as 0 percent, which is band 2 here because the hit points are above
    // zero.
    const int percent = maxHitPoints > 0 ? hitPoints * 100 / maxHitPoints : 0;
    if (percent >= kFreshFrom)
        return 0;
    return percent >= kShakenFrom ? 1 : 2;
}

engine::Node* BossPreview::create(int armatureId, int hitPoints, int maxHitPoints)
{
    const std::string file = numbered("play_ani.bundle/play_zb_%02d.ExportJson", armatureId);
    // A boss the game does not ship is left out, not reported.
    if (armatureId < 0 || !engine::files::exists(file))
        return nullptr;
    engine::ArmatureCache::instance().addFile(file);
    engine::Armature* boss = engine::Armature::create(numbered("play_zb_%02d", armatureId));
    if (!boss)
        return nullptr;
    const int standby = 0;
    // Armature 3 at 50 of 100 plays "play_zb_3_1_0": the number is not padded here, while the file
    // and armature names use "03".
    boss->getPlayer().play(numbered("play_zb_%d_%d_%d", armatureId, band(hitPoints, maxHitPoints), standby),
                           engine::MovementPlayer::kFromData, kLoop);
    return boss;
}
