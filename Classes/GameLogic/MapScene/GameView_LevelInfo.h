#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <string>
#include <vector>

class FriendRankLayer;
class Shader;
class Tool_Node;
namespace engine::ui {
class Widget;
}

/// What the player sees before a level: its number, the stars won on it, what it asks for (the goal pieces, or the
/// boss), five booster slots, the friends' results and Play. Opened from the map with "point,kind"; the play screen
/// opens it for a retry with the point negated, and then Play restarts the level in place and Close leaves it.
/// Any other parameter stands for the player's current point.
class GameView_LevelInfo : public Abs_GameDialog
{
public:
    explicit GameView_LevelInfo(const std::string& param);
    ~GameView_LevelInfo() override;
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;
    void update(float) override {}
    void changeSize(float width, float height, bool landscape, float scale) override;
    /// Ignored while a tutorial guide runs.
    void onKeyBack() override;
    void doQuitEvent() override;
    engine::Rect getGuideRect(const std::string& key) override;

    /// The tool id of a slot, 0 for none.
    static int getToolsId(int slot);
    void showBuyToolsView(int slot);
    /// Every slot shows its count again; the booster shop calls it as it closes.
    void updateTool(engine::Node* sender);

    int getLevelId() const { return m_nLevelId; }
    int getLevel() const { return m_nLevel; }
    bool isFromMap() const { return m_bFromMap; }
    int getType() const { return m_nType; }
    FriendRankLayer* getRankLayer() const { return m_pRankLayer; }
    const std::vector<engine::Ptr<Tool_Node>>& getToolNodes() const { return m_vToolNodes; }
    engine::ui::Widget* getWidget(const std::string& name, const std::string& child) const;

    static constexpr int kSlots = 5;
    /// The ranking's height across the bottom, or its width down the side.
    static constexpr float kRankBand = 270;

protected:
    void resetPose() override;

private:
    void addTexts();
    void initStar();
    void initRequired();
    void initGoals(engine::ui::Widget* target);
    void initBoss();
    void initTool();
    void placeRanking();
    void enter();
    void playCallBack();
    void leave();
    void askForLives();

    int m_nLevelId = 0;
    int m_nLevel = 0;
    bool m_bFromMap = true;
    int m_nType = 0;
    engine::ui::Widget* m_pInfoPanel = nullptr;
    engine::ui::Widget* m_pToolPanel = nullptr;
    std::vector<engine::Ptr<Tool_Node>> m_vToolNodes;
    Shader* m_pShader = nullptr;
    FriendRankLayer* m_pRankLayer = nullptr;
    bool m_bStarted = false;
};
