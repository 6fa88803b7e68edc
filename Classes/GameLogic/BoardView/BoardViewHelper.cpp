/*
 * Builds the sprites, armatures and short actions that the board's pieces and effects are put
 * together from. The functions keep no state between calls, so they can be used in any order.
 * Lookups hand back null, zero or false for what they cannot find, and callers test for that.
 */
#include "GameLogic/BoardView/BoardViewHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace BoardViewHelper {

namespace {
constexpr float kRetireWait = 0.1f;
}

engine::Sprite* spriteFrame(const std::string& name)
{
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    if (!sprite)
        engine::log("Invalid spriteFrameName: %s", name.c_str());
    return sprite;
}

engine::Sprite* spriteFile(const std::string& file)
{
    return engine::Sprite::create(file);
}

engine::Armature* armature(const std::string& name)
{
    return engine::Armature::create(name);
}

float aniDuration(const engine::Armature* armature, float frameRate)
{
    // A rate below 1 counts as no duration, which also keeps zero out of the division below.
    if (!armature || frameRate < 1)
        return 0;
    const auto& player = armature->getPlayer();
    if (player.getSpeed() <= 0)
        return 0;
    // The cast keeps the fraction: 45 frames at rate 30 and speed 0.5 last 3 seconds.
    return float(player.getFrameCount()) / frameRate / player.getSpeed();
}

bool playMovement(engine::Armature* armature, const std::string& movement)
{
    if (!armature || !armature->getPlayer().hasMovement(movement))
        return false;
    return armature->getPlayer().play(movement);
}

engine::FiniteTimeAction* switchZOrder(int z)
{
    return engine::CallFunc::createWithNode([z](engine::Node* node) { node->setLocalZOrder(z); });
}

engine::FiniteTimeAction* createScaleRount(float delta, float upTime, float holdTime, float downTime)
{
    std::vector<engine::Ptr<engine::FiniteTimeAction>> steps;
    steps.emplace_back(engine::ScaleTo::create(upTime, 1 + delta));
    if (holdTime > 0)
        steps.emplace_back(engine::DelayTime::create(holdTime));
    // Both targets are absolute, so a delta of 0.2 peaks at 1.2 and the node ends at 1 whatever
    // scale it started with.
    steps.emplace_back(engine::ScaleTo::create(downTime, 1));
    return engine::Sequence::create(std::move(steps));
}

void retireAfterMovement(engine::Armature* armature, bool hide)
{
    armature->getPlayer().stop();
    if (hide)
        armature->setVisible(false);
    // The armature runs its own removal, so it must not be null here.
    armature->runAction(engine::Sequence::create(engine::DelayTime::create(kRetireWait), engine::RemoveSelf::create()));
}

} // namespace BoardViewHelper
