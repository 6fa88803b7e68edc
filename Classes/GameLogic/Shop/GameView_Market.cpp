/*
 * Switches one panel between three pages, with a pair of dark and light buttons for each of the
 * two tabs. The current tab number drives everything: the constructor, a tap or a notice sets it,
 * and changeTab then updates the buttons and the visible page. Pages are created on demand, added
 * to the panel and from then on only shown or hidden. Entering the screen also checks two flags in
 * the player data to decide whether the first-purchase offer comes up.
 */
#include "GameLogic/Shop/GameView_Market.h"

#include "GameLogic/Player/GameData.h"
#include "GameLogic/Shop/GameView_BuyBean.h"
#include "GameLogic/Shop/GameView_BuyDiamond.h"
#include "GameLogic/Shop/GameView_BuyDiamond_More.h"
#include "GameLogic/Shop/ShopUi.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kLayout = "Market.json";
constexpr const char* kPanel = "TabPanel";
constexpr const char* kSelectTab = "game_notice_select_tab";
constexpr const char* kFirstBuy = "GameView_FirstBuy_Velmora";
constexpr float kLongCaptionScale = 0.4f, kLongCaptionRise = 10;

} // namespace

MGF_REGISTER_VIEW(GameView_Market)

GameView_Market::GameView_Market(const std::string& param)
    : m_nTab(static_cast<std::int8_t>(param.empty() ? kBeans : MGF_Helper::string_atoi(param, kBeans)))
{}

Abs_MGF_UI_View* GameView_Market::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_Market>(param, "GameView_Market");
}

bool GameView_Market::init()
{
    if (!initDialog(kLayout, kPanel))
        return false;
    m_pTabPanel = getPanel();
    ShopUi::translate(getPanel(), "TitleText", "dlg_market", "title");
    // The buttons must be looked up before changeTab, which shows and hides them through the
    // stored pointers.
    configureTabs();
    changeTab();
    return true;
}

void GameView_Market::configureTabs()
{
    m_pBtnBeanDark = find("btnBean_dark");
    m_pBtnBeanLight = find("btnBean_light");
    m_pBtnDiamondDark = find("btnDiamond_dark");
    m_pBtnDiamondLight = find("btnDiamond_light");
    const std::string buy = ShopUi::text("dlg_button", "buy");
    ShopUi::setText(m_pBtnBeanLight, "ButTxt1", buy);
    ShopUi::setText(m_pBtnBeanDark, "ButTxt2", buy);
    ShopUi::setText(m_pBtnDiamondDark, "ButTxt", buy);
    ShopUi::setText(m_pBtnDiamondLight, "ButTxt", buy);
    fitTabLabels();
    // Starting state for the bean tab; changeTab sets all four buttons again according to the tab.
    for (engine::ui::Widget* hidden : {m_pBtnBeanDark, m_pBtnDiamondLight}) {
        if (hidden)
            hidden->setVisible(false);
    }
    onTap("btnClose", [this] { onKeyBack(); });
    onTap("btnBean_dark", [this] {
        m_nTab = kBeans;
        changeTab();
    });
    // The diamond tab always leads to all five packs.
    onTap("btnDiamond_dark", [this] {
        m_nTab = kAllDiamonds;
        changeTab();
    });
}

void GameView_Market::fitTabLabels()
{
    const engine::ui::Widget* label = ShopUi::child(m_pBtnBeanLight, "ButTxt1");
    if (!label || !m_pBtnBeanLight)
        return;
    const float width = label->getContentSize().width * label->getScaleX();
    // Half the tab's drawn width. For a tab 200 wide at scale 1 the room is 100, so a caption of
    // 110 makes all four smaller and one of 100 changes nothing.
    const float room = m_pBtnBeanLight->getContentSize().width * m_pBtnBeanLight->getScaleX() * 0.5f;
    engine::log("%f,%f", width, room);
    if (width <= room || width <= 0)
        return;
    // A caption wider than half its tab: all four captions take the small type, raised a little.
    const std::pair<engine::ui::Widget*, const char*> labels[] = {{m_pBtnBeanLight, "ButTxt1"},
                                                                  {m_pBtnBeanDark, "ButTxt2"},
                                                                  {m_pBtnDiamondDark, "ButTxt"},
                                                                  {m_pBtnDiamondLight, "ButTxt"}};
    // All four change together so that the captions keep one size when the tabs switch. The rise
    // adds to the present position, so running this twice would lift them twice.
    for (const auto& [button, name] : labels) {
        if (engine::ui::Widget* text = ShopUi::child(button, name)) {
            text->setScale(kLongCaptionScale);
            text->setPositionY(text->getPositionY() + kLongCaptionRise);
        }
    }
}

