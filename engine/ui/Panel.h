#pragma once

#include "engine/render/NineSliceSprite.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>

namespace engine::ui {

/// A box that holds other widgets: optionally filled with a colour and a picture, optionally clipping them.
/// A touchable panel takes and swallows the touches on it, as a dimmer behind a dialog does.
class Panel : public Widget
{
public:
    static Panel* create();
    bool init() override;

    void setBackgroundColor(Color4B color);
    void removeBackgroundColor();
    std::optional<Color4B> getBackgroundColor() const { return m_fill; }
    /// A picture by name (frame, then file) drawn to fill the panel; nine-sliced with `slice`. False when missing.
    bool setBackgroundImage(const std::string& name, std::optional<Insets> slice = {});
    void setBackgroundFrame(SpriteFrame* frame, std::optional<Insets> slice = {});
    Node* getBackgroundNode() const { return m_background.get(); }

    void draw(Renderer& renderer, const Transform& transform) override;

protected:
    void onSizeChanged() override;

private:
    std::optional<Color4B> m_fill;
    Ptr<Node> m_background;
};

} // namespace engine::ui
