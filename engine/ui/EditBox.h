#pragma once

#include "engine/render/NineSliceSprite.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {

/// A box in which the player types a number.
///
/// A tap starts editing; one box at a time is edited. The host hands typed text to the box being edited
/// (`EditBox::editing()`), which keeps the digits of it; Enter, or starting to edit another box, confirms it. While
/// the box is empty it shows its placeholder.
class EditBox : public Widget
{
public:
    static EditBox* create();
    /// A box of `size` on a nine-sliced picture by name.
    static EditBox* create(Size size, const std::string& background, std::optional<Insets> slice = {});
    bool init() override;
    ~EditBox() override;

    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setPlaceholderFontColor(Color4B color);
    void setFontColor(Color4B color);
    void setFontName(const std::string& font);
    void setFontSize(float points);
    /// The most digits the box takes; 0 is no limit.
    void setMaxLength(int digits) { m_maxLength = digits; }
    int getMaxLength() const { return m_maxLength; }
    /// Lets the box take one decimal point among its digits, for numbers with a fraction.
    void setDecimalAllowed(bool allowed) { m_decimal = allowed; }
    bool setBackground(const std::string& picture, std::optional<Insets> slice = {});
    void setBackgroundFrame(SpriteFrame* frame, std::optional<Insets> slice = {});
    Label* getLabel() const { return m_label.get(); }
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }

    /// The box being edited, or null.
    static EditBox* editing();
    /// Told when editing begins (true) and ends (false), so that the host can open and close its keyboard.
    static void setKeyboardHook(std::function<void(bool open)> hook);
    bool isEditing() const { return editing() == this; }
    void beginEditing();
    /// Confirms the text: the delegate hears "return", then the end of editing.
    void finishEditing();
    /// Typed text; what is not a digit is dropped, and so is what goes past the most digits.
    void insertText(std::string_view typed);
    void deleteBackward();

protected:
    void onTouchEnded(Touch* touch, engine::Event* event) override;
    void onSizeChanged() override;
    void onExit() override;

private:
    void showText();
    void notifyChanged();
    bool takes(char c) const;

    std::string m_text;
    std::string m_placeholder;
    Color4B m_textColor{255, 255, 255, 255};
    Color4B m_placeholderColor{0xA0, 0x80, 0x60, 255};
    int m_maxLength = 0;
    bool m_decimal = false;
    Ptr<Node> m_background;
    Ptr<Label> m_label;
    Ptr<EventListenerKeyboard> m_keys;
    EditBoxDelegate* m_delegate = nullptr;
};

} // namespace engine::ui
