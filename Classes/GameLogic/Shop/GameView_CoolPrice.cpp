/*
 * Fills a dialog with the player's current list of discounted goods and keeps it in step with
 * purchases. The list is read from GameData while the dialog is built and again on each purchase
 * notice, so no copy is kept between refreshes. A purchase notice also leads to a success dialog,
 * chosen by the kind of goods bought. A second notice puts up an alert beside the dialog. Both
 * listeners are added in onEnter, so the first filling comes from init and not from a notice.
 */
#include "GameLogic/Shop/GameView_CoolPrice.h"

#include "GameLogic/Common/CustomAlert.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ShopGoodsConfig.h"
#include "GameLogic/Shop/Bean_Node.h"
#include "GameLogic/Shop/Diamond_Node.h"
#include "GameLogic/Shop/ShopUi.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_GameLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/Text.h"

#include <vector>

namespace {

constexpr const char* kLayout = "CoolPrice.json";
constexpr const char* kPanel = "viewPanel";
constexpr const char* kTexts = "dlg_market";
constexpr const char* kBought = "notify_get_update_shopgoods";
constexpr const char* kLivesAlert = "game_notice_life_alert";
constexpr float kOpenDelay = 0.1f;
constexpr float kEmptyLabelScale = 0.6f;
constexpr engine::Color4B kTipColour{45, 80, 182, 255};
constexpr float kTipWidth = 500, kTipHeight = 200;

/// What the success dialog is told of a bought offer; empty for a kind it does not know.
std::string successParameter(const ShopGoodsConfig& goods)
{
    if (goods.type == "pea")
        return "-2";
    if (goods.type == "life")
        return "-1";
    if (goods.type == "jewel")
        return "-3";
    // An item passes its own id, so item 7 gives "7", while the other kinds use fixed negative
    // codes.
    if (goods.type == "item")
        return MGF_Helper::string_itoa(goods.itemId);
    return "";
}

} // namespace

MGF_REGISTER_VIEW(GameView_CoolPrice)

Abs_MGF_UI_View* GameView_CoolPrice::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_CoolPrice>(param, "GameView_CoolPrice");
}

bool GameView_CoolPrice::init()
{
    if (!initDialog(kLayout, kPanel))
        return false;
    m_pGoods = find("item");
    // The title is the player's language too; a text table without it keeps the layout's words.
    if (const std::string title = ShopUi::text(kTexts, "coolPrice_title"); !title.empty())
        ShopUi::setText(getPanel(), "TitleText", title);
    // The tip fills an area 500 wide on the panel, centred on its height.
    if (auto* tip = dynamic_cast<engine::ui::Text*>(find("txt"))) {
        // The content size is measured before scaling, so the width is divided by the scale: at
        // 0.5 it becomes 1000, drawn 500 wide. A scale of zero or less counts as 1, which keeps
        // the division valid.
        const float scale = tip->getScaleX() > 0 ? tip->getScaleX() : 1.0f;
        tip->setContentSize({kTipWidth / scale, kTipHeight});
        tip->setTextVerticalAlignment(engine::TextVerticalAlign::Middle);
        tip->setString(ShopUi::text(kTexts, "coolPrice_tip"));
        tip->setTextColor(kTipColour);
    }
    m_pEmptyLabel =
        GameUtils::createGameLabel(ShopUi::text(kTexts, "coolPrice_tip2"), 2, 1, engine::TextAlign::Left, 0);
    const engine::Size panel = getPanel()->getContentSize();
    m_pEmptyLabel->setPosition(panel.width / 2, panel.height / 2);
    m_pEmptyLabel->setScale(kEmptyLabelScale);
    // Hidden until initData, which shows it just when the list is empty. The label must exist
    // before that call.
    m_pEmptyLabel->setVisible(false);
    getPanel()->addChild(m_pEmptyLabel);
    onTap("closeBtn", [this] { close(); });
    initData();
    return true;
}

// Listening starts on the screen, since the base stops every listener of a view as it leaves.
void GameView_CoolPrice::onEnter()
{
    Abs_GameDialog::onEnter();
    MGF_App* app = MGF_App::getInstance();
    app->addNotifyListener(kBought, this, &GameView_CoolPrice::buyCallBack);
    app->addNotifyListener(kLivesAlert, this, &GameView_CoolPrice::alertCallBack);
}

void GameView_CoolPrice::initData()
{
    if (!m_pGoods)
        return;
    // Old rows go first, otherwise each refresh would stack a second set over them.
    m_pGoods->removeAllChildren();
    const std::vector<const ShopGoodsConfig*> goods = GameData::getInstance()->getShopGoodsList();
    m_pEmptyLabel->setVisible(goods.empty());
    const float top = m_pGoods->getContentSize().height;
    float y = top;
    for (const ShopGoodsConfig* row : goods) {
        // Stepping down before placing puts a row's origin at its lower edge: in a container 360
        // high the rows stand at 240, 120 and 0.
        y -= kRowHeight;
        Abs_ShopPackNode* node =
            row->type == "jewel" ? static_cast<Abs_ShopPackNode*>(Diamond_Node::create()) : Bean_Node::create();
        node->initCoolPriceData(*row, 1);
        node->setPosition(0, y);
        m_pGoods->addChild(node);
    }
}

void GameView_CoolPrice::buyCallBack(const std::string& param)
{
    // The list is refreshed before the parameter is checked, so even a malformed notice updates
    // the rows.
    initData();
    std::vector<int> parts;
    MGF_Helper::string_splitInt(param, parts, "_");
    // Two numbers joined by "_" are needed, as in "3_12"; they are the two keys of the goods
    // lookup. An unknown pair gives null and ends without a success dialog.
    if (parts.size() != 2)
        return;
    const ShopGoodsConfig* goods = GameData::getInstance()->getShopGoodsByLvId(parts[0], parts[1]);
    const std::string success = goods ? successParameter(*goods) : "";
    if (!success.empty())
        MGF_App::getInstance()->m_pRootLayer->addContentView("GameView_BuySuccess", success, kOpenDelay);
}

void GameView_CoolPrice::alertCallBack(const std::string&)
{
    auto* alert = dynamic_cast<CustomAlert*>(CustomAlert::createMe(""));
    if (!alert)
        return;
    alert->updateAlertView(ShopUi::text(kTexts, "coolPrice_tip3"), ShopUi::text("dlg_quitlevel", "btn_yes"), nullptr,
                           "", nullptr);
    // Added to the dialog's parent at the dialog's own order, so the alert is its sibling and not
    // part of its panel.
    if (getParent())
        getParent()->addChild(alert, getLocalZOrder());
}
