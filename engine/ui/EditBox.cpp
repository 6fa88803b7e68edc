/*
 * Keeps the text of a number box, filters what goes into it and passes editing from one box to the
 * next. g_editing points at the box being edited: beginEditing() sets it, and finishEditing(),
 * onExit() and the destructor clear it and tell the keyboard hook. Typed and set text both pass
 * through takes(), and showText() then updates the label. The delegate hears of typed changes but
 * not of setText().
 */
#include "engine/ui/EditBox.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Picture.h"

namespace engine::ui {
namespace {

constexpr float kDefaultFontSize = 24;
/// The text keeps this far from the box's left edge.
constexpr float kTextInset = 8;

// Holds no reference, so a box has to clear it before it dies.
EditBox* g_editing = nullptr;

std::function<void(bool)>& keyboardHook()
{
    static std::function<void(bool)> hook;
    return hook;
}

void tellKeyboard(bool open)
{
    // Calls a copy, so a hook that replaces itself while running stays alive until it returns.
    if (const auto hook = keyboardHook())
        hook(open);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

EditBox* EditBox::create()
{
    return createAutoreleased<EditBox>();
}

EditBox* EditBox::create(Size size, const std::string& background, std::optional<Insets> slice)
{
    EditBox* box = create();
    box->setContentSize(size);
    box->setBackground(background, slice);
    return box;
}

bool EditBox::init()
{
    if (!Widget::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
    m_label = Label::createWithTTF("", "", kDefaultFontSize);
    m_label->setAnchorPoint({0, 0.5f});
    addDecoration(m_label);
    showText();
    return true;
}

EditBox::~EditBox()
{
    if (g_editing == this) {
        g_editing = nullptr;
        tellKeyboard(false);
    }
    if (m_keys)
        Director::instance().getEventDispatcher().removeEventListener(m_keys);
}

EditBox* EditBox::editing()
{
    return g_editing;
}

void EditBox::setKeyboardHook(std::function<void(bool open)> hook)
{
    keyboardHook() = std::move(hook);
}

bool EditBox::setBackground(const std::string& picture, std::optional<Insets> slice)
{
    SpriteFrame* frame = findPicture(picture);
    setBackgroundFrame(frame, slice);
    return frame != nullptr;
}

// Takes the label off and adds it again after the picture; m_label keeps it alive in between.
void EditBox::setBackgroundFrame(SpriteFrame* frame, std::optional<Insets> slice)
{
    if (m_background)
        removeDecoration(m_background);
    m_background = makePictureNode(frame, slice);
    // Beneath the text.
    removeDecoration(m_label);
    addDecoration(m_background);
    addDecoration(m_label);
    fitPicture(m_background, getContentSize());
}

void EditBox::onSizeChanged()
{
    fitPicture(m_background, getContentSize());
    // The label sits at half the height, so a new size moves it: in a box 60 high its y is 30.
    showText();
}

void EditBox::setText(const std::string& text)
{
    m_text.clear();
    for (const char c : text)
        if (takes(c))
            m_text.push_back(c);
    showText();
}

// Judges c against m_text as it stands, so characters must be tested and added one at a time. The
// point counts toward the limit: with a limit of 4 and decimals allowed, "12.345" is kept as
// "12.3".
bool EditBox::takes(char c) const
{
    if (m_maxLength > 0 && static_cast<int>(m_text.size()) >= m_maxLength)
        return false;
    return isDigit(c) || (m_decimal && c == '.' && m_text.find('.') == std::string::npos);
}

void EditBox::setPlaceHolder(const std::string& text)
{
    m_placeholder = text;
    showText();
}

void EditBox::setPlaceholderFontColor(Color4B color)
{
    m_placeholderColor = color;
    showText();
}

void EditBox::setFontColor(Color4B color)
{
    m_textColor = color;
    showText();
}

void EditBox::setFontName(const std::string& font)
{
    m_label->setFontName(font);
}

void EditBox::setFontSize(float points)
{
    m_label->setFontSize(points);
}

void EditBox::showText()
{
    const bool empty = m_text.empty();
    m_label->setString(empty ? m_placeholder : m_text);
    m_label->setTextColor(empty ? m_placeholderColor : m_textColor);
    m_label->setPosition({kTextInset, getContentSize().height / 2});
}

void EditBox::onTouchEnded(Touch* touch, engine::Event* event)
{
    // Read before the base handler, which may end the touch. isRunning() is asked after it, since
    // handling the tap may have taken the box off the scene.
    const bool inside = isTouching() && hitTest(touch->location);
    Widget::onTouchEnded(touch, event);
    if (inside && isRunning())
        beginEditing();
}

void EditBox::beginEditing()
{
    if (g_editing == this)
        return;
    // The other box is confirmed first, so its delegate hears the end before this one hears the
    // beginning.
    if (g_editing)
        g_editing->finishEditing();
    g_editing = this;
    tellKeyboard(true);
    if (!m_keys) {
        m_keys = EventListenerKeyboard::create();
        m_keys->onKeyPressed = [this](KeyCode key, engine::Event*) {
            if (key == KeyCode::Enter && isEditing())
                finishEditing();
        };
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(m_keys, this);
    }
    if (m_delegate)
        m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::finishEditing()
{
    if (g_editing != this)
        return;
    // The delegate may let go of the box; this reference keeps it alive until the method returns.
    const Ptr<EditBox> keep = this;
    // Cleared before the delegate is told, so a finishEditing() called from there on this box
    // returns at once.
    g_editing = nullptr;
    tellKeyboard(false);
    if (m_keys) {
        Director::instance().getEventDispatcher().removeEventListener(m_keys);
        m_keys.reset();
    }
    if (m_delegate)
        m_delegate->editBoxReturn(this);
    // Checked again because editBoxReturn() may have removed the delegate.
    if (m_delegate)
        m_delegate->editBoxEditingDidEnd(this);
}

void EditBox::insertText(std::string_view typed)
{
    const std::string before = m_text;
    for (const char c : typed)
        if (takes(c))
            m_text.push_back(c);
    // Input of which nothing was kept, such as letters, reports no change.
    if (m_text != before)
        notifyChanged();
}

void EditBox::deleteBackward()
{
    if (m_text.empty())
        return;
    m_text.pop_back();
    notifyChanged();
}

void EditBox::notifyChanged()
{
    showText();
    if (m_delegate)
        m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::onExit()
{
    // A box that leaves the screen stops being edited without confirming.
    if (g_editing == this) {
        g_editing = nullptr;
        tellKeyboard(false);
        if (m_keys) {
            Director::instance().getEventDispatcher().removeEventListener(m_keys);
            m_keys.reset();
        }
    }
    Widget::onExit();
}

} // namespace engine::ui
