#include "engine/ui/ScrollView.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

/// How far a finger moves before a touch becomes a drag, in points.
constexpr float kDragThreshold = 8;
/// Dragged past an edge, the content follows the finger at this rate.
constexpr float kEdgeResistance = 0.5f;
/// The stretch of recent movement that gives the speed at release, in seconds.
constexpr float kVelocityWindow = 0.1f;
/// Inertia loses speed at these rates per second, inside the edges and past them.
constexpr float kInertiaDecay = 3;
constexpr float kPastEdgeDecay = 20;
/// Below this speed, in points per second, inertia stops.
constexpr float kStopSpeed = 10;
/// Springing back covers this share of the way per second, and snaps when this close.
constexpr float kSpringRate = 12;
constexpr float kSnapDistance = 0.5f;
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
    Node::addChild(container, 0, kNoTag);
    return true;
}

ScrollView::~ScrollView() = default;

bool ScrollView::ownsContainer() const
{
    return m_ownContainer;
}

void ScrollView::setInnerContainer(Node* container)
{
    if (!container || container == m_container)
        return;
    stopScrolling();
    if (m_container)
        Node::removeChild(m_container, true);
    m_container = container;
    m_ownContainer = false;
    Node::addChild(container, 0, container->getTag());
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
    if (ownsContainer())
        setInnerContainerSize(m_container->getContentSize());
}

void ScrollView::onSizeChanged()
{
    Panel::onSizeChanged();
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
    return {std::min(0.f, view.width - inner.width), std::min(0.f, view.height - inner.height)};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const
{
    const Vec2 low = minContentOffset();
    return {std::clamp(offset.x, low.x, 0.f), std::clamp(offset.y, low.y, 0.f)};
}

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
    m_slide = Slide{getContentOffset(), {getContentOffset().x, minContentOffset().y}, seconds};
}

void ScrollView::scrollToBottom(float seconds)
{
    stopScrolling();
    m_slide = Slide{getContentOffset(), {getContentOffset().x, 0}, seconds};
}

void ScrollView::stopScrolling()
{
    m_velocity = {};
    m_bouncing = false;
    m_slide.reset();
}

bool ScrollView::isAutoScrolling() const
{
    return !m_touchId && (m_slide || m_velocity != Vec2{} || clampOffset(getContentOffset()) != getContentOffset());
}

void ScrollView::moveContent(Vec2 offset)
{
    const Vec2 before = getContentOffset();
    if (offset == before)
        return;
    const Ptr<ScrollView> keep = this;
    m_container->setPosition(offset);
    sendEvent(Event::Scrolling);
    reportEdges(before, offset);
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
    onScrolled();
}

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
    const auto callback = m_onEvent;
    callback(this, event);
}

// The finger

void ScrollView::dropLostTouch()
{
    // The widget that passed the touch on may have left the scene before the finger was lifted.
    if (m_touchId && !Director::instance().getEventDispatcher().isTouchDown(*m_touchId)) {
        m_touchId.reset();
        m_touchChild.reset();
        m_dragging = false;
        m_samples.clear();
    }
}

bool ScrollView::beginTracking(Touch* touch, Widget* child)
{
    dropLostTouch();
    if (m_touchId || !isTouchEnabled() || !isEnabled() || !isShownWithAncestors())
        return false;
    m_touchId = touch->id;
    m_touchChild = child;
    m_dragging = false;
    m_touchStart = m_touchLast = touch->location;
    m_samples = {{m_time, touch->location}};
    stopScrolling();
    return true;
}

void ScrollView::trackMove(Touch* touch)
{
    if (m_touchId != touch->id)
        return;
    const Vec2 location = touch->location;
    const Vec2 delta = location - m_touchLast;
    m_touchLast = location;
    m_samples.push_back({m_time, location});
    while (m_samples.size() > 2 && m_samples.front().time < m_time - kVelocityWindow)
        m_samples.pop_front();

    if (!m_dragging) {
        if (location.distance(m_touchStart) <= kDragThreshold)
            return;
        m_dragging = true;
        // From here on the touch is the view's: the widget under the finger gets no tap.
        if (const Ptr<Widget> child = std::exchange(m_touchChild, nullptr))
            child->cancelTouch();
        return;
    }

    const Vec2 axes = allowedAxes();
    const Vec2 offset = getContentOffset();
    Vec2 target = offset + Vec2{delta.x * axes.x, delta.y * axes.y};
    const Vec2 inside = clampOffset(target);
    if (!m_bounce)
        target = inside;
    else {
        if (inside.x != target.x)
            target.x = offset.x + delta.x * axes.x * kEdgeResistance;
        if (inside.y != target.y)
            target.y = offset.y + delta.y * axes.y * kEdgeResistance;
    }
    moveContent(target);
}

