#pragma once

#include "engine/ui/Panel.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <deque>
#include <functional>
#include <optional>

namespace engine::ui {

/// A window onto a larger content node that the finger drags, which runs on by inertia when let go and springs
/// back when dragged past an edge.
///
/// The content node (the inner container) lies with its lower left corner at the content offset: (0, 0) shows its
/// bottom, an offset of view height − content height its top. Children added to the scroll view go into the
/// content. The view does not swallow touches, and it takes over the touches of the widgets inside it as soon as
/// they are dragged, cancelling their taps.
class ScrollView : public Panel
{
public:
    enum class Direction
    {
        None,
        Vertical,
        Horizontal,
        Both,
    };

    /// The values are those the game's code compares with.
    enum class Event
    {
        ScrollToTop = 0,
        ScrollToBottom = 1,
        ScrollToLeft = 2,
        ScrollToRight = 3,
        Scrolling = 4,
        BounceTop = 5,
        BounceBottom = 6,
        BounceLeft = 7,
        BounceRight = 8,
    };
    using EventCallback = std::function<void(Object* sender, Event event)>;

    static ScrollView* create();
    /// A view of `viewSize` onto `container`, which scrolls as it is (a layer, say); a widget panel when null.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    bool init() override;
    ~ScrollView() override;

    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    void setBounceEnabled(bool enabled) { m_bounce = enabled; }
    bool isBounceEnabled() const { return m_bounce; }
    void setInertiaScrollEnabled(bool enabled) { m_inertia = enabled; }
    bool isInertiaScrollEnabled() const { return m_inertia; }

    Node* getInnerContainer() const { return m_container.get(); }
    /// Scrolls another node in place of the inner container, which goes with its children.
    void setInnerContainer(Node* container);
    /// The scrolled content's size. With the own container it is never smaller than the view, and the content's
    /// top edge stays where it was.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;

    Vec2 getContentOffset() const;
    /// Moves the content; `animated` slides it there in a short while. Not held within the edges.
    void setContentOffset(Vec2 offset, bool animated = false);
    /// The content offsets that keep the view filled: from the lowest (the top shown) to (0, 0).
    Vec2 minContentOffset() const;
    Vec2 maxContentOffset() const { return {0, 0}; }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    /// Slides to an edge in `seconds`.
    void scrollToTop(float seconds);
    void scrollToBottom(float seconds);
    /// Ends any drag, inertia, bounce or slide where the content is now.
    void stopScrolling();
    bool isDragging() const { return m_dragging; }
    /// Moving without a finger: by inertia, springing back or sliding.
    bool isAutoScrolling() const;

    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }
    void addEventListener(EventCallback callback) { m_onEvent = std::move(callback); }

    void addChild(Node* child, int z, int tag) override;
    using Widget::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void update(float dt) override;
    void onEnter() override;

protected:
    bool onTouchBegan(Touch* touch, engine::Event* event) override;
    void onTouchMoved(Touch* touch, engine::Event* event) override;
    void onTouchEnded(Touch* touch, engine::Event* event) override;
    void onTouchCancelled(Touch* touch, engine::Event* event) override;
    void interceptTouch(TouchEventType type, Widget* sender, Touch* touch) override;
    void onSizeChanged() override;
    /// The content moved; subclasses may follow it.
    virtual void onScrolled() {}

private:
    struct Sample
    {
        float time;
        Vec2 location;
    };
    struct Slide
    {
        Vec2 from;
        Vec2 to;
        float duration;
        float elapsed = 0;
    };

    void dropLostTouch();
    bool beginTracking(Touch* touch, Widget* child);
    void trackMove(Touch* touch);
    void endTracking(Touch* touch);
    void moveContent(Vec2 offset);
    Vec2 allowedAxes() const;
    Vec2 clampOffset(Vec2 offset) const;
    Vec2 releaseVelocity() const;
    void stepInertia(float dt);
    void stepBounce(float dt);
    void stepSlide(float dt);
    void sendEvent(Event event);
    void reportEdges(Vec2 before, Vec2 after);
    void keepContentAtLeastViewSize();
    bool ownsContainer() const;

    Ptr<Node> m_container;
    bool m_ownContainer = true;
    Direction m_direction = Direction::Vertical;
    bool m_bounce = true;
    bool m_inertia = true;

    std::optional<int> m_touchId;
    Ptr<Widget> m_touchChild;
    bool m_dragging = false;
    Vec2 m_touchStart;
    Vec2 m_touchLast;
    float m_time = 0;
    std::deque<Sample> m_samples;
    Vec2 m_velocity;
    bool m_bouncing = false;
    std::optional<Slide> m_slide;

    ScrollViewDelegate* m_delegate = nullptr;
    EventCallback m_onEvent;
};

} // namespace engine::ui
