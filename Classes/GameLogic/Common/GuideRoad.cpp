#include "GameLogic/Common/GuideRoad.h"

GuideRoad::Handlers& GuideRoad::handlers()
{
    static Handlers installed;
    return installed;
}

void GuideRoad::install(Handlers handlers)
{
    GuideRoad::handlers() = std::move(handlers);
}

void GuideRoad::showGuideScene(Abs_MGF_UI_View* view, int guideId, int kind)
{
    if (handlers().show)
        handlers().show(view, guideId, kind);
}

void GuideRoad::showGuideSceneOnBattle(Abs_MGF_UI_View* view, int mapId)
{
    if (handlers().showOnBattle)
        handlers().showOnBattle(view, mapId);
}

void GuideRoad::hideGuideScene()
{
    if (handlers().hide)
        handlers().hide();
}
