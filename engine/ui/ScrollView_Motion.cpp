/*
 * Turns touches and time into movement of the content. Touches arrive at the view directly or
 * through interceptTouch from a widget inside it, and both ways lead to the same tracking of one
 * finger, which drags the content and may leave a velocity on release. While no finger is tracked,
 * each update runs the slide if there is one, otherwise inertia until its speed is gone, and then
 * the spring back to the edge.
 */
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

} // namespace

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
    // Clears a touch that is no longer down first, or it would block new ones.
    dropLostTouch();
    if (m_touchId || !isTouchEnabled() || !isEnabled() || !isShownWithAncestors())
        return false;
    m_touchId = touch->id;
    m_touchChild = child;
    m_dragging = false;
    m_touchStart = m_touchLast = touch->location;
    // The starting point is the first sample, so a flick with a single move still has two points
    // to measure.
    m_samples = {{m_time, touch->location}};
    stopScrolling();
    return true;
}

void ScrollView::trackMove(Touch* touch)
{
    // An empty id equals no touch, so this also turns away moves when nothing is tracked.
    if (m_touchId != touch->id)
        return;
    const Vec2 location = touch->location;
    const Vec2 delta = location - m_touchLast;
    m_touchLast = location;
    m_samples.push_back({m_time, location});
    // Two samples are kept however old they are, because the release speed needs a pair.
    while (m_samples.size() > 2 && m_samples.front().time < m_time - kVelocityWindow)
        m_samples.pop_front();

    if (!m_dragging) {
        // Measured in every direction, also along a locked axis; exactly 8 points is not yet a
        // drag.
        if (location.distance(m_touchStart) <= kDragThreshold)
            return;
        m_dragging = true;
        // From here on the touch is the view's: the widget under the finger gets no tap.
        if (const Ptr<Widget> child = std::exchange(m_touchChild, nullptr))
            child->cancelTouch();
        // The move that crosses the threshold does not scroll. The last location is already
        // updated, so the content starts from here without jumping by the distance covered so far.
        return;
    }

    const Vec2 axes = allowedAxes();
    const Vec2 offset = getContentOffset();
    Vec2 target = offset + Vec2{delta.x * axes.x, delta.y * axes.y};
    const Vec2 inside = clampOffset(target);
    if (!m_bounce)
        target = inside;
    else {
        // If the move would end past an edge, the whole step is halved: from -2, a move of 10
        // would reach 8, so the content goes to -2 + 5 = 3.
        if (inside.x != target.x)
            target.x = offset.x + delta.x * axes.x * kEdgeResistance;
        if (inside.y != target.y)
            target.y = offset.y + delta.y * axes.y * kEdgeResistance;
    }
    moveContent(target);
}

Vec2 ScrollView::releaseVelocity() const
{
    // A finger that rested for longer than the window before lifting leaves no speed.
    if (m_samples.size() < 2 || m_samples.back().time < m_time - kVelocityWindow)
        return {};
    const Sample& first = m_samples.front();
    const Sample& last = m_samples.back();
    const float elapsed = last.time - first.time;
    // Moves that arrive between two updates carry the same time, which would divide by zero here.
    if (elapsed <= 0)
        return {};
    // For example, 30 points in 0.05 seconds give 600 points per second.
    return (last.location - first.location) / elapsed;
}

void ScrollView::endTracking(Touch* touch)
{
    if (m_touchId != touch->id)
        return;
    // Without a drag the velocity stays at the zero set when tracking began, so a tap does not set
    // the content moving.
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
    // The sender is remembered so that its touch can be cancelled once the drag begins.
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
    // Without updates there is no inertia, spring or slide, and the clock that stamps the samples
    // stands still.
    scheduleUpdate();
}

void ScrollView::update(float dt)
{
    // Advances even while a finger is down, since the samples of a drag need differing times.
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
    // Tested afresh rather than as an else, so the spring starts in the same frame in which
    // inertia runs out.
    if (m_velocity == Vec2{})
        stepBounce(dt);
}

void ScrollView::stepInertia(float dt)
{
    const Vec2 offset = getContentOffset();
    Vec2 next = offset + m_velocity * dt;
    const Vec2 inside = clampOffset(next);
    // Without bounce the content stops at the edge, and only the axis that hit it loses its speed.
    if (!m_bounce) {
        if (inside.x != next.x)
            m_velocity.x = 0;
        if (inside.y != next.y)
            m_velocity.y = 0;
        next = inside;
    }
    // The exponential makes the loss over a given time independent of frame length. In 0.1
    // seconds, 600 drops to about 444 inside the edges and about 81 past them. Slow speeds become
    // exactly 0, which update waits for before springing back.
    const auto decay = [dt](float speed, bool pastEdge) {
        speed *= std::exp(-(pastEdge ? kPastEdgeDecay : kInertiaDecay) * dt);
        return std::abs(speed) < kStopSpeed ? 0.f : speed;
    };
    // Stored before the move, so a callback that stops the scrolling is not overruled.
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
    // The flag limits the bounce events to the first step of each spring back. An offset below the
    // target means the content lies past its top.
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
    // A frame of 0.05 seconds covers 60 percent, so 50 points past the edge become 20. The cap of
    // 1 keeps a long frame from overshooting.
    Vec2 next = offset + (target - offset) * std::min(1.f, kSpringRate * dt);
    // Covering a share of the way each time would only creep closer; the snap lands exactly on the
    // edge, which ends the bounce and lets reportEdges see the arrival.
    if (next.distance(target) < kSnapDistance)
        next = target;
    moveContent(next);
}

void ScrollView::stepSlide(float dt)
{
    Slide& slide = *m_slide;
    slide.elapsed += dt;
    // A duration of zero arrives in the first step.
    const float t = slide.duration > 0 ? std::min(1.f, slide.elapsed / slide.duration) : 1;
    // Starts fast and slows towards the end: half the time covers 0.75 of the way.
    const float eased = 1 - (1 - t) * (1 - t);
    // Copied because the reset below ends the slide that the reference points to. The reset comes
    // before the move, so that a new slide started by a callback on arrival is kept.
    const Vec2 to = slide.to;
    if (t >= 1)
        m_slide.reset();
    moveContent(t >= 1 ? to : Vec2::lerp(slide.from, slide.to, eased));
}

} // namespace engine::ui
