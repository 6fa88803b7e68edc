#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <functional>

/// Opened when a growing plant needs more water or sun than the player has: how much of each is missing, what it
/// costs in diamonds, and a button to buy it. When the diamonds do not cover it, the shop opens over the dialog,
/// which stays, so that the player can buy again.
class FarmNeedPlantFood : public Abs_GameDialog
{
public:
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);

    explicit FarmNeedPlantFood(const std::string&) {}
    bool init() override;
    void onKeyBack() override;
    void doQuitEvent() override { doRemoveAnimation(false); }

    void updateNeedInfo(int water, int sun, int cost);
    /// `bought` tells that the dialog goes because the purchase went through.
    void doRemoveAnimation(bool bought);

    /// Where diamonds are bought: the first-purchase offer until the player has bought once, then the diamond packs.
    static Abs_MGF_UI_View* makeDiamondShop();

    /// Buys what is missing; true when the purchase went through. Set by the opener.
    std::function<bool()> m_fnBuyCallback;

protected:
    /// The panel keeps its own size in either orientation.
    float panelScale(float, float) const override { return 1.0f; }

private:
    void buy();
};
