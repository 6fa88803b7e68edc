/*
 * Takes a touch from the listener through the widget's own handlers and on to the widgets above
 * it. m_touching means this widget still has the touch; m_passingUp means the touch began here and
 * those above must hear the rest of it. cancelTouch clears only the first, so a scroll view can
 * take a drag over and still receive its moves and its end through the widget where it began.
 * Handlers may remove the widget, so the touch methods hold a reference to it while they run.
 */
#include "engine/ui/Widget.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/ScissorNode.h"
#include "engine/scene/Director.h"

namespace engine::ui {

void Widget::setTouchEnabled(bool enabled)
{
    if (enabled == m_touchEnabled)
        return;
    m_touchEnabled = enabled;
    if (!enabled) {
        // Cancelled first, since no further event of this touch arrives once the listener is gone.
        cancelTouch();
        unregisterTouchListener();
    } else if (isRunning()) {
        // Outside a running scene nothing is registered yet; onEnter does it later.
        registerTouchListener();
    }
}

void Widget::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // The handler hears of the cancel before onStateChanged runs, and m_enabled is already false
    // by then.
    if (!enabled)
        cancelTouch();
    onStateChanged();
}

void Widget::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    onStateChanged();
}

void Widget::setSwallowTouches(bool swallow)
{
    m_swallow = swallow;
    if (m_listener)
        m_listener->setSwallowTouches(swallow);
}

void Widget::registerTouchListener()
{
    auto& dispatcher = Director::instance().getEventDispatcher();
    if (m_listener)
        dispatcher.removeEventListener(m_listener);
    m_listener = EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(m_swallow);
    // The listener dies with the widget, so it may call back into it without holding it.
    m_listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    m_listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    m_listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    m_listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    dispatcher.addEventListenerWithSceneGraphPriority(m_listener, this);
}

void Widget::unregisterTouchListener()
{
    if (!m_listener)
        return;
    Director::instance().getEventDispatcher().removeEventListener(m_listener);
    m_listener.reset();
}

bool Widget::hitTest(Vec2 world) const
{
    const Vec2 local = convertToNodeSpace(world);
    return Rect({0, 0}, getContentSize()).contains(local);
}

bool Widget::isShownWithAncestors() const
{
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

bool Widget::canTakeTouchAt(Vec2 world) const
{
    if (!m_touchEnabled || !m_enabled || !isShownWithAncestors() || !hitTest(world))
        return false;
    // A point can lie on the widget and still be cut away by an ancestor, so each clipping widget
    // or scissor node up to the root must contain it too.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && widget->m_clipping && !widget->hitTest(world))
            return false;
        const auto* scissor = dynamic_cast<const ScissorNode*>(node);
        if (scissor && scissor->isClippingEnabled() && !scissor->getWorldClippingRect().contains(world))
            return false;
    }
    return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*)
{
    // While one touch is under way a second finger is refused.
    if (m_touching || !canTakeTouchAt(touch->location))
        return false;
    const Ptr<Widget> keep = this;
    // Both flags are set before any handler runs, so that a cancelTouch from inside one finds a
    // touch to cancel.
    m_touching = true;
    m_passingUp = true;
    m_touchBegan = m_touchMoved = touch->location;
    setHighlighted(true);
    sendTouchEvent(TouchEventType::Began);
    passTouchUp(TouchEventType::Began, touch, this);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*)
{
    const Ptr<Widget> keep = this;
    // A touch taken over by a scroll view above still goes to it.
    if (!m_touching) {
        if (m_passingUp)
            passTouchUp(TouchEventType::Moved, touch, this);
        return;
    }
    m_touchMoved = touch->location;
    // A scroll view above may take the touch over and cancel this widget's part in it.
    passTouchUp(TouchEventType::Moved, touch, this);
    // When the touch was taken over, cancelTouch has already reset the highlight and reported
    // Cancelled; going on would light the widget again and send a Moved after it.
    if (!m_touching)
        return;
    setHighlighted(hitTest(touch->location));
    sendTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, Event*)
{
    const Ptr<Widget> keep = this;
    if (!m_touching) {
        // The exchange clears the flag as it reads it, so the widgets above get the end of the
        // touch once.
        if (std::exchange(m_passingUp, false))
            passTouchUp(TouchEventType::Ended, touch, this);
        return;
    }
    // Cleared before the handlers run: a handler that disables or removes the widget then causes
    // no extra Cancelled through cancelTouch.
    m_passingUp = false;
    m_touching = false;
    m_touchEnded = touch->location;
    // Tested before the highlight and the handlers, which may resize or move the widget.
    const bool inside = hitTest(touch->location);
    setHighlighted(false);
    // A release outside gives this widget Cancelled and no click, while the widgets above still
    // get Ended.
    if (inside) {
        sendTouchEvent(TouchEventType::Ended);
        if (m_onClick) {
            // A copy, so that the click handler may replace itself while it runs.
            const auto click = m_onClick;
            click(this);
        }
    } else {
        sendTouchEvent(TouchEventType::Cancelled);
    }
    passTouchUp(TouchEventType::Ended, touch, this);
}

void Widget::onTouchCancelled(Touch* touch, Event*)
{
    const Ptr<Widget> keep = this;
    if (!m_touching) {
        if (std::exchange(m_passingUp, false))
            passTouchUp(TouchEventType::Cancelled, touch, this);
        return;
    }
    m_passingUp = false;
    m_touchEnded = touch->location;
    cancelTouch();
    passTouchUp(TouchEventType::Cancelled, touch, this);
}

void Widget::cancelTouch()
{
    if (!m_touching)
        return;
    const Ptr<Widget> keep = this;
    // Cleared first, so that a handler calling cancelTouch again returns at once. m_passingUp is
    // left alone for the widgets above.
    m_touching = false;
    setHighlighted(false);
    sendTouchEvent(TouchEventType::Cancelled);
}

void Widget::sendTouchEvent(TouchEventType type)
{
    if (!m_onTouch)
        return;
    // The handler may replace itself or remove the widget.
    const auto handler = m_onTouch;
    handler(this, type);
}

void Widget::passTouchUp(TouchEventType type, Touch* touch, Widget* sender)
{
    // Only the nearest widget is told, and plain nodes between are skipped. By default its
    // interceptTouch passes the touch further up with the same sender; an override that does not
    // pass it on ends the chain.
    for (Node* node = getParent(); node; node = node->getParent())
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            const Ptr<Widget> keep = widget;
            widget->interceptTouch(type, sender, touch);
            return;
        }
}

void Widget::interceptTouch(TouchEventType type, Widget* sender, Touch* touch)
{
    passTouchUp(type, touch, sender);
}

} // namespace engine::ui
