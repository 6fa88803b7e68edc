/*
 * Creates sprite frames, replacing an unusable scale or original size with a default.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize, float scale)
{
    if (!texture)
        return nullptr;
    Ptr<SpriteFrame> frame = make<SpriteFrame>();
    frame->m_texture = texture;
    frame->m_rect = rect;
    frame->m_rotated = rotated;
    frame->m_offset = offset;
    frame->m_scale = scale > 0 ? scale : 1;
    // Must come after the rectangle and scale are set, as `getTrimmedSize` reads both: 64 texels
    // at scale 2 give 32 points.
    frame->m_originalSize = originalSize.width > 0 && originalSize.height > 0 ? originalSize : frame->getTrimmedSize();
    return autoreleased(std::move(frame));
}

} // namespace engine
