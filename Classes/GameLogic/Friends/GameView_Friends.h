#pragma once

#include "GameLogic/Friends/Abs_FriendPicker.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

/// Inviting friends who do not play yet. Shows how many the player has invited and ticks the tiers of 10, 30 and 50
/// invited friends as they are reached; passing a tier brings its reward, which the harvest list shows.
class GameView_Friends : public Abs_FriendPicker
{
public:
    /// The invited friends each tier asks for.
    static constexpr int kTiers[] = {10, 30, 50};

    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);

    explicit GameView_Friends(const std::string&) {}
    bool init() override;
    void onEnter() override;

    void fbFriendCallBack(const std::string& param);
    void inviteCallBack(const std::string& param);
    void inviteResultCallBack(const std::string& param);
    void rewardCallBack(const std::string& param);

protected:
    void fillFriends(std::vector<Friend*>& out) override;
    bool acceptsFriend(const Friend& person) const override;
    bool usesDefaultIcon() const override { return true; }
    void sendTo(const std::vector<Friend*>& friends) override;
    bool marksAtOnce() const override { return false; }
    void initPanel() override;

private:
    void initReward();
    void placeTip();

    float m_fCountX = -1;
};
