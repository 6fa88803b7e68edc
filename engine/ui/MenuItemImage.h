#pragma once

#include "engine/ui/MenuItemSprite.h"

#include <string>

namespace engine::ui {

/// A picture menu item made from image files (or frame names, with `createWithFrameNames`). Empty names are left
/// out. Null when the normal picture is missing.
class MenuItemImage : public MenuItemSprite
{
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = {}, Callback callback = {});
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback)
    {
        return create(normal, selected, {}, std::move(callback));
    }
    static MenuItemImage* createWithFrameNames(const std::string& normal, const std::string& selected,
                                               const std::string& disabled = {}, Callback callback = {});
};

} // namespace engine::ui
