/*
 * Shows a percentage as a track, a filled part and a handle, and turns a drag into a new
 * percentage. The three pictures are nodes the slider holds itself, not children or decorations,
 * so it fits, places, tints and draws them here. A touch goes through Widget first; dragTo then
 * turns the finger's position into a percentage, and setPercent stores it and moves the handle.
 * Only the drag path calls the listener.
 */
#include "engine/ui/Slider.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Picture.h"

#include <algorithm>

namespace engine::ui {

Slider* Slider::create()
{
    return createAutoreleased<Slider>();
}

Slider* Slider::create(const std::string& track, const std::string& thumb)
{
    Slider* slider = create();
    slider->loadBarTexture(track);
    slider->loadSlidBallTexture(thumb);
    return slider;
}

bool Slider::init()
{
    if (!Widget::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
    return true;
}

bool Slider::loadBarTexture(const std::string& picture)
{
    SpriteFrame* frame = findPicture(picture);
    setTrackFrame(frame);
    return frame != nullptr;
}

bool Slider::loadProgressBarTexture(const std::string& picture)
{
    SpriteFrame* frame = findPicture(picture);
    setProgressFrame(frame);
    return frame != nullptr;
}

bool Slider::loadSlidBallTexture(const std::string& picture)
{
    SpriteFrame* frame = findPicture(picture);
    setThumbFrame(frame);
    return frame != nullptr;
}

void Slider::setTrackFrame(SpriteFrame* frame)
{
    m_track = makePictureNode(frame, {});
    // Only the track gives the slider a natural size, and only while no size of its own was set.
    if (frame)
        adoptNaturalSize(pictureSize(frame));
    // Needed even after adoptNaturalSize: onSizeChanged runs only on a real change of size, so a
    // new picture in a slider of unchanged size would otherwise not be fitted.
    fitPicture(m_track, getContentSize());
}

void Slider::setProgressFrame(SpriteFrame* frame)
{
    m_progress = makePictureNode(frame, {});
    fitPicture(m_progress, getContentSize());
}

void Slider::setThumbFrame(SpriteFrame* frame)
{
    m_thumb = makePictureNode(frame, {});
    if (m_thumb)
        m_thumb->setAnchorPoint({0.5f, 0.5f});
    placeThumb();
}

void Slider::onSizeChanged()
{
    fitPicture(m_track, getContentSize());
    fitPicture(m_progress, getContentSize());
    placeThumb();
}

void Slider::setPercent(float percent)
{
    m_percent = std::clamp(percent, 0.f, 100.f);
    placeThumb();
}

void Slider::placeThumb()
{
    // At 25 percent of a 200 by 40 slider the handle's centre lies at (50, 20). Since the centre
    // runs from edge to edge, half the handle stands out at 0 and at 100.
    if (m_thumb)
        m_thumb->setPosition({getContentSize().width * m_percent / 100, getContentSize().height / 2});
}

bool Slider::hitTest(Vec2 world) const
{
    if (Widget::hitTest(world))
        return true;
    // The handle may stand out of the track.
    return m_thumb && Rect({0, 0}, m_thumb->getContentSize())
                          .contains((nodeToWorldTransform() * m_thumb->nodeToParentTransform()).inverse().apply(world));
}

bool Slider::onTouchBegan(Touch* touch, engine::Event* event)
{
    if (!Widget::onTouchBegan(touch, event))
        return false;
    // The Began handler or a widget above may have cancelled the touch by now. True is returned
    // all the same, so that its later moves still reach the widgets above.
    if (isTouching())
        dragTo(touch->location);
    return true;
}

void Slider::onTouchMoved(Touch* touch, engine::Event* event)
{
    Widget::onTouchMoved(touch, event);
    if (isTouching())
        dragTo(touch->location);
}

void Slider::dragTo(Vec2 world)
{
    const float width = getContentSize().width;
    if (width <= 0)
        return;
    // With a width of 200, x = 250 gives 125, clamped to 100; dragging on past the end then
    // changes nothing and raises no event.
    const float percent = std::clamp(convertToNodeSpace(world).x / width * 100, 0.f, 100.f);
    if (percent == m_percent)
        return;
    setPercent(percent);
    if (m_onEvent) {
        // The listener may replace itself or drop the slider, so both are held until the call
        // returns.
        const Ptr<Slider> keep = this;
        const auto callback = m_onEvent;
        callback(this, Event::PercentChanged);
    }
}

void Slider::draw(Renderer& renderer, const Transform& transform)
{
    for (Node* part : {m_track.get(), m_progress.get(), m_thumb.get()}) {
        if (!part)
            continue;
        part->updateDisplayedColor(getDisplayedColor());
        part->updateDisplayedOpacity(getDisplayedOpacity());
        if (part == m_progress.get()) {
            const Size size = getContentSize();
            // The fill is cut, not squeezed: at 30 percent of a width of 200 only its first 60
            // points show.
            renderer.pushScissor(transform.applyToRect({0, 0, size.width * m_percent / 100, size.height}));
            part->visit(renderer, transform);
            renderer.popScissor();
        } else {
            part->visit(renderer, transform);
        }
    }
    Widget::draw(renderer, transform);
}

} // namespace engine::ui
