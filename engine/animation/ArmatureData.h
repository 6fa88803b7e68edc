#pragma once

#include "engine/actions/Easing.h"
#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Where a bone is and how it looks, in its parent bone's space. In keyframes the same fields hold a change from the
/// setup pose: positions, rotations and skews add, scales, colours and opacities multiply.
struct BonePose
{
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 skew;
    Color3B colour;
    float opacity = 255;

    /// This setup pose with a keyframe's change applied.
    BonePose changedBy(const BonePose& change) const;
    static BonePose lerp(const BonePose& from, const BonePose& to, float t);
};

/// A picture a bone can show.
struct BonePicture
{
    std::string frame;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 position;
};

struct BoneData
{
    /// The picture index that shows nothing.
    static constexpr int kNoPicture = -1;

    std::string name;
    int parent = -1; // index of an earlier bone, -1 for the armature
    BonePose setup;
    int z = 0;
    BlendMode blend = BlendMode::Normal;
    std::vector<BonePicture> pictures;
    int picture = 0;
};

struct Keyframe
{
    int frame = 0;
    BonePose change;
    int picture = BoneData::kNoPicture;
    /// Easing towards the next keyframe; `hold` keeps this pose until then.
    Easing tween = Easing::Linear;
    bool hold = false;
    std::string event;
};

struct FrameEventData
{
    int frame = 0;
    int bone = 0;
    std::string name;
};

struct MovementData
{
    std::string name;
    int duration = 1;
    bool loop = false;
    int blendFrames = 0;
    /// By bone index; empty for bones the movement leaves in their setup pose.
    std::vector<std::vector<Keyframe>> keyframes;
    /// Every keyframe event, by frame and then by bone order.
    std::vector<FrameEventData> events;
};

struct ArmatureData
{
    std::string name;
    float frameRate = 30;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;
    /// The folder of the file it came from, with a trailing "/", for pictures named as files.
    std::string folder;

    int boneIndex(const std::string& name) const;
    /// Null when there is no such movement.
    const MovementData* movement(const std::string& name) const;
};

/// What one armature file holds.
struct ArmatureFileData
{
    std::vector<std::string> sheets; // as the file names them
    std::vector<std::shared_ptr<const ArmatureData>> armatures;
};

/// Reads an armature file's text. Null, with one log line naming `file`, when it is malformed.
std::unique_ptr<ArmatureFileData> readArmatureFile(std::string_view text, const std::string& file);

} // namespace engine
