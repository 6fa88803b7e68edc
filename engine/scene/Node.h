#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Renderer;
class Scene;
struct Touch;

/// The tag of a node or action that was given none. Tags may repeat; lookup gives the first.
inline constexpr int kNoTag = -1;

/// A node of the scene graph: a transform, a colour, children in z order, and the actions, timers and touch
/// listeners that run on it while it is in the running scene.
///
/// Coordinates are y-up; rotation is in degrees, clockwise. Children with negative z draw behind their parent.
class Node : public Object
{
public:
    Node();
    static Node* create();
    virtual bool init();
    ~Node() override;

    // Geometry

    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    /// In 0..1 of the content size.
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const;
    /// When set, the position places the node's lower left corner; scale and rotation still turn about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }

    virtual void setContentSize(Size size);
    Size getContentSize() const { return m_contentSize; }

    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    void setScale(float scaleX, float scaleY);
    /// The x scale; both are the same unless set apart.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    /// Turns both axes, clockwise.
    virtual void setRotation(float degrees);
    /// The x axis's turn; both axes turn alike unless set apart.
    float getRotation() const { return m_rotationX; }
    /// Turns the x axis and the y axis by angles of their own, clockwise: unequal turns shear the node without
    /// stretching either axis.
    void setRotation(float xDegrees, float yDegrees);
    float getRotationX() const { return m_rotationX; }
    float getRotationY() const { return m_rotationY; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return m_skewX; }
    float getSkewY() const { return m_skewY; }

    /// Hidden nodes are not drawn but keep running their actions and timers.
    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }

    // Identity

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZ; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& getName() const { return m_name; }
    /// Kept, counted, until replaced or the node goes.
    void setUserObject(Object* object) { m_userObject = object; }
    Object* getUserObject() const { return m_userObject.get(); }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // Colour and opacity, which children take on while cascading is enabled

    virtual void setColor(Color3B color);
    Color3B getColor() const { return m_realColor; }
    Color3B getDisplayedColor() const { return m_displayedColor; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return m_realOpacity; }
    std::uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    void setCascadeColorEnabled(bool enabled);
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    virtual void updateDisplayedColor(Color3B parentColor);
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);

    // Children

    /// A node that has a parent already is moved here from it.
    virtual void addChild(Node* child, int z, int tag);
    void addChild(Node* child) { addChild(child, child ? child->m_localZ : 0, child ? child->m_tag : kNoTag); }
    void addChild(Node* child, int z) { addChild(child, z, child ? child->m_tag : kNoTag); }
    void addChild(Node* child, int z, std::string name);

    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    /// Depth-first, this node's own children before theirs.
    Node* findDescendant(std::string_view name) const;
    const std::vector<Ptr<Node>>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    void reorderChild(Node* child, int z);

    /// With cleanup, the actions, timers and touch listeners of the whole subtree end at once.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }

    // Life in the running scene

    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops this node's actions, timers and listeners, and those of every descendant.
    virtual void cleanup();
    bool isRunning() const { return m_running; }
    Scene* getScene() const;

    // Transforms

    Transform nodeToParentTransform() const;
    Transform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    Transform nodeToWorldTransform() const;
    Transform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    /// The same, measured from the anchor.
    Vec2 convertToNodeSpaceAR(Vec2 world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
    Vec2 convertToWorldSpaceAR(Vec2 local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }
    Vec2 convertTouchToNodeSpace(const Touch& touch) const;
    /// The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    /// The content rectangle in world space.
    Rect getWorldBoundingBox() const;

    // Actions

    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Timers. Those set before the node enters the running scene wait for it.

    using TimerCallback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = ~0u;

    /// Calls `update` every frame.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);
    /// Every `interval` seconds (every frame for 0), `repeat` + 1 times, first after `delay`. Scheduling a key
    /// again changes its timing.
    void schedule(TimerCallback callback, float interval, unsigned repeat, float delay, std::string key);
    void schedule(TimerCallback callback, float interval, std::string key)
    {
        schedule(std::move(callback), interval, kRepeatForever, 0, std::move(key));
    }
    void scheduleOnce(TimerCallback callback, float delay, std::string key)
    {
        schedule(std::move(callback), 0, 0, delay, std::move(key));
    }
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void unscheduleAllCallbacks();

    /// Holds this node's actions, timers and touch listeners.
    virtual void pause();
    virtual void resume();

    // Drawing

    /// Draws this node and its children, which it does only when visible.
    virtual void visit(Renderer& renderer, const Transform& parentTransform);
    /// Draws this node alone; a plain node draws nothing.
    virtual void draw(Renderer& renderer, const Transform& transform);

protected:
    void markTransformDirty() { m_transformDirty = true; }
    /// Sizes the node to the window, its anchor in the middle and its position at its corner: a scene, or a layer
    /// that covers the screen.
    void coverWindow();
    /// Told when the node joins a parent, and again whenever that parent's size changes, so that a node that places
    /// itself by its parent's size (a widget with percentages or margins) can do so under any parent.
    virtual void placeInParent(Size parentSize);
    /// Visits the children of negative z, draws this node, then visits the rest.
    void visitChildren(Renderer& renderer, const Transform& transform);

private:
    void insertChild(Node* child, int z);
    void detachChild(std::size_t index, bool cleanup);
    void setRunning(bool running);

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotationX = 0;
    float m_rotationY = 0;
    float m_skewX = 0;
    float m_skewY = 0;
    bool m_ignoreAnchor = false;
    bool m_visible = true;
    bool m_running = false;
    mutable bool m_transformDirty = true;
    mutable Transform m_transform;

    int m_localZ = 0;
    std::uint64_t m_arrival = 0;
    int m_tag = kNoTag;
    std::string m_name;
    Ptr<Object> m_userObject;
    void* m_userData = nullptr;

    Color3B m_realColor;
    Color3B m_displayedColor;
    std::uint8_t m_realOpacity = 255;
    std::uint8_t m_displayedOpacity = 255;
    bool m_cascadeColor = true;
    bool m_cascadeOpacity = true;

    Node* m_parent = nullptr;
    std::vector<Ptr<Node>> m_children;
};

} // namespace engine
