#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class Abs_MGF_UI_View;

/// The registry of views by class name, and the list of views on screen.
///
/// Each view class registers its factory before `main` runs:
///
///     MGF_REGISTER_VIEW(GameView_Mail)
///
/// and its `createMe` is `return MGF_Mgr_DynamicView::make<GameView_Mail>(parameter, "GameView_Mail");`.
class MGF_Mgr_DynamicView : public engine::Object
{
public:
    using Factory = std::function<Abs_MGF_UI_View*(const std::string& parameter)>;

    static engine::Ptr<MGF_Mgr_DynamicView> create(const std::string& name, Factory createMe);
    static Abs_MGF_UI_View* createView(const std::string& name, const std::string& parameter);
    static bool isRegistered(const std::string& name);

    /// The large pictures that a view of that class draws as it opens, given its parameter. A change of screen to
    /// it decodes them in the background first, so that the frame that builds it need not stop for them.
    using Pictures = std::function<std::vector<std::string>(const std::string& parameter)>;
    static bool setPictures(const std::string& name, Pictures pictures);
    /// None for a class that named none.
    static std::vector<std::string> picturesOf(const std::string& name, const std::string& parameter);
    static std::vector<std::string> registeredNames();

    static void newView(Abs_MGF_UI_View* view);
    static void deleteView(Abs_MGF_UI_View* view);
    static bool hasViewWithViewObject(const Abs_MGF_UI_View* view);
    /// The view of that class that entered last.
    static Abs_MGF_UI_View* getViewWithViewType(const std::string& name);
    static void autoChangeSize(float width, float height, bool landscape, float scale);
    /// Releases views that only this list still holds.
    static void autoDeleteView();
    static void release();

    /// The factory convention: construct with the parameter, `init`, autorelease, then name it.
    template <typename T>
    static T* make(const std::string& parameter, const char* className)
    {
        engine::Ptr<T> view = engine::make<T>(parameter);
        if (!view->init())
            return nullptr;
        view->m_strViewType = className;
        view->m_strViewParam = parameter;
        return engine::autoreleased(std::move(view));
    }

private:
    static std::map<std::string, Factory>& factories();
    static std::map<std::string, Pictures>& pictures();
    static std::vector<engine::Ptr<Abs_MGF_UI_View>>& liveViews();
};

/// Registers a view class under its own name before `main`; the class declares
/// `static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;` and `static Abs_MGF_UI_View* createMe(const std::string&)`.
#define MGF_REGISTER_VIEW(Class)                                                                                       \
    engine::Ptr<MGF_Mgr_DynamicView> Class::m_pDynView = MGF_Mgr_DynamicView::create(#Class, &Class::createMe);

/// Names the large pictures of a registered view class, before `main`: `MGF_VIEW_PICTURES(FarmScene, function)`.
#define MGF_VIEW_PICTURES(Class, ...)                                                                                  \
    namespace {                                                                                                        \
    const bool g_##Class##_pictures = MGF_Mgr_DynamicView::setPictures(#Class, __VA_ARGS__);                           \
    }
