#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <string>

/// The goals of the level, shown over the board as it starts. It goes by itself after a moment, or at a tap once
/// it has come in, and then tells the play screen to go on. Its parameter is the level's boss type, 0 or empty on
/// normal levels, where the counts show too.
class BattleGoalsLayer : public Abs_GameDialog
{
public:
    static constexpr float kShownSeconds = 2.0f;
    static constexpr float kEnterSeconds = 0.45f;

    explicit BattleGoalsLayer(const std::string& param);
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;
    /// The back key is the play screen's business while the goals show.
    void onKeyBack() override {}
    void doQuitEvent() override {}

private:
    void configurePanel();
    void leave();

    bool m_bBossLevel = false;
    bool m_bArmed = false;
};
