/*
 * Opens the market dialog with different parameters and player states, works it by taps and
 * notices, and checks which page shows, what the player pays and gets, and which dialog opens
 * next. The fixtures build on each other: one keeps the open market, the next finds single packs
 * on its pages, the last switches the language and measures texts. The purchase flags in the
 * shared player data are set before the market opens, because opening it already acts on them.
 * Money and beans are set before the tap that spends them, and time is advanced where a result
 * comes later than the tap.
 */
#include "GameLogic/Player/PaymentConfig.h"
#include "GameLogic/Shop/GameView_BuyBean.h"
#include "GameLogic/Shop/GameView_BuyDiamond.h"
#include "GameLogic/Shop/GameView_BuyDiamond_More.h"
#include "GameLogic/Shop/GameView_Market.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/core/Locale.h"
#include "engine/text/Label.h"
#include "engine/ui/Text.h"
#include "tests/GameLogic/Shop/ShopFixture.h"

#include <map>
#include <set>

namespace test {
namespace {

/// Told when the market it watches closes, and whether the market was still in its parent then.
class Watcher : public engine::Node
{
public:
    void closed(engine::Node* market)
    {
        ++calls;
        // A call without a market still counts, but leaves this false.
        stillThere = market && market->getParent() != nullptr;
    }
    int calls = 0;
    bool stillThere = false;
};

// The market is held by Ptr and not by a raw pointer, because tests still question it after it has
// left its parent.
class MarketTest : public ShopFixture
{
protected:
    GameView_Market* openMarket(const std::string& parameter)
    {
        // Only the pointer is replaced here; a market opened earlier is not closed. Tests that
        // open several therefore close or remove the old one first.
        m_market = open<GameView_Market>("GameView_Market", parameter);
        return m_market.get();
    }
    bool shownIn(const std::string& name) { return shown(m_market.get(), name); }

