#pragma once

#include "engine/render/NineSliceSprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>

namespace engine::ui {

/// A picture that takes taps, with an optional title in its middle.
///
/// While pressed it shows its pressed picture, or its normal one a little smaller; while disabled, its disabled
/// picture, or its normal one in grey. Without a size of its own it is as large as its normal picture.
class Button : public Widget
{
public:
    static Button* create();
    /// Pictures by name: frames of loaded sheets, else image files. Empty names are left out.
    static Button* create(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = {});
    bool loadTextureNormal(const std::string& picture);
    bool loadTexturePressed(const std::string& picture);
    bool loadTextureDisabled(const std::string& picture);
    void setFrames(SpriteFrame* normal, SpriteFrame* pressed, SpriteFrame* disabled);
    void setCapInsets(std::optional<Insets> slice);

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float points);
    void setTitleColor(Color4B color);
    /// Moves the title from the middle of the button.
    void setTitleOffset(Vec2 offset);
    /// Made on first use.
    Label* getTitleLabel();

    /// Whether the normal picture shrinks while pressed when there is no pressed picture. On by default.
    void setPressedActionEnabled(bool enabled);

protected:
    void onStateChanged() override;
    void onSizeChanged() override;

private:
    enum Look
    {
        Normal,
        Pressed,
        Disabled,
        LookCount
    };
    void setFrame(Look look, SpriteFrame* frame);
    void refresh();
    void placeTitle();

    Ptr<SpriteFrame> m_frames[LookCount];
    Ptr<Node> m_pictures[LookCount];
    Node* m_shown = nullptr;
    std::optional<Insets> m_slice;
    Ptr<Label> m_title;
    Vec2 m_titleOffset;
    bool m_pressedAction = true;
};

} // namespace engine::ui
