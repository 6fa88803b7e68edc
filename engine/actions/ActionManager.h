#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

/// Steps the actions of every node. It keeps each action counted while it runs, but not the node: a node stops its
/// actions when it is cleaned up or destroyed. Actions may be added and removed from inside any action's step.
class ActionManager
{
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts the action on the target at once; it first steps in the next `update`.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

    std::size_t size() const;

private:
    struct Running;
    Running* find(const Action* action) const;
    void sweep();

    std::vector<Running*> m_running; // in the order added, so that of two actions on one property the later wins
    int m_walking = 0;
};

} // namespace engine
