#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

/// A node that draws a picture: a whole texture or a frame of a sheet, as large as the picture unless resized.
class Sprite : public Node
{
public:
    /// A file through the search paths and the texture cache. Null (a miss is reported) when not found.
    static Sprite* create(const std::string& file);
    /// A frame of a loaded sheet, by name, through the frame cache. Null (a miss is reported) when not found.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* create();
    bool init() override;

    /// Shows another frame; the sprite takes on the frame's size.
    void setSpriteFrame(SpriteFrame* frame);
    bool setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    /// Shows another texture, whole, at the size the sprite has now.
    void setTexture(Texture* texture);
    Texture* getTexture() const;
    /// Shows a rectangle of the current texture, in texels from its top left; the sprite takes on its size.
    void setTextureRect(Rect rect);

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    void setBlendMode(BlendMode mode) { m_blend = mode; }
    BlendMode getBlendMode() const { return m_blend; }

    void draw(Renderer& renderer, const Transform& transform) override;

    /// The four corners in world coordinates, as `draw` would send them; for batching and tests.
    void quad(const Transform& transform, Vertex out[4]) const;

private:
    Ptr<SpriteFrame> m_frame;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendMode m_blend = BlendMode::Normal;
};

} // namespace engine
