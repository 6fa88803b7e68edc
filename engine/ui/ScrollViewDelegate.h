#pragma once

namespace engine::ui {

class ScrollView;

/// Told when a scroll view's content moves.
class ScrollViewDelegate
{
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

} // namespace engine::ui
