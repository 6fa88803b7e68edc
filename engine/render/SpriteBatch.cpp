/*
 * Gathers the quads of a whole subtree of sprites into one vertex array and sends it in a single
 * draw call. The batch's `visit` walks the tree through `collect`, so neither `visit` nor `draw`
 * of the sprites below it is called.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

constexpr std::size_t kCornersPerQuad = 4;

} // namespace

SpriteBatch* SpriteBatch::create(const std::string& file, std::size_t capacity)
{
    return createWithTexture(TextureCache::instance().addImage(file), capacity);
}

SpriteBatch* SpriteBatch::createWithTexture(Texture* texture, std::size_t capacity)
{
    if (!texture)
        return nullptr;
    return createAutoreleased<SpriteBatch>(texture, capacity);
}

bool SpriteBatch::init(Texture* texture, std::size_t capacity)
{
    if (!Node::init() || !texture)
        return false;
    m_texture = texture;
    // The capacity counts sprites and is only a reservation: 29 reserves 116 vertices, and the
    // array grows beyond that when needed.
    m_vertices.reserve(capacity * kCornersPerQuad);
    return true;
}

void SpriteBatch::addChild(Node* child, int z, int tag)
{
    const auto* sprite = dynamic_cast<const Sprite*>(child);
    // A null child fails the cast and is refused as well. A sprite without a frame has no texture,
    // so it must be given one before it is added.
    if (!sprite || sprite->getTexture() != m_texture.get()) {
        logError("sprite batch: a child must be a sprite of the batch's texture");
        return;
    }
    Node::addChild(child, z, tag);
}

void SpriteBatch::visit(Renderer& renderer, const Transform& parentTransform)
{
    if (!isVisible())
        return;
    // Clearing keeps the allocated memory for the next frame.
    m_vertices.clear();
    const Transform transform = parentTransform * nodeToParentTransform();
    for (const Ptr<Node>& child : getChildren())
        collect(*child, transform);
    // Works one way only: in a normal batch, an additive sprite keeps the alpha of 0 that `quad`
    // gave it.
    if (m_blend == BlendMode::Additive)
        for (Vertex& vertex : m_vertices)
            vertex.color.a = 0;
    if (!m_vertices.empty())
        renderer.drawQuads(m_texture.get(), m_vertices, m_blend);
}

// The same order as drawing them one by one: children behind, the sprite, children in front.
void SpriteBatch::collect(Node& node, const Transform& parentTransform)
{
    if (!node.isVisible())
        return;
    const Transform transform = parentTransform * node.nodeToParentTransform();
    const auto& children = node.getChildren();
    // Shared by both loops, so the second goes on where the first stopped; this relies on children
    // being sorted by z order.
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collect(*children[i], transform);
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    // Tested again because `addChild` checks only direct children, and textures can change later.
    // A node that fails is left out, but its children are still collected.
    if (sprite && sprite->getSpriteFrame() && sprite->getTexture() == m_texture.get() &&
        sprite->getDisplayedOpacity() > 0) {
        m_vertices.resize(m_vertices.size() + kCornersPerQuad);
        // The address is taken after the resize, which may move the array.
        sprite->quad(transform, &m_vertices[m_vertices.size() - kCornersPerQuad]);
    }
    for (; i < children.size(); ++i)
        collect(*children[i], transform);
}

} // namespace engine
