/*
 * Wraps a label in a widget and keeps the two sizes in step. Which way the size flows depends on
 * hasOwnSize: a widget with its own size imposes it on the label as the box to wrap in, and one
 * without takes the label's size. Setters that can alter the text's extent end in fit, which makes
 * that choice.
 */
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

constexpr float kDefaultFontSize = 24;

} // namespace

Text* Text::create()
{
    return createAutoreleased<Text>();
}

Text* Text::create(const std::string& text, const std::string& font, float size)
{
    Text* widget = create();
    // Font and size go straight to the label, so that fit runs once, from setString, with all
    // three values in place.
    widget->m_label->setFontName(font);
    widget->m_label->setFontSize(size);
    widget->setString(text);
    return widget;
}

bool Text::init()
{
    if (!Widget::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    m_label = Label::createWithTTF("", "", kDefaultFontSize);
    if (!m_label)
        return false;
    // Anchored at its lower left corner, the label covers the widget's box when placed at (0, 0).
    m_label->setAnchorPoint({0, 0});
    m_label->setAlignment(TextAlign::Centre, TextVerticalAlign::Middle);
    addDecoration(m_label);
    fit();
    return true;
}

void Text::setString(const std::string& text)
{
    m_label->setString(text);
    fit();
}

const std::string& Text::getString() const
{
    return m_label->getString();
}

void Text::setFontName(const std::string& font)
{
    m_label->setFontName(font);
    fit();
}

void Text::setFontSize(float points)
{
    m_label->setFontSize(points);
    fit();
}

float Text::getFontSize() const
{
    return m_label->getFontSize();
}

void Text::setTextColor(Color4B color)
{
    m_label->setTextColor(color);
}

void Text::setTextHorizontalAlignment(TextAlign align)
{
    m_label->setAlignment(align);
}

void Text::setTextVerticalAlignment(TextVerticalAlign align)
{
    m_label->setVerticalAlignment(align);
}

void Text::enableOutline(Color4B color, float width)
{
    m_label->enableOutline(color, width);
}

void Text::enableShadow(Color4B color, Vec2 offset)
{
    m_label->enableShadow(color, offset);
}

void Text::onSizeChanged()
{
    // The label does not exist until init has made it. A size taken from the label must not go
    // back to it as a box, or later text would wrap at the old width.
    if (m_label && hasOwnSize())
        m_label->setDimensions(getContentSize());
}

void Text::fit()
{
    if (hasOwnSize())
        m_label->setDimensions(getContentSize());
    else
        adoptNaturalSize(m_label->getContentSize());
    m_label->setPosition({0, 0});
}

} // namespace engine::ui
