#pragma once

#include "engine/ui/PictureWidget.h"

#include <string>

namespace engine::ui {

/// A picture as a widget. Without a size of its own it is as large as its picture.
class ImageView : public PictureWidget
{
public:
    static ImageView* create();
    /// A picture by name: a frame of a loaded sheet, else an image file.
    static ImageView* create(const std::string& picture);

    Node* getPictureNode() const { return picture(); }

protected:
    void onPictureChanged(Node* old) override;
};

} // namespace engine::ui
