/*
 * Fills the harvest panel, as soon as it is set up, with a single row for a fixed gift of 100
 * diamonds.
 */
#include "GameLogic/Farm/GameView_Compensation.h"

#include "GameLogic/Farm/CompensationCell.h"
#include "engine/ui/ListView.h"

MGF_REGISTER_VIEW(GameView_Compensation)

namespace {

constexpr int kDiamonds = 100;

} // namespace

Abs_MGF_UI_View* GameView_Compensation::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_Compensation>(param, "GameView_Compensation");
}

bool GameView_Compensation::init()
{
    // The continue button keeps the layout's own text in every language.
    if (!initHarvest(false))
        return false;
    addHarvest();
    return true;
}

void GameView_Compensation::addHarvest()
{
    engine::ui::ListView* list = getListView();
    if (!list)
        return;
    CompensationCell* row = CompensationCell::create();
    const engine::Size size = rowSize();
    // The row gets its size before its data, in whole points, so any fraction in rowSize is
    // dropped.
    row->changeCellSize(static_cast<int>(size.width), static_cast<int>(size.height));
    row->setHarvestData("diamond_1.png", kDiamonds, false);
    list->pushBackCustomItem(row);
    // The basket is fitted last, when the row is already in the list.
    fitBasket();
}
