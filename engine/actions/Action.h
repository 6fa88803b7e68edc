#pragma once

#include "engine/core/Object.h"

namespace engine {

class Node;

/// Something that changes a node over time. Subclass `ActionInterval` for one that lasts, `ActionInstant` for one that
/// happens at once, or this for one that decides for itself when it is done.
///
/// An action runs on one node at a time; run a `clone` to run it on another. The action manager calls `step` once a
/// frame from the frame after `runAction`, before the nodes' own updates.
class Action : public Object
{
public:
    /// A copy that has not started.
    virtual Action* clone() const = 0;
    /// The action that undoes this one, not started; null where there is none.
    virtual Action* reverse() const { return nullptr; }

    virtual void startWithTarget(Node* target);
    /// Ends the action early or at its end; after this it no longer touches its target.
    virtual void stop();
    virtual bool isDone() const { return true; }
    /// Moves the action on by `dt` seconds.
    virtual void step(float dt) = 0;
    /// Shows the action at `t`, from 0 (start) to 1 (end).
    virtual void update(float t);

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setTarget(Node* target) { m_target = target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

private:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = -1;
};

/// An action that lasts a known time.
class FiniteTimeAction : public Action
{
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

private:
    float m_duration = 0;
};

/// An action over a time: `update` is called with the share of the time gone by.
class ActionInterval : public FiniteTimeAction
{
public:
    bool initWithDuration(float duration);
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    float getElapsed() const { return m_elapsed; }
    /// Sequences carry time over from one action to the next through this.
    void setElapsed(float elapsed) { m_elapsed = elapsed; }

private:
    float m_elapsed = 0;
};

/// An action with no duration; it is done after its one step.
class ActionInstant : public FiniteTimeAction
{
public:
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }

    void startWithTarget(Node* target) override;
    bool isDone() const override { return m_done; }
    void step(float dt) override;

private:
    bool m_done = false;
};

} // namespace engine
