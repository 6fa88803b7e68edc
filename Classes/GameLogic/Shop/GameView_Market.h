#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <cstdint>
#include <string>

class GameView_BuyBean;
class GameView_BuyDiamond;
class GameView_BuyDiamond_More;
class MarketPage;

/// The market: beans for diamonds on one tab, diamonds for real money on the other. Its parameter names the page
/// it opens on: "0" beans, "1" all five diamond packs, "2" three of them with a button for the rest. Pages are
/// built when first shown and kept, so switching back shows the same page.
///
/// Until the player has bought diamonds once, the bean page leads nowhere else, and the first visit of a run brings
/// up the first-purchase offer over the market.
class GameView_Market : public Abs_GameDialog
{
public:
    enum Tab : std::int8_t
    {
        kBeans = 0,
        kAllDiamonds = 1,
        kSomeDiamonds = 2,
    };

    explicit GameView_Market(const std::string& param);
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;
    void onEnter() override;

    void selectTab(const std::string& param);
    void changeTab();
    int getTab() const { return m_nTab; }

    GameView_BuyBean* getBeanPage() const { return m_pBeanPage; }
    GameView_BuyDiamond* getDiamondPage() const { return m_pDiamondPage; }
    GameView_BuyDiamond_More* getDiamondMorePage() const { return m_pDiamondMorePage; }

private:
    void configureTabs();
    void fitTabLabels();
    void showTabButtons(bool beansShown);
    void showPage(MarketPage* page);
    /// The page of the tab, built on first use.
    MarketPage* pageFor(int tab);
    void openFirstPurchaseOffer();

    engine::ui::Widget* m_pTabPanel = nullptr;
    engine::ui::Widget* m_pBtnBeanDark = nullptr;
    engine::ui::Widget* m_pBtnBeanLight = nullptr;
    engine::ui::Widget* m_pBtnDiamondDark = nullptr;
    engine::ui::Widget* m_pBtnDiamondLight = nullptr;
    std::int8_t m_nTab = kBeans;
    GameView_BuyBean* m_pBeanPage = nullptr;
    GameView_BuyDiamond* m_pDiamondPage = nullptr;
    GameView_BuyDiamond_More* m_pDiamondMorePage = nullptr;
};
