/*
 * Parses armature files from JSON into bones, movements and keyframes, and combines the poses they
 * hold. readArmatureFile opens the document and hands each level to its own reader: sheets,
 * armatures, then within an armature the bones before the movements, because keyframes refer to
 * bones by index. The readers share one error string and carry on after a fault, and a file with
 * any error is dropped whole at the end. What comes out therefore keeps the rules checked on the
 * way, such as parents before children and keyframes in rising order.
 */
#include "engine/animation/ArmatureData.h"

#include "engine/animation/FieldReader.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace engine {

namespace {

constexpr float kOpaque = 255;

// 255 acts as one: multiply(a, 255) gives back a exactly, while multiply(128, 128) is 16384 / 255,
// cut to 64. The product is computed as int, so it does not overflow.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b)
{
    return static_cast<std::uint8_t>(a * b / 255);
}

// Rounds to the nearest value and clamps, because t may lie outside 0 to 1 when an easing
// overshoots: from 200 to 250 at t = 1.2 comes to 260, which would wrap in a byte and is held at
// 255.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(float(a), float(b), t)), 0l, 255l));
}

/// The tweens a keyframe may name, in the order of `kTweenEasings`; "hold" comes after them.
constexpr std::string_view kTweenNames[] = {"linear",    "sineIn",  "sineOut",    "sineInOut", "quadIn", "quadOut",
                                            "quadInOut", "backOut", "elasticOut", "bounceOut", "hold"};
// Positions must match kTweenNames. "hold" has no entry here, so its index, kHoldTween, is one
// past the end and must be tested before this table is used. A new tween goes before "hold" in
// both lists and moves kHoldTween up.
constexpr Easing kTweenEasings[] = {Easing::Linear,     Easing::SineIn,   Easing::SineOut,   Easing::SineInOut,
                                    Easing::QuadIn,     Easing::QuadOut,  Easing::QuadInOut, Easing::BackOut,
                                    Easing::ElasticOut, Easing::BounceOut};
constexpr int kHoldTween = 10;

// A field that is absent takes its value from `fallback`. Only the rgb part of the colour is kept;
// opacity comes from its own field, a whole number from 0 to 255 stored as a float.
BonePose readPose(FieldReader& fields, const BonePose& fallback)
{
    BonePose pose;
    pose.position = fields.point("position", fallback.position);
    pose.scale = fields.point("scale", fallback.scale);
    pose.rotation = fields.number("rotation", fallback.rotation);
    pose.skew = fields.point("skew", fallback.skew);
    pose.colour = fields.colour("colour", Color4B(fallback.colour, 255)).rgb();
    pose.opacity = static_cast<float>(fields.integer("opacity", static_cast<int>(fallback.opacity), 0, 255));
    return pose;
}

// For a bone with two pictures 0 and 1 pass and 2 fails. Index 0 is also let through for a bone
// with no pictures, so code that uses the index must still check it against the list. kNoPicture
// is the lowest value allowed.
int readPictureIndex(FieldReader& fields, const BoneData& bone, int fallback)
{
    const int picture = fields.integer("picture", fallback, BoneData::kNoPicture);
    if (picture >= static_cast<int>(bone.pictures.size()) && !(picture == 0 && bone.pictures.empty()))
        fields.fail("names a picture the bone does not have");
    return picture;
}

void readPictures(FieldReader& fields, BoneData& bone)
{
    const rapidjson::Value* pictures = fields.array("pictures");
    if (!pictures)
        return;
    for (const auto& entry : pictures->GetArray()) {
        BonePicture picture;
        // A plain string is the short form: it names the frame and leaves anchor and position at
        // their defaults.
        if (entry.IsString()) {
            picture.frame = entry.GetString();
        } else {
            FieldReader item = fields.child(entry, "pictures[" + std::to_string(bone.pictures.size()) + "]");
            picture.frame = item.requiredString("frame");
            picture.anchor = item.point("anchor", picture.anchor);
            picture.position = item.point("position", picture.position);
            item.finish();
        }
        bone.pictures.push_back(std::move(picture));
    }
}

