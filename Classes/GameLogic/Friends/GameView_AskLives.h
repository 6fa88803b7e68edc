#pragma once

#include "GameLogic/Friends/Abs_FriendPicker.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

/// Asking friends who play for a life, or (opened from a road block with "1") for help to open the gate. Only
/// friends not yet asked for the same are listed.
class GameView_AskLives : public Abs_FriendPicker
{
public:
    enum class Mode
    {
        Lives = 0,
        Help = 1,
    };

    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);

    explicit GameView_AskLives(const std::string& param);
    bool init() override;
    void onEnter() override;

    Mode getMode() const { return m_mode; }
    /// Listener of "notify_get_send_list": the list of friends already asked has come (or could not).
    void fbFriendCallBack(const std::string& param);
    /// Shows the one tab, and builds the list again until the first send.
    void selTab();

protected:
    void fillFriends(std::vector<Friend*>& out) override;
    void sendTo(const std::vector<Friend*>& friends) override;
    void onConnected() override;

private:
    void showTab();

    Mode m_mode;
};
