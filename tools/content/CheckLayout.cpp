/*
 * Checks layout files and shared style files against tables of the keys that each widget type
 * takes. checkLayout() first checks the file's own styles, then LayoutChecker walks the widget
 * tree from "root", merging each widget's style into it before testing its keys. keysOf() and
 * commonKeys() supply the tables for widgets and styles alike, and checkKeys() applies them.
 * Required keys bind only a widget with its style merged in, since a style may give just some of
 * them.
 */
#include "tools/content/Fields.h"
#include "tools/content/Formats.h"

#include <algorithm>
#include <regex>
#include <vector>

namespace content {

namespace {

// One row of a key table: the key, the test for its value and whether a widget must have it.
struct Key
{
    const char* name;
    // Returns an empty string for a good value, otherwise the complaint.
    Check check;
    // Counts only when checkKeys() is called with requireAll.
    bool required = false;
};
using Keys = std::vector<Key>;

// The whole string must match: "50%" and "-12.5%" pass, while "50", ".5%" and "50 %" do not.
bool isAmount(const Json& json)
{
    static const std::regex percent(R"(-?[0-9]+(\.[0-9]+)?%)");
    return json.isNumber() || (json.isString() && std::regex_match(json.text, percent));
}

// Points, or a percentage of the parent's size: [100, "50%"].
const Check kPair = [](const Json& json) {
    const bool fine = json.isArray() && json.items.size() == 2 && isAmount(json.items[0]) && isAmount(json.items[1]);
    return fine ? std::string() : "expected two amounts, each points or a percentage such as \"50%\"";
};
// One number, or a pair as checks::point takes it.
const Check kScale = [](const Json& json) { return json.isNumber() ? std::string() : checks::point(json); };
// Any subset of the four edges will do, even none, but the amounts are plain numbers, not
// percentages.
const Check kMargin = [](const Json& json) {
    if (!json.isObject())
        return std::string("expected an object of \"left\", \"right\", \"top\", \"bottom\"");
    for (const auto& [edge, amount] : json.members) {
        if (edge != "left" && edge != "right" && edge != "top" && edge != "bottom")
            return "no edge \"" + edge + "\"; the edges are \"left\", \"right\", \"top\", \"bottom\"";
        if (!amount.isNumber())
            return "\"" + edge + "\": expected a number";
    }
    return std::string();
};
const Check kOutline = [](const Json& json) {
    const Json* colour = json.isObject() ? json.find("colour") : nullptr;
    const Json* width = json.isObject() ? json.find("width") : nullptr;
    // With both keys found, a size of 2 leaves no room for a third. The order matters, as the
    // pointers are tested before they are followed.
    const bool fine = json.isObject() && json.members.size() == 2 && colour && width &&
                      checks::colour(*colour).empty() && checks::positiveNumber(*width).empty();
    return fine ? std::string() : "expected {\"colour\": \"#RRGGBB\", \"width\": a number above 0}";
};
const Check kShadow = [](const Json& json) {
    const Json* colour = json.isObject() ? json.find("colour") : nullptr;
    const Json* offset = json.isObject() ? json.find("offset") : nullptr;
    const bool fine = json.isObject() && json.members.size() == 2 && colour && offset &&
                      checks::colour4(*colour).empty() && checks::point(*offset).empty();
    return fine ? std::string() : "expected {\"colour\": \"#RRGGBB\" or \"#RRGGBBAA\", \"offset\": [x, y]}";
};
const Check kPercent = checks::numberBetween(0, 100);
const Check kAlign = checks::oneOf({"left", "centre", "right"});

const char* const kTypes[] = {"panel",      "button", "image",      "text",     "bitmapText",
                              "loadingBar", "slider", "scrollView", "listView", "editBox"};

// The keys that a widget of any type takes.
Keys commonKeys()
{
    return {{"type", checks::oneOf({"panel", "button", "image", "text", "bitmapText", "loadingBar", "slider",
                                    "scrollView", "listView", "editBox"})},
            {"style", checks::name},
            {"name", checks::string},
            {"position", kPair},
            {"anchor", checks::point},
            {"size", kPair},
            {"margin", kMargin},
            {"scale", kScale},
            {"rotation", checks::number},
            {"visible", checks::boolean},
            {"colour", checks::colour},
            {"opacity", checks::opacity},
            {"z", checks::integer},
            {"tag", checks::integer},
            {"enabled", checks::boolean},
            {"touchable", checks::boolean},
            {"children", checks::array}};
}

// Shared by "text", "button" and "editBox"; "bitmapText" has its own shorter list, in which "font"
// is required.
Keys textKeys()
{
    return {{"text", checks::string},
            {"font", checks::string},
            {"fontSize", checks::positiveNumber},
            {"textColour", checks::colour},
            {"outline", kOutline},
            {"shadow", kShadow},
            {"align", kAlign},
            {"valign", checks::oneOf({"top", "middle", "bottom"})}};
}

Keys backgroundKeys()
{
    return {{"background", checks::name}, {"backgroundColour", checks::colour4}, {"slice", checks::insets}};
}

// Keeps the order of the parts, so keys of an earlier part are checked first.
Keys join(std::initializer_list<Keys> parts)
{
    Keys all;
    for (const Keys& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The keys that one type takes beyond the common ones.
Keys keysOf(const std::string& type)
{
    const Keys scrolling = {{"bounce", checks::boolean}, {"clip", checks::boolean}};
    if (type == "panel")
        return join({backgroundKeys(), {{"clip", checks::boolean}}});
    if (type == "image")
        return {{"image", checks::name, true}, {"slice", checks::insets}};
    if (type == "button")
        return join({textKeys(),
                     {{"normal", checks::name, true},
                      {"pressed", checks::name},
                      {"disabled", checks::name},
                      {"slice", checks::insets},
                      {"textOffset", checks::point}}});
    if (type == "text")
        return textKeys();
    if (type == "bitmapText")
        return {
            {"text", checks::string}, {"font", checks::name, true}, {"textColour", checks::colour}, {"align", kAlign}};
    if (type == "loadingBar")
        return {{"image", checks::name, true},
                {"slice", checks::insets},
                {"percent", kPercent},
                {"direction", checks::oneOf({"leftToRight", "rightToLeft"})}};
    if (type == "slider")
        return {
            {"track", checks::name, true}, {"progress", checks::name}, {"thumb", checks::name}, {"percent", kPercent}};
    if (type == "scrollView")
        return join({backgroundKeys(),
                     scrolling,
                     {{"direction", checks::oneOf({"vertical", "horizontal", "both"})}, {"innerSize", checks::size}}});
    if (type == "listView")
        return join({backgroundKeys(),
                     scrolling,
                     {{"direction", checks::oneOf({"vertical", "horizontal"})},
                      {"gap", checks::number},
                      {"gravity", checks::oneOf({"start", "centre", "end"})}}});
    // An edit box takes a background picture but no "backgroundColour", so it lists the keys
    // itself instead of calling backgroundKeys().
    if (type == "editBox")
        return join({textKeys(),
                     {{"placeholder", checks::string},
                      {"placeholderColour", checks::colour},
                      {"maxLength", checks::nonNegativeInt},
                      {"background", checks::name},
                      {"slice", checks::insets}}});
    // An unknown type adds no keys. Both callers check the common keys first, and the test on
    // "type" there refuses it.
    return {};
}

// With requireAll false, a required key may be missing but its value is still checked if present.
void checkKeys(Fields& fields, const Keys& keys, bool requireAll)
{
    for (const Key& key : keys) {
        if (key.required && requireAll)
            fields.required(key.name, key.check);
        else
            fields.optional(key.name, key.check);
    }
}

// Walks a widget tree with the two places where a style can be found, the file's own and the
// shared ones; either may be null.
class LayoutChecker
{
public:
    LayoutChecker(const Json* localStyles, const std::string& file, const StyleBook* shared)
        : m_local(localStyles), m_file(file), m_shared(shared)
    {}

    void checkWidget(const Json& json)
    {
        // Only for the messages. The name has not been checked yet, so its kind is tested before
        // its text is used.
        const Json* name = json.isObject() ? json.find("name") : nullptr;
        Fields widget(json, m_file, name && name->isString() ? "widget \"" + name->text + "\"" : "a widget");
        // The style goes in before "type" is read, because the type may come from the style, and
        // before the keys are checked, so that it can also supply required ones. An image widget
        // whose style gives "image" passes without its own.
        if (const Json* style = widget.optional("style", checks::name))
            addStyle(widget, *style);
        const std::string type = widget.text("type");
        if (type.empty())
            widget.fail("a widget needs a \"type\", of its own or from its style");
        checkKeys(widget, join({commonKeys(), keysOf(type)}), true);
        widget.finish();
        if (const Json* children = json.find("children"))
            for (const Json& child : children->items)
                checkWidget(child);
    }

private:
    // A style of the file itself hides a shared one of the same name. The defaults are passed
    // along with the file they come from, which differs between the two cases.
    void addStyle(Fields& widget, const Json& name)
    {
        if (const Json* style = m_local ? m_local->find(name.text) : nullptr) {
            widget.addDefaults(*style, m_file);
        } else if (const Json* shared = m_shared ? m_shared->find(name.text) : nullptr) {
            widget.addDefaults(*shared, m_shared->file);
        } else {
            widget.fail(name, "\"style\": no style \"" + name.text + "\" in this file or in the shared styles");
        }
    }

    // All three are borrowed, not copied. checkLayout() makes and uses the checker within one
    // expression, so they outlast it.
    const Json* m_local;
    const std::string& m_file;
    const StyleBook* m_shared;
};

// A style holds widget keys but not the ones that make a widget itself.
void checkStyle(const std::string& name, const Json& json, const std::string& file)
{
    Fields style(json, file, "style \"" + name + "\"");
    for (const char* own : {"name", "children", "style"})
        if (style.has(own))
            style.fail(*json.find(own), "style \"" + name + "\": a style cannot give \"" + own + "\"");
    // Empty when the style names no type.
    const std::string type = style.text("type");
    checkKeys(style, commonKeys(), false);
    // A typed style is held to the keys of its type: one of type "image" is not asked for
    // "pressed", which belongs to a button.
    if (!type.empty()) {
        checkKeys(style, keysOf(type), false);
    } else {
        // Without a type, a key may be that of any type; a key that several types share is checked once.
        Keys any;
        // Goes through all types in the order of kTypes and collects their keys.
        for (const char* each : kTypes)
            for (const Key& key : keysOf(each))
                if (std::none_of(any.begin(), any.end(),
                                 [&](const Key& known) { return known.name == std::string_view(key.name); }))
                    any.push_back(key);
        checkKeys(style, any, false);
    }
    style.finish();
}

void checkStyleList(const Json& styles, const std::string& file)
{
    for (const auto& [name, style] : styles.members)
        checkStyle(name, style, file);
}

} // namespace

// `styles` holds the shared styles and may be null, in which case only the file's own can be used.
void checkLayout(Fields& top, const StyleBook* styles)
{
    top.optional("size", checks::size);
    const Json* local = top.optional("styles", checks::object);
    // The file's styles are checked before the tree, so that the walk below merges only those that
    // passed. They are checked even if no widget uses them.
    if (local)
        checkStyleList(*local, top.file());
    LayoutChecker(local, top.file(), styles).checkWidget(top.required("root", checks::object));
}

// A shared style file holds the same kind of list as "styles" in a layout, but here it is
// required.
void checkStyles(Fields& top)
{
    checkStyleList(top.required("styles", checks::object), top.file());
}

} // namespace content
