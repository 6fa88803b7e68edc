#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui {

/// Text in a bitmap font (a `.fnt` file), as large as its text.
class BitmapText : public Widget
{
public:
    static BitmapText* create();
    /// Null, with one log line, when the font cannot be read.
    static BitmapText* create(const std::string& text, const std::string& fontFile);
    bool init() override;

    /// False, keeping the font there was, when the file cannot be read.
    bool setFntFile(const std::string& fontFile);
    void setString(const std::string& text);
    void setText(const std::string& text) { setString(text); }
    std::string getString() const;
    void setTextColor(Color4B color);
    void setAlignment(TextAlign align);
    Label* getLabel() const { return m_label.get(); }

private:
    void fit();

    Ptr<Label> m_label;
    std::string m_text;
};

} // namespace engine::ui
