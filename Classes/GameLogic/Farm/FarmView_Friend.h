#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <functional>
#include <string>

namespace engine::ui {
class ListView;
}
struct Friend;

/// The friends whose farms can be visited, opened from the farm's friends button. A friend whose farm has ripe
/// fruit to take wears a "Grown" badge; a tap on a row takes the player there. Before the player has connected to
/// the social network it offers the connection instead.
class FarmView_Friend : public Abs_GameDialog
{
public:
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);

    explicit FarmView_Friend(const std::string&) {}
    ~FarmView_Friend() override;
    bool init() override;
    void onKeyBack() override;
    void doQuitEvent() override { doRemoveAnimation(); }

    /// Rebuilds the rows from the player data.
    void configFriendListView();
    /// Leaves, and once the panel is out, hands the friend's user name to the visit callback.
    void jumpToFriendsFarm(Friend* person);
    void doRemoveAnimation();

    void fbConnectCallBack(const std::string& param);
    void getFriendsCallBack(const std::string& param);

    engine::ui::ListView* getListView() const { return m_pListView; }

    /// Takes the player to the farm of that user name. Set by the opener.
    std::function<void(const std::string&)> m_fnVisitCallback;

private:
    void showConnectButton();
    void showList();
    void fitNames();

    engine::ui::ListView* m_pListView = nullptr;
};
