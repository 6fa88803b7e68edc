#pragma once

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"

#include <string>

/// Friends' pictures by URL, shown on a sprite or in place of a layout's image view, and cached for ever in
/// "game_tmp/" under the cache name the screen chooses.
///
/// A picture found in the cache shows at once; otherwise the sprite keeps its default picture until the download
/// lands. A cache name that is empty or holds a "/" is no name: nothing is loaded for it.
class MGF_Mgr_NetImage
{
public:
    virtual ~MGF_Mgr_NetImage() = default;

    /// Returns `sprite`, which shows the picture now or once it has arrived; null when there is neither a cached
    /// picture nor a sprite to show it on.
    static engine::Sprite* createNetImage(const std::string& url, const std::string& cacheName, engine::Sprite* sprite);
    /// The same on a new sprite of the picture file `placeholderFile`.
    static engine::Sprite* createNetImage(const std::string& url, const std::string& cacheName,
                                          const std::string& placeholderFile);
    /// Replaces the image view with a sprite of the picture once there is one.
    static void upNetLayoutImage(const std::string& url, const std::string& cacheName,
                                 engine::ui::ImageView* imageView);
    /// A new autoreleased sprite of the picture in the file at `path`; null when it does not decode.
    static engine::Sprite* createLocalImage(const std::string& path);
    /// Puts `sprite` where the image view is, as wide as it, when the view sits in a layout.
    static void updataUIImageView(engine::Sprite* sprite, engine::ui::ImageView* imageView);
    /// Pictures are shown as they come.
    static engine::Image& s_circle_image(engine::Image& image) { return image; }
};
