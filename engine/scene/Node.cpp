/*
 * Keeps a tree of nodes and carries transforms, colour, running state and drawing down through it.
 * Parents hold counted references to their children in a list sorted by z, while a child points
 * back with a plain pointer. Setters mark a cached transform stale, to be rebuilt on demand, but
 * push colour and opacity down at once. Actions, timers and listeners live in the director's
 * managers, keyed by the node: entering the scene resumes them, leaving pauses them, and cleanup
 * or destruction removes them. Handlers may change the tree while it is being walked, so most
 * walks here run over a copy of the list and check the parent again.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

// Grows with each insertion, reorders included, so a higher m_arrival means a later insertion.
std::uint64_t g_arrivals = 0;

// Treats 255 as one: 255 leaves the other value as it is, and 128 with 128 gives 16384 / 255 = 64,
// rounded down. The product is an int and cannot overflow.
std::uint8_t blend(std::uint8_t own, std::uint8_t parent)
{
    return static_cast<std::uint8_t>(own * parent / 255);
}

Color3B blend(Color3B own, Color3B parent)
{
    return {blend(own.r, parent.r), blend(own.g, parent.g), blend(own.b, parent.b)};
}

float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

/// Children of one parent are run through a copy, so that they may come and go meanwhile; only those still there
/// are visited.
std::vector<Ptr<Node>> snapshot(const std::vector<Ptr<Node>>& children)
{
    return children;
}

} // namespace

Node::Node() = default;

Node* Node::create()
{
    return createAutoreleased<Node>();
}

bool Node::init()
{
    return true;
}

Node::~Node()
{
    // The managers know this node by its address, and the update timer's callback captures it, so
    // all must let go before the memory does. Children held elsewhere outlive the node, hence
    // their parent pointers are cleared.
    Director& director = Director::instance();
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getScheduler().unscheduleAll(this);
    director.getEventDispatcher().removeEventListenersForTarget(this);
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

// Geometry

void Node::setPosition(Vec2 position)
{
    // Animations set every property every frame, most of them to what they were: only a change costs a transform.
    if (position == m_position)
        return;
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor)
{
    if (anchor == m_anchor)
        return;
    m_anchor = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const
{
    // An anchor of (0.5, 0.5) on a content size of 200 by 100 gives (100, 50).
    return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    m_ignoreAnchor = ignore;
    markTransformDirty();
}

void Node::setContentSize(Size size)
{
    // Compared before the assignment, so that children are placed again only on a real change.
    // Placing one child may detach another, which the parent test in the loop then skips.
    const bool changed = size != m_contentSize;
    m_contentSize = size;
    markTransformDirty();
    if (changed)
        for (const auto& child : snapshot(m_children))
            if (child->m_parent == this)
                child->placeInParent(size);
}

void Node::placeInParent(Size) {}

void Node::coverWindow()
{
    // With a 540 by 960 window the anchor lies at (270, 480). Ignoring it for position adds that
    // offset back, so position (0, 0) puts the lower left corner at the parent's origin while
    // turns stay about the centre.
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::instance().getWinSize());
}

void Node::setScale(float scale)
{
    // The two-argument form does the comparing and storing for all the scale setters; it is not
    // virtual, so an override of this one does not see setScaleX or setScaleY.
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY)
{
    if (scaleX == m_scaleX && scaleY == m_scaleY)
        return;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scale)
{
    setScale(scale, m_scaleY);
}

void Node::setScaleY(float scale)
{
    setScale(m_scaleX, scale);
}

void Node::setRotation(float degrees)
{
    setRotation(degrees, degrees);
}

void Node::setRotation(float xDegrees, float yDegrees)
{
    if (xDegrees == m_rotationX && yDegrees == m_rotationY)
        return;
    m_rotationX = xDegrees;
    m_rotationY = yDegrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees)
{
    if (degrees == m_skewX)
        return;
    m_skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees)
{
    if (degrees == m_skewY)
        return;
    m_skewY = degrees;
    markTransformDirty();
}

void Node::setVisible(bool visible)
{
    m_visible = visible;
}

Transform Node::nodeToParentTransform() const
{
    // The cache covers this node's own step to its parent, so moving a parent leaves its
    // children's caches valid. It is written from a const method, which ties even reading a
    // transform to the main thread.
    if (!m_transformDirty)
        return m_transform;
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 place = m_position;
    if (m_ignoreAnchor)
        place += anchor;
    // Clockwise degrees are negative radians in a y-up frame. Each axis turns by its own angle.
    const float angleX = -radians(m_rotationX), angleY = -radians(m_rotationY);
    // Equal angles make a plain rotation. At 90 degrees the x axis lands on (0, -1), pointing
    // down, and the y axis on (1, 0): a clockwise quarter turn.
    const Transform rotate{std::cos(angleX), std::sin(angleX), -std::sin(angleY), std::cos(angleY), 0, 0};
    const Transform skew{1, std::tan(radians(m_skewY)), std::tan(radians(m_skewX)), 1, 0, 0};
    const Transform scale{m_scaleX, 0, 0, m_scaleY, 0, 0};
    // The rightmost factor acts first: the anchor moves to the origin, then come scale, skew,
    // rotation and the move into place. For a 100 by 100 node with a centred anchor, position (10,
    // 20) and scale 2, the corner (0, 0) goes to (-50, -50), then (-100, -100), then (-90, -80).
    m_transform =
        Transform::translation(place.x, place.y) * rotate * skew * scale * Transform::translation(-anchor.x, -anchor.y);
    m_transformDirty = false;
    return m_transform;
}

Transform Node::nodeToWorldTransform() const
{
    Transform world = nodeToParentTransform();
    // Each ancestor multiplies from the left, because its transform acts after those below it. The
    // product is not cached, so the cost grows with depth.
    for (const Node* node = m_parent; node; node = node->m_parent)
        world = node->nodeToParentTransform() * world;
    return world;
}

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const
{
    return convertToNodeSpace(touch.location);
}

Rect Node::getBoundingBox() const
{
    return nodeToParentTransform().applyToRect({{0, 0}, m_contentSize});
}

Rect Node::getWorldBoundingBox() const
{
    return nodeToWorldTransform().applyToRect({{0, 0}, m_contentSize});
}

// Colour

// What a node shows is its own colour blended with its parent's, and its children's follows from it: setting the
// colour it has, under the parent it has, changes nothing below it, and walks nothing.
void Node::setColor(Color3B color)
{
    // White stands for no tint: it applies to a node without a parent or under one that does not
    // cascade.
    const Color3B parent = m_parent && m_parent->m_cascadeColor ? m_parent->m_displayedColor : Color3B::White;
    // The second test matters because detaching does not refresh the displayed colour. A node
    // taken from a tinted parent still shows the tint, and setting its old colour again must get
    // through to clear it.
    if (color == m_realColor && blend(color, parent) == m_displayedColor)
        return;
    m_realColor = color;
    updateDisplayedColor(parent);
}

void Node::setOpacity(std::uint8_t opacity)
{
    const std::uint8_t parent = m_parent && m_parent->m_cascadeOpacity ? m_parent->m_displayedOpacity : 255;
    // As with colour, an unchanged opacity still has to be applied when the displayed value was
    // worked out under another parent.
    if (opacity == m_realOpacity && blend(opacity, parent) == m_displayedOpacity)
        return;
    m_realOpacity = opacity;
    updateDisplayedOpacity(parent);
}

// An armature's bones set their colour and opacity every frame: these walk the children by place, as a visit
// does, with no copy of the list. A child added meanwhile takes its colour as it is added.
void Node::updateDisplayedColor(Color3B parentColor)
{
    m_displayedColor = blend(m_realColor, parentColor);
    // The size is read again on each pass and the temporary Ptr holds the child during the call,
    // so an override that shortens the list neither runs past its end nor destroys the child in
    // use.
    if (m_cascadeColor)
        for (std::size_t i = 0; i < m_children.size(); ++i)
            Ptr<Node>(m_children[i])->updateDisplayedColor(m_displayedColor);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    // Fading multiplies level by level: 128 under a parent showing 128 displays 64, and a child of
    // that at 255 displays 64 too.
    m_displayedOpacity = blend(m_realOpacity, parentOpacity);
    if (m_cascadeOpacity)
        for (std::size_t i = 0; i < m_children.size(); ++i)
            Ptr<Node>(m_children[i])->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    m_cascadeColor = enabled;
    // Done here directly because updateDisplayedColor skips the children once cascading is off;
    // white then gives them back their own colours.
    for (const auto& child : snapshot(m_children))
        child->updateDisplayedColor(enabled ? m_displayedColor : Color3B::White);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    m_cascadeOpacity = enabled;
    for (const auto& child : snapshot(m_children))
        child->updateDisplayedOpacity(enabled ? m_displayedOpacity : 255);
}

// Children

void Node::insertChild(Node* child, int z)
{
    child->m_localZ = z;
    child->m_arrival = ++g_arrivals;
    // The search needs the list sorted by z, and lands after equals: adding z 0 to 0, 0, 5 puts
    // the child at index 2, so it draws over its equals.
    const auto place = std::upper_bound(m_children.begin(), m_children.end(), z,
                                        [](int order, const Ptr<Node>& other) { return order < other->m_localZ; });
    m_children.insert(place, Ptr<Node>(child));
}

void Node::addChild(Node* child, int z, int tag)
{
    if (!child || child == this)
        return;
    // Leaving the old parent may drop the last other reference; this one carries the child across
    // the move.
    const Ptr<Node> keep = child;
    // Under the same parent the child just changes place and tag, without leaving and entering the
    // scene.
    if (child->m_parent == this) {
        reorderChild(child, z);
        child->m_tag = tag;
        return;
    }
    // No cleanup, so actions, timers and listeners survive the move: they are paused on exit and
    // resumed on entering here.
    if (child->m_parent)
        child->m_parent->removeChild(child, false);

    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child, z);
    // Place, colour and opacity are settled before onEnter, so its handlers see the child as it
    // will appear.
    child->placeInParent(m_contentSize);
    child->updateDisplayedColor(m_cascadeColor ? m_displayedColor : Color3B::White);
    child->updateDisplayedOpacity(m_cascadeOpacity ? m_displayedOpacity : 255);
    // Under a parent that is not running, the child waits and enters along with it.
    if (m_running && !child->m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int z, std::string name)
{
    if (!child)
        return;
    // Named before it is added, so that onEnter can already rely on the name; the tag is passed
    // back unchanged.
    child->setName(std::move(name));
    addChild(child, z, child->m_tag);
}

Node* Node::getChildByTag(int tag) const
{
    // The list is in z order, so among equal tags the lowest z wins, then the earliest inserted.
    for (const auto& child : m_children)
        if (child->m_tag == tag)
            return child.get();
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const
{
    for (const auto& child : m_children)
        if (child->m_name == name)
            return child.get();
    return nullptr;
}

Node* Node::findDescendant(std::string_view name) const
{
    // A child's whole subtree is searched before its next sibling, so a match deep under the first
    // child comes before a match that is the second child itself.
    for (const auto& child : m_children) {
        if (child->m_name == name)
            return child.get();
        if (Node* found = child->findDescendant(name))
            return found;
    }
    return nullptr;
}

void Node::setLocalZOrder(int z)
{
    // The parent must do this, since writing m_localZ alone would leave its list out of order and
    // break both insertion and drawing.
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_localZ = z;
}

void Node::reorderChild(Node* child, int z)
{
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end())
        return;
    // Erasing may drop the last other reference, so the child is held until it is inserted again.
    // It comes back behind its equals, even when z has not changed.
    const Ptr<Node> keep = *found;
    m_children.erase(found);
    insertChild(child, z);
}

void Node::removeChild(Node* child, bool cleanup)
{
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found != m_children.end())
        detachChild(found - m_children.begin(), cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup)
{
    // A copy of the pointer, not a reference into the list, which handlers may change. It also
    // keeps the child alive to the end of the removal.
    const Ptr<Node> child = m_children[index];
    // Exit and cleanup run while the child still has its parent, so handlers can look upwards.
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    // The exit handlers may have moved things about: look the child up again.
    if (child->m_parent == this) {
        child->m_parent = nullptr;
        const auto found = std::find(m_children.begin(), m_children.end(), child);
        if (found != m_children.end())
            m_children.erase(found);
    }
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup)
{
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // Goes through the virtual removeChild, so an override sees each removal. A child that an
    // earlier exit handler moved away is left where it went.
    for (const auto& child : snapshot(m_children))
        if (child->m_parent == this)
            removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    // The parent may hold the last reference, so this node can be gone on return; nothing here
    // touches it afterwards.
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

// Life in the running scene

void Node::onEnter()
{
    const Ptr<Node> keep = this;
    // Running before the children enter, so that a child added meanwhile, even by a sibling, enters at once.
    m_running = true;
    resume();
    // A child added while its siblings enter has already entered through addChild; the running
    // test keeps it from entering twice.
    for (const auto& child : snapshot(m_children))
        if (child->m_parent == this && !child->m_running)
            child->onEnter();
}

void Node::onEnterTransitionDidFinish()
{
    for (const auto& child : snapshot(m_children))
        if (child->m_parent == this)
            child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    for (const auto& child : snapshot(m_children))
        if (child->m_parent == this)
            child->onExitTransitionDidStart();
}

void Node::onExit()
{
    // The reverse of onEnter: children leave first, then this node pauses and stops counting as
    // running. Pausing removes nothing, so a node that enters again goes on where it stopped.
    const Ptr<Node> keep = this;
    for (const auto& child : snapshot(m_children))
        if (child->m_parent == this && child->m_running)
            child->onExit();
    pause();
    m_running = false;
}

void Node::cleanup()
{
    // Dropping actions and callbacks may release the last references to this node, so it holds
    // itself until its children are done.
    const Ptr<Node> keep = this;
    stopAllActions();
    unscheduleAllCallbacks();
    Director::instance().getEventDispatcher().removeEventListenersForTarget(this);
    for (const auto& child : snapshot(m_children))
        child->cleanup();
}

Scene* Node::getScene() const
{
    const Node* root = this;
    while (root->m_parent)
        root = root->m_parent;
    // Null when the topmost node is not a scene, as in a tree that has not been attached to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::pause()
{
    Director& director = Director::instance();
    // Passes on this node alone; descendants are paused by their own onExit, not from here.
    director.getScheduler().pauseTarget(this);
    director.getActionManager().pauseTarget(this);
    director.getEventDispatcher().pauseEventListenersForTarget(this);
}

void Node::resume()
{
    Director& director = Director::instance();
    // onEnter calls this, so a node paused by hand runs again after it leaves and re-enters the
    // scene.
    director.getScheduler().resumeTarget(this);
    director.getActionManager().resumeTarget(this);
    director.getEventDispatcher().resumeEventListenersForTarget(this);
}

// Actions

Action* Node::runAction(Action* action)
{
    // An action started outside the running scene is handed over as paused, and the resume in
    // onEnter sets it going.
    Director::instance().getActionManager().addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions()
{
    Director::instance().getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    // Unlike the tag versions, this passes no target: the action itself says what to remove.
    Director::instance().getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    Director::instance().getActionManager().removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    Director::instance().getActionManager().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return Director::instance().getActionManager().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const
{
    return Director::instance().getActionManager().getNumberOfRunningActionsInTarget(this);
}

// Timers

void Node::scheduleUpdate(int priority)
{
    // The callback holds a plain pointer to the node, which is valid because the destructor
    // unschedules it. It calls the virtual update, so a subclass need only override that.
    Director::instance().getScheduler().scheduleUpdate(
        this, priority, [this](float dt) { update(dt); }, !m_running);
}

void Node::unscheduleUpdate()
{
    Director::instance().getScheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(TimerCallback callback, float interval, unsigned repeat, float delay, std::string key)
{
    // Timers are addressed by node and key together, and one set outside the running scene starts
    // out paused.
    Director::instance().getScheduler().schedule(this, std::move(key), std::move(callback), interval, repeat, delay,
                                                 !m_running);
}

void Node::unschedule(std::string_view key)
{
    Director::instance().getScheduler().unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const
{
    return Director::instance().getScheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks()
{
    Director::instance().getScheduler().unscheduleAll(this);
}

// Drawing

void Node::visit(Renderer& renderer, const Transform& parentTransform)
{
    // Returning here skips the whole subtree, so children of a hidden node are not drawn whatever
    // their own visibility.
    if (!m_visible)
        return;
    visitChildren(renderer, parentTransform * nodeToParentTransform());
}

void Node::visitChildren(Renderer& renderer, const Transform& transform)
{
    std::size_t i = 0;
    // Relies on the z order: with children at -1, 0 and 3, the first is drawn, then this node,
    // then the other two, as i carries on from the first loop. The list is walked without a copy
    // or a hold, so drawing must not add or remove children here.
    for (; i < m_children.size() && m_children[i]->m_localZ < 0; ++i)
        m_children[i]->visit(renderer, transform);
    draw(renderer, transform);
    for (; i < m_children.size(); ++i)
        m_children[i]->visit(renderer, transform);
}

void Node::draw(Renderer&, const Transform&) {}

} // namespace engine