// The bone joins the armature only at the end, so the lookups here see just the bones listed
// before it. A bone thus cannot be its own parent, and a parent's index is lower than its child's;
// Armature relies on that when it builds the nodes and multiplies the transforms in one pass.
void readBone(FieldReader& fields, ArmatureData& armature)
{
    BoneData bone;
    bone.name = fields.requiredString("name");
    if (armature.boneIndex(bone.name) >= 0)
        fields.fail("repeats the bone name \"" + bone.name + "\"");
    const std::string parent = fields.string("parent");
    bone.parent = parent.empty() ? -1 : armature.boneIndex(parent);
    if (!parent.empty() && bone.parent < 0)
        fields.fail("has a parent \"" + parent + "\" not listed before it");
    bone.setup = readPose(fields, {});
    bone.z = fields.integer("z", 0);
    bone.blend = fields.choice("blend", {"normal", "additive"}, 0) ? BlendMode::Additive : BlendMode::Normal;
    readPictures(fields, bone);
    // Has to follow readPictures, as the allowed range is the size of that list. Without the field
    // a bone shows its first picture, if it has any.
    bone.picture = readPictureIndex(fields, bone, bone.pictures.empty() ? BoneData::kNoPicture : 0);
    fields.finish();
    armature.bones.push_back(std::move(bone));
}

void readKeyframes(FieldReader& fields, const rapidjson::Value& list, int boneIndex, ArmatureData& armature,
                   MovementData& movement)
{
    const BoneData& bone = armature.bones[boneIndex];
    auto& keyframes = movement.keyframes[boneIndex];
    for (const auto& entry : list.GetArray()) {
        FieldReader item = fields.child(entry, bone.name + "[" + std::to_string(keyframes.size()) + "]");
        Keyframe key;
        key.frame = item.requiredInteger("frame", 0, movement.duration);
        // Frames must rise strictly: 0, 5, 9 passes, while in 0, 5, 5 the third keyframe fails. A
        // bone thus has at most one keyframe on a frame within a list.
        if (!keyframes.empty() && key.frame <= keyframes.back().frame)
            item.fail("does not come after the keyframe before it");
        // Absent fields fall back to a default pose, not to the bone's setup or the keyframe
        // before. The picture, in contrast, falls back to the bone's own.
        key.change = readPose(item, {});
        key.picture = readPictureIndex(item, bone, bone.picture);
        const int tween = item.choice("tween", kTweenNames, 0);
        key.hold = tween == kHoldTween;
        // A held key gets Linear only as a filler, since kTweenEasings has no element at its
        // index.
        key.tween = key.hold ? Easing::Linear : kTweenEasings[tween];
        key.event = item.string("event");
        if (!key.event.empty())
            movement.events.push_back({key.frame, boneIndex, key.event});
        item.finish();
        keyframes.push_back(std::move(key));
    }
}

void readMovement(FieldReader& fields, ArmatureData& armature)
{
    MovementData movement;
    movement.name = fields.requiredString("name");
    if (armature.movement(movement.name))
        fields.fail("repeats the movement name \"" + movement.name + "\"");
    // Read before the keyframes, which use it as their highest allowed frame; a key at exactly
    // `duration` is valid.
    movement.duration = fields.requiredInteger("duration", 1);
    movement.loop = fields.boolean("loop", false);
    movement.blendFrames = fields.integer("blendFrames", 0, 0);
    // One list per bone, at the bone's index, so readKeyframes can index it directly; a bone
    // without keys keeps an empty list.
    movement.keyframes.resize(armature.bones.size());
    if (const rapidjson::Value* bones = fields.object("bones"))
        for (const auto& member : bones->GetObject()) {
            const int index = armature.boneIndex(member.name.GetString());
            if (index < 0)
                fields.fail(std::string("keys a bone \"") + member.name.GetString() + "\" the armature lacks");
            else if (!member.value.IsArray())
                fields.fail(std::string("keys bone \"") + member.name.GetString() + "\" with no list");
            else
                readKeyframes(fields, member.value, index, armature, movement);
        }
    // Events were gathered bone by bone in the order the file keys them. After sorting they run by
    // frame, then by bone index: frame 4 of bone 2 comes after frame 4 of bone 0 and before frame
    // 5 of either.
    std::stable_sort(movement.events.begin(), movement.events.end(),
                     [](const FrameEventData& a, const FrameEventData& b) {
                         return a.frame != b.frame ? a.frame < b.frame : a.bone < b.bone;
                     });
    fields.finish();
    armature.movements.push_back(std::move(movement));
}

std::shared_ptr<ArmatureData> readArmature(FieldReader& fields, float frameRate, const std::string& folder)
{
    auto armature = std::make_shared<ArmatureData>();
    armature->name = fields.requiredString("name");
    armature->frameRate = frameRate;
    armature->folder = folder;
    // All bones must be in place before the first movement, which sizes its keyframe lists by
    // their number and finds them by name.
    if (const rapidjson::Value* bones = fields.array("bones", true))
        for (const auto& bone : bones->GetArray()) {
            FieldReader boneFields = fields.child(bone, "bone " + std::to_string(armature->bones.size()));
            readBone(boneFields, *armature);
        }
    if (const rapidjson::Value* movements = fields.array("movements"))
        for (const auto& movement : movements->GetArray()) {
            FieldReader movementFields =
                fields.child(movement, "movement " + std::to_string(armature->movements.size()));
            readMovement(movementFields, *armature);
        }
    fields.finish();
    return armature;
}

