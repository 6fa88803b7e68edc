/*
 * Shows a bitmap-font label as the widget's decoration and sizes the widget to it. The text is
 * kept apart from the label, so it can be set before a font is loaded and survives a change of
 * font; `fit` follows each change of either.
 */
#include "engine/ui/BitmapText.h"

namespace engine::ui {

BitmapText* BitmapText::create()
{
    return createAutoreleased<BitmapText>();
}

BitmapText* BitmapText::create(const std::string& text, const std::string& fontFile)
{
    BitmapText* widget = create();
    widget->m_text = text;
    return widget->setFntFile(fontFile) ? widget : nullptr;
}

bool BitmapText::init()
{
    if (!Widget::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool BitmapText::setFntFile(const std::string& fontFile)
{
    // The new label is made before the old one is touched, so a failure leaves the widget as it
    // was. Alignment and colour carry over.
    Label* label = Label::createWithBitmapFont(fontFile, m_text, m_label ? m_label->getAlignment() : TextAlign::Left);
    if (!label)
        return false;
    if (m_label) {
        label->setTextColor(m_label->getTextColor());
        removeDecoration(m_label);
    }
    m_label = label;
    m_label->setAnchorPoint({0, 0});
    addDecoration(m_label);
    fit();
    return true;
}

void BitmapText::setString(const std::string& text)
{
    m_text = text;
    if (m_label)
        m_label->setString(text);
    fit();
}

std::string BitmapText::getString() const
{
    return m_text;
}

void BitmapText::setTextColor(Color4B color)
{
    if (m_label)
        m_label->setTextColor(color);
}

void BitmapText::setAlignment(TextAlign align)
{
    if (m_label)
        m_label->setAlignment(align);
}

void BitmapText::fit()
{
    if (!m_label)
        return;
    // This comes before the box is read, since it may change the widget's size.
    adoptNaturalSize(m_label->getContentSize());
    // A box larger than the text keeps the text in its middle.
    const Size box = getContentSize(), text = m_label->getContentSize();
    m_label->setPosition({(box.width - text.width) / 2, (box.height - text.height) / 2});
}

} // namespace engine::ui
