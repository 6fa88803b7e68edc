#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <string>

/// Confirms a purchase that has already been made: a title and a picture of what was bought. Its parameter says
/// what: "-1" lives, "-2" beans, "-3" diamonds, anything else a booster's id. Closing changes nothing.
class GameView_BuySuccess : public Abs_GameDialog
{
public:
    static constexpr int kLives = -1;
    static constexpr int kBeans = -2;
    static constexpr int kDiamonds = -3;

    explicit GameView_BuySuccess(const std::string& param);
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;
    int getType() const { return m_nType; }

private:
    void configurePanel();
    void showWhatWasBought();
    void showAmount(int amount);

    int m_nType = 0;
    engine::ui::Widget* m_pIcon = nullptr;
};
