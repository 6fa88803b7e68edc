#pragma once

#include "engine/ui/LayoutValues.h"
#include "engine/ui/Widget.h"

#include <map>
#include <string>
#include <string_view>

namespace engine::ui::layout {

/// Style name to style, as read from a file.
using StyleTable = std::map<std::string, const Json*, std::less<>>;

/// Turns the widget objects of one layout into widgets. Throws `LayoutError` at the first thing wrong.
class LayoutBuilder
{
public:
    /// `local` styles hide `shared` ones of the same name. Pictures are looked for in `folder` first.
    LayoutBuilder(const StyleTable& local, const StyleTable& shared, std::string folder);

    /// The widget and its children, laid out in a parent of `parentSize`.
    Widget* build(const Json& object, Size parentSize);

private:
    Keys gather(const Json& object) const;
    Widget* create(const std::string& type, const Keys& keys);
    void applyCommon(Widget& widget, const std::string& type, const Keys& keys, Size parentSize);
    void addChildren(Widget& widget, const Json& children);

    Widget* makePanel(const Keys& keys);
    Widget* makeImage(const Keys& keys);
    Widget* makeButton(const Keys& keys);
    Widget* makeText(const Keys& keys);
    Widget* makeBitmapText(const Keys& keys);
    Widget* makeLoadingBar(const Keys& keys);
    Widget* makeSlider(const Keys& keys);
    Widget* makeScrollView(const Keys& keys);
    Widget* makeListView(const Keys& keys);
    Widget* makeEditBox(const Keys& keys);

    SpriteFrame* picture(const Keys& keys, const char* key, bool required) const;

    const StyleTable& m_local;
    const StyleTable& m_shared;
    std::string m_folder;
};

} // namespace engine::ui::layout
