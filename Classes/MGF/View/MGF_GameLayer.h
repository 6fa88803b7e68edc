#pragma once

#include "MGF/View/MGF_UI_ViewInfo.h"
#include "engine/core/Ptr.h"
#include "engine/input/Touch.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

class Abs_MGF_UI_View;
class GamePopupLayer;

namespace engine {
class Event;
}

enum class MGF_UI_ScreenOrientation
{
    Portrait,
    Landscape
};

/// The root layer: the screen and its overlays, the dialogs above them, and the waiting popups above all. It carries
/// out the view switches others ask for, after their delays, and routes the back key.
class MGF_GameLayer : public engine::Layer
{
public:
    static MGF_GameLayer* create();
    MGF_GameLayer();
    bool init() override;
    void update(float dt) override;

    virtual void switchOrientation(MGF_UI_ScreenOrientation orientation) { (void)orientation; }
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

    /// Replaces the screen by the named view after `delay` seconds.
    void addView(const std::string& name, const std::string& parameter, float delay);
    void setContentView(const std::string& name, const std::string& parameter, float delay);
    /// The first view at once; any later one on top of the screen after `delay`.
    void addContentView(const std::string& name, const std::string& parameter, float delay);
    void addView(Abs_MGF_UI_View* view);

    void addDialog(GamePopupLayer* popup, bool centred);
    Abs_MGF_UI_View* addDialogWithViewClass(const std::string& name, const std::string& parameter, float delay);
    void removeDialog(engine::Node* popup);
    void removeAllDialog();
    void addSystemDialog(GamePopupLayer* popup, float timeout, bool centred);
    void removeSystemDialog();
    void changeSize(int width, int height);

    engine::LayerColor* m_pContentLayer = nullptr;
    engine::LayerColor* m_pDialogLayer = nullptr;
    engine::LayerColor* m_pSystemDialogLayer = nullptr;
    std::vector<MGF_UI_ViewInfo> m_vSwitchQueue;
    std::vector<MGF_UI_ViewInfo> m_vOverlayQueue;
    float m_fSystemDialogTimeout = 0;
    /// A screen was replaced: once its nodes have gone, at the next frame, the pictures only it used go too.
    bool m_bDropUnusedTextures = false;

private:
    /// Decodes in the background the pictures that the screen asked for names; the switch waits for them.
    void preload(const std::string& name, const std::string& parameter);
    /// Whether a switch that is due waits for its pictures still; it waits a while at most.
    bool preloading(float dt);
    void centre(engine::Node* popup, const engine::Node* layer);
    void closeTopDialog();
    void backToContent();

    /// The pictures decoded for a screen that is to come, held until it holds them itself.
    std::vector<engine::Ptr<engine::Texture>> m_vPreloaded;
    int m_nPreloading = 0;
    float m_fPreloadWait = 0;
    /// Counts the waits given up, so that the answers of one given up are told from those of the next.
    unsigned m_nPreloadRound = 0;
};
