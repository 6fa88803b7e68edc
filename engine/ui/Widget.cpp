/*
 * Covers a widget's time in the scene, its drawing and the search by name. Entering the scene
 * registers the touch listener, and leaving cancels a running touch and removes it. Decorations
 * are kept apart from the children, so draw, addDecoration and the two update methods do for them
 * what Node does for children.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Missing.h"
#include "engine/render/Renderer.h"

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

// Lookup

Widget* Widget::findIfPresent(const Node* root, std::string_view name)
{
    if (!root)
        return nullptr;
    // The root itself is not compared. A child's whole subtree is searched before its next
    // sibling, so of two widgets with one name the earlier branch wins, even if its match lies
    // deeper.
    for (const auto& child : root->getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child.get()); widget && widget->getName() == name)
            return widget;
        if (Widget* found = findIfPresent(child, name))
            return found;
    }
    return nullptr;
}

Widget* Widget::find(const Node* root, std::string_view name)
{
    Widget* found = findIfPresent(root, name);
    // A null root returns null without a report.
    if (!found && root)
        reportMissing(MissingKind::Widget, name);
    return found;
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
    // Must come before the listener goes: no end of the touch would arrive afterwards, and the
    // widget would stay highlighted and refuse new touches.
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
    // Each push needs its pop, or the clip would also cut what is drawn after this widget.
    renderer.pushScissor(transform.applyToRect({{0, 0}, getContentSize()}));
    visitChildren(renderer, transform);
    renderer.popScissor();
}

void Widget::draw(Renderer& renderer, const Transform& transform)
{
    // Every frame: by place, with no copy of the list, as children are visited.
    for (std::size_t i = 0; i < m_decorations.size(); ++i)
        Ptr<Node>(m_decorations[i])->visit(renderer, transform);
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
    // Duplicates are not filtered: a node added twice is drawn twice, and removeDecoration drops
    // both entries.
    m_decorations.emplace_back(node);
    node->updateDisplayedColor(getDisplayedColor());
    node->updateDisplayedOpacity(getDisplayedOpacity());
}

void Widget::removeDecoration(Node* node)
{
    std::erase_if(m_decorations, [node](const auto& held) { return held.get() == node; });
}

} // namespace engine::ui
