/*
 * Maps class names to factories and picture lists, and keeps a list of live views with a counted
 * reference to each. Static initialisers fill both maps; afterwards `createView` and `picturesOf`
 * look names up in them. Views join the list through `newView` and leave it through `deleteView`,
 * or through `autoDeleteView` once nothing else holds them.
 */
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include "MGF/View/Abs_MGF_UI_View.h"

std::map<std::string, MGF_Mgr_DynamicView::Factory>& MGF_Mgr_DynamicView::factories()
{
    // Filled by static initialisers, so made on first use; never destroyed.
    static auto* registry = new std::map<std::string, Factory>;
    return *registry;
}

std::vector<engine::Ptr<Abs_MGF_UI_View>>& MGF_Mgr_DynamicView::liveViews()
{
    static auto* views = new std::vector<engine::Ptr<Abs_MGF_UI_View>>;
    return *views;
}

engine::Ptr<MGF_Mgr_DynamicView> MGF_Mgr_DynamicView::create(const std::string& name, Factory createMe)
{
    // Registering a name again replaces its earlier factory.
    factories()[name] = std::move(createMe);
    // A registration carries nothing, so every class shares one, which lives as long as the process.
    static auto* registration = engine::makeLasting<MGF_Mgr_DynamicView>();
    return registration;
}

Abs_MGF_UI_View* MGF_Mgr_DynamicView::createView(const std::string& name, const std::string& parameter)
{
    const auto found = factories().find(name);
    return found == factories().end() || !found->second ? nullptr : found->second(parameter);
}

std::map<std::string, MGF_Mgr_DynamicView::Pictures>& MGF_Mgr_DynamicView::pictures()
{
    // Filled by static initialisers, like the factories.
    static auto* registry = new std::map<std::string, Pictures>;
    return *registry;
}

bool MGF_Mgr_DynamicView::setPictures(const std::string& name, Pictures list)
{
    pictures()[name] = std::move(list);
    // The constant result lets `MGF_VIEW_PICTURES` make this call as the initialiser of a
    // namespace-scope variable.
    return true;
}

std::vector<std::string> MGF_Mgr_DynamicView::picturesOf(const std::string& name, const std::string& parameter)
{
    const auto found = pictures().find(name);
    return found == pictures().end() || !found->second ? std::vector<std::string>() : found->second(parameter);
}

bool MGF_Mgr_DynamicView::isRegistered(const std::string& name)
{
    return factories().contains(name);
}

std::vector<std::string> MGF_Mgr_DynamicView::registeredNames()
{
    std::vector<std::string> names;
    for (const auto& entry : factories())
        names.push_back(entry.first);
    return names;
}

void MGF_Mgr_DynamicView::newView(Abs_MGF_UI_View* view)
{
    if (view)
        liveViews().emplace_back(view);
}

void MGF_Mgr_DynamicView::deleteView(Abs_MGF_UI_View* view)
{
    auto& views = liveViews();
    // Keeps the view alive until the loop is done, so that a destructor that reaches back into the
    // list does not change it in mid-walk.
    std::vector<engine::Ptr<Abs_MGF_UI_View>> removed;
    for (std::size_t i = views.size(); i-- > 0;)
        if (views[i].get() == view) {
            removed.push_back(views[i]);
            views.erase(views.begin() + static_cast<std::ptrdiff_t>(i));
        }
}

bool MGF_Mgr_DynamicView::hasViewWithViewObject(const Abs_MGF_UI_View* view)
{
    if (!view)
        return false;
    // Compares addresses without following `view`, so the pointer may be one whose object has
    // already gone.
    for (const auto& live : liveViews())
        if (live.get() == view)
            return true;
    return false;
}

Abs_MGF_UI_View* MGF_Mgr_DynamicView::getViewWithViewType(const std::string& name)
{
    // `make` names a view only after its `init`, so an empty name could otherwise match one not
    // yet named.
    if (name.empty())
        return nullptr;
    const auto& views = liveViews();
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        if (*view && (*view)->m_strViewType == name)
            return view->get();
    return nullptr;
}

void MGF_Mgr_DynamicView::autoChangeSize(float width, float height, bool landscape, float scale)
{
    // A copy: a view may open or close others while it resizes.
    const auto views = liveViews();
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        if (*view)
            (*view)->changeSize(width, height, landscape, scale);
}

void MGF_Mgr_DynamicView::autoDeleteView()
{
    auto& views = liveViews();
    std::vector<engine::Ptr<Abs_MGF_UI_View>> released;
    for (std::size_t i = views.size(); i-- > 0;) {
        // Below 2: only this list holds it.
        if (!views[i] || views[i]->referenceCount() < 2) {
            released.push_back(std::move(views[i]));
            views.erase(views.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void MGF_Mgr_DynamicView::release()
{
    autoDeleteView();
    // Drops the list's hold on the views that others still hold; those live on until their other
    // holders let go.
    liveViews().clear();
}
