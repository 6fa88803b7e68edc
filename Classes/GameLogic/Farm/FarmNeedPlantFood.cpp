/*
 * Fills the purchase dialog and wires its two buttons; the purchase itself is the opener's
 * callback. The close button, the back key and a successful purchase all end in doRemoveAnimation.
 */
#include "GameLogic/Farm/FarmNeedPlantFood.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/ShopRoad.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"

MGF_REGISTER_VIEW(FarmNeedPlantFood)

Abs_MGF_UI_View* FarmNeedPlantFood::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<FarmNeedPlantFood>(param, "FarmNeedPlantFood");
}

bool FarmNeedPlantFood::init()
{
    m_bVerticalAnimation = true;
    if (!initDialog("FarmNeedMore.json"))
        return false;
    const auto& model = MGF_App::getInstance()->m_pModel;
    // For "en", or without a model, both labels keep the text that the layout file gives them.
    if (model && model->getLocalLang() != "en") {
        setText("InfoLabel", model->getStringRes("farm", "tips_needMoreProps", ""));
        setText("SmallInfoLabel", model->getStringRes("farm", "tips_buyNeed", ""));
    }
    onTap("CloseButton", [this] { doRemoveAnimation(false); });
    onTap("BuyButton", [this] { buy(); });
    return true;
}

void FarmNeedPlantFood::updateNeedInfo(int water, int sun, int cost)
{
    setText("ItemLabel_1", water);
    setText("ItemLabel_2", sun);
    setText("CostLabel", cost);
}

void FarmNeedPlantFood::buy()
{
    // With no callback set, the tap counts as a purchase that failed and leads to the shop.
    if (m_fnBuyCallback && m_fnBuyCallback()) {
        doRemoveAnimation(true);
        return;
    }
    // Short of diamonds: the shop comes up over the dialog, which waits for the player to try again.
    Abs_MGF_UI_View* shop = makeDiamondShop();
    // Added as a sibling at the dialog's own z, the later arrival is drawn on top.
    if (shop && getParent())
        getParent()->addChild(shop, getLocalZOrder());
}

Abs_MGF_UI_View* FarmNeedPlantFood::makeDiamondShop()
{
    return ShopRoad::diamondShop();
}

void FarmNeedPlantFood::onKeyBack()
{
    // During the guide the back key must not close the dialog.
    if (!GameData::getInstance()->inGuide)
        doRemoveAnimation(false);
}

void FarmNeedPlantFood::doRemoveAnimation(bool)
{
    close();
}
