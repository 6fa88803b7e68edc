#include "MGF/View/Abs_MGF_UI_View.h"

#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

bool Abs_MGF_UI_View::init()
{
    if (!engine::Layer::init())
        return false;
    setContentSize(m_csVisibleArea);
    scheduleUpdate();
    return true;
}

void Abs_MGF_UI_View::onEnter()
{
    MGF_Mgr_DynamicView::newView(this);
    engine::Layer::onEnter();
}

void Abs_MGF_UI_View::onExit()
{
    const engine::Ptr<Abs_MGF_UI_View> keep = this;
    MGF_Mgr_DynamicView::deleteView(this);
    engine::Layer::onExit();
    // Views also leave when the scene is torn down after the application has gone; that must not make a new one.
    if (MGF_App* app = MGF_App::peekInstance())
        app->removeNotifyListener(this);
}

void Abs_MGF_UI_View::changeSize(float width, float height, bool, float)
{
    setContentSize({width, height});
}

engine::Rect Abs_MGF_UI_View::getGuideRect(const std::string&)
{
    return {};
}

void Abs_MGF_UI_View::doCommand(const std::string&, const std::vector<std::string>&) {}
