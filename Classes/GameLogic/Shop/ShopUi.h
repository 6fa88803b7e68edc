#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}

/// What the shop's views share: their texts, the languages that take the smaller type, and buttons on widgets that
/// are not dialogs of their own (the packs and the rows of the discount shop).
class ShopUi
{
public:
    /// The localized text, empty when there is none.
    static std::string text(const std::string& section, const std::string& key);
    /// The language the game speaks; "en" before the model exists.
    static std::string language();
    /// The languages whose words are drawn smaller in the packs and offers, so that they fit.
    static bool isCompactLanguage(const std::string& code);
    static bool isCompactLanguage() { return isCompactLanguage(language()); }
    /// Whether the packs of the market draw their amounts and prices smaller than the layout: in every compact
    /// language, and in Thai, whose figures are drawn in the same face and at the layout's size stand over the
    /// words below them and off their buttons.
    static bool isCompactPackLanguage() { return isCompactLanguage() || language() == "th"; }

    static engine::ui::Widget* child(const engine::Node* root, const std::string& name)
    {
        return engine::ui::Widget::findIfPresent(root, name);
    }
    static void setText(const engine::Node* root, const std::string& name, const std::string& text);
    /// The named text in the player's language; a text table without the key keeps the layout's words.
    static void translate(const engine::Node* root, const std::string& name, const std::string& section,
                          const std::string& key);
    static void show(const engine::Node* root, const std::string& name, bool visible);
    /// Sets both of the widget's scales to `factor` times its horizontal one, or its vertical one with `fromVertical`.
    static void shrink(const engine::Node* root, const std::string& name, float factor, bool fromVertical = false);
    /// Sets the named text smaller, when it is wider than `width` in its parent's units, so that it is that wide.
    static void fitWidth(const engine::Node* root, const std::string& name, float width);

    /// Runs `action` when a touch that began on the button ends on it, after the shared press feedback.
    static void onTap(engine::ui::Widget* button, std::function<void()> action);

    /// The engine's factory convention for the shop's layers: construct, `init`, autorelease; null when `init` fails.
    template <typename T>
    static T* make()
    {
        return engine::createAutoreleased<T>();
    }
};
