#pragma once

#include "GameLogic/Friends/Abs_FriendPicker.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

/// Giving a life to each friend ticked. Only friends not sent one lately are listed.
class GameView_SendLives : public Abs_FriendPicker
{
public:
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);

    explicit GameView_SendLives(const std::string&) {}
    bool init() override;
    void onEnter() override;

    /// Listener of "notify_get_send_list": the list of friends already sent a life has come (or could not).
    void fbFriendCallBack(const std::string& param);

protected:
    void fillFriends(std::vector<Friend*>& out) override;
    /// Nothing goes out unless somebody is ticked.
    bool maySend(const std::vector<Friend*>& friends) const override { return !friends.empty(); }
    void sendTo(const std::vector<Friend*>& friends) override;

private:
    void fitGerman();
};
