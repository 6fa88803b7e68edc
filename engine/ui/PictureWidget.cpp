/*
 * Makes a new picture node whenever the frame or the slice changes and hands it to the subclass to
 * show; a resize only refits the node there is.
 */
#include "engine/ui/PictureWidget.h"

#include "engine/ui/Picture.h"

namespace engine::ui {

bool PictureWidget::init()
{
    if (!Widget::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool PictureWidget::loadTexture(const std::string& picture)
{
    SpriteFrame* frame = findPicture(picture);
    setSpriteFrame(frame);
    return frame != nullptr;
}

void PictureWidget::setSpriteFrame(SpriteFrame* frame)
{
    m_frame = frame;
    rebuild();
}

void PictureWidget::setCapInsets(std::optional<Insets> slice)
{
    m_slice = slice;
    rebuild();
}

void PictureWidget::rebuild()
{
    // Holds the old node until the subclass has been told of its replacement.
    const Ptr<Node> old = m_picture;
    m_picture = makePictureNode(m_frame, m_slice);
    onPictureChanged(old.get());
    if (m_frame)
        adoptNaturalSize(pictureSize(m_frame));
    // Fitted here too, because the new node needs it even when the widget's size stays the same.
    fitPicture(m_picture, getContentSize());
}

void PictureWidget::onSizeChanged()
{
    fitPicture(m_picture, getContentSize());
}

} // namespace engine::ui
