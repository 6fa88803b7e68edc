#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <string>
#include <vector>

class GameWidget_Avatar;

/// A road block that may now be passed, with the friends who helped. Continue opens it for good and lets the map
/// walk the player on; Close leaves it as it is, to be offered again.
class GameView_RoadBlockPop : public Abs_GameDialog
{
public:
    explicit GameView_RoadBlockPop(const std::string& param);
    ~GameView_RoadBlockPop() override;
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void initFriendList();
    void getFriendCallBack(const std::string& payload);
    /// Opens the gate and lets the map play the way on.
    void proceed();

    int getBlockId() const { return m_nBlockId; }
    const std::vector<engine::Ptr<GameWidget_Avatar>>& getFriendPictures() const { return m_vFriendPictures; }

protected:
    /// This panel has no title bar above it.
    float panelScale(float width, float height) const override;

private:
    int m_nBlockId = 1;
    std::vector<engine::Ptr<GameWidget_Avatar>> m_vFriendPictures;
};
