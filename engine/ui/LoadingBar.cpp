#include "engine/ui/LoadingBar.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Picture.h"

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

bool LoadingBar::init()
{
    if (!Widget::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool LoadingBar::loadTexture(const std::string& picture)
{
    SpriteFrame* frame = findPicture(picture);
    setSpriteFrame(frame);
    return frame != nullptr;
}

void LoadingBar::setSpriteFrame(SpriteFrame* frame)
{
    m_frame = frame;
    rebuild();
}

void LoadingBar::setCapInsets(std::optional<Insets> slice)
{
    m_slice = slice;
    rebuild();
}

void LoadingBar::rebuild()
{
    m_picture = makePictureNode(m_frame, m_slice);
    if (m_picture) {
        m_picture->updateDisplayedColor(getDisplayedColor());
        m_picture->updateDisplayedOpacity(getDisplayedOpacity());
    }
    if (m_frame)
        adoptNaturalSize(pictureSize(m_frame));
    fitPicture(m_picture, getContentSize());
}

void LoadingBar::onSizeChanged()
{
    fitPicture(m_picture, getContentSize());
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
    if (!m_picture || m_percent <= 0)
        return;
    m_picture->updateDisplayedColor(getDisplayedColor());
    m_picture->updateDisplayedOpacity(getDisplayedOpacity());
    renderer.pushScissor(transform.applyToRect(shownRect()));
    m_picture->visit(renderer, transform);
    renderer.popScissor();
    Widget::draw(renderer, transform);
}

} // namespace engine::ui
