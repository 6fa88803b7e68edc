/*
 * Plays a boss's armature movements according to the hit points left. Creation registers the
 * boss's armature file and the destructor removes it. A loss plays the hurt of the new band with
 * the stand-by queued behind it, and the end of a movement is posted to the app as a notification.
 */
#include "GameLogic/Common/GameWidget_BossAni.h"

#include "MGF/App/MGF_App.h"
#include "engine/animation/ArmatureCache.h"

#include <cstdio>

namespace {

constexpr const char* kEndHitBoss = "notify_chessboard_end_hit_boss_ani";
constexpr const char* kConfigPattern = "play_ani.bundle/play_zb_%02d.ExportJson";
constexpr const char* kArmaturePattern = "play_zb_%02d";
// Boss id, band, then 1 for hurt or 0 for stand-by. Ids are padded to two digits in file and
// armature names but not here: boss 3 is play_zb_03, and its weak stand-by is play_zb_3_2_0.
constexpr const char* kMovementPattern = "play_zb_%d_%d_%d";
constexpr int kStandby = 0;
constexpr int kHurt = 1;
constexpr int kNoPrevious = -1;
constexpr int kFreshAbove = 66;
constexpr int kShakenFrom = 34;

std::string numbered(const char* pattern, int id)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, id);
    return text;
}

} // namespace

GameWidget_BossAni* GameWidget_BossAni::createWithBossID(int id)
{
    if (id < 0)
        return nullptr;
    // The file has to be registered before initWithName asks for its armature. The id is set
    // before that call too, so that the destructor removes the right file even when init fails.
    engine::ArmatureCache::instance().addFile(getConfigFile(id));
    engine::Ptr<GameWidget_BossAni> boss = engine::make<GameWidget_BossAni>();
    boss->setType(id);
    if (!boss->initWithName(getArmatureName(id)))
        return nullptr;
    return engine::autoreleased(std::move(boss));
}

GameWidget_BossAni::~GameWidget_BossAni()
{
    engine::ArmatureCache::instance().removeFile(getConfigFile(m_nBossId));
}

std::string GameWidget_BossAni::getConfigFile(int id)
{
    return numbered(kConfigPattern, id);
}

std::string GameWidget_BossAni::getArmatureName(int id)
{
    return numbered(kArmaturePattern, id);
}

int GameWidget_BossAni::getBand(int hp, int maxHp)
{
    if (hp <= 0)
        return kBandBeaten;
    // Whole percent, rounded down: 67 of 100 is fresh, 66 and 34 are shaken, 33 is weak. The
    // maximum starts at 1, so until setMaxHp is called any positive hp counts as fresh.
    const int percent = maxHp > 0 ? hp * 100 / maxHp : 0;
    if (percent > kFreshAbove)
        return kBandFresh;
    if (percent >= kShakenFrom)
        return kBandShaken;
    // A sliver of hit points that rounds to nothing still stands.
    return kBandWeak;
}

void GameWidget_BossAni::getAniName(MGF_UI_Ani_ArmatureInfo& info, int hp, int previous) const
{
    if (hp == previous)
        return;
    char name[64];
    std::snprintf(name, sizeof name, kMovementPattern, m_nBossId, getBand(hp, m_nMaxHp),
                  previous != kNoPrevious ? kHurt : kStandby);
    info.m_strAniName = name;
}

void GameWidget_BossAni::playAni_standby(int hp, bool append)
{
    MGF_UI_Ani_ArmatureInfo info;
    getAniName(info, hp, kNoPrevious);
    info.m_nLoop = -1;
    info.m_nMode = append ? MGF_UI_Ani_ArmatureInfo::Append : MGF_UI_Ani_ArmatureInfo::Replace;
    play(info);
    // The next playAni_lostHp counts from this value.
    m_nShownHp = hp;
}

bool GameWidget_BossAni::playAni_lostHp(int change)
{
    int hp = m_nShownHp + change;
    int previous = m_nShownHp;
    // A blow past zero is cut to 0, and previous becomes 1 so that the two differ; equal values
    // would leave the movement unnamed when 0 was already shown. With 5 shown, a change of -8
    // plays the hurt of the beaten band.
    if (hp < 0) {
        hp = 0;
        previous = 1;
    }
    MGF_UI_Ani_ArmatureInfo info;
    getAniName(info, hp, previous);
    info.m_nLoop = 0;
    info.m_nMode = MGF_UI_Ani_ArmatureInfo::Replace;
    // A change of 0 leaves the name empty and so answers false, like a movement the armature
    // lacks.
    const bool known = !info.m_strAniName.empty() && getPlayer().hasMovement(info.m_strAniName);
    play(info);
    // Comes after the hurt and in append mode, so that it waits behind the hurt instead of
    // replacing it.
    playAni_standby(hp, true);
    return known;
}

void GameWidget_BossAni::onEvent_endEachAni(const std::string&)
{
    MGF_App::getInstance()->postNotify(kEndHitBoss, "", true);
}
