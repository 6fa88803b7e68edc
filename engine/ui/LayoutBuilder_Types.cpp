/*
 * Makes the bare widget for each layout type and applies the keys that belong to that type.
 * LayoutBuilder::create() picks one of these methods after the keys have been checked, and
 * applyCommon() adds size, position and the rest afterwards, so nothing here may count on the
 * final size. Helpers for fonts, text, slices and scrolling are shared between types, so a change
 * to one reaches several widgets. Choices are read as an index into a list of names, and several
 * are cast straight to an enum.
 */
#include "engine/ui/LayoutBuilder.h"

#include "engine/io/FileUtils.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine::ui::layout {
namespace {

constexpr float kDefaultFontSize = 24;

// Replaces the alpha alone: {10, 20, 30, 40} becomes {10, 20, 30, 255}.
Color4B opaque(Color4B colour)
{
    return {colour.r, colour.g, colour.b, 255};
}

/// The font a text key names, or the default one.
std::string readFont(const Keys& keys)
{
    const Json* value = findKey(keys, "font");
    const std::string font = value ? readString(*value, "font") : std::string();
    // An empty "font" counts as none. The result can still be empty when no default font is set,
    // so callers test it before use.
    return font.empty() ? LayoutReader::getDefaultFontName() : font;
}

// Styles the label of a text or the title of a button; the text itself is set by the caller.
void applyLabelKeys(Label& label, const Keys& keys)
{
    if (const std::string font = readFont(keys); !font.empty())
        label.setFontName(font);
    if (const Json* value = findKey(keys, "fontSize"))
        label.setFontSize(readNumber(*value, "fontSize", 1e-3f, 1e4f));
    else
        label.setFontSize(kDefaultFontSize);
    if (const Json* value = findKey(keys, "textColour"))
        label.setTextColor(opaque(readColour(*value, "textColour", false)));
    // The index becomes the enum value, so the names must stay in the order of the enumerators.
    // The last argument is the index used when the key is absent, here "centre".
    const auto align = static_cast<TextAlign>(readChoice(keys, "align", {"left", "centre", "right"}, 1));
    const auto valign = static_cast<TextVerticalAlign>(readChoice(keys, "valign", {"top", "middle", "bottom"}, 1));
    label.setAlignment(align, valign);
    if (const Json* value = findKey(keys, "outline")) {
        // Both names present and a count of two together rule out any further key.
        if (!value->IsObject() || !value->HasMember("colour") || !value->HasMember("width") ||
            value->MemberCount() != 2)
            throw LayoutError("\"outline\" must hold \"colour\" and \"width\"");
        label.enableOutline(opaque(readColour((*value)["colour"], "outline", false)),
                            readNumber((*value)["width"], "outline", 1e-3f, 1e3f));
    }
    if (const Json* value = findKey(keys, "shadow")) {
        if (!value->IsObject() || !value->HasMember("colour") || !value->HasMember("offset") ||
            value->MemberCount() != 2)
            throw LayoutError("\"shadow\" must hold \"colour\" and \"offset\"");
        // Unlike the text and outline colours, this one is not forced opaque, so a shadow can be
        // see-through.
        label.enableShadow(readColour((*value)["colour"], "shadow", true), readPoint((*value)["offset"], "shadow"));
    }
}

// A missing key reads as empty text. The edit box passes "placeholder" as the key to read its
// second string.
std::string readText(const Keys& keys, const char* key = "text")
{
    const Json* value = findKey(keys, key);
    return value ? readString(*value, key) : std::string();
}

// No value means the picture is not sliced, which differs from a slice whose insets are all zero.
std::optional<Insets> readSlice(const Keys& keys)
{
    const Json* value = findKey(keys, "slice");
    return value ? std::optional(readInsets(*value, "slice")) : std::nullopt;
}

} // namespace

