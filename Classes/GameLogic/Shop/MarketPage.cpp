/*
 * Builds a market tab from its layout and ties each numbered pack widget to a node that the page
 * keeps alive.
 */
#include "GameLogic/Shop/MarketPage.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Shop/Bean_Node.h"
#include "GameLogic/Shop/Diamond_Node.h"
#include "MGF/Util/MGF_TextFormat.h"
#include "engine/ui/Widget.h"

bool MarketPage::initPage(const std::string& layoutFile, const std::string& pattern, int count, Packs packs)
{
    if (!engine::Layer::init())
        return false;
    m_pRoot = GameUtils::getWidgetFromJsonFile(layoutFile, false, false);
    if (!m_pRoot)
        return false;
    addChild(m_pRoot);
    for (int i = 0; i < count; ++i) {
        // Widget names count from 1 and nodes from 0, so with "bean_%d" the first pass binds
        // "bean_1" to pack 0.
        engine::ui::Widget* widget = engine::ui::Widget::find(m_pRoot, MGF_TextFormat::fill(pattern, {i + 1}));
        Abs_ShopPackNode* node =
            packs == Packs::Beans ? static_cast<Abs_ShopPackNode*>(Bean_Node::create()) : Diamond_Node::create();
        node->initNode(widget, i);
        m_vNodes.emplace_back(node);
    }
    return true;
}
