/*
 * Holds the content node and expresses scrolling as that node's position. Immediate moves go
 * through moveContent, which sets the position and then tells the event callback, the delegate and
 * the subclass hook. Animated moves only record a slide, which the frame update carries out.
 * Children given to the view are passed on to the content, so the container itself is attached and
 * detached through the base class.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr float kAnimatedOffsetSeconds = 0.2f;

} // namespace

ScrollView* ScrollView::create()
{
    return createAutoreleased<ScrollView>();
}

ScrollView* ScrollView::create(Size viewSize, Node* container)
{
    ScrollView* view = create();
    view->setContentSize(viewSize);
    if (container)
        view->setInnerContainer(container);
    return view;
}

bool ScrollView::init()
{
    if (!Panel::init())
        return false;
    setTouchEnabled(true);
    setSwallowTouches(false);
    setClippingEnabled(true);
    Panel* container = Panel::create();
    container->setAnchorPoint({0, 0});
    m_container = container;
    Widget::addChild(container, 0, kNoTag);
    return true;
}

ScrollView::~ScrollView() = default;

// True for the panel made by init, false for good once another node has been set. Only the own
// panel is held to the view's size.
bool ScrollView::ownsContainer() const
{
    return m_ownContainer;
}

void ScrollView::setInnerContainer(Node* container)
{
    if (!container || container == m_container)
        return;
    // A slide or speed left over from the old content would otherwise move the new one.
    stopScrolling();
    if (m_container)
        Widget::removeChild(m_container, true);
    m_container = container;
    m_ownContainer = false;
    Widget::addChild(container, 0, container->getTag());
}

void ScrollView::setInnerContainerSize(Size size)
{
    if (!ownsContainer()) {
        m_container->setContentSize(size);
        return;
    }
    const Size view = getContentSize();
    size = {std::max(size.width, view.width), std::max(size.height, view.height)};
    const Vec2 offset = getContentOffset();
    // The top edge is held by moving the offset. In a view 100 high, content 300 high at -200 has
    // its top at 100; grown to 500, it moves to 100 - 500 = -400, which still shows the top.
    const float top = offset.y + m_container->getContentSize().height;
    m_container->setContentSize(size);
    moveContent(clampOffset({offset.x, top - size.height}));
}

Size ScrollView::getInnerContainerSize() const
{
    return m_container->getContentSize();
}

void ScrollView::keepContentAtLeastViewSize()
{
    // Setting the present size again raises it to the new view size where it is smaller, and
    // clamps the offset.
    if (ownsContainer())
        setInnerContainerSize(m_container->getContentSize());
}

void ScrollView::onSizeChanged()
{
    Panel::onSizeChanged();
    // The size may be set before init has made the container.
    if (m_container)
        keepContentAtLeastViewSize();
}

// Offsets

Vec2 ScrollView::getContentOffset() const
{
    return m_container->getPosition();
}

Vec2 ScrollView::minContentOffset() const
{
    const Size view = getContentSize(), inner = getInnerContainerSize();
    // A view 100 high onto content 300 high gives -200. Content smaller than the view gives 0, so
    // the lower bound never passes the upper bound of 0 that clampOffset hands to std::clamp.
    return {std::min(0.f, view.width - inner.width), std::min(0.f, view.height - inner.height)};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const
{
    const Vec2 low = minContentOffset();
    return {std::clamp(offset.x, low.x, 0.f), std::clamp(offset.y, low.y, 0.f)};
}

// Factors of 0 or 1 to multiply a movement by, so that a locked axis drops out.
Vec2 ScrollView::allowedAxes() const
{
    switch (m_direction) {
    case Direction::Vertical: return {0, 1};
    case Direction::Horizontal: return {1, 0};
    case Direction::Both: return {1, 1};
    case Direction::None: break;
    }
    return {0, 0};
}

// An offset past an edge is accepted, but later updates spring it back while no finger is tracked.
void ScrollView::setContentOffset(Vec2 offset, bool animated)
{
    stopScrolling();
    if (animated)
        m_slide = Slide{getContentOffset(), offset, kAnimatedOffsetSeconds};
    else
        moveContent(offset);
}

void ScrollView::jumpToTop()
{
    stopScrolling();
    moveContent({getContentOffset().x, minContentOffset().y});
}

void ScrollView::jumpToBottom()
{
    stopScrolling();
    moveContent({getContentOffset().x, 0});
}

void ScrollView::jumpToLeft()
{
    stopScrolling();
    moveContent({0, getContentOffset().y});
}

void ScrollView::jumpToRight()
{
    stopScrolling();
    moveContent({minContentOffset().x, getContentOffset().y});
}

void ScrollView::scrollToTop(float seconds)
{
    stopScrolling();
    // The target is fixed now; a change of content size during the slide does not shift it.
    m_slide = Slide{getContentOffset(), {getContentOffset().x, minContentOffset().y}, seconds};
}

void ScrollView::scrollToBottom(float seconds)
{
    stopScrolling();
    m_slide = Slide{getContentOffset(), {getContentOffset().x, 0}, seconds};
}

// Clears only the motion that runs by itself. The tracked touch stays, which beginTracking relies
// on: it calls this after recording the touch.
void ScrollView::stopScrolling()
{
    m_velocity = {};
    m_bouncing = false;
    m_slide.reset();
}

bool ScrollView::isAutoScrolling() const
{
    // Lying past an edge counts as moving even without speed, since the next update will start to
    // spring back.
    return !m_touchId && (m_slide || m_velocity != Vec2{} || clampOffset(getContentOffset()) != getContentOffset());
}

void ScrollView::moveContent(Vec2 offset)
{
    const Vec2 before = getContentOffset();
    if (offset == before)
        return;
    // A callback below may drop the last other reference to the view; this one keeps it alive
    // until the end.
    const Ptr<ScrollView> keep = this;
    m_container->setPosition(offset);
    sendEvent(Event::Scrolling);
    reportEdges(before, offset);
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
    onScrolled();
}

// Reports an edge on arrival, by exact comparison. With a lowest offset of -200, going from -190
// to -200 sends the top event and resting there sends nothing. Going from -190 to -210 sends none
// until the spring back lands on -200.
void ScrollView::reportEdges(Vec2 before, Vec2 after)
{
    const Vec2 low = minContentOffset(), axes = allowedAxes();
    if (axes.y != 0) {
        if (after.y == low.y && before.y != low.y)
            sendEvent(Event::ScrollToTop);
        if (after.y == 0 && before.y != 0)
            sendEvent(Event::ScrollToBottom);
    }
    if (axes.x != 0) {
        if (after.x == 0 && before.x != 0)
            sendEvent(Event::ScrollToLeft);
        if (after.x == low.x && before.x != low.x)
            sendEvent(Event::ScrollToRight);
    }
}

void ScrollView::sendEvent(Event event)
{
    if (!m_onEvent)
        return;
    // Runs a copy, because the callback may set another listener, which would destroy the function
    // while it runs.
    const auto callback = m_onEvent;
    callback(this, event);
}

// Children go into the content

void ScrollView::addChild(Node* child, int z, int tag)
{
    // The container must go to the view itself, or it would be added to itself.
    if (!m_container || child == m_container) {
        Widget::addChild(child, z, tag);
        return;
    }
    m_container->addChild(child, z, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup)
{
    // Goes by the child's actual parent, so the container and nodes attached to the view directly
    // are left to the base class.
    if (child && m_container && child->getParent() == m_container && child != m_container)
        m_container->removeChild(child, cleanup);
    else
        Widget::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    // Empties the content but keeps the container, which the offset methods use without a null
    // check.
    if (m_container)
        m_container->removeAllChildrenWithCleanup(cleanup);
}

} // namespace engine::ui
