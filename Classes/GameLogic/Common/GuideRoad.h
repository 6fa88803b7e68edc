#pragma once

#include <functional>

class Abs_MGF_UI_View;

/// Where the screens ask for the tutorial. The tutorial overlay installs its answers when it is made; until then,
/// and in a game without it, every request does nothing.
class GuideRoad
{
public:
    /// The kind of view a guide runs on: the level result dialog.
    static constexpr int kResultDialog = 4;

    struct Handlers
    {
        /// Starts guide `guideId` on the view, which is of the `kind` given, when that guide may run.
        std::function<void(Abs_MGF_UI_View* view, int guideId, int kind)> show;
        /// Starts the battle guide of the map point on the play view, when it has one that is not finished.
        std::function<void(Abs_MGF_UI_View* view, int mapId)> showOnBattle;
        /// Hides the guide that runs, if any.
        std::function<void()> hide;
    };

    static void install(Handlers handlers);

    static void showGuideScene(Abs_MGF_UI_View* view, int guideId, int kind);
    static void showGuideSceneOnBattle(Abs_MGF_UI_View* view, int mapId);
    static void hideGuideScene();

private:
    static Handlers& handlers();
};