Widget* LayoutBuilder::makePanel(const Keys& keys)
{
    Panel* panel = Panel::create();
    if (const Json* value = findKey(keys, "backgroundColour"))
        panel->setBackgroundColor(readColour(*value, "backgroundColour", true));
    // "slice" is read only along with a background, as it has nothing else to apply to in a panel.
    if (SpriteFrame* frame = picture(keys, "background", false))
        panel->setBackgroundFrame(frame, readSlice(keys));
    if (const Json* value = findKey(keys, "clip"))
        panel->setClippingEnabled(readBool(*value, "clip"));
    return panel;
}

Widget* LayoutBuilder::makeImage(const Keys& keys)
{
    ImageView* image = ImageView::create();
    image->setCapInsets(readSlice(keys));
    // The key must be present, or picture() throws.
    image->setSpriteFrame(picture(keys, "image", true));
    return image;
}

Widget* LayoutBuilder::makeButton(const Keys& keys)
{
    Button* button = Button::create();
    button->setCapInsets(readSlice(keys));
    SpriteFrame* normal = picture(keys, "normal", true);
    button->setFrames(normal, picture(keys, "pressed", false), picture(keys, "disabled", false));
    // getTitleLabel() makes the label on first use, so a button without any text key is left
    // without one.
    if (std::any_of(textKeys().begin(), textKeys().end(), [&](std::string_view key) { return keys.contains(key); })) {
        applyLabelKeys(*button->getTitleLabel(), keys);
        button->setTitleText(readText(keys));
    }
    if (const Json* value = findKey(keys, "textOffset"))
        button->setTitleOffset(readPoint(*value, "textOffset"));
    return button;
}

Widget* LayoutBuilder::makeText(const Keys& keys)
{
    Text* text = Text::create();
    applyLabelKeys(*text->getLabel(), keys);
    text->setString(readText(keys));
    return text;
}

// Here "font" names a font file and has no default, unlike the other text types. The keys are read
// before the widget is made, so a wrong value throws before the font is opened.
Widget* LayoutBuilder::makeBitmapText(const Keys& keys)
{
    const Json* font = findKey(keys, "font");
    if (!font)
        throw LayoutError("a bitmapText lacks \"font\"");
    const std::string file = readString(*font, "font");
    const std::string text = readText(keys);
    const auto align = static_cast<TextAlign>(readChoice(keys, "align", {"left", "centre", "right"}, 1));
    Color4B colour{255, 255, 255, 255};
    if (const Json* value = findKey(keys, "textColour"))
        colour = opaque(readColour(*value, "textColour", false));
    // A font that cannot be read has logged already; the widget stays, empty.
    BitmapText* widget = BitmapText::create();
    widget->setString(text);
    // The layout's folder comes first: with the folder "ui/shop/" and the font "num.fnt",
    // "ui/shop/num.fnt" is used if it exists, else plain "num.fnt". The two are joined as they
    // are, so m_folder must be empty or end in a slash. Alignment and colour are applied only once
    // the font has loaded.
    if (widget->setFntFile(files::exists(m_folder + file) ? m_folder + file : file)) {
        widget->setAlignment(align);
        widget->setTextColor(colour);
    }
    return widget;
}

Widget* LayoutBuilder::makeLoadingBar(const Keys& keys)
{
    LoadingBar* bar = LoadingBar::create();
    bar->setCapInsets(readSlice(keys));
    bar->setSpriteFrame(picture(keys, "image", true));
    // Without this key the bar keeps the percentage it was created with.
    if (const Json* value = findKey(keys, "percent"))
        bar->setPercent(readNumber(*value, "percent", 0, 100));
    bar->setDirection(
        static_cast<LoadingBar::Direction>(readChoice(keys, "direction", {"leftToRight", "rightToLeft"}, 0)));
    return bar;
}

