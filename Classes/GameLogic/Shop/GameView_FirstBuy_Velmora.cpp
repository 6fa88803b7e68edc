/*
 * Sets up a purchase offer in one of three forms, then closes and starts the purchase when a buy
 * button is tapped. The form depends on the model's channel id and the current language, and it
 * decides which buttons show and how the prices are written and placed. Texts and button handlers
 * are set before the prices, whose step then hides or moves buttons. All three buy buttons end in
 * the same routine and differ in the payment channel and in whether the tap is reported.
 */
#include "GameLogic/Shop/GameView_FirstBuy_Velmora.h"

#include "GameLogic/Player/GameData.h"
#include "GameLogic/Shop/ShopUi.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Plat/talkData.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr const char* kLayout = "FirstBuy_velmora.json";
constexpr const char* kPanel = "viewPanel";
constexpr const char* kTexts = "dlg_first_buy";
constexpr const char* kBuyEvent = "点击首冲按钮";
constexpr int kFirstPack = 1;
// The panel sits a little below the middle, clear of the top bar: this far at its own scale.
constexpr float kPanelDrop = 50;
constexpr float kStoreLabelShare = 0.7f;
constexpr float kNarrowBuyLabel = 0.7f;
constexpr engine::Color4B kOldPriceColour{15, 35, 85, 255};
// Dollar prices, their sizes, and the smaller ones for the languages whose words run long.
constexpr const char* kOldDollars = "$9.99";
constexpr const char* kNewDollars = "$0.99";
constexpr float kCaptionScale = 0.8f, kOldScale = 0.95f, kNewScale = 0.8f, kCompactScale = 0.4f;
constexpr float kLineShift = 15, kCompactLineWidening = 1.4f;
// Baht prices, moved to make room for their currency signs.
constexpr const char* kOldBaht = "350";
constexpr const char* kNewBaht = "35";
constexpr float kOldBahtShift = 50, kNewBahtShift = 60, kBahtLineScale = 1.8f;
// Zero stands for "leave the layout's scale alone" in setPrice, so it can't be used there as a
// real scale.
constexpr float kKeepScale = 0;
constexpr float kIconScale = 0.95f, kOldIconLift = 10, kNewIconLift = 12;

int editionChannel()
{
    // Without a model the channel is 0, which is not the baht edition, so the dollar form with one
    // buy button is shown.
    const auto& model = MGF_App::getInstance()->m_pModel;
    return model ? model->m_nNetChannelID : 0;
}

void moveX(engine::Node* node, float by)
{
    if (node)
        node->setPositionX(node->getPositionX() + by);
}

// Does nothing when the price widget is absent. The colour is applied only to a Text widget, and
// only when asked for.
void setPrice(engine::Node* prices, const char* name, const char* text, float scale, bool colour)
{
    engine::ui::Widget* price = ShopUi::child(prices, name);
    if (!price)
        return;
    ShopUi::setText(prices, name, text);
    if (scale != kKeepScale)
        price->setScale(scale);
    if (auto* label = dynamic_cast<engine::ui::Text*>(price); label && colour)
        label->setTextColor(kOldPriceColour);
}

} // namespace

MGF_REGISTER_VIEW(GameView_FirstBuy_Velmora)

Abs_MGF_UI_View* GameView_FirstBuy_Velmora::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_FirstBuy_Velmora>(param, "GameView_FirstBuy_Velmora");
}

bool GameView_FirstBuy_Velmora::init()
{
    if (!initDialog(kLayout, kPanel))
        return false;
    showTexts();
    configureButtons();
    showPrices();
    return true;
}

void GameView_FirstBuy_Velmora::resetPose()
{
    Abs_GameDialog::resetPose();
    // Drawn smaller across a narrow phone, it keeps its place in proportion, its close button over the market's.
    const engine::Size size = getContentSize();
    // The base call has to come first, since it gives the panel the scale read here. A panel at
    // 0.8 where panelScale gives 1.0 has a shrink of 0.8, so it sits 40 below the middle instead
    // of 50.
    const float shrink = getPanel()->getScale() / panelScale(size.width, size.height);
    getPanel()->setPositionY(size.height / 2 - kPanelDrop * shrink);
}

// The title and what the pack holds in the player's language; a text table without them keeps the layout's words.
void GameView_FirstBuy_Velmora::showTexts()
{
    for (const auto& [name, key] : {std::pair{"TitleText", "title"}, std::pair{"txt_1", "contents"}})
        if (const std::string text = ShopUi::text(kTexts, key); !text.empty())
            ShopUi::setText(getPanel(), name, text);
}

