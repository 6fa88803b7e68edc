/*
 * Delivers touches and keys to registered listeners. For a key or a new touch, `ordered` builds a
 * fresh list from the priorities and the running scene, and `canHear` is asked before each call. A
 * listener whose `onTouchBegan` returns true claims the touch, and later moves and the end go to
 * the claimers alone, through the record in `m_touches`. Handlers may change listeners, nodes and
 * touches while they run, so the loops work on held copies.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

// The release pool owns the returned listener's one reference, so it goes at the next drain unless
// registration or another holder has kept it by then.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    return autoreleased(make<EventListenerTouchOneByOne>());
}

EventListenerKeyboard* EventListenerKeyboard::create()
{
    return autoreleased(make<EventListenerKeyboard>());
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    // A listener can be registered once at a time; a second registration, of either sort, is
    // ignored until it is removed.
    if (!listener || !node || listener->m_registered)
        return;
    listener->m_node = node;
    listener->m_registered = true;
    m_listeners.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority)
{
    if (!listener || listener->m_registered)
        return;
    // No node marks the listener as one of fixed priority, which `ordered` places around the
    // scene's listeners.
    listener->m_node = nullptr;
    listener->m_fixedPriority = priority;
    listener->m_registered = true;
    m_listeners.emplace_back(listener);
}

// Needs no re-sorting here, since `ordered` sorts for each event. For a listener bound to a node
// the number has no effect on the order.
void EventDispatcher::setPriority(EventListener* listener, int priority)
{
    if (listener)
        listener->m_fixedPriority = priority;
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (!listener || !listener->m_registered)
        return;
    // An event in progress may still hold this listener in its own list; clearing the flag makes
    // `canHear` skip it there.
    listener->m_registered = false;
    // Keeps the listener alive until the list is whole again. Otherwise its destructor, and
    // whatever its handlers captured, could run in the middle of the erasure.
    const Ptr<EventListener> keep = listener;
    std::erase_if(m_listeners, [listener](const auto& held) { return held.get() == listener; });
}

namespace {

// Walks up the parents. A node counts as inside itself, and a null node is inside nothing.
bool isInside(const Node* node, const Node* ancestor)
{
    for (; node; node = node->getParent())
        if (node == ancestor)
            return true;
    return false;
}

} // namespace

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    // Holds the removed listeners until the function returns, so that no destructor runs while
    // `erase_if` is still moving elements.
    std::vector<Ptr<EventListener>> removed;
    std::erase_if(m_listeners, [&](const auto& listener) {
        const bool match =
            listener->m_node && (listener->m_node == node || (recursive && isInside(listener->m_node, node)));
        if (match) {
            listener->m_registered = false;
            removed.push_back(listener);
        }
        return match;
    });
}

void EventDispatcher::removeAllEventListeners()
{
    for (const auto& listener : m_listeners)
        listener->m_registered = false;
    // The listeners are let go of at the end of the function, when the member list is already
    // empty; a destructor that calls back finds no half-cleared list.
    const auto removed = std::move(m_listeners);
    m_listeners.clear();
}

// Marks the listeners registered now; one added to the node later starts with its own flag.
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive)
{
    for (const auto& listener : m_listeners)
        if (listener->m_node == node || (recursive && listener->m_node && isInside(listener->m_node, node)))
            listener->m_paused = true;
}

// Pauses are not counted: one resume undoes however many came before, including a pause made
// through an ancestor.
void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive)
{
    for (const auto& listener : m_listeners)
        if (listener->m_node == node || (recursive && listener->m_node && isInside(listener->m_node, node)))
            listener->m_paused = false;
}

// Looks at this node alone, not its descendants, and counts paused and disabled listeners too.
bool EventDispatcher::hasListenersFor(const Node* node) const
{
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [node](const auto& listener) { return listener->m_node == node; });
}

namespace {

/// Front to back: later and higher children before earlier ones, children before their parent, and children of
/// negative z, which are drawn behind it, after it.
void collectFrontToBack(Node* node, std::vector<Node*>& order)
{
    const auto& children = node->getChildren();
    auto child = children.rbegin();
    // Relies on children sorted by z, lowest first, since it stops at the first negative one from
    // the back. Children of z -1, 0 and 2 give the order 2, 0, the node, -1.
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child)
        collectFrontToBack(*child, order);
    order.push_back(node);
    for (; child != children.rend(); ++child)
        collectFrontToBack(*child, order);
}

} // namespace

// Builds the calling order for one event: negative priorities, then the scene's nodes front to
// back, then priorities from zero up. Priorities 5, -1 and 0 give -1, the nodes, 0, 5. The result
// holds references, so handlers may add or remove listeners meanwhile; an added one first hears
// the next event.
std::vector<Ptr<EventListener>> EventDispatcher::ordered(EventListener::Kind kind) const
{
    std::vector<Ptr<EventListener>> before, after;
    std::unordered_map<Node*, std::vector<Ptr<EventListener>>> byNode;
    for (const auto& listener : m_listeners) {
        if (listener->kind() != kind)
            continue;
        if (listener->m_node)
            byNode[listener->m_node].push_back(listener);
        else
            (listener->m_fixedPriority < 0 ? before : after).push_back(listener);
    }
    const auto byPriority = [](const auto& a, const auto& b) { return a->m_fixedPriority < b->m_fixedPriority; };
    // Stable, so listeners of equal priority keep the order in which they were registered.
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);

    std::vector<Ptr<EventListener>> order = std::move(before);
    // Listeners on nodes outside the running scene are left out, and without a running scene so is
    // every listener bound to a node.
    if (Scene* scene = Director::instance().getRunningScene(); scene && !byNode.empty()) {
        std::vector<Node*> nodes;
        collectFrontToBack(scene, nodes);
        for (Node* node : nodes)
            if (const auto found = byNode.find(node); found != byNode.end())
                order.insert(order.end(), found->second.begin(), found->second.end());
    }
    order.insert(order.end(), after.begin(), after.end());
    return order;
}

// Asked just before each call, because an earlier handler of the same event may have removed,
// disabled or paused the listener.
bool EventDispatcher::canHear(const EventListener& listener) const
{
    return listener.m_registered && listener.m_enabled && !listener.m_paused;
}

void EventDispatcher::touchBegan(int id, Vec2 location)
{
    // An id that begins again without having ended is cancelled first, at its last known place, so
    // that its claimers hear an end.
    if (m_touches.contains(id))
        finishTouch(id, m_touches[id].touch.location, true);
    Down& down = m_touches[id];
    down.touch = {id, location, location, location};

    for (const auto& listener : ordered(EventListener::Kind::Touch)) {
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
        if (!canHear(*touchListener) || !touchListener->onTouchBegan)
            continue;
        Event event;
        event.m_target = touchListener->m_node;
        // Keeps the node alive through the call even if the handler removes it from the scene.
        const Ptr<Node> holdTarget = event.m_target;
        // The handler may end or restart this touch; the record is looked up again afterwards.
        const auto handler = touchListener->onTouchBegan;
        Touch touch = down.touch;
        const bool claimed = handler(&touch, &event);
        // No record means that the handler ended the touch, so the remaining listeners are not
        // offered it.
        const auto still = m_touches.find(id);
        if (still == m_touches.end())
            return;
        if (claimed) {
            still->second.claimers.emplace_back(touchListener);
            // Swallowing takes effect only together with a claim; a listener that declines lets
            // the touch through to those behind it.
            if (touchListener->isSwallowTouches())
                break;
        }
        if (event.isStopped())
            break;
    }
}

void EventDispatcher::touchMoved(int id, Vec2 location)
{
    const auto found = m_touches.find(id);
    if (found == m_touches.end())
        return;
    // Must come before the new location is stored: a move from x 10 to 12 then reports 10 as
    // previous and 12 as current.
    found->second.touch.previousLocation = found->second.touch.location;
    found->second.touch.location = location;
    // A copy, because a handler may end the touch and so erase the record and its list of
    // claimers.
    const Down down = found->second;
    for (const auto& listener : down.claimers) {
        if (!canHear(*listener) || !listener->onTouchMoved)
            continue;
        Event event;
        event.m_target = listener->m_node;
        const Ptr<Node> holdTarget = event.m_target;
        // Each listener gets its own `Touch`, so what one handler changes in it does not reach the
        // next.
        Touch touch = down.touch;
        // A copy, so the handler may replace or clear the listener's callback while it runs.
        const auto handler = listener->onTouchMoved;
        handler(&touch, &event);
    }
}

void EventDispatcher::touchEnded(int id, Vec2 location)
{
    finishTouch(id, location, false);
}

void EventDispatcher::touchCancelled(int id, Vec2 location)
{
    finishTouch(id, location, true);
}

// The shared end of a touch, whether lifted or cancelled. An unknown id is ignored, which also
// covers a touch that a handler or `cancelAllTouches` finished earlier.
void EventDispatcher::finishTouch(int id, Vec2 location, bool cancelled)
{
    const auto found = m_touches.find(id);
    if (found == m_touches.end())
        return;
    Down down = std::move(found->second);
    // Erased before the handlers run: one that ends the same touch again finds no record, so the
    // claimers are not told twice.
    m_touches.erase(found);
    down.touch.previousLocation = down.touch.location;
    down.touch.location = location;
    for (const auto& listener : down.claimers) {
        const auto& handler = cancelled ? listener->onTouchCancelled : listener->onTouchEnded;
        if (!canHear(*listener) || !handler)
            continue;
        Event event;
        event.m_target = listener->m_node;
        const Ptr<Node> holdTarget = event.m_target;
        Touch touch = down.touch;
        const auto call = handler;
        call(&touch, &event);
    }
}

void EventDispatcher::cancelAllTouches()
{
    // Starts from the beginning each time, since `finishTouch` erases the record and its handlers
    // may change the map, which would invalidate a running iterator.
    while (!m_touches.empty()) {
        const auto first = m_touches.begin();
        finishTouch(first->first, first->second.touch.location, true);
    }
}

// Keys have no claims: listeners are called in order until one stops the event.
void EventDispatcher::keyPressed(KeyCode key)
{
    for (const auto& listener : ordered(EventListener::Kind::Keyboard)) {
        auto* keyboard = static_cast<EventListenerKeyboard*>(listener.get());
        if (!canHear(*keyboard) || !keyboard->onKeyPressed)
            continue;
        Event event;
        event.m_target = keyboard->m_node;
        const Ptr<Node> holdTarget = event.m_target;
        const auto handler = keyboard->onKeyPressed;
        handler(key, &event);
        if (event.isStopped())
            break;
    }
}

// Ordered afresh, with no memory of the press: a listener may hear a release whose press was
// stopped before it or came before it was registered.
void EventDispatcher::keyReleased(KeyCode key)
{
    for (const auto& listener : ordered(EventListener::Kind::Keyboard)) {
        auto* keyboard = static_cast<EventListenerKeyboard*>(listener.get());
        if (!canHear(*keyboard) || !keyboard->onKeyReleased)
            continue;
        Event event;
        event.m_target = keyboard->m_node;
        const Ptr<Node> holdTarget = event.m_target;
        const auto handler = keyboard->onKeyReleased;
        handler(key, &event);
        if (event.isStopped())
            break;
    }
}

} // namespace engine
