/*
 * Builds picture items from image files or from sprite frame names; both factories differ only in
 * the function that makes a sprite, which they pass to the shared `makeItem`.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/render/Sprite.h"

namespace engine::ui {
namespace {

// The normal picture is required and is made first, so when it fails the result is null and
// nothing else has been built. The other two are optional: an empty name sets a null image for
// that state.
template <typename Make>
MenuItemImage* makeItem(Make make, const std::string& normal, const std::string& selected, const std::string& disabled,
                        MenuItem::Callback callback)
{
    Sprite* normalSprite = make(normal);
    if (!normalSprite)
        return nullptr;
    MenuItemImage* item = createAutoreleased<MenuItemImage>();
    item->setCallback(std::move(callback));
    item->setNormalImage(normalSprite);
    item->setSelectedImage(selected.empty() ? nullptr : make(selected));
    item->setDisabledImage(disabled.empty() ? nullptr : make(disabled));
    return item;
}

} // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback)
{
    return makeItem([](const std::string& file) { return Sprite::create(file); }, normal, selected, disabled,
                    std::move(callback));
}

MenuItemImage* MenuItemImage::createWithFrameNames(const std::string& normal, const std::string& selected,
                                                   const std::string& disabled, Callback callback)
{
    // `makeItem` calls this for each name given, so all the pictures of one item come from sprite
    // frames.
    return makeItem([](const std::string& name) { return Sprite::createWithSpriteFrameName(name); }, normal, selected,
                    disabled, std::move(callback));
}

} // namespace engine::ui
