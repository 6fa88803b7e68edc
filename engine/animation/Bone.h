#pragma once

#include "engine/animation/ArmatureData.h"
#include "engine/core/Ptr.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// One bone of an armature: a node in its parent bone's space, showing one of its pictures through a sprite.
///
/// Bones are real nodes, so that a bone's position converts to the world like any node's and colour and opacity
/// pass down the bones. The armature draws their sprites itself, in the bones' drawing order.
class Bone : public Node
{
public:
    static Bone* create(const BoneData& data, const std::string& folder);
    bool initWithData(const BoneData& data, const std::string& folder);

    /// The sprite that shows the bone's picture; hidden while it shows none. Its frame may be changed: it keeps it
    /// until a keyframe picks another picture.
    Sprite* getDisplay() const { return m_display.get(); }
    int getPictureIndex() const { return m_picture; }
    /// Shows one of the bone's pictures; `BoneData::kNoPicture` shows none.
    void showPicture(int index);

    /// Sets the node's transform, colour and opacity to the pose, as bone poses compose.
    void applyPose(const BonePose& pose);
    /// The pose last applied.
    const BonePose& currentPose() const { return m_pose; }
    const BoneData& getData() const { return *m_data; }

    /// Drawn by the armature, not through the tree.
    void visit(Renderer& renderer, const Transform& parentTransform) override;

private:
    const BoneData* m_data = nullptr; // lives as long as the armature's data, which the armature holds
    std::vector<Ptr<SpriteFrame>> m_pictures;
    Ptr<Sprite> m_display;
    BonePose m_pose;
    int m_picture = BoneData::kNoPicture - 1;
};

} // namespace engine
