/*
 * Plays the pig's boss-round movements: a strike chosen by the hit count, its follow-up, then the
 * stand-by, each queued behind the one before. The hit count is stored beside them, and
 * onEvent_endEachAni later sends it out with the place and scale of the strike bone. The same
 * bone's sound event starts the throwing sound in frameCallback.
 */
#include "GameLogic/Common/GameWidget_RoleAni.h"

#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/animation/Bone.h"

namespace {

constexpr const char* kHitBoss = "notify_chessboard_hit_boss_ani";
constexpr const char* kConfigFile = "play_ani.bundle/play_pig.ExportJson";
constexpr const char* kArmatureName = "play_pig";
constexpr const char* kStandby = "play_pig_1";
constexpr const char* kStrikes[] = {"play_pig_2", "play_pig_3", "play_pig_4"};
constexpr const char* kAfterStrike = "play_pig_5";
constexpr const char* kSoundEvent = "sound";
constexpr const char* kSound = "fx_43";
// Up to this many hits the pig throws plainly, up to the next it throws harder, beyond it throws with a spin.
constexpr int kPlainHits = 15;
constexpr int kHardHits = 20;

/// The scale of a bone within its armature, through its parent bones.
engine::Vec2 poseScale(const engine::Node* node, const engine::Node* armature)
{
    engine::Vec2 scale{1, 1};
    // The walk ends at the armature, whose own scale is left out, or at the first parent that is
    // not a bone. A bone at 0.5 under a parent bone at 2 gives 1.
    for (; node && node != armature && dynamic_cast<const engine::Bone*>(node); node = node->getParent())
        scale = {scale.x * node->getScaleX(), scale.y * node->getScaleY()};
    return scale;
}

} // namespace

GameWidget_RoleAni* GameWidget_RoleAni::createWithID(int id)
{
    if (id < 0)
        return nullptr;
    // The file goes into the cache first, because initWithName looks the armature up by name. If
    // that fails, the destructor of the dropped role takes the file out again.
    engine::ArmatureCache::instance().addFile(kConfigFile);
    engine::Ptr<GameWidget_RoleAni> role = engine::make<GameWidget_RoleAni>();
    if (!role->initWithName(kArmatureName))
        return nullptr;
    return engine::autoreleased(std::move(role));
}

GameWidget_RoleAni::~GameWidget_RoleAni()
{
    engine::ArmatureCache::instance().removeFile(kConfigFile);
}

void GameWidget_RoleAni::getAniName(MGF_UI_Ani_ArmatureInfo& info, int kind) const
{
    if (kind == 0)
        info.m_strAniName = kStandby;
    else if (kind == 1)
        info.m_strAniName = kStrikes[0];
}

std::string GameWidget_RoleAni::getStrikeName(int hits)
{
    // 15 hits give play_pig_2, 16 to 20 give play_pig_3, and 21 or more give play_pig_4.
    if (hits <= kPlainHits)
        return kStrikes[0];
    return hits <= kHardHits ? kStrikes[1] : kStrikes[2];
}

void GameWidget_RoleAni::playAni_standby()
{
    MGF_UI_Ani_ArmatureInfo info;
    getAniName(info, 0);
    info.m_nLoop = -1;
    info.m_nMode = MGF_UI_Ani_ArmatureInfo::Append;
    play(info);
}

bool GameWidget_RoleAni::playAni_hit(int hits)
{
    bool told = false;
    if (hits > 0) {
        const std::string strike = getStrikeName(hits);
        // Without the bone onEvent_endEachAni returns before it notifies, so the caller must learn
        // here that no message will come.
        told = getPlayer().hasMovement(strike) && getBone(kStrikeBone);
        play({strike, 0, MGF_UI_Ani_ArmatureInfo::Replace});
        play({kAfterStrike, 1, MGF_UI_Ani_ArmatureInfo::Append});
    }
    playAni_standby();
    // Kept as a float because it travels in one list of floats with the coordinates.
    m_fHits = float(hits);
    return told;
}

void GameWidget_RoleAni::onEvent_endEachAni(const std::string&)
{
    engine::Bone* bone = getBone(kStrikeBone);
    if (!bone)
        return;
    const engine::Vec2 at = bone->convertToWorldSpace({0, 0});
    const engine::Vec2 scale = poseScale(bone, this);
    // Listeners depend on this order: x, y, hits, scale x, scale y, joined by underscores.
    MGF_App::getInstance()->postNotify(
        kHitBoss, MGF_Helper::string_joinFloat({at.x, at.y, m_fHits, scale.x, scale.y}, "_"), true);
}

void GameWidget_RoleAni::frameCallback(engine::Bone* bone, const std::string& event, int, int)
{
    if (bone && event == kSoundEvent && bone->getName() == kStrikeBone)
        MGF_App::getInstance()->effect_play(kSound, false);
}
