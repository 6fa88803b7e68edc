/*
 * Shows the dialog that confirms a purchase. The constructor reads the type from the parameter,
 * init loads the panel and prepares its text and buttons, and then the type picks the title and
 * picture: first from a small table of currencies, otherwise from the booster's configuration.
 * Nothing is bought or credited here, so both buttons simply close the dialog.
 */
#include "GameLogic/Shop/GameView_BuySuccess.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/ToolConfigData.h"
#include "GameLogic/Shop/ShopUi.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kLayout = "BuyTool_Success.json";
constexpr const char* kPanel = "BuyPanel";
constexpr const char* kTitles = "dlg_buy_prop";
constexpr float kTitleScale = 0.9f;
constexpr float kBadgeLabelScale = 0.8f;
constexpr float kBadgeLabelDrop = 2;
constexpr float kTextShift = 15;
constexpr float kTextWidth = 500, kTextHeight = 200;
constexpr float kBoosterScale = 1.8f;

struct Bought
{
    int type;
    const char* title;
    const char* picture;
};
// The currencies' types are negative and are looked up before the booster ids. A new currency
// needs a row here, or its type is taken for a booster's id.
constexpr Bought kCurrencies[] = {{GameView_BuySuccess::kLives, "title_life", "life_icon_big.png"},
                                  {GameView_BuySuccess::kBeans, "title_pea", "bean.png"},
                                  {GameView_BuySuccess::kDiamonds, "title_jewel", "diamond_1.png"}};

} // namespace

MGF_REGISTER_VIEW(GameView_BuySuccess)

GameView_BuySuccess::GameView_BuySuccess(const std::string& param) : m_nType(MGF_Helper::string_atoi(param, 0)) {}

Abs_MGF_UI_View* GameView_BuySuccess::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_BuySuccess>(param, "GameView_BuySuccess");
}

bool GameView_BuySuccess::init()
{
    if (!initDialog(kLayout, kPanel))
        return false;
    configurePanel();
    showWhatWasBought();
    return true;
}

void GameView_BuySuccess::configurePanel()
{
    // The text fills an area 500 wide on the panel, centred on its height, a little right of where the layout has it.
    if (auto* text = dynamic_cast<engine::ui::Text*>(ShopUi::child(find("des"), "txt"))) {
        // The size is set in the text's own units, before scaling, so the width is divided by the
        // scale: at 0.8 it becomes 625, which is drawn 500 wide. A scale of zero or less counts as
        // 1 to keep the division valid.
        const float scale = text->getScaleX() > 0 ? text->getScaleX() : 1.0f;
        text->setContentSize({kTextWidth / scale, kTextHeight});
        text->setTextVerticalAlignment(engine::TextVerticalAlign::Middle);
        GameUtils::setLabelString(text, ShopUi::text("dlg_purchase", "tip_suceess"));
        text->setPositionX(text->getPositionX() + kTextShift);
    }
    // showWhatWasBought reads this icon, so it must be found before that runs.
    m_pIcon = find("icon");
    // The badge starts hidden; only a booster sold in packs of more than one brings it back.
    ShopUi::show(getPanel(), "countBg", false);
    if (engine::ui::Widget* button = find("btnContinue"))
        button->setAnchorPoint(MGF_UI_Anchor::CENTER);
    ShopUi::setText(find("btnContinue"), "txt", ShopUi::text("dlg_harvest", "tips"));
    onTap("btnContinue", [this] { close(); });
    onTap("btnClose", [this] { close(); });
}

void GameView_BuySuccess::showWhatWasBought()
{
    auto* icon = dynamic_cast<engine::ui::ImageView*>(m_pIcon);
    for (const Bought& currency : kCurrencies) {
        if (currency.type != m_nType)
            continue;
        GameUtils::addTitleFormConf(getPanel(), "titleBg", kTitles, currency.title, kTitleScale);
        if (icon)
            icon->loadTexture(currency.picture);
        return;
    }
    const ToolConfigData* tool = ConfigData::getInstance()->getToolById(m_nType);
    // An unknown id, such as the 0 that stands in for an unreadable parameter, leaves the dialog
    // without a title of its own but still able to close.
    if (!tool)
        return;
    GameUtils::addTitleFormConf(getPanel(), "titleBg", kTitles, "title_" + MGF_Helper::string_itoa(m_nType),
                                kTitleScale);
    if (icon) {
        icon->loadTexture(tool->icon + ".png");
        // A booster's picture is drawn smaller than the currencies' pictures that share this place.
        icon->setScale(kBoosterScale);
    }
    if (tool->amount > 1)
        showAmount(tool->amount);
}

// Adds a new label on each call, so it is meant to run once per dialog; a second call would draw
// one number over the other.
void GameView_BuySuccess::showAmount(int amount)
{
    engine::ui::Widget* badge = find("countBg");
    if (!badge)
        return;
    badge->setVisible(true);
    engine::Label* label =
        GameUtils::createGameLabel(MGF_Helper::string_itoa(amount), 0, 1, engine::TextAlign::Left, 0);
    const engine::Size size = badge->getContentSize();
    label->setPosition(size.width / 2, size.height / 2 - kBadgeLabelDrop);
    label->setScale(kBadgeLabelScale);
    badge->addChild(label);
}
