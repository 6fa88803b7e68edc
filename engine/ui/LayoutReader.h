#pragma once

#include "engine/ui/Widget.h"

#include <string>
#include <string_view>

namespace engine::ui {

/// Builds widget trees from layout files (JSON of format "layout"), with the shared styles of `styles.json`.
///
/// A layout is strict: an unknown key, a value of the wrong type or out of its range, or an unknown style makes it
/// malformed. A malformed or missing layout logs one line and yields null. Pictures that a layout names are looked
/// for in the sheets that are loaded, then beside the layout, then through the search paths; a missing picture is
/// reported and the widget shows nothing, but the layout is still read.
class LayoutReader
{
public:
    /// A layout file through the search paths; its root widget, autoreleased, or null.
    static Widget* read(const std::string& file);
    /// A layout in memory, as after the game has put its localized texts in. `name` is for the log; pictures are
    /// looked for in `folder` (ending in "/") first.
    static Widget* readFromString(std::string_view json, const std::string& name, const std::string& folder = {});

    /// The folder (ending in "/") in which a layout found through the search paths lies, for `readFromString`.
    static std::string folderOf(const std::string& file);

    /// The TrueType font of texts whose layouts name none (or `""`): the game sets the current language's font.
    static void setDefaultFontName(std::string font);
    static const std::string& getDefaultFontName();

    /// Forgets the shared styles, which are read again with the next layout.
    static void reloadStyles();
};

} // namespace engine::ui
