/*
 * Recognises a content file by its "format" key and sends its top level to the checker for that
 * format. `checkContent` reads "format" and "version" itself and calls `finish` after the checker
 * has returned, so a checker asks only for its own keys and leaves finishing the top level to it.
 */
#include "tools/content/Formats.h"

#include "tools/content/Fields.h"
#include "tools/content/SourceError.h"

#include <array>
#include <utility>

namespace content {

namespace {

using Checker = void (*)(Fields&);

// Fills the table entry through which `formatOf` knows "layout". `checkLayout` takes a second
// parameter and does not fit the table, so `checkContent` calls it directly.
void layoutWithoutStyles(Fields&)
{
    // Layouts are checked with their styles in checkContent.
}

constexpr std::array kFormats = {
    std::pair{"sheet", &checkSheet},         std::pair{"layout", &layoutWithoutStyles},
    std::pair{"styles", &checkStyles},       std::pair{"armature", &checkArmature},
    std::pair{"particles", &checkParticles}, std::pair{"bitmap-font", &checkBitmapFont},
    std::pair{"fonts", &checkFonts},
};

constexpr const char* kVersion = "1";

} // namespace

// Gives null both when the name is missing and when the root has no "styles" at all.
const Json* StyleBook::find(const std::string& name) const
{
    const Json* styles = root.find("styles");
    return styles ? styles->find(name) : nullptr;
}

// A root that is not an object gives "" as well, so only a "format" that is present but unknown
// throws.
std::string formatOf(const Json& root, const std::string& file)
{
    const Json* format = root.isObject() ? root.find("format") : nullptr;
    if (!format)
        return {};
    for (const auto& [name, checker] : kFormats)
        if (format->text == name)
            return name;
    throw SourceError(file, format->line, "\"format\": not a format of ours (see docs/formats.md)");
}

void checkContent(const Json& root, const std::string& file, const StyleBook* styles)
{
    Fields top(root, file, "the file");
    const std::string format = top.required("format", checks::name).text;
    const Json* version = top.optional("version", checks::string);
    // A missing version is accepted.
    if (version && version->text != kVersion)
        top.fail(*version, "\"version\": only \"" + std::string(kVersion) + "\" is known");
    if (format == "layout") {
        checkLayout(top, styles);
    } else {
        for (const auto& [name, checker] : kFormats)
            if (format == name)
                checker(top);
    }
    top.finish();
}

} // namespace content
