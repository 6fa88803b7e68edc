#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

/// Draws many sprites of one texture in one call. Its children, and theirs, are sprites of its texture; a child of
/// another texture is refused with a log line.
class SpriteBatch : public Node
{
public:
    static constexpr std::size_t kDefaultCapacity = 29;

    /// An image file through the texture cache; null (a miss is reported) when not found.
    static SpriteBatch* create(const std::string& file, std::size_t capacity = kDefaultCapacity);
    static SpriteBatch* createWithTexture(Texture* texture, std::size_t capacity = kDefaultCapacity);
    bool init(Texture* texture, std::size_t capacity);
    using Node::init;

    Texture* getTexture() const { return m_texture.get(); }
    /// Additive makes every sprite of the batch add light, whatever its own blending.
    void setBlendMode(BlendMode mode) { m_blend = mode; }
    BlendMode getBlendMode() const { return m_blend; }

    using Node::addChild;
    void addChild(Node* child, int z, int tag) override;

    void visit(Renderer& renderer, const Transform& parentTransform) override;

private:
    void collect(Node& node, const Transform& parentTransform);

    Ptr<Texture> m_texture;
    BlendMode m_blend = BlendMode::Normal;
    std::vector<Vertex> m_vertices;
};

} // namespace engine
