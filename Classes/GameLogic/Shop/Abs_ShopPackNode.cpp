#include "GameLogic/Shop/Abs_ShopPackNode.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Player/ShopGoodsConfig.h"
#include "GameLogic/Shop/ShopUi.h"
#include "engine/core/WeakPtr.h"

#include <string>

namespace {

/// The most an offer's name may take of its row; a longer one is drawn smaller.
constexpr float kNameWidth = 230;

} // namespace

bool Abs_ShopPackNode::init()
{
    if (!engine::Layer::init())
        return false;
    m_nDiscount = 0;
    return true;
}

void Abs_ShopPackNode::bindBuy(engine::ui::Widget* button)
{
    const engine::WeakPtr<Abs_ShopPackNode> self = this;
    ShopUi::onTap(button, [self] {
        if (const auto node = self.lock())
            node->buy();
    });
}

engine::ui::Widget* Abs_ShopPackNode::takeOfferLayout(const char* layout, const ShopGoodsConfig& goods, int discount)
{
    m_nDiscount = discount;
    m_nId = goods.id;
    engine::ui::Widget* root = GameUtils::getWidgetFromJsonFile(layout, false, false);
    if (!root)
        return nullptr;
    m_pWidget = root;
    addChild(root);
    // An offer says what it is, by the names the booster dialog gives the goods.
    const std::string kind = goods.type == "item" ? std::to_string(goods.itemId) : goods.type;
    ShopUi::setText(root, "name", ShopUi::text("dlg_buy_prop", "title_" + kind));
    ShopUi::fitWidth(root, "name", kNameWidth);
    return root;
}
