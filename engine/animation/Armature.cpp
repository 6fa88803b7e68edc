/*
 * Builds a node tree of bones from cached armature data, steps its movements and draws it.
 * Creation looks up the data, makes the player, adds a bone node for each entry below m_root, then
 * sizes the node from the setup pose. Once entered, update passes time to the player, and visit
 * works out each bone's place in data order before drawing the pictures in z order. m_bones,
 * m_world and m_shown share the data's bone indices, and the loops need a parent to come before
 * its children.
 */
#include "engine/animation/Armature.h"

#include "engine/animation/ArmatureCache.h"
#include "engine/core/Missing.h"

#include <algorithm>

namespace engine {

Armature* Armature::create(const std::string& name)
{
    return create(name, nullptr);
}

Armature* Armature::create(const std::string& name, Bone* parentBone)
{
    engine::Ptr<Armature> armature = engine::make<Armature>();
    if (!armature->initWithName(name, parentBone))
        return nullptr;
    return engine::autoreleased(std::move(armature));
}

bool Armature::initWithName(const std::string& name)
{
    return initWithName(name, nullptr);
}

bool Armature::initWithName(const std::string& name, Bone* parentBone)
{
    m_data = ArmatureCache::instance().getArmature(name);
    if (!m_data) {
        reportMissing(MissingKind::Armature, name);
        return false;
    }
    if (!Node::init())
        return false;
    m_parentBone = parentBone;
    // The player is constructed while m_bones is still empty, so its constructor cannot use the
    // bones.
    m_player = std::make_unique<MovementPlayer>(*this, m_data);
    buildBones();
    fitContentSize();
    return true;
}

void Armature::buildBones()
{
    m_root = Node::create();
    addChild(m_root);
    for (const BoneData& data : m_data->bones) {
        Bone* bone = Bone::create(data, m_data->folder);
        Node* parent = data.parent >= 0 ? static_cast<Node*>(m_bones[data.parent].get()) : m_root.get();
        parent->addChild(bone);
        m_bones.emplace_back(bone);
    }
    for (std::size_t i = 0; i < m_bones.size(); ++i)
        m_drawOrder.push_back(i);
    // z is compared across the whole armature, not just among siblings; the sort is stable, so
    // bones of equal z keep the data's order.
    std::stable_sort(m_drawOrder.begin(), m_drawOrder.end(),
                     [this](std::size_t a, std::size_t b) { return m_data->bones[a].z < m_data->bones[b].z; });
}

void Armature::fitContentSize()
{
    std::vector<Transform> toRoot(m_bones.size());
    Rect box;
    bool any = false;
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        const int parent = m_data->bones[i].parent;
        toRoot[i] = (parent >= 0 ? toRoot[parent] : Transform::identity()) * m_bones[i]->nodeToParentTransform();
        const Sprite* display = m_bones[i]->getDisplay();
        if (!display->isVisible() || !display->getSpriteFrame())
            continue;
        const Rect picture =
            (toRoot[i] * display->nodeToParentTransform()).applyToRect({{0, 0}, display->getContentSize()});
        box = any ? box.unite(picture) : picture;
        any = true;
    }
    setContentSize(box.size);
    const Vec2 origin = box.origin;
    // A box from (-20, -10) sized 80 by 40 gives the anchor (0.25, 0.25), and moving the root to
    // (20, 10) puts the box's corner at the node's (0, 0). A zero width or height gives 0 instead
    // of a division by zero.
    setAnchorPoint(
        {box.size.width > 0 ? -origin.x / box.size.width : 0, box.size.height > 0 ? -origin.y / box.size.height : 0});
    m_root->setPosition(-origin);
}

Bone* Armature::getBone(const std::string& name) const
{
    const int index = m_data->boneIndex(name);
    return index >= 0 ? m_bones[index].get() : nullptr;
}

void Armature::onEnter()
{
    Node::onEnter();
    // Leaving with cleanup ends the update; a node that comes back plays on.
    scheduleUpdate();
}

void Armature::update(float dt)
{
    m_player->advance(dt);
}

void Armature::visit(Renderer& renderer, const Transform& parentTransform)
{
    if (!isVisible())
        return;
    const Transform transform = parentTransform * nodeToParentTransform();
    const Transform root = transform * m_root->nodeToParentTransform();
    m_world.resize(m_bones.size());
    m_shown.resize(m_bones.size());
    // All places are worked out before any drawing, since the draw order may put a child before
    // its parent.
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        const int parent = m_data->bones[i].parent;
        m_world[i] = (parent >= 0 ? m_world[parent] : root) * m_bones[i]->nodeToParentTransform();
        // A bone hidden by hand hides the bones it carries.
        m_shown[i] = m_bones[i]->isVisible() && (parent < 0 || m_shown[parent]);
    }
    for (std::size_t i : m_drawOrder)
        if (m_shown[i])
            m_bones[i]->getDisplay()->visit(renderer, m_world[i]);
    // Whatever else was added to the armature draws above its bones.
    visitChildren(renderer, transform);
}

} // namespace engine