// Only the track is required; the progress and thumb frames may be null.
Widget* LayoutBuilder::makeSlider(const Keys& keys)
{
    Slider* slider = Slider::create();
    slider->setTrackFrame(picture(keys, "track", true));
    slider->setProgressFrame(picture(keys, "progress", false));
    slider->setThumbFrame(picture(keys, "thumb", false));
    if (const Json* value = findKey(keys, "percent"))
        slider->setPercent(readNumber(*value, "percent", 0, 100));
    return slider;
}

namespace {

// Shared by scroll views and lists. The caller looks up the background because picture() is a
// private member that this free function cannot call.
void applyScrollKeys(ScrollView& view, const Keys& keys, SpriteFrame* background)
{
    if (const Json* value = findKey(keys, "bounce"))
        view.setBounceEnabled(readBool(*value, "bounce"));
    if (const Json* value = findKey(keys, "clip"))
        view.setClippingEnabled(readBool(*value, "clip"));
    if (const Json* value = findKey(keys, "backgroundColour"))
        view.setBackgroundColor(readColour(*value, "backgroundColour", true));
    if (background)
        view.setBackgroundFrame(background, readSlice(keys));
}

} // namespace

Widget* LayoutBuilder::makeScrollView(const Keys& keys)
{
    ScrollView* view = ScrollView::create();
    const int direction = readChoice(keys, "direction", {"vertical", "horizontal", "both"}, 0);
    // The index picks from an array, so the enum may be reordered freely, but the array must match
    // the order of the names above: 0 is vertical, 1 horizontal, 2 both.
    view->setDirection(std::array{ScrollView::Direction::Vertical, ScrollView::Direction::Horizontal,
                                  ScrollView::Direction::Both}[static_cast<std::size_t>(direction)]);
    applyScrollKeys(*view, keys, picture(keys, "background", false));
    return view;
}

// Offers no "both", as a list lays its items along one axis, and places them at the centre unless
// "gravity" says otherwise.
Widget* LayoutBuilder::makeListView(const Keys& keys)
{
    ListView* list = ListView::create();
    const int direction = readChoice(keys, "direction", {"vertical", "horizontal"}, 0);
    list->setDirection(direction == 0 ? ScrollView::Direction::Vertical : ScrollView::Direction::Horizontal);
    if (const Json* value = findKey(keys, "gap"))
        list->setItemsMargin(readNumber(*value, "gap"));
    list->setGravity(static_cast<ListView::Gravity>(readChoice(keys, "gravity", {"start", "centre", "end"}, 1)));
    applyScrollKeys(*list, keys, picture(keys, "background", false));
    return list;
}

// Sets its keys through the box's own methods rather than applyLabelKeys(), because the box keeps
// separate colours for text and placeholder and switches between them. Without "fontSize" it keeps
// the size from EditBox::init().
Widget* LayoutBuilder::makeEditBox(const Keys& keys)
{
    EditBox* box = EditBox::create();
    if (SpriteFrame* frame = picture(keys, "background", false))
        box->setBackgroundFrame(frame, readSlice(keys));
    if (const std::string font = readFont(keys); !font.empty())
        box->setFontName(font);
    if (const Json* value = findKey(keys, "fontSize"))
        box->setFontSize(readNumber(*value, "fontSize", 1e-3f, 1e4f));
    if (const Json* value = findKey(keys, "textColour"))
        box->setFontColor(opaque(readColour(*value, "textColour", false)));
    if (const Json* value = findKey(keys, "placeholderColour"))
        box->setPlaceholderFontColor(opaque(readColour(*value, "placeholderColour", false)));
    // Must come before setText(), which cuts the text to the limit in force: with a maxLength of
    // 3, "12345" is kept as "123".
    if (const Json* value = findKey(keys, "maxLength"))
        box->setMaxLength(readInt(*value, "maxLength", 0, std::numeric_limits<int>::max()));
    box->setPlaceHolder(readText(keys, "placeholder"));
    box->setText(readText(keys));
    return box;
}

} // namespace engine::ui::layout
