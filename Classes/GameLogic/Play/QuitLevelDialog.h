#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <string>

/// Asks whether the player really leaves the level; the answer goes to the play screen once the dialog has gone.
class QuitLevelDialog : public Abs_GameDialog
{
public:
    explicit QuitLevelDialog(const std::string&) { m_bVerticalAnimation = true; }
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;

private:
    void configurePanel();
};
