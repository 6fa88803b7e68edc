#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Application;

/// What the game does at the turns of the application's life. The game's application object implements it; the
/// application calls it on the main thread.
class ApplicationHooks
{
public:
    virtual ~ApplicationHooks() = default;

    /// The window and the director are ready: set the design resolution and run the first scene. False ends the
    /// application at once.
    virtual bool onLaunched(Application& application) = 0;
    /// The window was minimised. The application has stopped drawing already; the game pauses its sound here.
    virtual void onBackground() {}
    /// The window is back. Drawing starts again after this returns.
    virtual void onForeground() {}
    /// The drawable size changed, in pixels. The director has the new frame size already.
    virtual void onResized(Size pixels) { (void)pixels; }
};

} // namespace engine
