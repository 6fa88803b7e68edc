#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

/// Insets from the edges of a picture, in points: left, top, right, bottom.
struct Insets
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

/// A picture drawn as nine pieces, so that it can take any size: the corners stay as they are, the edges stretch
/// along their length and the centre both ways.
class NineSliceSprite : public Node
{
public:
    /// An image file through the texture cache; null (a miss is reported) when not found.
    static NineSliceSprite* create(const std::string& file, Insets insets = {});
    /// A frame through the frame cache; null (a miss is reported) when not found.
    static NineSliceSprite* createWithSpriteFrameName(const std::string& name, Insets insets = {});
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, Insets insets = {});
    static NineSliceSprite* create();
    bool init() override;

    /// Shows another picture at the size the node has now (the picture's own size while it has none).
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    /// In points of the picture's original size; an inset that does not fit is narrowed to fit.
    void setCapInsets(Insets insets);
    Insets getCapInsets() const { return m_insets; }
    /// The picture's original size.
    Size getOriginalSize() const;

    void draw(Renderer& renderer, const Transform& transform) override;

private:
    Ptr<SpriteFrame> m_frame;
    Insets m_insets;
};

} // namespace engine
