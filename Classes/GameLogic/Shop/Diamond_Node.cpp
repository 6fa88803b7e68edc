/*
 * Fills in a diamond pack or a diamond offer and starts its purchase. A pack takes over a widget
 * of its page in initNode, while an offer takes a layout of its own in initCoolPriceData; both
 * hand their buy button to bindBuy, and buy() serves the two. It tells them apart by the discount,
 * where zero means a pack, and reads the id to match: a pack's id counts from zero and is raised
 * by one, an offer's id is passed on as it is.
 */
#include "GameLogic/Shop/Diamond_Node.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ShopGoodsConfig.h"
#include "GameLogic/Shop/ShopUi.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_Language.h"
#include "MGF/Plat/talkData.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_GameLayer.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kOfferLayout = "CoolDiamond.json";
constexpr const char* kPayChoose = "GameView_PayChoose";
// Thai players pay through local carriers as well as the store, so they are asked first.
constexpr const char* kChoosingLanguage = "th";
constexpr const char* kPackEvent = "正常充值类型";
constexpr int kStore = 0;
constexpr float kOpenDelay = 0.1f;
// The packs that carry a mark: the second is the favourite, the fifth the best value.
constexpr int kPopularPack = 1;
constexpr int kBestValuePack = 4;
constexpr float kAmountShare = 0.55f;
/// How wide a rosette's word may be on its band, in the picture's units.
constexpr float kRosetteRoom = 150;
constexpr float kPriceShare = 0.65f;
constexpr float kOfferTextScale = 0.8f;
constexpr engine::Color4B kOldAmountColour{15, 35, 85, 255};

// Joins discount and number into the parameter of the payment choice. A leading 0 marks a regular
// pack, whose number counts from one: the pack with index 2 gives "0,3", while offer 7 at a
// discount of 30 gives "30,7".
std::string choiceParameter(int discount, int number)
{
    return MGF_Helper::string_itoa(discount) + "," + MGF_Helper::string_itoa(number);
}

} // namespace

Diamond_Node* Diamond_Node::create()
{
    return ShopUi::make<Diamond_Node>();
}

void Diamond_Node::initNode(engine::ui::Widget* widget, int index)
{
    m_pWidget = widget;
    m_nId = index;
    // Payments are numbered from one and packs from zero, so index 4 looks up payment 5. Without
    // that entry the button stays unbound and the widget keeps its layout as it is.
    if (!widget || !ConfigData::getInstance()->getPaymentByType(index + 1))
        return;
    engine::ui::Widget* button = ShopUi::child(widget, "btnBuy");
    if (button)
        button->setAnchorPoint(MGF_UI_Anchor::CENTER);
    bindBuy(button);
    ShopUi::translate(widget, "unit", "dlg_market", "unit_diamonds");
    showMarks(index);
    if (ShopUi::isCompactPackLanguage()) {
        ShopUi::shrink(widget, "price", kAmountShare, true);
        ShopUi::shrink(button, "curprice", kPriceShare, true);
    }
}

void Diamond_Node::showMarks(int index)
{
    engine::ui::Widget* marks = ShopUi::child(m_pWidget, "txtDicount");
    if (!marks)
        return;
    // Index 1 shows only the first mark and index 4 only the second. The other packs hide the
    // parent, which takes both marks with it.
    const bool marked = index == kPopularPack || index == kBestValuePack;
    marks->setVisible(marked);
    if (!marked)
        return;
    ShopUi::show(marks, "popular", index == kPopularPack);
    ShopUi::show(marks, "gread", index == kBestValuePack);
    // The rosettes' words are the player's language, on pictures without words.
    ShopUi::translate(marks, "popularText", "dlg_market", "tag_top");
    ShopUi::fitWidth(marks, "popularText", kRosetteRoom);
    ShopUi::translate(marks, "bestText", "dlg_market", "tag_best");
    ShopUi::fitWidth(marks, "bestText", kRosetteRoom);
}

void Diamond_Node::initCoolPriceData(const ShopGoodsConfig& goods, int discount)
{
    engine::ui::Widget* root = takeOfferLayout(kOfferLayout, goods, discount);
    if (!root)
        return;
    ShopUi::setText(root, "curprice", "$" + GameData::getInstance()->getCoinNeedMoneyStr(goods.price));
    bindBuy(ShopUi::child(root, "btnBuy"));
    m_pPanel = ShopUi::child(root, "rechargePanel");
    if (engine::ui::Widget* old = ShopUi::child(m_pPanel, "old")) {
        old->setScale(kOfferTextScale);
        GameUtils::setLabelString(old, MGF_Helper::string_itoa(goods.regularAmount));
        // The colour can be set only on a Text; a widget of another kind still gets its amount.
        if (auto* label = dynamic_cast<engine::ui::Text*>(old))
            label->setTextColor(kOldAmountColour);
    }
    if (engine::ui::Widget* amount = ShopUi::child(m_pPanel, "newPrice")) {
        amount->setScale(kOfferTextScale);
        GameUtils::setLabelString(amount, MGF_Helper::string_itoa(goods.amount));
    }
    if (engine::ui::Widget* marks = ShopUi::child(root, "txtDicount")) {
        marks->setVisible(false);
        ShopUi::show(marks, "gread", false);
        ShopUi::show(marks, "popular", false);
    }
}

// The purchase only starts here; the diamonds arrive when the store reports it.
void Diamond_Node::buy()
{
    const std::string device = MGF_Language::getCurrentLanguageCode();
    engine::log("language  code: %s", device.c_str());
    GameData* data = GameData::getInstance();
    if (device != kChoosingLanguage) {
        if (m_nDiscount == 0) {
            // The pack's number is added to the event's name, so index 2 is reported with a 3 at
            // its end. Offers are not reported here.
            talkData::getInstance()->onEventParam((kPackEvent + MGF_Helper::string_itoa(m_nId + 1)).c_str());
            data->buyCoin(m_nId + 1, kStore);
        } else {
            data->buyShopGoods(m_nId, kStore);
        }
        return;
    }
    std::string parameter;
    if (m_nDiscount == 0) {
        parameter = choiceParameter(0, m_nId + 1);
    } else if (!data->isShopBuyJewel(m_nId)) {
        // An offer for which isShopBuyJewel says no goes straight to the store, even on a Thai
        // device; only the others open the choice.
        data->buyShopGoods(m_nId, kStore);
        return;
    } else {
        parameter = choiceParameter(m_nDiscount, m_nId);
    }
    MGF_App::getInstance()->m_pRootLayer->addContentView(kPayChoose, parameter, kOpenDelay);
}
