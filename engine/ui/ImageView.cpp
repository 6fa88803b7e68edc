#include "engine/ui/ImageView.h"

#include "engine/ui/Picture.h"

namespace engine::ui {

ImageView* ImageView::create()
{
    return createAutoreleased<ImageView>();
}

ImageView* ImageView::create(const std::string& picture)
{
    ImageView* image = create();
    image->loadTexture(picture);
    return image;
}

bool ImageView::init()
{
    if (!Widget::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool ImageView::loadTexture(const std::string& picture)
{
    SpriteFrame* frame = findPicture(picture);
    setSpriteFrame(frame);
    return frame != nullptr;
}

void ImageView::setSpriteFrame(SpriteFrame* frame)
{
    m_frame = frame;
    rebuild();
}

void ImageView::setCapInsets(std::optional<Insets> slice)
{
    m_slice = slice;
    rebuild();
}

void ImageView::rebuild()
{
    if (m_picture)
        removeDecoration(m_picture);
    m_picture = makePictureNode(m_frame, m_slice);
    addDecoration(m_picture);
    if (m_frame)
        adoptNaturalSize(pictureSize(m_frame));
    fitPicture(m_picture, getContentSize());
}

void ImageView::onSizeChanged()
{
    fitPicture(m_picture, getContentSize());
}

} // namespace engine::ui
