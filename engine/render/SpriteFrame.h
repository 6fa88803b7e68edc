#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture: a picture on a sprite sheet.
class SpriteFrame : public Object
{
public:
    /// `rect` in texels, y down from the top left of the texture as sheets give it, with the picture's upright
    /// size. `rotated` frames are stored turned 90 degrees clockwise. `offset` moves the trimmed picture from the
    /// centre of its original size, in points. `scale` is texels per point, for sheets drawn at a higher resolution.
    static SpriteFrame* create(Texture* texture, Rect rect, bool rotated = false, Vec2 offset = {},
                               Size originalSize = {}, float scale = 1);

    Texture* getTexture() const { return m_texture.get(); }
    Rect getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    Vec2 getOffset() const { return m_offset; }
    /// In points.
    Size getOriginalSize() const { return m_originalSize; }
    /// The trimmed picture's upright size in points.
    Size getTrimmedSize() const { return {m_rect.size.width / m_scale, m_rect.size.height / m_scale}; }
    float getScale() const { return m_scale; }

private:
    Ptr<Texture> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
    float m_scale = 1;
};

} // namespace engine
