#pragma once

#include "engine/animation/ArmatureData.h"
#include "engine/animation/Bone.h"
#include "engine/animation/MovementPlayer.h"
#include "engine/core/WeakPtr.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A tree of bones made from an armature of the armature cache, and the player of its movements.
///
/// The node's position is the origin of the bones; its content size is the box around the pictures of the setup
/// pose, and its anchor is placed at that origin. Movements play while the armature is in the running scene, and go
/// on where they were when it comes back.
class Armature : public Node
{
public:
    /// Null, with a reported miss, when no loaded file has the armature.
    static Armature* create(const std::string& name);
    /// The same, for an armature that is shown inside a bone of another.
    static Armature* create(const std::string& name, Bone* parentBone);
    virtual bool initWithName(const std::string& name);
    virtual bool initWithName(const std::string& name, Bone* parentBone);

    const std::string& getArmatureName() const { return m_data->name; }
    const ArmatureData& getData() const { return *m_data; }
    MovementPlayer& getPlayer() { return *m_player; }
    const MovementPlayer& getPlayer() const { return *m_player; }

    /// Null when the armature has no such bone; this reports nothing.
    Bone* getBone(const std::string& name) const;
    /// In the data's order, parents before their children.
    const std::vector<Ptr<Bone>>& getBones() const { return m_bones; }
    Bone* getParentBone() const { return m_parentBone.get(); }
    /// Where the bones' origin lies in the node's own space: children placed in the bones' space add it.
    Vec2 getBonesOrigin() const { return m_root->getPosition(); }

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const Transform& parentTransform) override;

private:
    void buildBones();
    void fitContentSize();

    std::shared_ptr<const ArmatureData> m_data;
    std::unique_ptr<MovementPlayer> m_player;
    Ptr<Node> m_root; // the bones' origin, at the anchor
    std::vector<Ptr<Bone>> m_bones;
    std::vector<std::size_t> m_drawOrder;
    WeakPtr<Bone> m_parentBone;
    // Each bone's place in the world and whether it shows, worked out afresh at every visit; kept between visits
    // so that a frame allocates nothing for them.
    std::vector<Transform> m_world;
    std::vector<bool> m_shown;
};

} // namespace engine