void GameView_FirstBuy_Velmora::configureButtons()
{
    // The store button is named as in the payment choice; "SMS" reads the same everywhere.
    ShopUi::translate(find("googleBtn"), "btnTxt", "dlg_pay_choose", "store");
    ShopUi::shrink(find("googleBtn"), "btnTxt", kStoreLabelShare);
    engine::ui::Widget* buyButton = find("buyBtn");
    ShopUi::setText(buyButton, "btnTxt", ShopUi::text("dlg_button", "buy"));
    if (const engine::ui::Widget* label = ShopUi::child(buyButton, "btnTxt")) {
        const float width = label->getContentSize().width * label->getScaleX();
        // The caption may take half of the button's width. In a button 240 wide at scale 1 the
        // room is 120, so a caption 130 wide is set to 0.7 and one of 120 stays as it is.
        const float room = buyButton->getContentSize().width * buyButton->getScaleX() * 0.5f;
        engine::log("%f,%f", width, room);
        if (width > room)
            ShopUi::child(buyButton, "btnTxt")->setScale(kNarrowBuyLabel);
    }
    onTap("googleBtn", [this] { buy(kStore, false); });
    onTap("smsBtn", [this] { buy(kSms, false); });
    // Of the three, this button alone passes true and so sends the talkData event; it uses the
    // same channel as the store button.
    onTap("buyBtn", [this] { buy(kStore, true); });
    onTap("closeBtn", [this] { close(); });
}

void GameView_FirstBuy_Velmora::showPrices()
{
    engine::Node* prices = find("panel");
    const bool bahtEdition = editionChannel() == kBahtEdition;
    // Both conditions are needed: channel 100 in English gets dollars with the store button, and
    // channel 0 in Thai gets dollars with the buy button.
    if (bahtEdition && ShopUi::language() == "th") {
        ShopUi::show(getPanel(), "buyBtn", false);
        showBahtPrices(prices);
        return;
    }
    showDollarPrices(prices, bahtEdition);
}

void GameView_FirstBuy_Velmora::showBahtPrices(engine::Node* prices)
{
    // The old price keeps its layout scale but takes the old-price colour. It is moved before its
    // icon is added, because the icon takes its place from the price's position at that moment.
    setPrice(prices, "txt_2", kOldBaht, kKeepScale, true);
    moveX(ShopUi::child(prices, "txt_2"), kOldBahtShift);
    addCurrencyIcon(prices, "thb1.png", "txt_2", kOldIconLift);
    if (engine::ui::Widget* line = ShopUi::child(prices, "line")) {
        line->setScale(kBahtLineScale);
        moveX(line, kLineShift);
        // One step higher in the drawing order, so that the line crosses over the price and not
        // behind it.
        line->setLocalZOrder(line->getLocalZOrder() + 1);
    }
    ShopUi::setText(prices, "txt_3", kNewBaht);
    moveX(ShopUi::child(prices, "txt_3"), kNewBahtShift);
    addCurrencyIcon(prices, "thb2.png", "txt_3", kNewIconLift);
}

// The baht edition sells in dollars through the store button alone, centred; other editions have one buy button.
void GameView_FirstBuy_Velmora::showDollarPrices(engine::Node* prices, bool storeButton)
{
    ShopUi::show(getPanel(), "buyBtn", !storeButton);
    ShopUi::show(getPanel(), "smsBtn", false);
    ShopUi::show(getPanel(), "googleBtn", storeButton);
    // Half the panel's width centres the button, as it stands alone in this form.
    if (engine::ui::Widget* store = find("googleBtn"); store && storeButton)
        store->setPositionX(getPanel()->getContentSize().width / 2);
    const bool compact = ShopUi::isCompactLanguage();
    if (engine::ui::Widget* caption = ShopUi::child(prices, "txt_1"))
        caption->setScale(compact ? kCompactScale : kCaptionScale);
    setPrice(prices, "txt_2", kOldDollars, compact ? kCompactScale : kOldScale, true);
    if (engine::ui::Widget* line = ShopUi::child(prices, "line")) {
        if (!storeButton)
            moveX(line, kLineShift);
        // Only the length grows, by 1.4; the thickness keeps its scale. A line at 1.0 across
        // becomes 1.4 across.
        if (compact)
            line->setScale(line->getScaleX() * kCompactLineWidening, line->getScaleY());
    }
    setPrice(prices, "txt_3", kNewDollars, compact ? kCompactScale : kNewScale, false);
}

void GameView_FirstBuy_Velmora::addCurrencyIcon(engine::Node* prices, const char* frame, const std::string& beside,
                                                float lift)
{
    const engine::ui::Widget* price = ShopUi::child(prices, beside);
    // A missing price or a frame not in the cache just leaves the icon out; the price is still
    // shown.
    if (!price || !engine::SpriteFrameCache::instance().hasSpriteFrame(frame))
        return;
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
    icon->setScale(kIconScale);
    // Placed half the icon's unscaled width to the left of the price's position: with the price at
    // 200 and an icon 40 wide, it goes to 180. The lift raises it from the price's height.
    icon->setPosition(price->getPositionX() - icon->getContentSize().width / 2, price->getPositionY() + lift);
    prices->addChild(icon);
}

// The purchase starts once the panel has gone, and also when the window changes size meanwhile.
void GameView_FirstBuy_Velmora::buy(int channel, bool report)
{
    // Must come before close, so that the waiting callback is already dropped when closing begins.
    forgetCloseCallback();
    // Channel and report are captured by value and the dialog itself is not, so the callback uses
    // nothing of the view that is going away.
    close([channel, report] {
        GameData* data = GameData::getInstance();
        // Marks the offer as shown while no first purchase is recorded, so the market's onEnter
        // won't bring it up again.
        if (!data->firstPurchaseDone)
            data->firstBuyShown = true;
        if (report)
            talkData::getInstance()->onEventParam(kBuyEvent);
        data->buyCoin(kFirstPack, channel);
    });
}
