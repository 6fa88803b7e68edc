#pragma once

#include <string>

class MGF_Message;

/// What the framework asks of the game's logic object.
class I_MGF_GameLogic
{
public:
    virtual ~I_MGF_GameLogic() = default;

    virtual void onPause() = 0;
    virtual void onResume() = 0;
    /// Each queued message, in posting order, at the tick.
    virtual void onMsg(MGF_Message* message) = 0;
    /// Every tick, after the messages.
    virtual void doRun(float dt) = 0;
    virtual void doPayResult(MGF_Message* message) = 0;
    /// The class name and parameter of the first view.
    virtual std::string getFristViewName() const = 0;
    virtual std::string getFristViewParameters() const = 0;
};
