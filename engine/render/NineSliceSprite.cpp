/*
 * Stretches a picture over a node of any size by cutting it in three along each axis and sending
 * up to nine quads in one draw call. The factories that take a picture end in
 * `createWithSpriteFrame`, which sets the frame before the insets because insets are fitted to the
 * frame's original size. Drawing moves between three spaces: `cuts` pairs positions in the
 * original picture with positions on the node, and `texel` leads from the trimmed picture to the
 * texture.
 */
#include "engine/render/NineSliceSprite.h"

#include "engine/render/NodeColor.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <array>
#include <span>

namespace engine {

namespace {

constexpr std::size_t kPieces = 9;

/// Where the nine pieces' edges lie along one axis: in the picture and on the node.
struct Cuts
{
    std::array<float, 4> source;
    std::array<float, 4> target;
};

/// Corners keep their size unless the node is smaller than the two of them, when they shrink together.
Cuts cuts(float original, float size, float low, float high)
{
    // With insets 10 and 30 on a node 20 wide, corners are 40 and shrink is 0.5, so the target
    // edges are 0, 5, 5, 20 and the middle vanishes. The source edges never shrink: the whole
    // corner is shown, only smaller.
    const float corners = low + high;
    const float shrink = corners > size && corners > 0 ? size / corners : 1;
    return {{0, low, original - high, original}, {0, low * shrink, size - high * shrink, size}};
}

/// Maps a point of the upright trimmed picture, in 0..1 each way, to texture coordinates.
Vec2 texel(const SpriteFrame& frame, float fx, float fy)
{
    const Rect rect = frame.getRect();
    const Size texels = frame.getTexture()->getContentSize();
    // A rotated frame lies on its side in the texture, so x there follows the picture's height and
    // y its width; the rect's size is still the upright one. Unrotated, fy is flipped because it
    // counts from the bottom and texture rows from the top.
    if (frame.isRotated())
        return {(rect.minX() + fy * rect.size.height) / texels.width,
                (rect.minY() + fx * rect.size.width) / texels.height};
    return {(rect.minX() + fx * rect.size.width) / texels.width,
            (rect.minY() + (1 - fy) * rect.size.height) / texels.height};
}

} // namespace

NineSliceSprite* NineSliceSprite::create()
{
    return createAutoreleased<NineSliceSprite>();
}

bool NineSliceSprite::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

NineSliceSprite* NineSliceSprite::create(const std::string& file, Insets insets)
{
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture)
        return nullptr;
    return createWithSpriteFrame(SpriteFrame::create(texture, {{0, 0}, texture->getContentSize()}), insets);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& name, Insets insets)
{
    return createWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name), insets);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, Insets insets)
{
    if (!frame)
        return nullptr;
    NineSliceSprite* sprite = create();
    sprite->setSpriteFrame(frame);
    sprite->setCapInsets(insets);
    return sprite;
}

void NineSliceSprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    const Size size = getContentSize();
    m_frame = frame;
    setContentSize(size.width > 0 && size.height > 0 ? size : frame->getOriginalSize());
    // Fits the present insets to the new picture. The narrowed values replace the old ones, so
    // going back to a larger picture does not widen them again.
    setCapInsets(m_insets);
}

Size NineSliceSprite::getOriginalSize() const
{
    return m_frame ? m_frame->getOriginalSize() : Size{};
}

void NineSliceSprite::setCapInsets(Insets insets)
{
    const Size original = getOriginalSize();
    // Limits each inset alone, then scales the pair if together they are too long. For length 60,
    // insets 80 and 40 become 60 and 40, then shrink by 0.6 to 36 and 24.
    const auto fit = [](float& low, float& high, float length) {
        low = std::clamp(low, 0.f, length), high = std::clamp(high, 0.f, length);
        if (low + high > length && low + high > 0) {
            const float shrink = length / (low + high);
            low *= shrink, high *= shrink;
        }
    };
    // Without a frame there is nothing to fit to; the insets are kept as given until
    // `setSpriteFrame` fits them.
    if (m_frame) {
        fit(insets.left, insets.right, original.width);
        fit(insets.bottom, insets.top, original.height);
    }
    m_insets = insets;
}

void NineSliceSprite::draw(Renderer& renderer, const Transform& transform)
{
    if (!m_frame || getDisplayedOpacity() == 0)
        return;
    const SpriteFrame& frame = *m_frame;
    const Size original = frame.getOriginalSize(), trimmed = frame.getTrimmedSize(), size = getContentSize();
    // The trimmed picture's place within the original; pieces cut by trimming draw only what is left of them.
    const float trimLeft = (original.width - trimmed.width) / 2 + frame.getOffset().x;
    // The offset is measured from centre to centre: original 100, trimmed 60 and offset 5 put the
    // trimmed part at 25 to 85.
    const float trimBottom = (original.height - trimmed.height) / 2 + frame.getOffset().y;
    const Cuts x = cuts(original.width, size.width, m_insets.left, m_insets.right);
    const Cuts y = cuts(original.height, size.height, m_insets.bottom, m_insets.top);
    const Color4B color = vertexColor(*this, BlendMode::Normal);

    // Nine pieces of four corners at most, on the stack: a panel draws every frame.
    std::array<Vertex, kPieces * 4> quads;
    std::size_t corners = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The part of this piece that trimming has left, in the original picture's
            // coordinates.
            const float x0 = std::max(x.source[column], trimLeft);
            const float x1 = std::min(x.source[column + 1], trimLeft + trimmed.width);
            const float y0 = std::max(y.source[row], trimBottom);
            const float y1 = std::min(y.source[row + 1], trimBottom + trimmed.height);
            // The span is that of the whole piece, not the part left, so a trimmed piece keeps its
            // place and scale on the node.
            const float spanX = x.source[column + 1] - x.source[column];
            const float spanY = y.source[row + 1] - y.source[row];
            // Also guards the divisions in `place`: a trimmed size of zero leaves x1 <= x0 or y1
            // <= y0.
            if (x1 <= x0 || y1 <= y0 || spanX <= 0 || spanY <= 0)
                continue;
            // Carries a picture point to the same fraction of the piece on the node. With source
            // 10 to 90 and target 10 to 190, px 30 lands at 10 + 20 / 80 * 180 = 55.
            const auto place = [&](float px, float py) {
                const float tx =
                    x.target[column] + (px - x.source[column]) / spanX * (x.target[column + 1] - x.target[column]);
                const float ty = y.target[row] + (py - y.source[row]) / spanY * (y.target[row + 1] - y.target[row]);
                return Vertex{transform.apply({tx, ty}),
                              texel(frame, (px - trimLeft) / trimmed.width, (py - trimBottom) / trimmed.height), color};
            };
            // Corner order is bottom left, bottom right, top left, top right.
            quads[corners++] = place(x0, y0);
            quads[corners++] = place(x1, y0);
            quads[corners++] = place(x0, y1);
            quads[corners++] = place(x1, y1);
        }
    }
    // Skipped pieces leave the end of the array unset, so only the first `corners` vertices are
    // passed.
    renderer.drawQuads(frame.getTexture(), std::span(quads.data(), corners), BlendMode::Normal);
}

} // namespace engine
