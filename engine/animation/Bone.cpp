#include "engine/animation/Bone.h"

#include "engine/animation/PictureLookup.h"

#include <algorithm>
#include <cmath>

namespace engine {

Bone* Bone::create(const BoneData& data, const std::string& folder)
{
    auto* bone = new Bone;
    if (!bone->initWithData(data, folder)) {
        delete bone;
        return nullptr;
    }
    bone->autorelease();
    return bone;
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
    setPosition(pose.position);
    setScale(pose.scale.x, pose.scale.y);
    setRotation(pose.rotation);
    setSkewX(pose.skew.x);
    setSkewY(pose.skew.y);
    setColor(pose.colour);
    setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(pose.opacity), 0l, 255l)));
}

BonePose Bone::currentPose() const
{
    return {getPosition(), {getScaleX(), getScaleY()},      getRotation(), {getSkewX(), getSkewY()},
            getColor(),    static_cast<float>(getOpacity())};
}

void Bone::visit(Renderer&, const Transform&) {}

} // namespace engine
