#include "engine/ui/LayoutBuilder.h"

#include "engine/io/FileUtils.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <array>
#include <limits>
#include <set>

namespace engine::ui::layout {
namespace {

using KeySet = std::set<std::string_view>;

const KeySet kCommonKeys = {"type",   "style", "name",     "position",  "anchor",  "size",
                            "margin", "scale", "rotation", "visible",   "colour",  "opacity",
                            "z",      "tag",   "enabled",  "touchable", "children"};
const KeySet kTextKeys = {"text", "font", "fontSize", "textColour", "outline", "shadow", "align", "valign"};

KeySet with(KeySet keys, const KeySet& more)
{
    keys.insert(more.begin(), more.end());
    return keys;
}

const std::map<std::string_view, KeySet> kTypeKeys = {
    {"panel", {"background", "backgroundColour", "slice", "clip"}},
    {"image", {"image", "slice"}},
    {"button", with({"normal", "pressed", "disabled", "slice", "textOffset"}, kTextKeys)},
    {"text", kTextKeys},
    {"bitmapText", {"text", "font", "textColour", "align"}},
    {"loadingBar", {"image", "slice", "percent", "direction"}},
    {"slider", {"track", "progress", "thumb", "percent"}},
    {"scrollView", {"direction", "innerSize", "bounce", "clip", "background", "backgroundColour", "slice"}},
    {"listView", {"direction", "gap", "gravity", "bounce", "clip", "background", "backgroundColour", "slice"}},
    {"editBox", with({"placeholder", "placeholderColour", "maxLength", "background", "slice"}, kTextKeys)},
};

const KeySet kTouchableByDefault = {"button", "slider", "scrollView", "listView", "editBox"};
const KeySet kAnchoredAtCorner = {"panel", "scrollView", "listView"};

constexpr float kDefaultFontSize = 24;

template <typename Keys>
const Json* find(const Keys& keys, std::string_view key)
{
    const auto found = keys.find(key);
    return found == keys.end() ? nullptr : found->second;
}

/// Picks one of `names` for a string key, by its place in the list.
template <typename Keys>
int readChoice(const Keys& keys, const char* key, std::initializer_list<std::string_view> names, int fallback)
{
    const Json* value = find(keys, key);
    if (!value)
        return fallback;
    const std::string text = readString(*value, key);
    int index = 0;
    for (const std::string_view name : names) {
        if (text == name)
            return index;
        ++index;
    }
    std::string expected;
    for (const std::string_view name : names)
        expected += (expected.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    throw LayoutError(std::string("\"") + key + "\" must be one of " + expected);
}

Color4B opaque(Color4B colour)
{
    return {colour.r, colour.g, colour.b, 255};
}

template <typename Keys>
void applyLabelKeys(Label& label, const Keys& keys)
{
    if (const Json* value = find(keys, "font"))
        label.setFontName(readString(*value, "font"));
    if (const Json* value = find(keys, "fontSize"))
        label.setFontSize(readNumber(*value, "fontSize", 1e-3f, 1e4f));
    else
        label.setFontSize(kDefaultFontSize);
    if (const Json* value = find(keys, "textColour"))
        label.setTextColor(opaque(readColour(*value, "textColour", false)));
    const auto align = static_cast<TextAlign>(readChoice(keys, "align", {"left", "centre", "right"}, 1));
    const auto valign = static_cast<TextVerticalAlign>(readChoice(keys, "valign", {"top", "middle", "bottom"}, 1));
    label.setAlignment(align, valign);
    if (const Json* value = find(keys, "outline")) {
        if (!value->IsObject() || !value->HasMember("colour") || !value->HasMember("width") ||
            value->MemberCount() != 2)
            throw LayoutError("\"outline\" must hold \"colour\" and \"width\"");
        label.enableOutline(opaque(readColour((*value)["colour"], "outline", false)),
                            readNumber((*value)["width"], "outline", 1e-3f, 1e3f));
    }
    if (const Json* value = find(keys, "shadow")) {
        if (!value->IsObject() || !value->HasMember("colour") || !value->HasMember("offset") ||
            value->MemberCount() != 2)
            throw LayoutError("\"shadow\" must hold \"colour\" and \"offset\"");
        label.enableShadow(readColour((*value)["colour"], "shadow", true), readPoint((*value)["offset"], "shadow"));
    }
}

template <typename Keys>
std::string readText(const Keys& keys, const char* key = "text")
{
    const Json* value = find(keys, key);
    return value ? readString(*value, key) : std::string();
}

template <typename Keys>
std::optional<Insets> readSlice(const Keys& keys)
{
    const Json* value = find(keys, "slice");
    return value ? std::optional(readInsets(*value, "slice")) : std::nullopt;
}

} // namespace

LayoutBuilder::LayoutBuilder(const StyleTable& local, const StyleTable& shared, std::string folder)
    : m_local(local), m_shared(shared), m_folder(std::move(folder))
{}

LayoutBuilder::Keys LayoutBuilder::gather(const Json& object) const
{
    if (!object.IsObject())
        throw LayoutError("a widget must be an object");
    Keys keys;
    if (object.HasMember("style")) {
        const std::string name = readString(object["style"], "style");
        const Json* style = find(m_local, name);
        if (!style)
            style = find(m_shared, name);
        if (!style)
            throw LayoutError("unknown style \"" + name + "\"");
        for (const auto& member : style->GetObject())
            keys[member.name.GetString()] = &member.value;
    }
    for (const auto& member : object.GetObject())
        keys[member.name.GetString()] = &member.value;
    return keys;
}

Widget* LayoutBuilder::build(const Json& object, Size parentSize)
{
    const Keys keys = gather(object);
    const Json* typeValue = find(keys, "type");
    if (!typeValue)
        throw LayoutError("a widget has no \"type\"");
    const std::string type = readString(*typeValue, "type");
    const auto typeKeys = kTypeKeys.find(type);
    if (typeKeys == kTypeKeys.end())
        throw LayoutError("unknown widget type \"" + type + "\"");
    for (const auto& [key, value] : keys)
        if (!kCommonKeys.contains(key) && !typeKeys->second.contains(key))
            throw LayoutError("\"" + key + "\" is not a key of a " + type);

    const Ptr<Widget> widget = create(type, keys);
    applyCommon(*widget, type, keys, parentSize);
    if (const Json* children = find(keys, "children"))
        addChildren(*widget, *children);
    return widget;
}

Widget* LayoutBuilder::create(const std::string& type, const Keys& keys)
{
    if (type == "panel")
        return makePanel(keys);
    if (type == "image")
        return makeImage(keys);
    if (type == "button")
        return makeButton(keys);
    if (type == "text")
        return makeText(keys);
    if (type == "bitmapText")
        return makeBitmapText(keys);
    if (type == "loadingBar")
        return makeLoadingBar(keys);
    if (type == "slider")
        return makeSlider(keys);
    if (type == "scrollView")
        return makeScrollView(keys);
    if (type == "listView")
        return makeListView(keys);
    return makeEditBox(keys);
}

void LayoutBuilder::applyCommon(Widget& widget, const std::string& type, const Keys& keys, Size parentSize)
{
    if (const Json* value = find(keys, "name"))
        widget.setName(readString(*value, "name"));
    widget.setAnchorPoint(kAnchoredAtCorner.contains(type) ? Vec2{0, 0} : Vec2{0.5f, 0.5f});
    if (const Json* value = find(keys, "anchor"))
        widget.setAnchorPoint(readPoint(*value, "anchor"));
    if (const Json* value = find(keys, "scale")) {
        const Vec2 scale = readScale(*value, "scale");
        widget.setScale(scale.x, scale.y);
    }
    if (const Json* value = find(keys, "rotation"))
        widget.setRotation(readNumber(*value, "rotation"));
    if (const Json* value = find(keys, "visible"))
        widget.setVisible(readBool(*value, "visible"));
    if (const Json* value = find(keys, "colour"))
        widget.setColor(readColour(*value, "colour", false).rgb());
    if (const Json* value = find(keys, "opacity"))
        widget.setOpacity(static_cast<std::uint8_t>(readInt(*value, "opacity", 0, 255)));
    if (const Json* value = find(keys, "z"))
        widget.setLocalZOrder(readInt(*value, "z", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (const Json* value = find(keys, "tag"))
        widget.setTag(readInt(*value, "tag", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (const Json* value = find(keys, "enabled"))
        widget.setEnabled(readBool(*value, "enabled"));
    const Json* touchable = find(keys, "touchable");
    widget.setTouchEnabled(touchable ? readBool(*touchable, "touchable") : kTouchableByDefault.contains(type));

    if (const Json* value = find(keys, "size")) {
        const auto [width, height] = readPair(*value, "size");
        widget.setLayoutSize(width, height);
    }
    if (const Json* value = find(keys, "position")) {
        const auto [x, y] = readPair(*value, "position");
        widget.setLayoutPosition(x, y);
    } else {
        widget.setLayoutPosition(Extent::points(0), Extent::points(0));
    }
    if (const Json* value = find(keys, "margin"))
        widget.setMargin(readMargin(*value, "margin"));
    widget.applyLayout(parentSize);

    if (auto* scroll = dynamic_cast<ScrollView*>(&widget)) {
        if (const Json* value = find(keys, "innerSize")) {
            const Vec2 inner = readPoint(*value, "innerSize");
            scroll->setInnerContainerSize({inner.x, inner.y});
        }
        if (auto* list = dynamic_cast<ListView*>(scroll))
            list->refreshView();
        else
            scroll->jumpToTop();
    }
}

void LayoutBuilder::addChildren(Widget& widget, const Json& children)
{
    if (!children.IsArray())
        throw LayoutError("\"children\" must be a list of widgets");
    auto* list = dynamic_cast<ListView*>(&widget);
    auto* scroll = dynamic_cast<ScrollView*>(&widget);
    const Size box = scroll ? scroll->getInnerContainerSize() : widget.getContentSize();
    for (const auto& object : children.GetArray()) {
        Widget* child = build(object, box);
        if (list)
            list->pushBackCustomItem(child);
        else
            widget.addChild(child, child->getLocalZOrder());
    }
}

SpriteFrame* LayoutBuilder::picture(const Keys& keys, const char* key, bool required) const
{
    const Json* value = find(keys, key);
    if (!value) {
        if (required)
            throw LayoutError(std::string("a widget lacks \"") + key + "\"");
        return nullptr;
    }
    return findPicture(readString(*value, key), m_folder);
}

// The widgets by type

Widget* LayoutBuilder::makePanel(const Keys& keys)
{
    Panel* panel = Panel::create();
    if (const Json* value = find(keys, "backgroundColour"))
        panel->setBackgroundColor(readColour(*value, "backgroundColour", true));
    if (SpriteFrame* frame = picture(keys, "background", false))
        panel->setBackgroundFrame(frame, readSlice(keys));
    if (const Json* value = find(keys, "clip"))
        panel->setClippingEnabled(readBool(*value, "clip"));
    return panel;
}

Widget* LayoutBuilder::makeImage(const Keys& keys)
{
    ImageView* image = ImageView::create();
    image->setCapInsets(readSlice(keys));
    image->setSpriteFrame(picture(keys, "image", true));
    return image;
}

Widget* LayoutBuilder::makeButton(const Keys& keys)
{
    Button* button = Button::create();
    button->setCapInsets(readSlice(keys));
    SpriteFrame* normal = picture(keys, "normal", true);
    button->setFrames(normal, picture(keys, "pressed", false), picture(keys, "disabled", false));
    if (std::any_of(kTextKeys.begin(), kTextKeys.end(), [&](std::string_view key) { return keys.contains(key); })) {
        applyLabelKeys(*button->getTitleLabel(), keys);
        button->setTitleText(readText(keys));
    }
    if (const Json* value = find(keys, "textOffset"))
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

Widget* LayoutBuilder::makeBitmapText(const Keys& keys)
{
    const Json* font = find(keys, "font");
    if (!font)
        throw LayoutError("a bitmapText lacks \"font\"");
    const std::string file = readString(*font, "font");
    const std::string text = readText(keys);
    const auto align = static_cast<TextAlign>(readChoice(keys, "align", {"left", "centre", "right"}, 1));
    Color4B colour{255, 255, 255, 255};
    if (const Json* value = find(keys, "textColour"))
        colour = opaque(readColour(*value, "textColour", false));
    // A font that cannot be read has logged already; the widget stays, empty.
    BitmapText* widget = BitmapText::create();
    widget->setString(text);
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
    if (const Json* value = find(keys, "percent"))
        bar->setPercent(readNumber(*value, "percent", 0, 100));
    bar->setDirection(
        static_cast<LoadingBar::Direction>(readChoice(keys, "direction", {"leftToRight", "rightToLeft"}, 0)));
    return bar;
}

Widget* LayoutBuilder::makeSlider(const Keys& keys)
{
    Slider* slider = Slider::create();
    slider->setTrackFrame(picture(keys, "track", true));
    slider->setProgressFrame(picture(keys, "progress", false));
    slider->setThumbFrame(picture(keys, "thumb", false));
    if (const Json* value = find(keys, "percent"))
        slider->setPercent(readNumber(*value, "percent", 0, 100));
    return slider;
}

namespace {

template <typename Keys>
void applyScrollKeys(ScrollView& view, const Keys& keys, SpriteFrame* background)
{
    if (const Json* value = find(keys, "bounce"))
        view.setBounceEnabled(readBool(*value, "bounce"));
    if (const Json* value = find(keys, "clip"))
        view.setClippingEnabled(readBool(*value, "clip"));
    if (const Json* value = find(keys, "backgroundColour"))
        view.setBackgroundColor(readColour(*value, "backgroundColour", true));
    if (background)
        view.setBackgroundFrame(background, readSlice(keys));
}

} // namespace

Widget* LayoutBuilder::makeScrollView(const Keys& keys)
{
    ScrollView* view = ScrollView::create();
    const int direction = readChoice(keys, "direction", {"vertical", "horizontal", "both"}, 0);
    view->setDirection(std::array{ScrollView::Direction::Vertical, ScrollView::Direction::Horizontal,
                                  ScrollView::Direction::Both}[static_cast<std::size_t>(direction)]);
    applyScrollKeys(*view, keys, picture(keys, "background", false));
    return view;
}

Widget* LayoutBuilder::makeListView(const Keys& keys)
{
    ListView* list = ListView::create();
    const int direction = readChoice(keys, "direction", {"vertical", "horizontal"}, 0);
    list->setDirection(direction == 0 ? ScrollView::Direction::Vertical : ScrollView::Direction::Horizontal);
    if (const Json* value = find(keys, "gap"))
        list->setItemsMargin(readNumber(*value, "gap"));
    list->setGravity(static_cast<ListView::Gravity>(readChoice(keys, "gravity", {"start", "centre", "end"}, 1)));
    applyScrollKeys(*list, keys, picture(keys, "background", false));
    return list;
}

Widget* LayoutBuilder::makeEditBox(const Keys& keys)
{
    EditBox* box = EditBox::create();
    if (SpriteFrame* frame = picture(keys, "background", false))
        box->setBackgroundFrame(frame, readSlice(keys));
    if (const Json* value = find(keys, "font"))
        box->setFontName(readString(*value, "font"));
    if (const Json* value = find(keys, "fontSize"))
        box->setFontSize(readNumber(*value, "fontSize", 1e-3f, 1e4f));
    if (const Json* value = find(keys, "textColour"))
        box->setFontColor(opaque(readColour(*value, "textColour", false)));
    if (const Json* value = find(keys, "placeholderColour"))
        box->setPlaceholderFontColor(opaque(readColour(*value, "placeholderColour", false)));
    if (const Json* value = find(keys, "maxLength"))
        box->setMaxLength(readInt(*value, "maxLength", 0, std::numeric_limits<int>::max()));
    box->setPlaceHolder(readText(keys, "placeholder"));
    box->setText(readText(keys));
    return box;
}

} // namespace engine::ui::layout
