#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {
class Action;
class ActionInterval;
class Armature;
class FiniteTimeAction;
class Node;
class Sprite;
} // namespace engine

/// Small pieces the board view builds its pictures and movements from.
namespace BoardViewHelper {

/// A picture from the loaded sheets by frame name, or from an image file; null, reported, when it is missing.
engine::Sprite* spriteFrame(const std::string& name);
engine::Sprite* spriteFile(const std::string& file);

/// An armature of the loaded armature files; null, reported, when none has the name.
engine::Armature* armature(const std::string& name);

/// Seconds of the armature's current movement at `frameRate` frames a second; 0 for none.
float aniDuration(const engine::Armature* armature, float frameRate);

/// Plays `movement` when the armature has it; false otherwise.
bool playMovement(engine::Armature* armature, const std::string& movement);

/// Sets the node's z-order when it runs.
engine::FiniteTimeAction* switchZOrder(int z);

/// Scales to 1 + delta in `upTime`, holds for `holdTime` when that is positive, and scales back to 1.
engine::FiniteTimeAction* createScaleRount(float delta, float upTime, float holdTime, float downTime);

/// Stops the armature's movement, waits a tenth of a second and removes it: how one-shot effects go.
void retireAfterMovement(engine::Armature* armature, bool hide);

} // namespace BoardViewHelper