    engine::Ptr<GameView_Market> m_market;
};

TEST_F(MarketTest, TheParameterChoosesThePage)
{
    // With a purchase made, no first-purchase offer opens over the market and the bean page keeps
    // its way to the diamonds, which the last step needs.
    data().firstPurchaseDone = true;
    struct Case
    {
        const char* parameter;
        int tab;
    };
    // Text that is empty or no number falls back to tab 0. A number without a page is kept as it
    // is: "3" gives tab 3, for which all three page pointers are null.
    for (const Case& c : {Case{"", 0}, Case{"abc", 0}, Case{"0", 0}, Case{"1", 1}, Case{"2", 2}, Case{"3", 3}}) {
        SCOPED_TRACE(c.parameter);
        GameView_Market* market = openMarket(c.parameter);
        ASSERT_NE(market, nullptr);
        EXPECT_EQ(market->getTab(), c.tab);
        // A page is made when its tab is first chosen, so right after opening at most one of the
        // three pointers is set.
        EXPECT_EQ(market->getBeanPage() != nullptr, c.tab == 0);
        EXPECT_EQ(market->getDiamondMorePage() != nullptr, c.tab == 1);
        EXPECT_EQ(market->getDiamondPage() != nullptr, c.tab == 2);
        EXPECT_EQ(shownIn("btnBean_light"), c.tab == 0 || c.tab == 3) << "the layout's own, for an unknown tab";
        EXPECT_EQ(shownIn("btnBean_dark"), c.tab == 1 || c.tab == 2);
        // Tabs 1 and 2 both show diamonds and share one button, so either of them lights it.
        EXPECT_EQ(shownIn("btnDiamond_light"), c.tab == 1 || c.tab == 2);
        market->closeAtOnce();
    }
    // The unknown tab still lets the player reach the diamonds.
    openMarket("3");
    ASSERT_TRUE(tap(m_market.get(), "btnDiamond_dark"));
    EXPECT_EQ(m_market->getTab(), 1);
    EXPECT_TRUE(m_market->getDiamondMorePage()->isVisible());
}

TEST_F(MarketTest, BeforeTheFirstPurchaseTheBeanPageLeadsNowhereElse)
{
    // Marks the offer as already shown, so that it does not open over the market, while the
    // purchase itself is still to come.
    data().firstBuyShown = true;
    openMarket("0");
    EXPECT_FALSE(shownIn("btnDiamond_dark"));
    m_market->closeAtOnce();

    data().firstPurchaseDone = true;
    openMarket("0");
    // Kept to compare after the way to the diamonds and back: a page is hidden and shown again,
    // not rebuilt.
    GameView_BuyBean* beans = m_market->getBeanPage();
    ASSERT_TRUE(tap(m_market.get(), "btnDiamond_dark"));
    EXPECT_EQ(m_market->getTab(), 1) << "always all five packs";
    EXPECT_FALSE(beans->isVisible());
    ASSERT_TRUE(tap(m_market.get(), "btnBean_dark"));
    EXPECT_EQ(m_market->getBeanPage(), beans) << "the same page, not a new one";
    EXPECT_TRUE(beans->isVisible());
    EXPECT_FALSE(m_market->getDiamondMorePage()->isVisible());
}

TEST_F(MarketTest, ShowAllAndTheTabNoticeTurnTheSameMarket)
{
    data().firstPurchaseDone = true;
    openMarket("2");
    // The button belongs to the page, yet the tap has to turn the market around it from tab 2 to
    // tab 1.
    ASSERT_TRUE(tap(m_market->getDiamondPage(), "btnAll"));
    EXPECT_EQ(m_market->getTab(), 1);
    EXPECT_FALSE(m_market->getDiamondPage()->isVisible());
    EXPECT_TRUE(m_market->getDiamondMorePage()->isVisible());
    // An empty parameter opens a market on tab 0, but an empty notice must leave the current tab
    // alone. Starting from tab 1 tells the two apart. No time is advanced before the check, so the
    // market has to react within the call.
    app().postNotify("game_notice_select_tab", "", true);
    EXPECT_EQ(m_market->getTab(), 1) << "an empty notice changes nothing";
    app().postNotify("game_notice_select_tab", "0", true);
    EXPECT_TRUE(m_market->getBeanPage()->isVisible());
}

TEST_F(MarketTest, TheFirstPurchaseOfferComesOncePerRunUntilAPurchase)
{
    openMarket("0");
    Abs_MGF_UI_View* offer = onScreen("GameView_FirstBuy_Velmora");
    ASSERT_NE(offer, nullptr);
    // The offer is a sibling of the market and not its child, so closing one does not take the
    // other along.
    EXPECT_EQ(offer->getParent(), m_market->getParent());
    EXPECT_EQ(offer->getLocalZOrder(), m_market->getLocalZOrder());
    static_cast<Abs_GameDialog*>(offer)->closeAtOnce();
    m_market->closeAtOnce();
    advance(0.1f);

    // The test has changed no flag since the first opening, so it is that opening which must have
    // recorded the offer as shown.
    openMarket("0");
    EXPECT_EQ(onScreen("GameView_FirstBuy_Velmora"), nullptr) << "once in a run";
    m_market->closeAtOnce();

    // The next run, once something has been bought.
    data().firstBuyShown = false;
    // The shown flag has just been cleared, so only the purchase can keep the offer away now.
    data().firstPurchaseDone = true;
    openMarket("0");
    EXPECT_EQ(onScreen("GameView_FirstBuy_Velmora"), nullptr);
}

TEST_F(MarketTest, TheCloseCallbackHearsOfTheMarketBeforeItGoes)
{
    data().firstPurchaseDone = true;
    const auto watcher = engine::make<Watcher>();
    openMarket("1")->setCallbackFunc(watcher.get(), &Watcher::closed);
    ASSERT_TRUE(tap(m_market.get(), "btnClose"));
    // Leaves the market time to finish closing, since the last check wants it out of its parent
    // while the callback must have found it still there.
    advance(0.6f);
    EXPECT_EQ(watcher->calls, 1);
    EXPECT_TRUE(watcher->stillThere);
    EXPECT_EQ(m_market->getParent(), nullptr);
}

// The thanks for beans bought, and before a first purchase the offer, open over the market: each hides the market's
// close button under its own, so one shows. The thanks, scaled as the market is, does so on every screen; the offer,
// scaled by its own rule, on an upright one.
TEST_F(MarketTest, WhatOpensOverTheMarketHidesItsCloseButtonUnderItsOwn)
{
    // World boxes are compared because the dialogs have scales of their own; positions inside each
    // dialog would say nothing about the screen.
    const auto box = [](const Abs_MGF_UI_View* view, const char* name) {
        return MGF_UI_Helper::getNodeToWorldBox(engine::ui::Widget::find(view, name));
    };
    // Each edge is compared with a small tolerance, as the two boxes come through different
    // transforms and may differ by rounding.
    const auto expectSame = [](const engine::Rect& a, const engine::Rect& b) {
        EXPECT_NEAR(a.minX(), b.minX(), 0.01f);
        EXPECT_NEAR(a.minY(), b.minY(), 0.01f);
        EXPECT_NEAR(a.maxX(), b.maxX(), 0.01f);
        EXPECT_NEAR(a.maxY(), b.maxY(), 0.01f);
    };
    openMarket("0");
    auto* offer = dynamic_cast<Abs_GameDialog*>(onScreen("GameView_FirstBuy_Velmora"));
    ASSERT_NE(offer, nullptr);
    // The third argument tells whether the screen is wider than tall, as the loop below works it
    // out.
    MGF_Mgr_DynamicView::autoChangeSize(720, 1280, false, 1);
    expectSame(box(offer, "closeBtn"), box(m_market.get(), "btnClose"));
    offer->closeAtOnce();

    auto* thanks = open<Abs_GameDialog>("GameView_BuySuccess", "-2");
    ASSERT_NE(thanks, nullptr);
    // Two screens have sides of 16 to 9, one upright and one lying. The other two are longer,
    // about 2.17 and 2.22 to 1, so a scale that fits only the usual shape is caught.
    for (const engine::Size screen :
         {engine::Size{720, 1280}, engine::Size{1280, 720}, engine::Size{630, 1366}, engine::Size{1600, 720}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        // Both dialogs stay open while the screen changes, so they have to follow a new size and
        // not only fit the one they opened on.
        MGF_Mgr_DynamicView::autoChangeSize(screen.width, screen.height, screen.width > screen.height, 1);
        expectSame(box(thanks, "btnClose"), box(m_market.get(), "btnClose"));
        expectSame(box(thanks, "BuyPanel"), box(m_market.get(), "TabPanel"));
    }
}

class PackTest : public MarketTest
{
protected:
    // A node's own flag is not enough: a visible text inside a hidden parent is not drawn, so
    // every ancestor is asked too. A null node gives true, so whether the node exists has to be
    // checked separately.
    static bool drawn(const engine::Node* node)
    {
        for (; node; node = node->getParent())
            if (!node->isVisible())
                return false;
        return true;
    }
    engine::Node* pack(MarketPage* page, const std::string& name) const
    {
        return engine::ui::Widget::findIfPresent(page->getRoot(), name);
    }
};

TEST_F(PackTest, BeanPacksShowTheirTableAndItsMarks)
{
    data().firstPurchaseDone = true;
    MarketPage* beans = openMarket("0")->getBeanPage();
    engine::Node* second = pack(beans, "bean_2");
    EXPECT_EQ(textOf(second, "price"), "1200");
    // The name "price" occurs twice in a pack. Searched from the pack it gives the beans, 1200;
    // searched from the button it gives the list price, 12. The root of the search therefore
    // matters.
    engine::Node* button = engine::ui::Widget::findIfPresent(second, "btnBuy");
    EXPECT_EQ(textOf(button, "price"), "12") << "the list price";
    EXPECT_EQ(textOf(button, "curprice"), "10") << "what it costs";
    // The first pack is not discounted; only the fifth is the best value.
    EXPECT_FALSE(shown(pack(beans, "bean_1"), "perDicount"));
    EXPECT_FALSE(shown(pack(beans, "bean_1"), "discount"));
    engine::Node* firstButton = engine::ui::Widget::findIfPresent(pack(beans, "bean_1"), "btnBuy");
    EXPECT_EQ(textOf(firstButton, "price"), "5") << "the third column, whatever the discount mark";
    // The list price goes with its strike: beside an undiscounted pack's button it would read as a second price.
    EXPECT_FALSE(drawn(engine::ui::Widget::findIfPresent(firstButton, "price")));
    EXPECT_TRUE(drawn(engine::ui::Widget::findIfPresent(button, "price")));
    EXPECT_TRUE(shown(second, "perDicount"));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(shown(pack(beans, "bean_" + std::to_string(i)), "txtDicount"), i == 5) << i;
}

TEST_F(PackTest, DiamondPacksAgreeWithThePaymentTableAndMarkTheBest)
{
    data().firstPurchaseDone = true;
    openMarket("1");
    // Opening on tab 1 and then choosing tab 2 makes both diamond pages, so the loop can go
    // through them in one market.
    m_market->selectTab("2");
    for (MarketPage* page : {static_cast<MarketPage*>(m_market->getDiamondMorePage()),
                             static_cast<MarketPage*>(m_market->getDiamondPage())}) {
        const int packs = static_cast<int>(page->getNodes().size());
        // Packs count from 1, and the same number names the widget and finds the payment row.
        for (int i = 1; i <= packs; ++i) {
            SCOPED_TRACE(i);
            const PaymentConfig* row = ConfigData::getInstance()->getPaymentByType(i);
            ASSERT_NE(row, nullptr);
            engine::Node* widget = pack(page, "diamond_" + std::to_string(i));
            EXPECT_EQ(textOf(widget, "price"), std::to_string(row->diamonds));
            EXPECT_EQ(textOf(engine::ui::Widget::findIfPresent(widget, "btnBuy"), "curprice"), "$" + row->priceText);
            const bool marked = shown(widget, "txtDicount");
            EXPECT_EQ(marked, i == 2 || i == 5);
            // The two pictures count only while the tag itself is shown. Pack 2 has to show the
            // first and not the second, pack 5 the other way round, and the rest no tag.
            EXPECT_EQ(marked && shown(widget, "popular"), i == 2);
            EXPECT_EQ(marked && shown(widget, "gread"), i == 5);
        }
    }
}

TEST_F(PackTest, ABeanPackIsPaidInDiamondsOrLeadsToThem)
{
    // Holds back only the offer that comes with opening the market. The one for a player short of
    // diamonds still has to come further down.
    data().firstBuyShown = true;
    user().money = 30;
    user().bean = 0;
    MarketPage* beans = openMarket("0")->getBeanPage();
    // Pack 2 costs 10 diamonds and brings 1200 beans, so 30 diamonds become 20.
    ASSERT_TRUE(tap(pack(beans, "bean_2"), "btnBuy"));
    EXPECT_EQ(user().money, 20);
    EXPECT_EQ(user().bean, 1200);

    // Short before the first purchase: the offer, a moment later.
    user().money = 5;
    ASSERT_TRUE(tap(pack(beans, "bean_5"), "btnBuy"));
    // Nothing may open within the tap itself; the offer appears only once time has passed.
    EXPECT_EQ(onScreen("GameView_FirstBuy_Velmora"), nullptr);
    advance(0.2f);
    Abs_MGF_UI_View* offer = onScreen("GameView_FirstBuy_Velmora");
    ASSERT_NE(offer, nullptr);
    static_cast<Abs_GameDialog*>(offer)->closeAtOnce();
    EXPECT_EQ(user().money, 5);

    // After it, the market turns to its diamonds and nothing else opens.
    data().firstPurchaseDone = true;
    ASSERT_TRUE(tap(pack(beans, "bean_5"), "btnBuy"));
    // The same wait as before, so an offer that came late would be seen here.
    advance(0.2f);
    EXPECT_EQ(m_market->getTab(), 1);
    EXPECT_EQ(onScreen("GameView_FirstBuy_Velmora"), nullptr);
    // The very same market must be found, which rules out a second one opened for the diamonds.
    EXPECT_EQ(onScreen("GameView_Market"), m_market.get());
    EXPECT_EQ(user().bean, 1200);
}

TEST_F(PackTest, ADiamondPackGoesToTheStoreOrOnAThaiDeviceToTheChoice)
{
    data().firstPurchaseDone = true;
    MarketPage* page = openMarket("1")->getDiamondMorePage();
    ASSERT_TRUE(tap(pack(page, "diamond_3"), "btnBuy"));
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_NE(purchases[0].find(R"("channel":0)"), std::string::npos) << purchases[0];
    EXPECT_NE(purchases[0].find(data().getBuyCoinType(3)), std::string::npos);
    // The store's answer takes the waiting spinner away.
    data().removeWaitDlg();

    // The device's language decides, not the game's, which stays English.
    engine::locale::set("th", "TH");
    ASSERT_TRUE(tap(pack(page, "diamond_3"), "btnBuy"));
    advance(0.2f);
    // The device's language is put back before the checks that can end the test early, so that a
    // failure there does not leave it Thai for later tests.
    engine::locale::useSystem();
    // The count is still that of the first tap: the second one sent nothing to the store.
    EXPECT_EQ(purchases.size(), 1u);
    Abs_MGF_UI_View* choice = onScreen("GameView_PayChoose");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->m_strViewParam, "0,3");
}

TEST_F(PackTest, ACancelledTouchBuysNothing)
{
    data().firstPurchaseDone = true;
    user().money = 30;
    MarketPage* beans = openMarket("0")->getBeanPage();
    engine::Node* button = engine::ui::Widget::findIfPresent(pack(beans, "bean_1"), "btnBuy");
    // The dispatcher is given world coordinates, so a point just inside the button's corner is
    // converted first.
    const engine::Vec2 at = button->convertToWorldSpace({10, 10});
    auto& events = engine::Director::instance().getEventDispatcher();
    events.touchBegan(0, at);
    // The same touch id ties the cancel to the press. The 30 diamonds would cover this pack's list
    // price of 5, so an unchanged amount comes from the cancel and not from want of money.
    events.touchCancelled(0, at);
    EXPECT_EQ(user().money, 30);
}

} // namespace
} // namespace test

