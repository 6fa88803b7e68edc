#pragma once

#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"

#include <functional>
#include <optional>
#include <string_view>

namespace engine::ui {

/// What a widget's touch handler is told. The values are those the game's code compares with.
enum class TouchEventType
{
    Began = 0,
    Moved = 1,
    Ended = 2,
    Cancelled = 3,
};

/// One coordinate or extent of a widget's placement: points, or a fraction of the parent's size.
struct Extent
{
    float value = 0;
    bool percent = false;

    static constexpr Extent points(float value) { return {value, false}; }
    /// `fraction` is 0..1 of the parent's width or height.
    static constexpr Extent fraction(float fraction) { return {fraction, true}; }
    float resolve(float parentLength) const { return percent ? value * parentLength : value; }
};

/// Edges held at a distance from the same edges of the parent's box.
struct Margin
{
    std::optional<float> left;
    std::optional<float> right;
    std::optional<float> top;
    std::optional<float> bottom;

    bool empty() const { return !left && !right && !top && !bottom; }
};

/// The base of every widget: a node that takes touches as a whole, and places itself in its parent by
/// percentages and margins again whenever the parent's size changes.
///
/// A widget hears a touch only when it is touch-enabled, enabled, shown with all its ancestors, and the touch lies
/// inside it and inside every clipping ancestor. Its highlight follows the finger before its handler hears of it;
/// a touch that ends outside is reported as cancelled. Widgets inside a scroll view pass their touches on to it, so
/// that dragging the view cancels a tap on a row.
class Widget : public Node
{
public:
    using TouchCallback = std::function<void(Object* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Object* sender)>;

    static Widget* create();
    bool init() override;
    ~Widget() override;

    // Touch

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// A disabled widget takes no touches.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    /// True while a finger that began on the widget is over it.
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    /// Whether a touch this widget takes is kept from what lies below it. On by default.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return m_swallow; }

    void addTouchEventListener(TouchCallback callback) { m_onTouch = std::move(callback); }
    /// Called when a touch ends on the widget, after the touch handler.
    void addClickEventListener(ClickCallback callback) { m_onClick = std::move(callback); }

    Vec2 getTouchBeganPosition() const { return m_touchBegan; }
    Vec2 getTouchMovePosition() const { return m_touchMoved; }
    Vec2 getTouchEndPosition() const { return m_touchEnded; }

    /// Whether a point in world coordinates lies on the widget.
    virtual bool hitTest(Vec2 world) const;
    /// Whether the widget would take a touch that begins at this point.
    bool canTakeTouchAt(Vec2 world) const;
    /// Shown, and so are all its ancestors.
    bool isShownWithAncestors() const;
    /// Ends the widget's touch as cancelled: a scroll view does this when a drag begins.
    void cancelTouch();

    // Placement in the parent

    void setLayoutPosition(Extent x, Extent y);
    void setLayoutSize(Extent width, Extent height);
    /// Fractions 0..1 of the parent's size.
    void setPositionPercent(Vec2 fractions)
    {
        setLayoutPosition(Extent::fraction(fractions.x), Extent::fraction(fractions.y));
    }
    void setSizePercent(Vec2 fractions) { setLayoutSize(Extent::fraction(fractions.x), Extent::fraction(fractions.y)); }
    void setMargin(const Margin& margin);
    const Margin& getMargin() const { return m_margin; }
    /// Places and sizes the widget again from its percentages and margins in a parent of this size.
    void applyLayout(Size parentSize);
    /// Lays out every child widget in this widget's size; done by itself when the size changes.
    void layoutChildren();
    bool hasLayoutRules() const;

    void setContentSize(Size size) override;
    void setPosition(Vec2 position) override;
    void addChild(Node* child, int z, int tag) override;
    using Node::addChild;
    using Node::setPosition;

    // Clipping

    /// Children, and touches on them, are cut to the widget's box.
    void setClippingEnabled(bool enabled) { m_clipping = enabled; }
    bool isClippingEnabled() const { return m_clipping; }

    // Lookup

    /// The first widget of this name below this node, depth-first. A widget not found is reported as missing.
    static Widget* find(const Node* root, std::string_view name);
    /// The same, for a widget that may well be absent: nothing is reported.
    static Widget* findIfPresent(const Node* root, std::string_view name);
    Widget* findWidget(std::string_view name) const { return find(this, name); }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Transform& parentTransform) override;
    void draw(Renderer& renderer, const Transform& transform) override;
    void updateDisplayedColor(Color3B parentColor) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;

protected:
    /// A widget with percentages or margins takes its place in a new parent at once, and again when that parent is
    /// resized, whatever kind of node the parent is.
    void placeInParent(Size parentSize) override;
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    /// A touch of a widget inside this one, which this one may take over. Scroll views do.
    virtual void interceptTouch(TouchEventType, Widget* sender, Touch* touch);
    /// The highlight or the enabled state changed; pictures follow.
    virtual void onStateChanged() {}
    /// The content size changed; pictures follow.
    virtual void onSizeChanged() {}

    void sendTouchEvent(TouchEventType type);
    /// Passes a touch of `sender` (this widget, or one inside it) on to the nearest widget above this one.
    void passTouchUp(TouchEventType type, Touch* touch, Widget* sender);
    bool isTouching() const { return m_touching; }

    /// Pictures and labels that belong to the widget's own look: drawn in order before the children, given the
    /// widget's colour and opacity, but not children of it, so that lookups and lists never see them.
    void addDecoration(Node* node);
    void removeDecoration(Node* node);
    /// Whether the widget's size was set (by a layout, a percentage or by hand) rather than taken from a picture.
    bool hasOwnSize() const { return m_ownSize; }
    /// Sets the size that a picture or a text gives, unless the widget has its own.
    void adoptNaturalSize(Size size);

private:
    void registerTouchListener();
    void unregisterTouchListener();

    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_highlighted = false;
    bool m_swallow = true;
    bool m_touching = false;
    bool m_passingUp = false; // the touch began here, and goes on to the widgets above
    bool m_clipping = false;
    bool m_ownSize = false;
    bool m_placing = false;
    Ptr<EventListenerTouchOneByOne> m_listener;
    TouchCallback m_onTouch;
    ClickCallback m_onClick;
    Vec2 m_touchBegan;
    Vec2 m_touchMoved;
    Vec2 m_touchEnded;

    std::optional<Extent> m_layoutX;
    std::optional<Extent> m_layoutY;
    std::optional<Extent> m_layoutWidth;
    std::optional<Extent> m_layoutHeight;
    Margin m_margin;

    std::vector<Ptr<Node>> m_decorations;
};

} // namespace engine::ui
