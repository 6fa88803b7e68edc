#pragma once

#include "GameLogic/Common/GuideObjEnum.h"

#include <functional>
#include <optional>

class Abs_MGF_UI_View;

/// Where the screens ask for the tutorial. The tutorial overlay installs its answers when it is made; until then,
/// and in a game without it, every request does nothing and every question has a no for its answer.
class GuideRoad
{
public:
    /// The kind of view a guide runs on: the level result dialog.
    static constexpr GuideObjEnum kResultDialog = GUIDE_OBJ_SCORE;

    struct Handlers
    {
        /// Starts guide `guideId` on the view, which is of the `kind` given, when that guide may run; true when it
        /// started.
        std::function<bool(Abs_MGF_UI_View* view, int guideId, GuideObjEnum kind)> show;
        /// The same for a guide seen to its end already, which a way the player must be shown once more asks for.
        std::function<bool(Abs_MGF_UI_View* view, int guideId, GuideObjEnum kind)> showAgain;
        /// Starts the battle guide of the map point on the play view, when it has one that is not finished.
        std::function<bool(Abs_MGF_UI_View* view, int mapId)> showOnBattle;
        /// Hides the guide that runs, if any.
        std::function<void()> hide;
        /// Gives the booster of the map point's battle guide, when it has one to give; true when given.
        std::function<bool(Abs_MGF_UI_View* view, int mapId)> giveTools;
        /// Whether guide `guideId` has been seen.
        std::function<bool(int guideId)> seen;
        /// The map point guide `guideId` keeps to (0 for any), or nothing when the table has no such guide.
        std::function<std::optional<int>(int guideId)> mapPointOf;
        /// The id of the guide the overlay shows or last showed.
        std::function<int()> currentGuide;
    };

    static void install(Handlers handlers);

    static bool showGuideScene(Abs_MGF_UI_View* view, int guideId, GuideObjEnum kind);
    static bool showGuideSceneAgain(Abs_MGF_UI_View* view, int guideId, GuideObjEnum kind);
    static bool showGuideSceneOnBattle(Abs_MGF_UI_View* view, int mapId);
    static void hideGuideScene();
    static bool addGuideTools(Abs_MGF_UI_View* view, int mapId);
    static bool isGuideSeen(int guideId);
    static std::optional<int> guideMapPoint(int guideId);
    /// The overlay's current guide id; 0 without an overlay.
    static int currentGuideId();

private:
    static Handlers& handlers();
};
