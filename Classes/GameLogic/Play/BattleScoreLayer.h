#pragma once

#include "GameLogic/Board/BoardTypes.h"
#include "GameLogic/Common/Abs_GameDialog.h"
#include "GameLogic/Player/Reward.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class FriendRankLayer;
namespace engine::ui {
class Text;
}

/// The dialog that closes every level. It reads the result from the board, spends a life on a loss and records a
/// win, then offers to leave, play again or go on. It answers the play screen only by notifications.
///
/// Its parameter is the level's boss type, 0 for a normal level, or -1 when the player gave up.
class BattleScoreLayer : public Abs_GameDialog
{
public:
    /// A won normal level counts its percent up over this many frames.
    static constexpr int kCountUpFrames = 90;
    static constexpr int kStars = 3;

    explicit BattleScoreLayer(const std::string& param);
    ~BattleScoreLayer() override;
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;
    void update(float dt) override;
    void changeSize(float width, float height, bool landscape, float scale) override;
    void onKeyBack() override;
    void doQuitEvent() override { onKeyBack(); }
    engine::Rect getGuideRect(const std::string& key) override;

    bool isWon() const { return m_bWon; }
    int getStars() const { return m_nStars; }
    int getPercent() const { return m_nPercent; }
    int getLevelId() const { return m_nLevelId; }
    int getShownLevel() const { return m_nShownLevel; }
    /// The stars lit so far.
    int getStarsShown() const { return m_nStarsShown; }
    FriendRankLayer* getRankLayer() const { return m_pRankLayer; }

    /// The friends' ranking's height across the bottom, or its width down the side.
    static constexpr float kRankBand = 300;

protected:
    void resetPose() override;

private:
    void readResult();
    void configurePanel();
    void bindButtons();
    void recordWin();
    void showNumbers();
    void showReward();
    void arrangeRewardCards();
    void showBeanFlash();
    void showGoalList();
    void showCaptions();
    void showVisibility();
    void showBoss();
    void startCountUp();
    void doShowStarAnimation();
    void lightStar(int star);
    void addRanking();
    void placeRanking();
    /// The panel and the ranking go, then `then` runs.
    void leave(std::function<void()> then);

    int m_nBossType = 0;
    bool m_bWon = false;
    int m_nStars = 0;
    int m_nLevelId = 0;
    /// The number the level's map point shows, which the title and the analytics name.
    int m_nShownLevel = 0;
    std::vector<GameModel_ItemGoal> m_vGoals;
    int m_nPercent = 0;
    float m_fShownPercent = 0;
    float m_fStep = 0;
    int m_nFramesLeft = 2 * kCountUpFrames;
    int m_nStarsShown = 0;
    bool m_bCounting = false;
    Reward m_reward;
    FriendRankLayer* m_pRankLayer = nullptr;
};