Vec2 ScrollView::releaseVelocity() const
{
    if (m_samples.size() < 2 || m_samples.back().time < m_time - kVelocityWindow)
        return {};
    const Sample& first = m_samples.front();
    const Sample& last = m_samples.back();
    const float elapsed = last.time - first.time;
    if (elapsed <= 0)
        return {};
    return (last.location - first.location) / elapsed;
}

void ScrollView::endTracking(Touch* touch)
{
    if (m_touchId != touch->id)
        return;
    if (m_dragging && m_inertia) {
        const Vec2 velocity = releaseVelocity(), axes = allowedAxes();
        m_velocity = {velocity.x * axes.x, velocity.y * axes.y};
    }
    m_dragging = false;
    m_touchId.reset();
    m_touchChild.reset();
    m_samples.clear();
}

bool ScrollView::onTouchBegan(Touch* touch, engine::Event* event)
{
    dropLostTouch();
    if (m_touchId || !Widget::onTouchBegan(touch, event))
        return false;
    beginTracking(touch, nullptr);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, engine::Event* event)
{
    Widget::onTouchMoved(touch, event);
    trackMove(touch);
}

void ScrollView::onTouchEnded(Touch* touch, engine::Event* event)
{
    Widget::onTouchEnded(touch, event);
    endTracking(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, engine::Event* event)
{
    Widget::onTouchCancelled(touch, event);
    endTracking(touch);
}

void ScrollView::interceptTouch(TouchEventType type, Widget* sender, Touch* touch)
{
    switch (type) {
    case TouchEventType::Began: beginTracking(touch, sender); break;
    case TouchEventType::Moved: trackMove(touch); break;
    case TouchEventType::Ended:
    case TouchEventType::Cancelled: endTracking(touch); break;
    }
}

// Moving on its own

void ScrollView::onEnter()
{
    Panel::onEnter();
    scheduleUpdate();
}

void ScrollView::update(float dt)
{
    m_time += dt;
    dropLostTouch();
    if (m_touchId || dt <= 0)
        return;
    if (m_slide) {
        stepSlide(dt);
        return;
    }
    if (m_velocity != Vec2{})
        stepInertia(dt);
    if (m_velocity == Vec2{})
        stepBounce(dt);
}

void ScrollView::stepInertia(float dt)
{
    const Vec2 offset = getContentOffset();
    Vec2 next = offset + m_velocity * dt;
    const Vec2 inside = clampOffset(next);
    if (!m_bounce) {
        if (inside.x != next.x)
            m_velocity.x = 0;
        if (inside.y != next.y)
            m_velocity.y = 0;
        next = inside;
    }
    const auto decay = [dt](float speed, bool pastEdge) {
        speed *= std::exp(-(pastEdge ? kPastEdgeDecay : kInertiaDecay) * dt);
        return std::abs(speed) < kStopSpeed ? 0.f : speed;
    };
    m_velocity = {decay(m_velocity.x, inside.x != next.x), decay(m_velocity.y, inside.y != next.y)};
    moveContent(next);
}

void ScrollView::stepBounce(float dt)
{
    const Vec2 offset = getContentOffset();
    const Vec2 target = clampOffset(offset);
    if (target == offset) {
        m_bouncing = false;
        return;
    }
    if (!m_bouncing) {
        m_bouncing = true;
        if (target.y > offset.y)
            sendEvent(Event::BounceTop);
        else if (target.y < offset.y)
            sendEvent(Event::BounceBottom);
        if (target.x < offset.x)
            sendEvent(Event::BounceLeft);
        else if (target.x > offset.x)
            sendEvent(Event::BounceRight);
    }
    Vec2 next = offset + (target - offset) * std::min(1.f, kSpringRate * dt);
    if (next.distance(target) < kSnapDistance)
        next = target;
    moveContent(next);
}

void ScrollView::stepSlide(float dt)
{
    Slide& slide = *m_slide;
    slide.elapsed += dt;
    const float t = slide.duration > 0 ? std::min(1.f, slide.elapsed / slide.duration) : 1;
    const float eased = 1 - (1 - t) * (1 - t);
    const Vec2 to = slide.to;
    if (t >= 1)
        m_slide.reset();
    moveContent(t >= 1 ? to : Vec2::lerp(slide.from, slide.to, eased));
}

// Children go into the content

void ScrollView::addChild(Node* child, int z, int tag)
{
    if (!m_container || child == m_container) {
        Widget::addChild(child, z, tag);
        return;
    }
    m_container->addChild(child, z, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup)
{
    if (child && m_container && child->getParent() == m_container && child != m_container)
        m_container->removeChild(child, cleanup);
    else
        Widget::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    if (m_container)
        m_container->removeAllChildrenWithCleanup(cleanup);
}

} // namespace engine::ui
