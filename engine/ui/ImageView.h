#pragma once

#include "engine/render/NineSliceSprite.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>

namespace engine::ui {

/// A picture as a widget. Without a size of its own it is as large as its picture.
class ImageView : public Widget
{
public:
    static ImageView* create();
    /// A picture by name: a frame of a loaded sheet, else an image file.
    static ImageView* create(const std::string& picture);
    bool init() override;

    /// Shows another picture; a widget with a size of its own keeps it. False, showing nothing, when missing.
    bool loadTexture(const std::string& picture);
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    /// Nine-slice insets in points of the picture; none scales the picture whole.
    void setCapInsets(std::optional<Insets> slice);
    Node* getPictureNode() const { return m_picture.get(); }

protected:
    void onSizeChanged() override;

private:
    void rebuild();

    Ptr<SpriteFrame> m_frame;
    std::optional<Insets> m_slice;
    Ptr<Node> m_picture;
};

} // namespace engine::ui
