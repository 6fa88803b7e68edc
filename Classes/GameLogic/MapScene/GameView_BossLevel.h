#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <string>

class TopMenu;

/// How hard the boss of a level is: Easy and Normal for beans, Hard for free, each shown with the boss at its share
/// of hit points. The parameter is the point and its boss number joined by "_"; the choice reaches the play screen
/// as the point and the difficulty joined by "_". Short of beans, the player is sent to buy some and the choice
/// stays open.
class GameView_BossLevel : public Abs_GameDialog
{
public:
    explicit GameView_BossLevel(const std::string& param);
    ~GameView_BossLevel() override;
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;
    void changeSize(float width, float height, bool landscape, float scale) override;
    /// The back key reaches this dialog only through the map, as `doQuitEvent`.
    void onKeyBack() override {}
    void doQuitEvent() override;
    engine::Rect getGuideRect(const std::string& key) override;

    /// Starts the level at this difficulty, already paid for.
    void levelSelected(int difficulty);

    int getLevelId() const { return m_nLevelId; }
    int getBossType() const { return m_nBossType; }
    TopMenu* getTopMenu() const { return m_pTopMenu; }
    /// The beans a difficulty costs; Hard is free.
    int priceOf(int difficulty) const;

protected:
    void resetPose() override;
    float panelScale(float width, float height) const override;

private:
    void configurePanel();
    /// Keeps the panel, its title and close button included, below this height.
    void fitBelowBar(float ceiling);
    void addBosses();
    void choose(int difficulty);
    void leave();

    bool m_bValid = false;
    int m_nLevelId = 0;
    int m_nBossType = 0;
    TopMenu* m_pTopMenu = nullptr;
    /// Set once a difficulty has been paid for: nothing is paid twice.
    bool m_bChosen = false;
};
