/*
 * Draws a picture as one textured quad. The SpriteFrame says which texels to show, the node's
 * content size says how large, and `quad` combines them with flips, colour and transform into four
 * vertices. `draw` sends these at once, while SpriteBatch calls `quad` itself to gather many. A
 * sprite may have no frame yet, so callers of `quad` must check for one first.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Missing.h"

namespace engine {

Sprite* Sprite::create()
{
    return createAutoreleased<Sprite>();
}

bool Sprite::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    if (!texture)
        return nullptr;
    return createWithSpriteFrame(SpriteFrame::create(texture, {{0, 0}, texture->getContentSize()}));
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    m_frame = frame;
    // Any size set on the sprite earlier is lost here; `setTexture` is the one that keeps it.
    setContentSize(frame->getOriginalSize());
}

void Sprite::setTexture(Texture* texture)
{
    if (!texture)
        return;
    const Size size = getContentSize();
    // Stored directly, not through `setSpriteFrame`, which would replace the size. A 40 by 40
    // sprite given a 128 by 128 texture stays 40 by 40; if either side is 0, it takes the
    // texture's size.
    m_frame = SpriteFrame::create(texture, {{0, 0}, texture->getContentSize()});
    if (size.width > 0 && size.height > 0)
        setContentSize(size);
    else
        setContentSize(texture->getContentSize());
}

void Sprite::setTextureRect(Rect rect)
{
    // Does nothing while the sprite has no frame, as there is no texture to cut from.
    if (Texture* texture = getTexture())
        setSpriteFrame(SpriteFrame::create(texture, rect));
}

Texture* Sprite::getTexture() const
{
    return m_frame ? m_frame->getTexture() : nullptr;
}

void Sprite::setFlippedX(bool flipped)
{
    m_flippedX = flipped;
}

void Sprite::setFlippedY(bool flipped)
{
    m_flippedY = flipped;
}

void Sprite::quad(const Transform& transform, Vertex out[4]) const
{
    const Size size = getContentSize();
    const SpriteFrame& frame = *m_frame;
    const Rect rect = frame.getRect();
    const Size original = frame.getOriginalSize();
    // The trimmed picture sits in its original box, moved by the offset; the sprite may be drawn larger or smaller
    // than that box.
    const float sx = original.width > 0 ? size.width / original.width : 1;
    // An original side of 0 gives a scale of 1, which avoids dividing by zero.
    const float sy = original.height > 0 ? size.height / original.height : 1;
    const Size trimmed = frame.getTrimmedSize();
    // A flip mirrors the whole original box, so the trimmed picture moves to the mirrored place within it.
    const float offsetX = m_flippedX ? -frame.getOffset().x : frame.getOffset().x;
    const float offsetY = m_flippedY ? -frame.getOffset().y : frame.getOffset().y;
    // With an original width of 100, trimmed to 60, offset 10 and a sprite 200 wide, sx is 2 and
    // the picture spans (20 + 10) * 2 = 60 to 180. Flipped, it spans (20 - 10) * 2 = 20 to 140,
    // the mirror image within 200.
    const float left = ((original.width - trimmed.width) / 2 + offsetX) * sx;
    const float bottom = ((original.height - trimmed.height) / 2 + offsetY) * sy;
    const float right = left + trimmed.width * sx, top = bottom + trimmed.height * sy;

    const Size texels = frame.getTexture()->getContentSize();
    const float u0 = rect.minX() / texels.width, v0 = rect.minY() / texels.height;
    // The corners of the picture in the sheet, texture rows counted from the top.
    Vec2 lowerLeft, lowerRight, upperLeft, upperRight;
    // The rectangle holds the upright size, so width and height change places in the sheet: a 50
    // by 20 picture covers 20 by 50 texels. Turned clockwise, its lower left corner lies at the
    // top left of that area.
    if (frame.isRotated()) {
        const float u1 = (rect.minX() + rect.size.height) / texels.width;
        const float v1 = (rect.minY() + rect.size.width) / texels.height;
        lowerLeft = {u0, v0}, lowerRight = {u0, v1}, upperLeft = {u1, v0}, upperRight = {u1, v1};
    } else {
        const float u1 = rect.maxX() / texels.width, v1 = rect.maxY() / texels.height;
        lowerLeft = {u0, v1}, lowerRight = {u1, v1}, upperLeft = {u0, v0}, upperRight = {u1, v0};
    }
    // Flips exchange texture corners and leave positions alone, so the vertices stay in the order
    // that `drawQuads` expects.
    if (m_flippedX)
        std::swap(lowerLeft, lowerRight), std::swap(upperLeft, upperRight);
    if (m_flippedY)
        std::swap(lowerLeft, upperLeft), std::swap(lowerRight, upperRight);

    const Color3B rgb = getDisplayedColor();
    const std::uint8_t alpha = getDisplayedOpacity();
    // The product is computed as int, so it cannot overflow the byte: 200 at alpha 128 gives 25600
    // / 255 = 100.
    const auto premultiply = [alpha](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * alpha / 255); };
    // In premultiplied blending, alpha 0 keeps all of what is behind while the colour is added to
    // it.
    const Color4B color{premultiply(rgb.r), premultiply(rgb.g), premultiply(rgb.b),
                        m_blend == BlendMode::Additive ? std::uint8_t(0) : alpha};
    out[0] = {transform.apply({left, bottom}), lowerLeft, color};
    out[1] = {transform.apply({right, bottom}), lowerRight, color};
    out[2] = {transform.apply({left, top}), upperLeft, color};
    out[3] = {transform.apply({right, top}), upperRight, color};
}

void Sprite::draw(Renderer& renderer, const Transform& transform)
{
    // The frame check also guards `quad`, which dereferences the frame without testing it.
    if (!m_frame || getDisplayedOpacity() == 0)
        return;
    Vertex vertices[4];
    quad(transform, vertices);
    renderer.drawQuads(m_frame->getTexture(), vertices, m_blend);
}

} // namespace engine
