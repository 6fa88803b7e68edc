/*
 * Turns one JSON object into a widget and, by recursion, its children into the widgets below it.
 * build() merges the object with its style, checks every key against the sets for its type, has
 * create() make the widget and applyCommon() lay it out, and only then builds the children, whose
 * box depends on that layout. The merged keys point into the parsed JSON and the style tables are
 * held by reference, so both must outlive the build. A wrong value leaves as a LayoutError, which
 * nothing here catches.
 */
#include "engine/ui/LayoutBuilder.h"

#include "engine/core/Log.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"

#include <limits>
#include <set>

namespace engine::ui::layout {
namespace {

using KeySet = std::set<std::string_view>;

// Keys that any type may have. A key found neither here nor in the type's own set makes build()
// throw, so a new common key has to be added here as well as read in applyCommon().
const KeySet kCommonKeys = {"type",   "style", "name",     "position",  "anchor",  "size",
                            "margin", "scale", "rotation", "visible",   "colour",  "opacity",
                            "z",      "tag",   "enabled",  "touchable", "children"};

// Takes the first set by value, so the caller's set stays as it was; keys in both sets appear
// once.
KeySet with(KeySet keys, const KeySet& more)
{
    keys.insert(more.begin(), more.end());
    return keys;
}

// This is also the list of known types. A new type needs an entry here and a branch in create(),
// which treats what it does not recognise as an edit box.
const std::map<std::string_view, KeySet> kTypeKeys = {
    {"panel", {"background", "backgroundColour", "slice", "clip"}},
    {"image", {"image", "slice"}},
    {"button", with({"normal", "pressed", "disabled", "slice", "textOffset"}, textKeys())},
    {"text", textKeys()},
    {"bitmapText", {"text", "font", "textColour", "align"}},
    {"loadingBar", {"image", "slice", "percent", "direction"}},
    {"slider", {"track", "progress", "thumb", "percent"}},
    {"scrollView", {"direction", "innerSize", "bounce", "clip", "background", "backgroundColour", "slice"}},
    {"listView", {"direction", "gap", "gravity", "bounce", "clip", "background", "backgroundColour", "slice"}},
    {"editBox", with({"placeholder", "placeholderColour", "maxLength", "background", "slice"}, textKeys())},
};

// The "touchable" key overrides this; types not listed take no touches by default.
const KeySet kTouchableByDefault = {"button", "slider", "scrollView", "listView", "editBox"};
// These are anchored at {0, 0} and the other types at their middle, unless "anchor" says
// otherwise.
const KeySet kAnchoredAtCorner = {"panel", "scrollView", "listView"};

} // namespace

LayoutBuilder::LayoutBuilder(const StyleTable& local, const StyleTable& shared, std::string folder)
    : m_local(local), m_shared(shared), m_folder(std::move(folder))
{}

// Merges the style and the object into one map of pointers to their values, copying no JSON. With
// a style of fontSize 20 and gap 4 and an object of fontSize 30, the result holds fontSize 30 and
// gap 4. The "style" key stays in the map, which is why it is among the common keys.
Keys LayoutBuilder::gather(const Json& object) const
{
    if (!object.IsObject())
        throw LayoutError("a widget must be an object");
    Keys keys;
    if (object.HasMember("style")) {
        const std::string name = readString(object["style"], "style");
        const Json* style = findKey(m_local, name);
        // Shared styles are asked only when the layout has no style of that name.
        if (!style)
            style = findKey(m_shared, name);
        if (!style)
            throw LayoutError("unknown style \"" + name + "\"");
        for (const auto& member : style->GetObject())
            keys[member.name.GetString()] = &member.value;
    }
    // Goes second so that the object's own keys replace those of the style.
    for (const auto& member : object.GetObject())
        keys[member.name.GetString()] = &member.value;
    return keys;
}

Widget* LayoutBuilder::build(const Json& object, Size parentSize)
{
    const Keys keys = gather(object);
    // Looked up among the merged keys, so a style can supply the type.
    const Json* typeValue = findKey(keys, "type");
    if (!typeValue)
        throw LayoutError("a widget has no \"type\"");
    const std::string type = readString(*typeValue, "type");
    const auto typeKeys = kTypeKeys.find(type);
    if (typeKeys == kTypeKeys.end())
        throw LayoutError("unknown widget type \"" + type + "\"");
    for (const auto& [key, value] : keys)
        if (!kCommonKeys.contains(key) && !typeKeys->second.contains(key))
            throw LayoutError(format("\"%s\" is not a key of a %s", key.c_str(), type.c_str()));

    // Holds a reference while the later steps run, as they may throw or build a whole subtree.
    const Ptr<Widget> widget = create(type, keys);
    applyCommon(*widget, type, keys, parentSize);
    if (const Json* children = findKey(keys, "children"))
        addChildren(*widget, *children);
    return widget;
}

// Expects a type that build() has found in kTypeKeys; the last return relies on that, standing for
// "editBox" without a test.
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

// Sets what all types share. Size, position and margin are only recorded at first; applyLayout()
// then works them out against parentSize, so it has to come after them and before the scroll
// steps.
void LayoutBuilder::applyCommon(Widget& widget, const std::string& type, const Keys& keys, Size parentSize)
{
    if (const Json* value = findKey(keys, "name"))
        widget.setName(readString(*value, "name"));
    widget.setAnchorPoint(kAnchoredAtCorner.contains(type) ? Vec2{0, 0} : Vec2{0.5f, 0.5f});
    if (const Json* value = findKey(keys, "anchor"))
        widget.setAnchorPoint(readPoint(*value, "anchor"));
    if (const Json* value = findKey(keys, "scale")) {
        const Vec2 scale = readScale(*value, "scale");
        widget.setScale(scale.x, scale.y);
    }
    if (const Json* value = findKey(keys, "rotation"))
        widget.setRotation(readNumber(*value, "rotation"));
    if (const Json* value = findKey(keys, "visible"))
        widget.setVisible(readBool(*value, "visible"));
    if (const Json* value = findKey(keys, "colour"))
        widget.setColor(readColour(*value, "colour", false).rgb());
    if (const Json* value = findKey(keys, "opacity"))
        widget.setOpacity(static_cast<std::uint8_t>(readInt(*value, "opacity", 0, 255)));
    // addChildren() reads this order back when it adds the widget to its parent.
    if (const Json* value = findKey(keys, "z"))
        widget.setLocalZOrder(readInt(*value, "z", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (const Json* value = findKey(keys, "tag"))
        widget.setTag(readInt(*value, "tag", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (const Json* value = findKey(keys, "enabled"))
        widget.setEnabled(readBool(*value, "enabled"));
    const Json* touchable = findKey(keys, "touchable");
    widget.setTouchEnabled(touchable ? readBool(*touchable, "touchable") : kTouchableByDefault.contains(type));

    if (const Json* value = findKey(keys, "size")) {
        const auto [width, height] = readPair(*value, "size");
        widget.setLayoutSize(width, height);
    }
    if (const Json* value = findKey(keys, "position")) {
        const auto [x, y] = readPair(*value, "position");
        widget.setLayoutPosition(x, y);
    } else {
        // Without a "position" the widget is placed at zero points on both axes.
        widget.setLayoutPosition(Extent::points(0), Extent::points(0));
    }
    if (const Json* value = findKey(keys, "margin"))
        widget.setMargin(readMargin(*value, "margin"));
    widget.applyLayout(parentSize);

    if (auto* scroll = dynamic_cast<ScrollView*>(&widget)) {
        // Only a scrollView gets here with this key, since build() rejects it for a listView.
        if (const Json* value = findKey(keys, "innerSize")) {
            const Vec2 inner = readPoint(*value, "innerSize");
            scroll->setInnerContainerSize({inner.x, inner.y});
        }
        // A ListView is a ScrollView too, so the narrower type must be tested first.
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
    // Children of a scrolling widget are laid out in its inner container, not in the visible
    // window: in a view of 300 by 200 with an innerSize of 300 by 900, their box is 300 by 900.
    const Size box = scroll ? scroll->getInnerContainerSize() : widget.getContentSize();
    for (const auto& object : children.GetArray()) {
        Widget* child = build(object, box);
        if (list)
            list->pushBackCustomItem(child);
        else
            widget.addChild(child, child->getLocalZOrder());
    }
}

// "required" concerns the key alone: a missing one throws, while a name that findPicture() cannot
// resolve can still give null. An optional key that is absent gives null too.
SpriteFrame* LayoutBuilder::picture(const Keys& keys, const char* key, bool required) const
{
    const Json* value = findKey(keys, key);
    if (!value) {
        if (required)
            throw LayoutError(std::string("a widget lacks \"") + key + "\"");
        return nullptr;
    }
    return findPicture(readString(*value, key), m_folder);
}

} // namespace engine::ui::layout
