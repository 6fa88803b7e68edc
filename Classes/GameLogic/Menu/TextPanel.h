#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

/// A long text under a title, scrolled by the player: the privacy policy ("1") or the terms of service ("2").
class TextPanel : public Abs_GameDialog
{
public:
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);

    explicit TextPanel(const std::string& param);
    bool init() override;
    /// Only its close button closes it.
    void onKeyBack() override {}
    void doQuitEvent() override {}

private:
    void configurePanel();

    int m_nMode = 0;
};
