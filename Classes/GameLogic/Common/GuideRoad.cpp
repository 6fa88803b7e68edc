/*
 * Forwards the screens' tutorial requests to one shared set of callbacks, kept in a function-local
 * static that is built on first use. Each forwarder tests its own callback first, because calling
 * an empty std::function throws, so a partly filled set works too.
 */
#include "GameLogic/Common/GuideRoad.h"

GuideRoad::Handlers& GuideRoad::handlers()
{
    static Handlers installed;
    return installed;
}

void GuideRoad::install(Handlers handlers)
{
    // Replaces the whole set: a callback left empty in the new one does not keep its earlier
    // value.
    GuideRoad::handlers() = std::move(handlers);
}

bool GuideRoad::showGuideScene(Abs_MGF_UI_View* view, int guideId, GuideObjEnum kind)
{
    return handlers().show && handlers().show(view, guideId, kind);
}

bool GuideRoad::showGuideSceneAgain(Abs_MGF_UI_View* view, int guideId, GuideObjEnum kind)
{
    return handlers().showAgain && handlers().showAgain(view, guideId, kind);
}

bool GuideRoad::showGuideSceneOnBattle(Abs_MGF_UI_View* view, int mapId)
{
    return handlers().showOnBattle && handlers().showOnBattle(view, mapId);
}

void GuideRoad::hideGuideScene()
{
    if (handlers().hide)
        handlers().hide();
}

bool GuideRoad::addGuideTools(Abs_MGF_UI_View* view, int mapId)
{
    return handlers().giveTools && handlers().giveTools(view, mapId);
}

bool GuideRoad::isGuideSeen(int guideId)
{
    return handlers().seen && handlers().seen(guideId);
}

std::optional<int> GuideRoad::guideMapPoint(int guideId)
{
    return handlers().mapPointOf ? handlers().mapPointOf(guideId) : std::nullopt;
}

int GuideRoad::currentGuideId()
{
    return handlers().currentGuide ? handlers().currentGuide() : 0;
}
