/*
 * Sets up the short diamond page and, on a tap on its button, posts the notification that selects
 * the tab with all packs.
 */
#include "GameLogic/Shop/GameView_BuyDiamond.h"

#include "GameLogic/Shop/ShopUi.h"
#include "MGF/App/MGF_App.h"
#include "engine/core/WeakPtr.h"

namespace {

constexpr int kPacks = 3;
constexpr const char* kSelectTab = "game_notice_select_tab";
constexpr const char* kAllDiamonds = "1";

} // namespace

GameView_BuyDiamond* GameView_BuyDiamond::create()
{
    return ShopUi::make<GameView_BuyDiamond>();
}

bool GameView_BuyDiamond::init()
{
    if (!initPage("BuyDiamond.json", "diamond_%d", kPacks, Packs::Diamonds))
        return false;
    ShopUi::translate(getRoot(), "allText", "dlg_market", "btn_more_packs");
    // The handler holds the page weakly, so it does not keep it alive, and a tap that comes after
    // the page has gone does nothing.
    const engine::WeakPtr<GameView_BuyDiamond> self = this;
    ShopUi::onTap(engine::ui::Widget::find(getRoot(), "btnAll"), [self] {
        if (const auto page = self.lock())
            page->showAllDiamond();
    });
    return true;
}

void GameView_BuyDiamond::showAllDiamond()
{
    MGF_App::getInstance()->postNotify(kSelectTab, kAllDiamonds, true);
}
