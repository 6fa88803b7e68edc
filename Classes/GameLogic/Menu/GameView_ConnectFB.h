#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

/// Invites the player to connect the social network, with the reward for the first connection on its button. It
/// closes itself once a login succeeds.
class GameView_ConnectFB : public Abs_GameDialog
{
public:
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);

    explicit GameView_ConnectFB(const std::string&) {}
    bool init() override;

private:
    void fbConnectCallBack(const std::string& payload);
};
