#pragma once

#include "engine/core/Ptr.h"
#include "engine/input/EventListener.h"

#include <map>
#include <vector>

namespace engine {

class Node;

/// Hands touches and keys to listeners.
///
/// Listeners bound to a node hear events in the order the scene is seen from the front: the topmost first, children
/// before their parents, later siblings before earlier ones. Listeners with a fixed priority below zero come before
/// them, and those above zero after. A node-bound listener keeps its place in the scene even when given a priority.
/// Raw listeners hear events on hidden nodes too; they are held while their node is paused or out of the scene.
/// Registration holds the listener (it is small) but not the node.
class EventDispatcher
{
public:
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    /// Stores the priority. For a listener bound to a node it does not change the order.
    void setPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    bool hasListenersFor(const Node* node) const;

    /// Touch input, in design coordinates. Touches that are not down are ignored.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    /// Ends every touch that is down, as when the window loses focus.
    void cancelAllTouches();
    bool isTouchDown(int id) const { return m_touches.contains(id); }

    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    std::size_t size() const { return m_listeners.size(); }

private:
    struct Down
    {
        Touch touch;
        std::vector<Ptr<EventListenerTouchOneByOne>> claimers;
    };

    /// The listeners of one kind in dispatch order.
    std::vector<Ptr<EventListener>> ordered(EventListener::Kind kind) const;
    bool canHear(const EventListener& listener) const;
    void finishTouch(int id, Vec2 location, bool cancelled);

    std::vector<Ptr<EventListener>> m_listeners; // in registration order
    std::map<int, Down> m_touches;
};

} // namespace engine
