#include "engine/ui/Widget.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine::ui {

Widget* Widget::create()
{
    return createAutoreleased<Widget>();
}

bool Widget::init()
{
    if (!Node::init())
        return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

Widget::~Widget()
{
    unregisterTouchListener();
}

// Touch

void Widget::setTouchEnabled(bool enabled)
{
    if (enabled == m_touchEnabled)
        return;
    m_touchEnabled = enabled;
    if (!enabled) {
        cancelTouch();
        unregisterTouchListener();
    } else if (isRunning()) {
        registerTouchListener();
    }
}

void Widget::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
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
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && widget->m_clipping && !widget->hitTest(world))
            return false;
    }
    return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*)
{
    if (m_touching || !canTakeTouchAt(touch->location))
        return false;
    const Ptr<Widget> keep = this;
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
    if (!m_touching)
        return;
    setHighlighted(hitTest(touch->location));
    sendTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, Event*)
{
    const Ptr<Widget> keep = this;
    if (!m_touching) {
        if (std::exchange(m_passingUp, false))
            passTouchUp(TouchEventType::Ended, touch, this);
        return;
    }
    m_passingUp = false;
    m_touching = false;
    m_touchEnded = touch->location;
    const bool inside = hitTest(touch->location);
    setHighlighted(false);
    if (inside) {
        sendTouchEvent(TouchEventType::Ended);
        if (m_onClick) {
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

// Placement

void Widget::setLayoutPosition(Extent x, Extent y)
{
    m_layoutX = x;
    m_layoutY = y;
    if (getParent())
        applyLayout(getParent()->getContentSize());
}

void Widget::setLayoutSize(Extent width, Extent height)
{
    m_layoutWidth = width;
    m_layoutHeight = height;
    m_ownSize = true;
    if (getParent())
        applyLayout(getParent()->getContentSize());
}

void Widget::setMargin(const Margin& margin)
{
    m_margin = margin;
    if (getParent())
        applyLayout(getParent()->getContentSize());
}

void Widget::applyLayout(Size parent)
{
    Size size = getContentSize();
    if (m_layoutWidth)
        size.width = m_layoutWidth->resolve(parent.width);
    if (m_layoutHeight)
        size.height = m_layoutHeight->resolve(parent.height);
    if (m_margin.left && m_margin.right)
        size.width = parent.width - *m_margin.left - *m_margin.right;
    if (m_margin.top && m_margin.bottom)
        size.height = parent.height - *m_margin.top - *m_margin.bottom;

    Vec2 place = getPosition();
    if (m_layoutX)
        place.x = m_layoutX->resolve(parent.width);
    if (m_layoutY)
        place.y = m_layoutY->resolve(parent.height);
    // A margin holds an edge; the anchor decides where the position lies from that edge. Scale widens the box.
    const Vec2 anchor = getAnchorPoint();
    const float width = size.width * std::abs(getScaleX()), height = size.height * std::abs(getScaleY());
    if (m_margin.left)
        place.x = *m_margin.left + anchor.x * width;
    else if (m_margin.right)
        place.x = parent.width - *m_margin.right - (1 - anchor.x) * width;
    if (m_margin.bottom)
        place.y = *m_margin.bottom + anchor.y * height;
    else if (m_margin.top)
        place.y = parent.height - *m_margin.top - (1 - anchor.y) * height;

    m_placing = true;
    if (size != getContentSize())
        setContentSize(size);
    Node::setPosition(place);
    m_placing = false;
}

bool Widget::hasLayoutRules() const
{
    return m_layoutX || m_layoutY || m_layoutWidth || m_layoutHeight || !m_margin.empty();
}

void Widget::addChild(Node* child, int z, int tag)
{
    Node::addChild(child, z, tag);
    if (auto* widget = dynamic_cast<Widget*>(child); widget && widget->getParent() == this && widget->hasLayoutRules())
        widget->applyLayout(getContentSize());
}

void Widget::layoutChildren()
{
    for (const auto& child : std::vector<Ptr<Node>>(getChildren()))
        if (auto* widget = dynamic_cast<Widget*>(child.get()); widget && widget->getParent() == this)
            widget->applyLayout(getContentSize());
}

void Widget::setContentSize(Size size)
{
    if (!m_placing) {
        m_ownSize = true;
        m_layoutWidth.reset();
        m_layoutHeight.reset();
    }
    const bool changed = size != getContentSize();
    Node::setContentSize(size);
    if (changed) {
        onSizeChanged();
        layoutChildren();
    }
}

void Widget::setPosition(Vec2 position)
{
    // A position set by hand, or by an action, replaces what percentages and margins gave.
    if (!m_placing) {
        m_layoutX.reset();
        m_layoutY.reset();
        m_margin = {};
    }
    Node::setPosition(position);
}

void Widget::adoptNaturalSize(Size size)
{
    if (m_ownSize)
        return;
    m_placing = true;
    setContentSize(size);
    m_placing = false;
}

// Lookup

Widget* Widget::find(const Node* root, std::string_view name)
{
    if (!root)
        return nullptr;
    for (const auto& child : root->getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child.get()); widget && widget->getName() == name)
            return widget;
        if (Widget* found = find(child, name))
            return found;
    }
    return nullptr;
}

// Life and drawing

void Widget::onEnter()
{
    Node::onEnter();
    if (m_touchEnabled && !m_listener)
        registerTouchListener();
}

void Widget::onExit()
{
    cancelTouch();
    unregisterTouchListener();
    Node::onExit();
}

void Widget::visit(Renderer& renderer, const Transform& parentTransform)
{
    if (!isVisible())
        return;
    const Transform transform = parentTransform * nodeToParentTransform();
    if (!m_clipping) {
        visitChildren(renderer, transform);
        return;
    }
    renderer.pushScissor(transform.applyToRect({{0, 0}, getContentSize()}));
    visitChildren(renderer, transform);
    renderer.popScissor();
}

void Widget::draw(Renderer& renderer, const Transform& transform)
{
    for (const auto& decoration : std::vector<Ptr<Node>>(m_decorations))
        decoration->visit(renderer, transform);
}

void Widget::updateDisplayedColor(Color3B parentColor)
{
    Node::updateDisplayedColor(parentColor);
    for (const auto& decoration : m_decorations)
        decoration->updateDisplayedColor(getDisplayedColor());
}

void Widget::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    Node::updateDisplayedOpacity(parentOpacity);
    for (const auto& decoration : m_decorations)
        decoration->updateDisplayedOpacity(getDisplayedOpacity());
}

void Widget::addDecoration(Node* node)
{
    if (!node)
        return;
    m_decorations.emplace_back(node);
    node->updateDisplayedColor(getDisplayedColor());
    node->updateDisplayedOpacity(getDisplayedOpacity());
}

void Widget::removeDecoration(Node* node)
{
    std::erase_if(m_decorations, [node](const auto& held) { return held.get() == node; });
}

} // namespace engine::ui
