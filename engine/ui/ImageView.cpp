/*
 * Hangs the current picture node on the widget as a decoration, first taking off the node it
 * replaces, if there was one.
 */
#include "engine/ui/ImageView.h"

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

void ImageView::onPictureChanged(Node* old)
{
    if (old)
        removeDecoration(old);
    addDecoration(picture());
}

} // namespace engine::ui
