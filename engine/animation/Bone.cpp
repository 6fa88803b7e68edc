#include "engine/animation/Bone.h"

#include "engine/animation/PictureLookup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Bone* Bone::create(const BoneData& data, const std::string& folder)
{
    engine::Ptr<Bone> bone = engine::make<Bone>();
    if (!bone->initWithData(data, folder))
        return nullptr;
    return engine::autoreleased(std::move(bone));
}

bool Bone::initWithData(const BoneData& data, const std::string& folder)
{
    if (!Node::init())
        return false;
    m_data = &data;
    setName(data.name);
    for (const BonePicture& picture : data.pictures)
        m_pictures.emplace_back(findPicture(picture.frame, folder));
    m_display = Sprite::create();
    m_display->setBlendMode(data.blend);
    addChild(m_display);
    applyPose(data.setup);
    showPicture(data.picture);
    return true;
}

void Bone::showPicture(int index)
{
    if (index == m_picture)
        return;
    m_picture = index;
    SpriteFrame* frame = index >= 0 && index < static_cast<int>(m_pictures.size()) ? m_pictures[index].get() : nullptr;
    m_display->setVisible(frame != nullptr);
    if (!frame)
        return;
    const BonePicture& picture = m_data->pictures[index];
    m_display->setSpriteFrame(frame);
    m_display->setAnchorPoint(picture.anchor);
    m_display->setPosition(picture.position);
}

void Bone::applyPose(const BonePose& pose)
{
    m_pose = pose;
    // A bone's x axis turns by rotation + skew y and its y axis by rotation + skew x. The node turns both axes by its
    // rotation and then leans the y axis by its skew x, which lengthens it by 1 / cos: the x axis's turn is the
    // node's rotation, the difference of the two turns its lean, and the y scale makes up the length.
    const float lean = pose.skew.x - pose.skew.y;
    setPosition(pose.position);
    setRotation(pose.rotation + pose.skew.y);
    setSkewX(lean);
    setSkewY(0);
    setScale(pose.scale.x, pose.scale.y * std::cos(lean * std::numbers::pi_v<float> / 180));
    setColor(pose.colour);
    setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(pose.opacity), 0l, 255l)));
}

void Bone::visit(Renderer&, const Transform&) {}

} // namespace engine
