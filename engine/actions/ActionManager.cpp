#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

struct ActionManager::Running
{
    Ptr<Action> action;
    Node* target = nullptr;
    bool paused = false;
    bool removed = false;
    bool fresh = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    for (Running* running : m_running)
        delete running;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;
    if (find(action))
        return;
    auto* running = new Running{action, target, paused, false, m_walking > 0};
    m_running.push_back(running);
    action->startWithTarget(target);
}

ActionManager::Running* ActionManager::find(const Action* action) const
{
    for (Running* running : m_running)
        if (!running->removed && running->action.get() == action)
            return running;
    return nullptr;
}

void ActionManager::removeAction(Action* action)
{
    if (Running* running = find(action)) {
        running->removed = true;
        running->action->stop();
    }
    sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    for (Running* running : m_running)
        if (!running->removed && running->target == target) {
            running->removed = true;
            running->action->stop();
        }
    sweep();
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    for (Running* running : m_running)
        if (!running->removed && running->target == target && running->action->getTag() == tag) {
            running->removed = true;
            running->action->stop();
            break;
        }
    sweep();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    for (Running* running : m_running)
        if (!running->removed && running->target == target && running->action->getTag() == tag) {
            running->removed = true;
            running->action->stop();
        }
    sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    for (Running* running : m_running)
        if (!running->removed && running->target == target && running->action->getTag() == tag)
            return running->action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    return std::count_if(m_running.begin(), m_running.end(),
                         [target](const Running* running) { return !running->removed && running->target == target; });
}

void ActionManager::pauseTarget(Node* target)
{
    for (Running* running : m_running)
        if (running->target == target)
            running->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    for (Running* running : m_running)
        if (running->target == target)
            running->paused = false;
}

void ActionManager::update(float dt)
{
    ++m_walking;
    for (Running* running : m_running)
        running->fresh = false;
    // Walked by index: actions added meanwhile go on the end and wait for the next frame.
    for (std::size_t i = 0; i < m_running.size(); ++i) {
        Running* running = m_running[i];
        if (running->removed || running->paused || running->fresh)
            continue;
        const Ptr<Action> action = running->action;
        const Ptr<Node> target = running->target;
        action->step(dt);
        if (!running->removed && action->isDone()) {
            running->removed = true;
            action->stop();
        }
    }
    --m_walking;
    sweep();
}

void ActionManager::sweep()
{
    if (m_walking)
        return;
    // Freeing an action can free nodes that stop their actions here again, so the list is settled first.
    std::vector<Running*> finished;
    std::erase_if(m_running, [&finished](Running* running) {
        if (running->removed)
            finished.push_back(running);
        return running->removed;
    });
    for (Running* running : finished)
        delete running;
}

std::size_t ActionManager::size() const
{
    return std::count_if(m_running.begin(), m_running.end(), [](const Running* running) { return !running->removed; });
}

} // namespace engine
