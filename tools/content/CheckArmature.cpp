/*
 * Checks an armature file: its bones, their pictures and the movements that key them.
 * checkArmature() takes the armatures in turn, and checkOneArmature() reads the bones before the
 * movements, because checkBone() fills the PictureCounts map against which checkMovement() and
 * checkKeyframe() test bone names and picture indices. Bone and movement names are unique within
 * one armature, armature names within the file. The checks build nothing that outlasts them; a
 * fault is reported through Fields::fail().
 */
#include "tools/content/Fields.h"
#include "tools/content/Formats.h"

#include <map>
#include <set>

namespace content {

namespace {

const Check kTween = checks::oneOf({"linear", "hold", "sineIn", "sineOut", "sineInOut", "quadIn", "quadOut",
                                    "quadInOut", "backOut", "elasticOut", "bounceOut"});

// Bone name → how many pictures it has.
using PictureCounts = std::map<std::string, int>;

// A picture is either a bare non-empty string or an object with a "frame". An empty string falls
// through to the object form.
void checkPicture(const Json& json, const std::string& file, const std::string& bone)
{
    if (json.isString() && !json.text.empty())
        return;
    Fields picture(json, file, "a picture of bone \"" + bone + "\"");
    picture.required("frame", checks::name);
    picture.optional("anchor", checks::point);
    picture.optional("position", checks::point);
    picture.finish();
}

// Accepts -1 up to count - 1: with three pictures -1, 0, 1 and 2 pass and 3 fails, and with none
// only -1 passes. A null index means that the key is absent, which is fine.
void checkPictureIndex(const Fields& fields, const Json* index, int count)
{
    if (index && (index->number < -1 || index->number >= count))
        fields.fail(*index, "\"picture\": the bone has no picture " + std::to_string(static_cast<int>(index->number)));
}

// Checks one bone against those listed before it, then adds it to `bones`.
void checkBone(const Json& json, const std::string& file, PictureCounts& bones)
{
    Fields bone(json, file, "a bone");
    const Json& name = bone.required("name", checks::name);
    if (bones.count(name.text))
        bone.fail(name, "bone \"" + name.text + "\" is given twice");
    const std::string parent = bone.text("parent");
    // Parents come first in the list, which also rules out cycles. An absent parent reads as empty
    // and makes no demand.
    if (!parent.empty() && !bones.count(parent))
        bone.fail("bone \"" + name.text + "\": its parent \"" + parent + "\" must be listed before it");
    bone.optional("position", checks::point);
    bone.optional("scale", checks::point);
    bone.optional("rotation", checks::number);
    bone.optional("skew", checks::point);
    bone.optional("colour", checks::colour);
    bone.optional("opacity", checks::opacity);
    bone.optional("z", checks::integer);
    bone.optional("blend", checks::oneOf({"normal", "additive"}));
    // Stays 0 without "pictures", so that "picture" can then only be -1.
    int count = 0;
    if (const Json* pictures = bone.optional("pictures", checks::array)) {
        for (const Json& picture : pictures->items)
            checkPicture(picture, file, name.text);
        count = static_cast<int>(pictures->items.size());
    }
    checkPictureIndex(bone, bone.optional("picture", checks::integer), count);
    bone.finish();
    // Added last: a bone that names itself as its parent is not in the map yet and is refused.
    bones[name.text] = count;
}

// lastFrame carries the previous keyframe's frame from call to call; `pictures` is the picture
// count of the keyed bone.
void checkKeyframe(const Json& json, const std::string& file, int duration, int pictures, int& lastFrame)
{
    Fields key(json, file, "a keyframe");
    const Json& frame = key.required("frame", checks::intBetween(0, duration));
    // Equal frames are refused too: 0, 5, 5 fails at the second 5.
    if (frame.number <= lastFrame)
        key.fail(frame, "\"frame\": keyframes go by rising frame");
    lastFrame = static_cast<int>(frame.number);
    key.optional("position", checks::point);
    key.optional("scale", checks::point);
    key.optional("rotation", checks::number);
    key.optional("skew", checks::point);
    key.optional("colour", checks::colour);
    key.optional("opacity", checks::opacity);
    checkPictureIndex(key, key.optional("picture", checks::integer), pictures);
    key.optional("tween", kTween);
    key.optional("event", checks::name);
    key.finish();
}

// `seen` gathers the movement names of one armature over the calls, while `bones` must already be
// complete.
void checkMovement(const Json& json, const std::string& file, const PictureCounts& bones, std::set<std::string>& seen)
{
    Fields movement(json, file, "a movement");
    const Json& name = movement.required("name", checks::name);
    if (!seen.insert(name.text).second)
        movement.fail(name, "movement \"" + name.text + "\" is given twice");
    // The upper limit is 1 << 20, or 1048576, so the number fits an int.
    const int duration = static_cast<int>(movement.required("duration", checks::intBetween(1, 1 << 20)).number);
    movement.optional("loop", checks::boolean);
    movement.optional("blendFrames", checks::nonNegativeInt);
    if (const Json* keyed = movement.optional("bones", checks::object)) {
        for (const auto& [bone, keyframes] : keyed->members) {
            const auto found = bones.find(bone);
            // fail() must not return here, since found->second is read below.
            if (found == bones.end())
                movement.fail(keyframes, "movement \"" + name.text + "\": no bone \"" + bone + "\"");
            if (!keyframes.isArray())
                movement.fail(keyframes, "bone \"" + bone + "\": expected an array of keyframes");
            // Starts afresh for each bone, and below 0 so that a first keyframe at frame 0 passes.
            int lastFrame = -1;
            for (const Json& keyframe : keyframes.items)
                checkKeyframe(keyframe, file, duration, found->second, lastFrame);
        }
    }
    movement.finish();
}

void checkOneArmature(const Json& json, const std::string& file)
{
    Fields armature(json, file, "an armature");
    armature.required("name", checks::name);
    // Made anew for each armature, so two armatures may use the same bone names.
    PictureCounts bones;
    const Json& boneList = armature.required("bones", checks::array);
    for (const Json& bone : boneList.items)
        checkBone(bone, file, bones);
    std::set<std::string> movements;
    if (const Json* list = armature.optional("movements", checks::array))
        for (const Json& movement : list->items)
            checkMovement(movement, file, bones, movements);
    armature.finish();
}

} // namespace

void checkArmature(Fields& top)
{
    top.optional("frameRate", checks::positiveNumber);
    top.optional("sheets", checks::names);
    const Json& armatures = top.required("armatures", checks::array);
    std::set<std::string> names;
    for (const Json& armature : armatures.items) {
        checkOneArmature(armature, top.file());
        // Not null: checkOneArmature() has just required "name". That is why the test for
        // duplicates comes after it.
        const Json* name = armature.find("name");
        if (!names.insert(name->text).second)
            top.fail(*name, "armature \"" + name->text + "\" is given twice");
    }
}

} // namespace content
