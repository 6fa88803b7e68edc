#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui {

/// A line or a block of text as a widget. Without a size of its own it is one line as wide as its text; given a
/// size, it wraps at that width and places the text in that box by its alignments.
class Text : public Widget
{
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& font, float size);
    bool init() override;

    void setString(const std::string& text);
    void setText(const std::string& text) { setString(text); }
    const std::string& getString() const;
    void setFontName(const std::string& font);
    void setFontSize(float points);
    float getFontSize() const;
    void setTextColor(Color4B color);
    void setTextHorizontalAlignment(TextAlign align);
    void setTextVerticalAlignment(TextVerticalAlign align);
    void enableOutline(Color4B color, float width);
    void enableShadow(Color4B color, Vec2 offset);
    /// The label that draws the text.
    Label* getLabel() const { return m_label.get(); }

protected:
    void onSizeChanged() override;

private:
    void fit();

    Ptr<Label> m_label;
};

} // namespace engine::ui
