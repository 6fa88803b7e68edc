#include "GameLogic/Shop/MarketPage.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Shop/Bean_Node.h"
#include "GameLogic/Shop/Diamond_Node.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kNumberMark = "%d";

std::string numbered(std::string pattern, int number)
{
    const std::size_t at = pattern.find(kNumberMark);
    if (at != std::string::npos)
        pattern.replace(at, std::char_traits<char>::length(kNumberMark), MGF_Helper::string_itoa(number));
    return pattern;
}

} // namespace

bool MarketPage::initPage(const std::string& layoutFile, const std::string& pattern, int count, Packs packs)
{
    if (!engine::Layer::init())
        return false;
    m_pRoot = GameUtils::getWidgetFromJsonFile(layoutFile, false, false);
    if (!m_pRoot)
        return false;
    addChild(m_pRoot);
    for (int i = 0; i < count; ++i) {
        engine::ui::Widget* widget = engine::ui::Widget::find(m_pRoot, numbered(pattern, i + 1));
        Abs_ShopPackNode* node =
            packs == Packs::Beans ? static_cast<Abs_ShopPackNode*>(Bean_Node::create()) : Diamond_Node::create();
        node->initNode(widget, i);
        m_vNodes.emplace_back(node);
    }
    return true;
}
