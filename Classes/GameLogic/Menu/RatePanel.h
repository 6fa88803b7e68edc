#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

/// Asks the player to rate the game, with a one-time reward for agreeing. One shows at a time.
class RatePanel : public Abs_GameDialog
{
public:
    static constexpr int kZOrder = 26;

    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);
    /// On the root layer, unless one is showing already.
    static void showRatePanel();

    explicit RatePanel(const std::string&) {}
    ~RatePanel() override;
    bool init() override;
    /// The back key answers "not now", as the close button does; the screen below hands it on.
    void onKeyBack() override;
    void doQuitEvent() override {}
    void onExit() override;
};
