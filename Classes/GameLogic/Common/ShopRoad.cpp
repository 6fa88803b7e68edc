/*
 * Picks the shop view to open from the player's firstPurchaseDone flag. The view name and its
 * parameter are worked out apart but from the same flag, so the diamond page number goes only to
 * the market; beans skip the flag.
 */
#include "GameLogic/Common/ShopRoad.h"

#include "GameLogic/Player/GameData.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

namespace {

constexpr const char* kMarket = "GameView_Market";
constexpr const char* kFirstBuy = "GameView_FirstBuy_Velmora";
// Market pages.
constexpr const char* kBeanPage = "0";
constexpr const char* kAllDiamondsPage = "1";

} // namespace

std::string ShopRoad::diamondShopName()
{
    return GameData::getInstance()->firstPurchaseDone ? kMarket : kFirstBuy;
}

std::string ShopRoad::diamondShopParameter()
{
    return GameData::getInstance()->firstPurchaseDone ? kAllDiamondsPage : "";
}

Abs_MGF_UI_View* ShopRoad::diamondShop()
{
    return MGF_Mgr_DynamicView::createView(diamondShopName(), diamondShopParameter());
}

Abs_MGF_UI_View* ShopRoad::beanShop()
{
    return MGF_Mgr_DynamicView::createView(kMarket, kBeanPage);
}
