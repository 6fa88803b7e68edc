#pragma once

#include "engine/render/NineSliceSprite.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>

namespace engine::ui {

/// A widget that shows one picture, whole or nine-sliced. Without a size of its own it is as large as its picture.
class PictureWidget : public Widget
{
public:
    bool init() override;

    /// Shows another picture; a widget with a size of its own keeps it. False, showing nothing, when missing.
    bool loadTexture(const std::string& picture);
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    /// Nine-slice insets in points of the picture; none scales the picture whole.
    void setCapInsets(std::optional<Insets> slice);

protected:
    void onSizeChanged() override;
    Node* picture() const { return m_picture.get(); }
    /// Told when the picture's node has been made anew, with the one it replaces, so that the widget can show it.
    virtual void onPictureChanged(Node* old) = 0;

private:
    void rebuild();

    Ptr<SpriteFrame> m_frame;
    std::optional<Insets> m_slice;
    Ptr<Node> m_picture;
};

} // namespace engine::ui
