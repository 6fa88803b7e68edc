#include "GameLogic/Shop/Bean_Node.h"

#include "GameLogic/Common/ShopRoad.h"
#include "GameLogic/Player/BuyBeanConfig.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ShopGoodsConfig.h"
#include "GameLogic/Player/ToolConfigData.h"
#include "GameLogic/Shop/ShopUi.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_GameLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

#include <cstdlib>

namespace {

constexpr const char* kOfferLayout = "CoolBean.json";
constexpr const char* kFirstBuy = "GameView_FirstBuy_Velmora";
constexpr const char* kSelectTab = "game_notice_select_tab";
constexpr const char* kAllDiamonds = "1";
constexpr const char* kLivesAlert = "game_notice_life_alert";
constexpr float kOpenDelay = 0.1f;
constexpr int kLastPack = 4;
constexpr engine::Color4B kButtonPriceColour{41, 94, 63, 255};
// Smaller type for the languages whose words run long.
constexpr float kAmountShare = 0.55f;
constexpr float kPackPriceShare = 0.55f;
constexpr float kButtonPriceShare = 0.6f;
constexpr float kOfferPriceShare = 0.65f;
// How wide a tag's word may be on the sale tag (right of its hole) and on the rosette's band, in the pictures' units.
constexpr float kSaleTagRoom = 150;
constexpr float kRosetteRoom = 150;
// The picture of an offer, and how large each kind is drawn.
constexpr engine::Vec2 kIconAt{100, 40};
constexpr float kLifeIconScale = 0.6f;
constexpr float kToolIconScale = 0.7f;
// Results of buying an offer.
constexpr int kShort = 0;
constexpr int kLivesFull = -1;

void colourText(engine::ui::Widget* widget, engine::Color4B colour)
{
    if (auto* label = dynamic_cast<engine::ui::Text*>(widget))
        label->setTextColor(colour);
}

// The tags' words are the player's language on pictures without words, as wide as the pictures leave room for.
void translateTags(const engine::Node* widget)
{
    ShopUi::translate(widget, "saleText", "dlg_market", "tag_sale");
    ShopUi::fitWidth(widget, "saleText", kSaleTagRoom);
    ShopUi::translate(widget, "bestText", "dlg_market", "tag_best");
    ShopUi::fitWidth(widget, "bestText", kRosetteRoom);
}

} // namespace

Bean_Node* Bean_Node::create()
{
    return ShopUi::make<Bean_Node>();
}

void Bean_Node::initNode(engine::ui::Widget* widget, int index)
{
    m_pWidget = widget;
    m_nId = index;
    const BuyBeanConfig* pack = ConfigData::getInstance()->getBuyBeanByType(index + 1);
    if (!pack || !widget)
        return;
    ShopUi::setText(widget, "price", MGF_Helper::string_itoa(pack->beans));
    ShopUi::translate(widget, "unit", "dlg_market", "unit_beans");
    translateTags(widget);
    engine::ui::Widget* button = ShopUi::child(widget, "btnBuy");
    fillButton(button, pack->salePrice, pack->listPrice);
    if (ShopUi::isCompactPackLanguage()) {
        ShopUi::shrink(widget, "price", kAmountShare);
        ShopUi::shrink(m_pPanel, "curprice", kPackPriceShare);
        ShopUi::shrink(button, "price", kButtonPriceShare, true);
    }
    // A pack without a discount loses its strike and its sale tag.
    if (pack->discountFlag == 0) {
        ShopUi::show(m_pPanel, "discount", false);
        ShopUi::show(widget, "perDicount", false);
    }
    if (index != kLastPack)
        ShopUi::show(widget, "txtDicount", false);
    bindBuy(button);
}

void Bean_Node::initCoolPriceData(const ShopGoodsConfig& goods, int discount)
{
    engine::ui::Widget* root = takeOfferLayout(kOfferLayout, goods, discount);
    if (!root)
        return;
    showGoodsIcon(goods);
    ShopUi::setText(root, "price", MGF_Helper::string_itoa(goods.amount));
    engine::ui::Widget* button = ShopUi::child(root, "btnBuy");
    ShopUi::show(root, "perDicount", false);
    ShopUi::show(root, "txtDicount", false);
    fillButton(button, std::abs(goods.price), std::abs(goods.discount));
    ShopUi::show(button, "bean", goods.price < 0);
    ShopUi::show(button, "diamond", goods.price > 0);
    bindBuy(button);
    if (ShopUi::isCompactLanguage()) {
        ShopUi::shrink(root, "price", kAmountShare);
        ShopUi::shrink(m_pPanel, "curprice", kOfferPriceShare);
        ShopUi::shrink(button, "price", kOfferPriceShare, true);
    }
}

// The button shows what the pack costs now, and above it the price it had.
void Bean_Node::fillButton(engine::ui::Widget* button, int price, int formerPrice)
{
    m_pPanel = ShopUi::child(button, "btnPanel");
    ShopUi::setText(m_pPanel, "curprice", MGF_Helper::string_itoa(price));
    colourText(ShopUi::child(button, "price"), kButtonPriceColour);
    ShopUi::setText(button, "price", MGF_Helper::string_itoa(formerPrice));
}

void Bean_Node::showGoodsIcon(const ShopGoodsConfig& goods)
{
    std::string frame = "bean.png";
    float scale = 1.0f;
    if (goods.type == "life") {
        frame = "life_icon_big.png";
        scale = kLifeIconScale;
    } else if (goods.type == "item") {
        const ToolConfigData* tool = ConfigData::getInstance()->getToolById(goods.itemId);
        // A booster the table does not know shows no picture.
        if (!tool)
            return;
        frame = tool->icon + ".png";
        scale = kToolIconScale;
    }
    engine::ui::Widget* holder = ShopUi::child(m_pWidget, "bean");
    engine::Sprite* icon = holder ? engine::Sprite::createWithSpriteFrameName(frame) : nullptr;
    if (!icon)
        return;
    icon->setPosition(kIconAt);
    icon->setScale(scale);
    holder->addChild(icon);
}

void Bean_Node::buy()
{
    if (m_nDiscount == 0)
        buyPack();
    else
        buyGoods();
}

// Short of diamonds in the market: the first-purchase offer until something has been bought with real money; after
// that the market the pack stands in turns to its diamonds.
void Bean_Node::buyPack()
{
    GameData* data = GameData::getInstance();
    if (data->buyBean(m_nId + 1))
        return;
    if (!data->firstPurchaseDone)
        MGF_App::getInstance()->m_pRootLayer->addContentView(kFirstBuy, "", kOpenDelay);
    else
        MGF_App::getInstance()->postNotify(kSelectTab, kAllDiamonds, true);
}

void Bean_Node::buyGoods()
{
    const int result = GameData::getInstance()->buyShopGoods(m_nId, 0);
    if (result == kShort)
        MGF_App::getInstance()->m_pRootLayer->addContentView(ShopRoad::diamondShopName(),
                                                             ShopRoad::diamondShopParameter(), kOpenDelay);
    else if (result == kLivesFull)
        MGF_App::getInstance()->postNotify(kLivesAlert, "", true);
}