namespace test {
namespace {

/// Where a text's letters stand on the screen.
engine::Rect inkOf(engine::Node* root, const std::string& name)
{
    auto* text = dynamic_cast<engine::ui::Text*>(engine::ui::Widget::findIfPresent(root, name));
    if (!text)
        return {};
    const engine::Label* label = text->getLabel();
    // The box of the letters is in the label's own space, so it goes through the label's transform
    // into the text's space and from there to the world. A name that is missing or is no text has
    // already returned an empty rectangle.
    return (text->nodeToWorldTransform() * label->nodeToParentTransform())
        .applyToRect(label->getTextLayout().textBox());
}

/// How wide a text stands in its parent's units.
float widthOf(engine::Node* root, const std::string& name)
{
    const engine::Node* text = engine::ui::Widget::findIfPresent(root, name);
    // The content size leaves the node's own scale out, so a text 300 wide at scale 0.5 counts as
    // 150. A missing text counts as 0.
    return text ? text->getContentSize().width * text->getScaleX() : 0;
}

class MarketLanguageTest : public PackTest
{
protected:
    // Done in the destructor so that English returns even when a check ends the test early. It
    // runs before the base fixtures are torn down.
    ~MarketLanguageTest() override { app().m_pModel->setLocalLang("en"); }
    // Reads the language set at the moment of the call, so it has to follow setLocalLang.
    std::string said(const std::string& key) { return app().m_pModel->getStringRes("dlg_market", key, ""); }
};

// The tags are pictures without words; their words, the tab's caption and the amounts follow the language and keep
// to their places: the longest words of the ten languages among them.
TEST_F(MarketLanguageTest, TagsCaptionsAndAmountsSpeakThePlayersLanguageAndKeepToTheirPlaces)
{
    data().firstPurchaseDone = true;
    std::set<float> amountScales;
    std::map<std::string, bool> captionsShrunk;
    for (const char* language : {"en", "de", "es", "vi", "th", "ja"}) {
        SCOPED_TRACE(language);
        app().m_pModel->setLocalLang(language);
        GameView_Market* market = openMarket("0");
        // The new variable already hides the method of the same name in its own initializer, hence
        // the explicit this.
        engine::Node* pack = this->pack(market->getBeanPage(), "bean_5");
        EXPECT_EQ(textOf(pack, "saleText"), said("tag_sale"));
        EXPECT_EQ(textOf(pack, "bestText"), said("tag_best"));
        EXPECT_LE(widthOf(pack, "saleText"), 150.5f) << "beside the tag's hole";
        EXPECT_LE(widthOf(pack, "bestText"), 150.5f) << "on the rosette's band";
        // The figures are drawn in one face in every language, and as large: at the layout's size they stood over
        // the unit below them and off the button.
        amountScales.insert(engine::ui::Widget::findIfPresent(pack, "price")->getScaleX());
        engine::Node* button = engine::ui::Widget::findIfPresent(pack, "btnBuy");
        // Both rectangles are in world coordinates, so the letters can be held against the
        // button's edges directly.
        const engine::Rect plate = button->getWorldBoundingBox(), price = inkOf(button, "curprice");
        EXPECT_TRUE(plate.minX() <= price.minX() && price.maxX() <= plate.maxX() && plate.minY() <= price.minY() &&
                    price.maxY() <= plate.maxY());
        // A caption wider than half its tab sets all four captions small and 10 higher; one that fits keeps the
        // layout's.
        engine::Node* tab = engine::ui::Widget::findIfPresent(market, "btnBean_light");
        const engine::ui::Widget* caption = engine::ui::Widget::findIfPresent(tab, "ButTxt1");
        // The width before scaling, which is the same whether or not the caption was set small.
        const float natural = caption->getContentSize().width;
        // The layout draws the captions large and shows them at this scale, so that a small one still reads.
        constexpr float kCaptionScale = 0.52f;
        // With a tab 200 wide the limit is 100: a caption of 180 comes to 93.6 and keeps its
        // scale, one of 200 comes to 104 and is set small.
        const bool small = natural * kCaptionScale > tab->getContentSize().width / 2;
        for (const auto& [button, name] :
             {std::pair{"btnBean_light", "ButTxt1"}, std::pair{"btnBean_dark", "ButTxt2"},
              std::pair{"btnDiamond_dark", "ButTxt"}, std::pair{"btnDiamond_light", "ButTxt"}}) {
            // Both diamond buttons call their caption "ButTxt", so the button is found first and
            // the caption only inside it.
            const engine::Node* text =
                engine::ui::Widget::findIfPresent(engine::ui::Widget::findIfPresent(market, button), name);
            EXPECT_FLOAT_EQ(text->getScaleX(), small ? 0.4f : kCaptionScale) << button;
            EXPECT_FLOAT_EQ(text->getScaleY(), small ? 0.4f : kCaptionScale) << button;
            EXPECT_FLOAT_EQ(text->getPositionY(), small ? 60.0f : 50.0f) << button;
        }
        captionsShrunk.insert({language, small});

        market->selectTab("2");
        engine::Node* top = this->pack(market->getDiamondPage(), "diamond_2");
        EXPECT_EQ(textOf(top, "popularText"), said("tag_top"));
        EXPECT_LE(widthOf(top, "popularText"), 150.5f);
        EXPECT_EQ(textOf(market->getDiamondPage()->getRoot(), "allText"), said("btn_more_packs"));
        market->removeFromParent();
        advance(0.1f);
    }
    // A set keeps equal values once, so a size of 1 means that the scale was identical in all the
    // languages tried.
    EXPECT_EQ(amountScales.size(), 1u);
    // English has to fit at the layout's scale, so the case without shrinking is covered as well.
    EXPECT_FALSE(captionsShrunk["en"]);

    // A caption longer than any the game ships.
    app().m_pModel->m_mapStringRes["dlg_buttonbuy"] = {"Jetzt sofort kaufen"};
    // A new market is opened after the text was replaced, so that its captions are built from the
    // long one.
    GameView_Market* market = openMarket("0");
    engine::Node* tab = engine::ui::Widget::findIfPresent(market, "btnDiamond_light");
    EXPECT_FLOAT_EQ(engine::ui::Widget::findIfPresent(tab, "ButTxt")->getScaleX(), 0.4f);
    EXPECT_FLOAT_EQ(engine::ui::Widget::findIfPresent(tab, "ButTxt")->getPositionY(), 60.0f);
}

} // namespace
} // namespace test
