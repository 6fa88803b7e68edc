#include "engine/ui/LoadingBar.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine::ui {

LoadingBar* LoadingBar::create()
{
    return createAutoreleased<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& picture, float percent)
{
    LoadingBar* bar = create();
    bar->loadTexture(picture);
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::onPictureChanged(Node*)
{
    // The bar draws its picture itself, cut to the percentage, so the picture is not a child.
    if (Node* shown = picture()) {
        shown->updateDisplayedColor(getDisplayedColor());
        shown->updateDisplayedOpacity(getDisplayedOpacity());
    }
}

void LoadingBar::setPercent(float percent)
{
    m_percent = std::clamp(percent, 0.f, 100.f);
}

Rect LoadingBar::shownRect() const
{
    const Size size = getContentSize();
    const float width = size.width * m_percent / 100;
    const float left = m_direction == Direction::LeftToRight ? 0 : size.width - width;
    return {left, 0, width, size.height};
}

void LoadingBar::draw(Renderer& renderer, const Transform& transform)
{
    // The picture keeps its full size and is cut, so that a nine-sliced bar keeps its rounded ends.
    Node* shown = picture();
    if (!shown || m_percent <= 0)
        return;
    shown->updateDisplayedColor(getDisplayedColor());
    shown->updateDisplayedOpacity(getDisplayedOpacity());
    renderer.pushScissor(transform.applyToRect(shownRect()));
    shown->visit(renderer, transform);
    renderer.popScissor();
    Widget::draw(renderer, transform);
}

} // namespace engine::ui
