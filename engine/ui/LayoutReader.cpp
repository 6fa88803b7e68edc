/*
 * Reads a layout file, checks its outer shape and hands its root to a LayoutBuilder. The styles
 * shared by all layouts are loaded on the first read and kept until reloadStyles(). A LayoutError
 * ends here: it is logged and the caller gets null, while a fault in the shared styles only leaves
 * layouts without them. Style tables hold pointers into the parsed JSON, so each table depends on
 * its document staying alive and unchanged.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutBuilder.h"

#include <rapidjson/error/en.h>

#include <set>

namespace engine::ui {
namespace {

using layout::Json;
using layout::LayoutError;
using layout::StyleTable;

constexpr const char* kStylesFile = "styles.json";
constexpr const char* kVersion = "1";

// The table points into the document, so the two are kept and reset together.
struct SharedStyles
{
    // Means that loading was tried, not that it worked.
    bool loaded = false;
    rapidjson::Document document;
    StyleTable table;
};

SharedStyles& sharedStyles()
{
    static SharedStyles styles;
    return styles;
}

// "format" must be present and match, which stops a styles file from being read as a layout;
// "version" may be left out.
void checkKind(const Json& document, const char* kind)
{
    if (!document.IsObject())
        throw LayoutError("the file is not a JSON object");
    if (!document.HasMember("format") || layout::readString(document["format"], "format") != kind)
        throw LayoutError(std::string("\"format\" must be \"") + kind + "\"");
    if (document.HasMember("version") && layout::readString(document["version"], "version") != kVersion)
        throw LayoutError(std::string("\"version\" must be \"") + kVersion + "\"");
}

void checkKeys(const Json& object, const std::set<std::string_view>& allowed, const char* what)
{
    for (const auto& member : object.GetObject())
        if (!allowed.contains(member.name.GetString()))
            throw LayoutError("\"" + std::string(member.name.GetString()) + "\" is not a key of " + what);
}

// The table borrows its values from the JSON passed in. If a name occurs twice, the later style
// wins.
StyleTable readStyleTable(const Json& styles)
{
    if (!styles.IsObject())
        throw LayoutError("\"styles\" must be an object");
    StyleTable table;
    for (const auto& member : styles.GetObject()) {
        const std::string name = member.name.GetString();
        if (!member.value.IsObject())
            throw LayoutError("style \"" + name + "\" must be an object");
        // "name" and "children" would be repeated in each widget that uses the style. A "style"
        // inside a style would not be followed, since gather() resolves one level only.
        for (const char* banned : {"name", "children", "style"})
            if (member.value.HasMember(banned))
                throw LayoutError("style \"" + name + "\" may not hold \"" + banned + "\"");
        table[name] = &member.value;
    }
    return table;
}

/// Parses JSON text, or throws with where it went wrong.
void parse(rapidjson::Document& document, std::string_view text)
{
    // The length is passed along, so the text need not end in a null character. Empty text is a
    // parse error.
    document.Parse(text.data(), text.size());
    if (document.HasParseError())
        throw LayoutError(format("not JSON at byte %zu: %s", document.GetErrorOffset(),
                                 rapidjson::GetParseError_En(document.GetParseError())));
}

void loadSharedStyles()
{
    SharedStyles& styles = sharedStyles();
    if (styles.loaded)
        return;
    // Set before the file is read, so a missing or faulty one is not tried again for each layout.
    styles.loaded = true;
    const auto text = files::readBytes(kStylesFile);
    // The shared styles are optional, so a missing file is not logged.
    if (!text)
        return;
    try {
        parse(styles.document, *text);
        checkKind(styles.document, "styles");
        checkKeys(styles.document, {"format", "version", "styles"}, "a styles file");
        if (!styles.document.HasMember("styles"))
            throw LayoutError("\"styles\" is missing");
        styles.table = readStyleTable(styles.document["styles"]);
    } catch (const LayoutError& error) {
        logError("%s: %s", kStylesFile, error.what());
        styles.table.clear();
    }
}

// The box in which the root widget is laid out: the visible screen unless the layout gives a
// "size". Zero is accepted.
Size readBox(const Json& document)
{
    if (!document.HasMember("size"))
        return Director::instance().getVisibleSize();
    const Vec2 size = layout::readPoint(document["size"], "size");
    if (size.x < 0 || size.y < 0)
        throw LayoutError("\"size\" may not be negative");
    return {size.x, size.y};
}

} // namespace

Widget* LayoutReader::read(const std::string& file)
{
    const auto text = files::readBytes(file);
    if (!text) {
        logError("%s: layout not found", file.c_str());
        reportMissing(MissingKind::File, file);
        return nullptr;
    }
    return readFromString(*text, file, folderOf(file));
}

Widget* LayoutReader::readFromString(std::string_view json, const std::string& name, const std::string& folder)
{
    // Stays outside the try block because it handles its own LayoutError; a bad styles file does
    // not make the layout fail.
    loadSharedStyles();
    try {
        // Declared before the table and the builder, which refer to it, so it is destroyed after
        // them. It is gone once the method returns, so a widget must not keep pointers into the
        // JSON.
        rapidjson::Document document;
        parse(document, json);
        checkKind(document, "layout");
        checkKeys(document, {"format", "version", "size", "styles", "root"}, "a layout");
        if (!document.HasMember("root"))
            throw LayoutError("\"root\" is missing");
        const StyleTable local = document.HasMember("styles") ? readStyleTable(document["styles"]) : StyleTable{};
        const Size box = readBox(document);
        layout::LayoutBuilder builder(local, sharedStyles().table, folder);
        return builder.build(document["root"], box);
    } catch (const LayoutError& error) {
        logError("%s: %s", name.c_str(), error.what());
        // A single wrong key anywhere in the tree gives null for the whole layout, not a partly
        // built one.
        return nullptr;
    }
}

// Keeps the trailing slash so that a file name can be appended directly: "/res/ui/shop.json" gives
// "/res/ui/". A path without a slash gives an empty string.
std::string LayoutReader::folderOf(const std::string& file)
{
    const std::string path = files::fullPath(file);
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

namespace {

std::string& defaultFont()
{
    static std::string font;
    return font;
}

} // namespace

void LayoutReader::setDefaultFontName(std::string font)
{
    defaultFont() = std::move(font);
}

const std::string& LayoutReader::getDefaultFontName()
{
    return defaultFont();
}

void LayoutReader::reloadStyles()
{
    SharedStyles& styles = sharedStyles();
    // The next readFromString() loads the file again; widgets already built are not touched.
    styles.loaded = false;
    // Emptied before the document is replaced, as its entries point into it.
    styles.table.clear();
    styles.document = rapidjson::Document();
}

} // namespace engine::ui