void readSheets(FieldReader& fields, ArmatureFileData& result)
{
    if (const rapidjson::Value* sheets = fields.array("sheets"))
        for (const auto& sheet : sheets->GetArray()) {
            if (!sheet.IsString())
                fields.fail("\"sheets\" must hold file names");
            else
                result.sheets.emplace_back(sheet.GetString());
        }
}

void readArmatures(FieldReader& fields, ArmatureFileData& result, const std::string& folder)
{
    // One rate serves every armature of the file, 30 when the field is absent.
    const float frameRate = fields.number("frameRate", 30, 1e-3f);
    std::set<std::string> names;
    if (const rapidjson::Value* armatures = fields.array("armatures", true))
        for (const auto& entry : armatures->GetArray()) {
            FieldReader armatureFields = fields.child(entry, "armature " + std::to_string(names.size()));
            auto armature = readArmature(armatureFields, frameRate, folder);
            if (!names.insert(armature->name).second)
                armatureFields.fail("repeats the armature name \"" + armature->name + "\"");
            result.armatures.push_back(std::move(armature));
        }
}

} // namespace

// Position, rotation and skew add up, while scale, colour and opacity multiply. A rotation of 30
// changed by -10 gives 20, a scale of 2 changed by 0.5 gives 1, and an opacity of 200 changed by
// 127.5 gives 100.
BonePose BonePose::changedBy(const BonePose& change) const
{
    BonePose pose;
    pose.position = position + change.position;
    pose.scale = {scale.x * change.scale.x, scale.y * change.scale.y};
    pose.rotation = rotation + change.rotation;
    pose.skew = skew + change.skew;
    pose.colour = {multiply(colour.r, change.colour.r), multiply(colour.g, change.colour.g),
                   multiply(colour.b, change.colour.b)};
    pose.opacity = opacity * change.opacity / kOpaque;
    return pose;
}

// Rotation is blended as a plain number, without taking the shorter way round: from 350 to 10 the
// middle is 180. This also lets a tween make several full turns.
BonePose BonePose::lerp(const BonePose& from, const BonePose& to, float t)
{
    BonePose pose;
    pose.position = Vec2::lerp(from.position, to.position, t);
    pose.scale = Vec2::lerp(from.scale, to.scale, t);
    pose.rotation = std::lerp(from.rotation, to.rotation, t);
    pose.skew = Vec2::lerp(from.skew, to.skew, t);
    pose.colour = {mix(from.colour.r, to.colour.r, t), mix(from.colour.g, to.colour.g, t),
                   mix(from.colour.b, to.colour.b, t)};
    pose.opacity = std::lerp(from.opacity, to.opacity, t);
    return pose;
}

// Returns the first match, or -1, which callers must test before using it as an index.
int ArmatureData::boneIndex(const std::string& boneName) const
{
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName)
            return static_cast<int>(i);
    return -1;
}

// The pointer leads into the `movements` vector, so adding a movement can leave it dangling;
// readMovement only tests it for null.
const MovementData* ArmatureData::movement(const std::string& movementName) const
{
    for (const MovementData& movement : movements)
        if (movement.name == movementName)
            return &movement;
    return nullptr;
}

std::unique_ptr<ArmatureFileData> readArmatureFile(std::string_view text, const std::string& file)
{
    std::string error;
    // Owns the parsed values that `root` and the readers refer to, so it has to outlive them; the
    // result keeps its own copies of the strings.
    rapidjson::Document document;
    auto result = std::make_unique<ArmatureFileData>();
    if (const rapidjson::Value* root = readContentRoot(document, text, "armature", error)) {
        FieldReader fields(*root, {}, error);
        fields.string("format");
        fields.string("version");
        readSheets(fields, *result);
        const std::size_t slash = file.rfind('/');
        readArmatures(fields, *result, slash == std::string::npos ? std::string() : file.substr(0, slash + 1));
        fields.finish();
    }
    // Checked once, after everything has been read, so a partly filled result is never returned
    // along with an error.
    if (!error.empty()) {
        logError("%s: %s", file.c_str(), error.c_str());
        return nullptr;
    }
    return result;
}

} // namespace engine
