/*
 * Shows one of up to three pictures according to the widget's state, with an optional title on
 * top. Loading a picture, changing the slice, and changes of state or size all end in `refresh`,
 * which picks the picture, swaps it in when it differs from the shown one, then fits and tints it
 * and places the title. The frames are kept beside the nodes made from them, so that the nodes can
 * be rebuilt.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Picture.h"

namespace engine::ui {
namespace {

/// The normal picture's size while pressed, when there is no pressed picture.
constexpr float kPressedScale = 0.95f;
/// The tint of the normal picture while disabled, when there is no disabled picture.
constexpr Color3B kDisabledTint{150, 150, 150};
constexpr float kDefaultTitleSize = 24;

} // namespace

Button* Button::create()
{
    return createAutoreleased<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    Button* button = create();
    button->loadTextures(normal, pressed, disabled);
    return button;
}

bool Button::init()
{
    if (!Widget::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

bool Button::loadTextureNormal(const std::string& picture)
{
    SpriteFrame* frame = findPicture(picture);
    setFrame(Normal, frame);
    return frame != nullptr;
}

bool Button::loadTexturePressed(const std::string& picture)
{
    // An empty name clears this look without a lookup, and `refresh` then falls back to the normal
    // picture.
    SpriteFrame* frame = picture.empty() ? nullptr : findPicture(picture);
    setFrame(Pressed, frame);
    return frame != nullptr;
}

bool Button::loadTextureDisabled(const std::string& picture)
{
    SpriteFrame* frame = picture.empty() ? nullptr : findPicture(picture);
    setFrame(Disabled, frame);
    return frame != nullptr;
}

void Button::setFrames(SpriteFrame* normal, SpriteFrame* pressed, SpriteFrame* disabled)
{
    setFrame(Normal, normal);
    setFrame(Pressed, pressed);
    setFrame(Disabled, disabled);
}

void Button::setFrame(Look look, SpriteFrame* frame)
{
    m_frames[look] = frame;
    m_pictures[look] = makePictureNode(frame, m_slice);
    // Only the normal picture sets the natural size, so the button does not resize when pressed or
    // disabled.
    if (look == Normal && frame)
        adoptNaturalSize(pictureSize(frame));
    refresh();
}

void Button::setCapInsets(std::optional<Insets> slice)
{
    m_slice = slice;
    // The slice is built into the nodes, so each look gets a new one from its kept frame.
    for (int look = Normal; look < LookCount; ++look)
        m_pictures[look] = makePictureNode(m_frames[look], m_slice);
    refresh();
}

void Button::setPressedActionEnabled(bool enabled)
{
    m_pressedAction = enabled;
    refresh();
}

void Button::onStateChanged()
{
    refresh();
}

void Button::onSizeChanged()
{
    refresh();
}

void Button::refresh()
{
    // Disabled wins over highlighted, so a button disabled in the middle of a press does not look
    // pressed.
    Look look = Normal;
    if (!isEnabled())
        look = Disabled;
    else if (isHighlighted())
        look = Pressed;
    Node* shown = m_pictures[look] ? m_pictures[look].get() : m_pictures[Normal].get();

    if (m_shown != shown) {
        if (m_shown)
            removeDecoration(m_shown);
        // The picture goes beneath the title.
        if (m_title)
            removeDecoration(m_title);
        addDecoration(shown);
        if (m_title)
            addDecoration(m_title);
        m_shown = shown;
    }
    if (!shown)
        return;
    // True when the normal picture stands in for a missing one. A look with its own picture gets
    // neither the shrink nor the tint.
    const bool standIn = shown == m_pictures[Normal].get() && look != Normal;
    fitPicture(shown, getContentSize(), standIn && look == Pressed && m_pressedAction ? kPressedScale : 1);
    // White is set explicitly because the same node may still carry the tint from when the button
    // was disabled.
    shown->setColor(standIn && look == Disabled ? kDisabledTint : Color3B::White);
    shown->updateDisplayedColor(getDisplayedColor());
    placeTitle();
}

Label* Button::getTitleLabel()
{
    // The label is made on first request, so the title setters work in any order, while a button
    // whose title is never touched holds no label.
    if (!m_title) {
        m_title = Label::createWithTTF("", "", kDefaultTitleSize);
        m_title->setAnchorPoint({0.5f, 0.5f});
        m_title->setAlignment(TextAlign::Centre, TextVerticalAlign::Middle);
        addDecoration(m_title);
        placeTitle();
    }
    return m_title;
}

void Button::setTitleText(const std::string& text)
{
    getTitleLabel()->setString(text);
}

std::string Button::getTitleText() const
{
    return m_title ? m_title->getString() : std::string();
}

void Button::setTitleFontName(const std::string& font)
{
    getTitleLabel()->setFontName(font);
}

void Button::setTitleFontSize(float points)
{
    getTitleLabel()->setFontSize(points);
}

void Button::setTitleColor(Color4B color)
{
    getTitleLabel()->setTextColor(color);
}

void Button::setTitleOffset(Vec2 offset)
{
    m_titleOffset = offset;
    placeTitle();
}

void Button::placeTitle()
{
    // The offset counts from the middle: a 200 by 60 button with offset {0, 4} has its title at
    // {100, 34}.
    if (m_title)
        m_title->setPosition(Vec2{getContentSize().width / 2, getContentSize().height / 2} + m_titleOffset);
}

} // namespace engine::ui
