#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

/// The base of every screen and dialog: a layer with a class name, a parameter and the hooks the framework calls.
class Abs_MGF_UI_View : public engine::Layer
{
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void changeSize(float width, float height, bool landscape, float scale);
    /// The back key reached this view.
    virtual void onKeyBack() {}
    virtual void doQuitEvent() {}
    /// The world rectangle of the widget that `key` names, for the tutorial; the zero rectangle when unknown.
    virtual engine::Rect getGuideRect(const std::string& key);
    /// A text command from the logic, such as "end_loading".
    virtual void doCommand(const std::string& command, const std::vector<std::string>& arguments);

    std::string m_strViewType;
    std::string m_strViewParam;

    /// Set whenever the screen changes size: the root layer's scale, the visible area in game units, and the
    /// scene's offset in the design square.
    static inline float m_fAutoScale = 1.0f;
    static inline engine::Size m_csVisibleArea;
    static inline engine::Vec2 m_ptVScenePoint;
};
