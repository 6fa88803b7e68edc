#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/core/WeakPtr.h"

#include <string>

class TopMenu;

namespace engine {
class Label;
class ProgressNode;
} // namespace engine

/// Out of moves with goals still open: five more moves for one extra-moves booster, bought on the spot when the
/// player has none, against a countdown. It ends by telling the play screen either to add the moves or to give
/// the level up. Its parameter is the level's boss type, 0 on normal levels.
class BuyMovesLayer : public Abs_GameDialog
{
public:
    static constexpr int kExtraMovesTool = 11;
    static constexpr int kCountdownSeconds = 15;

    explicit BuyMovesLayer(const std::string& param);
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;
    void changeSize(float width, float height, bool landscape, float scale) override;
    void onKeyBack() override;
    void doQuitEvent() override { onKeyBack(); }

    /// The shop opened over the dialog has closed: the countdown goes on.
    void marketRemoved(engine::Node* sender);
    void updateCountDown(float dt);

    int getSecondsLeft() const { return m_nSecondsLeft; }
    bool isPaused() const;

private:
    void configurePanel();
    void showGoals();
    void showBooster();
    void makeCountdown();
    void showBoss();
    void giveUp();
    void onBuy();
    void openShop();

    TopMenu* m_pTopMenu = nullptr;
    engine::Node* m_pSaleBadge = nullptr;
    engine::ProgressNode* m_pCountdownRing = nullptr;
    engine::Label* m_pSecondsLabel = nullptr;
    engine::WeakPtr<engine::Node> m_shop;
    int m_nSecondsLeft = kCountdownSeconds;
    int m_nBossId = 0;
    bool m_bOwned = false;
};