void GameView_Market::onEnter()
{
    Abs_GameDialog::onEnter();
    MGF_App::getInstance()->addNotifyListener(kSelectTab, this, &GameView_Market::selectTab);
    GameData* data = GameData::getInstance();
    if (!data->firstPurchaseDone && !data->firstBuyShown) {
        // Set before the offer opens, so entering the market again doesn't bring up a second one.
        data->firstBuyShown = true;
        openFirstPurchaseOffer();
    }
}

void GameView_Market::openFirstPurchaseOffer()
{
    Abs_MGF_UI_View* offer = MGF_Mgr_DynamicView::createView(kFirstBuy, "");
    // The offer joins the market's parent at the same order, as a sibling that can close on its
    // own.
    if (offer && getParent())
        getParent()->addChild(offer, getLocalZOrder());
}

void GameView_Market::selectTab(const std::string& param)
{
    // An empty notice keeps the current tab, unlike an empty constructor parameter, which means
    // beans.
    if (param.empty())
        return;
    m_nTab = static_cast<std::int8_t>(MGF_Helper::string_atoi(param, 0));
    changeTab();
}

void GameView_Market::changeTab()
{
    // A number other than 0, 1 or 2 is logged, and buttons and pages stay as they were.
    if (m_nTab != kBeans && m_nTab != kAllDiamonds && m_nTab != kSomeDiamonds) {
        engine::log("GameView_Market changeTab type error");
        return;
    }
    showTabButtons(m_nTab == kBeans);
    showPage(pageFor(m_nTab));
}

// Before the first purchase the bean tab offers no way to the diamonds: the offer is where they are bought then.
void GameView_Market::showTabButtons(bool beansShown)
{
    // The flag is read at each tab change. On the bean tab before a first purchase only the light
    // bean button shows; afterwards the dark diamond button joins it. On either diamond page the
    // dark bean and light diamond buttons show.
    const bool diamondsOpen = beansShown && GameData::getInstance()->firstPurchaseDone;
    const std::pair<engine::ui::Widget*, bool> shown[] = {{m_pBtnBeanDark, !beansShown},
                                                          {m_pBtnBeanLight, beansShown},
                                                          {m_pBtnDiamondDark, diamondsOpen},
                                                          {m_pBtnDiamondLight, !beansShown}};
    for (const auto& [button, visible] : shown) {
        if (button)
            button->setVisible(visible);
    }
}

MarketPage* GameView_Market::pageFor(int tab)
{
    // The page is created only while its pointer is null, and added to the panel only if creation
    // succeeds. After a failure the pointer stays null, so the next visit to the tab tries again.
    if (tab == kBeans && !m_pBeanPage && (m_pBeanPage = GameView_BuyBean::create()))
        m_pTabPanel->addChild(m_pBeanPage);
    if (tab == kAllDiamonds && !m_pDiamondMorePage && (m_pDiamondMorePage = GameView_BuyDiamond_More::create()))
        m_pTabPanel->addChild(m_pDiamondMorePage);
    if (tab == kSomeDiamonds && !m_pDiamondPage && (m_pDiamondPage = GameView_BuyDiamond::create()))
        m_pTabPanel->addChild(m_pDiamondPage);
    switch (tab) {
    case kBeans: return m_pBeanPage;
    case kAllDiamonds: return m_pDiamondMorePage;
    // Stands for the page with three packs, since changeTab lets no other number through.
    default: return m_pDiamondPage;
    }
}

void GameView_Market::showPage(MarketPage* shown)
{
    for (MarketPage* page : std::initializer_list<MarketPage*>{m_pBeanPage, m_pDiamondPage, m_pDiamondMorePage}) {
        // Comparing with the wanted page leaves at most one visible; pages not built yet are
        // skipped. If the wanted page is null, all the built ones are hidden.
        if (page)
            page->setVisible(page == shown);
    }
}
