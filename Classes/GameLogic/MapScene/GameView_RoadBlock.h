#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <string>
#include <vector>

struct CheckPoint;
class GameWidget_Avatar;
namespace engine::ui {
class Widget;
}

/// A road block that is still shut: the time until it opens by itself, the friends who have helped, and two ways
/// on: asking friends (or connecting first), or paying diamonds at once. When the gate opens while the dialog
/// shows, the dialog makes way for the popup that lets the player through.
class GameView_RoadBlock : public Abs_GameDialog
{
public:
    explicit GameView_RoadBlock(const std::string& param);
    ~GameView_RoadBlock() override;
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// Days, hours, minutes and seconds, two digits each; below 0 counts as 0.
    void setTimeStr(int seconds);
    void updateTime(float dt);
    void initFriendList();
    void initPanel();
    void popRoadBlock();
    void buyCallBack(bool ok);
    void fbConnectCallBack(const std::string& payload);
    void getFriendCallBack(const std::string& payload);

    int getBlockId() const { return m_nBlockId; }
    int getRemainTime() const { return m_nRemainTime; }
    const std::vector<engine::Ptr<GameWidget_Avatar>>& getFriendPictures() const { return m_vFriendPictures; }

    /// What the road block shows as its popup is known by this tag.
    static constexpr int kPopupTag = 99999;

private:
    /// The gate's record, looked up afresh: the progress can be replaced while the dialog shows.
    CheckPoint* record() const;
    void addTexts();
    void addFriendSlots();
    void addCountdown();
    void configureButtons();
    void ask();
    void unlock();
    /// Closes, then puts `next` where the dialog was.
    void handOver(Abs_MGF_UI_View* (*make)(int blockId), int z, int tag = -1);

    engine::ui::Widget* m_pFbBtnPanel = nullptr;
    engine::ui::Widget* m_pFbBtn = nullptr;
    engine::ui::Widget* m_pAskBtn = nullptr;
    engine::ui::Widget* m_pDaysLabel = nullptr;
    engine::ui::Widget* m_pHourLabel = nullptr;
    engine::ui::Widget* m_pMinuteLabel = nullptr;
    engine::ui::Widget* m_pSecondLabel = nullptr;
    int m_nBlockId = 1;
    int m_nRemainTime = 0;
    std::vector<engine::Ptr<GameWidget_Avatar>> m_vFriendPictures;
};
