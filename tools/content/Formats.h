#pragma once

#include "tools/content/Json.h"

#include <string>

namespace content {

class Fields;

/// Shared layout styles: the parsed `styles.json` and the file it came from.
struct StyleBook
{
    Json root;
    std::string file;

    /// The style of that name, or null.
    const Json* find(const std::string& name) const;
};

/// The value of a content file's "format" key, checked to be one this tool knows, or "" when the file has none.
std::string formatOf(const Json& root, const std::string& file);

/// Checks a content file against the format it names, as docs/formats.md describes it. Throws SourceError at the
/// first fault. `styles` may be null when there are no shared styles.
void checkContent(const Json& root, const std::string& file, const StyleBook* styles);

// One per format; each takes the top-level object with "format" and "version" already read.
void checkSheet(Fields& top);
void checkLayout(Fields& top, const StyleBook* styles);
void checkStyles(Fields& top);
void checkArmature(Fields& top);
void checkParticles(Fields& top);
void checkBitmapFont(Fields& top);
void checkFonts(Fields& top);

} // namespace content
