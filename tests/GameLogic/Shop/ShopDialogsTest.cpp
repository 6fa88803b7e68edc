/*
 * Opens the shop's dialogs by name on the root layer of a running application, taps their widgets,
 * runs frames, and checks what is left on screen, in the player data and among the recorded
 * purchase requests. The offers, the player's beans, diamonds and lives, the language and the
 * sales channel are shared state, so a test puts them in place before it opens the dialog that
 * reads them. Leaving is animated: the frames run after a tap let a panel go out and its purchase
 * or follow-up dialog begin. A dialog examined after it has left the screen is kept in an
 * engine::Ptr, since the tree no longer holds it.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/Player/ShopGoodsConfig.h"
#include "GameLogic/Player/Tool.h"
#include "GameLogic/Shop/Bean_Node.h"
#include "GameLogic/Shop/Diamond_Node.h"
#include "GameLogic/Shop/GameView_BuyLifes.h"
#include "GameLogic/Shop/GameView_BuySuccess.h"
#include "GameLogic/Shop/GameView_BuyTools.h"
#include "GameLogic/Shop/GameView_CoolPrice.h"
#include "GameLogic/Shop/GameView_FirstBuy_Velmora.h"
#include "GameLogic/Shop/GameView_PayChoose.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "tests/GameLogic/Shop/ShopFixture.h"

#include <map>
#include <memory>

namespace test {
namespace {

/// The friends' request for lives, which another screen owns: a plain view that says it was opened.
class StandIn_AskLives : public Abs_MGF_UI_View
{
public:
    explicit StandIn_AskLives(const std::string&) {}
    // The name given here has to be the one registered below: the dialog under test asks for the
    // view by that name, and onScreen looks it up by it.
    static Abs_MGF_UI_View* createMe(const std::string& parameter)
    {
        return MGF_Mgr_DynamicView::make<StandIn_AskLives>(parameter, "GameView_AskLives");
    }
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
};
engine::Ptr<MGF_Mgr_DynamicView> StandIn_AskLives::m_pDynView =
    MGF_Mgr_DynamicView::create("GameView_AskLives", &StandIn_AskLives::createMe);

class ShopDialogTest : public ShopFixture
{
protected:
    // A view without a parent is out of the tree. Reading that needs a live object, hence the
    // engine::Ptr in the signature.
    bool gone(const engine::Ptr<Abs_MGF_UI_View>& view) const { return view->getParent() == nullptr; }
    bool has(const std::string& request, const std::string& part) const
    {
        return request.find(part) != std::string::npos;
    }
    /// The day's offers: one of diamonds, one booster for beans, one of lives.
    void todaysOffers()
    {
        // A negative price is in beans: the booster costs 300 in place of 600, while the lives
        // cost 6 diamonds in place of 12. The digit in item_1 is the booster's own id, and the id
        // attribute, 2, is the offer's. Later tests rely on telling the two apart.
        folder.write("offers.xml", R"(<saleShop><group level="1">
            <jewel id="12" regular="120" amount="170" regularPrice="3" price="3"/>
            <item_1 id="2" regular="1" amount="2" regularPrice="-600" price="-300"/>
            <life id="3" regular="5" amount="5" regularPrice="12" price="6"/>
            </group></saleShop>)");
        data().firstPurchaseDone = true;
        // The table has to be loaded before initShopGoods, which builds the day's list from it;
        // without a table the list comes out empty.
        data().loadShopXml((folder.path() / "offers.xml").c_str());
        data().initShopGoods();
        // A fatal assertion leaves just this helper: the test is marked as failed, but its body
        // goes on after the call.
        ASSERT_EQ(data().getShopGoodsList().size(), 3u);
    }
    CloseWatcher& watcher() { return *m_watcher; }

    // Made anew with the fixture object of each test, so its count starts at zero. Dialogs are
    // handed the bare pointer, and this reference keeps the node alive for the test.
    engine::Ptr<CloseWatcher> m_watcher = engine::make<CloseWatcher>();
};

// Every dialog of the map and the shop shades the screen beneath it in black at 130 of 255.
TEST_F(ShopDialogTest, TheDialogsShadeTheScreenInBlackAt130)
{
    for (const char* file :
         {"RoadBlock.json", "RoadBlockPop.json", "Market.json", "PayChoose.json", "FirstBuy_velmora.json",
          "CoolPrice.json", "BuyLifes.json", "BuyTool.json", "BuyTool_Success.json"}) {
        SCOPED_TRACE(file);
        // The layouts are loaded straight from their files, without opening the views, so this
        // holds for the files themselves, before a dialog's code could alter them.
        const engine::Ptr<engine::ui::Widget> layout = GameUtils::getWidgetFromJsonFile(file, false, false);
        ASSERT_NE(layout, nullptr);
        // A missing widget and one that is not a Panel both end as null here, so the assertion
        // below catches either.
        const auto* dimmer =
            dynamic_cast<const engine::ui::Panel*>(engine::ui::Widget::findIfPresent(layout.get(), "Dimmer"));
        ASSERT_NE(dimmer, nullptr);
        EXPECT_EQ(dimmer->getBackgroundColor(), (engine::Color4B{0, 0, 0, 130}));
        EXPECT_TRUE(dimmer->isTouchEnabled());
    }
}

// Payment channel choice ----------------------------------------------------------------------------------------

TEST_F(ShopDialogTest, TheChosenChannelBuysThePackOrTheOffer)
{
    // The cases with 12 need the diamond offer of that id in the day's list.
    todaysOffers();
    // The parameter is a kind and an id: kind 0 is a pack of the shop, kinds 1 and 2 reach the
    // diamond offer 12. A third number, as in "0,2,9", does not stop the purchase.
    struct Case
    {
        const char* parameter;
        const char* button;
        const char* channel;
    };
    // The channel sent is one less than the tag of the button: btn_google has tag 1 and sends 0,
    // btn_sms has tag 4 and sends 3. Changing a tag in the layout would therefore pay through
    // another channel.
    for (const Case& c : {Case{"0,3", "btn_12call", R"("channel":1)"}, Case{"1,12", "btn_sms", R"("channel":3)"},
                          Case{"2,12", "btn_true", R"("channel":2)"}, Case{"0,2,9", "btn_google", R"("channel":0)"}}) {
        SCOPED_TRACE(c.parameter);
        // Cleared at the start of a case and not at its end, so the request of the last one, pack
        // 2, is still there for the check after the loop. Moving another case to the end would
        // break that check.
        purchases.clear();
        engine::Ptr<Abs_MGF_UI_View> choice = open("GameView_PayChoose", c.parameter);
        ASSERT_TRUE(tap(choice.get(), c.button));
        // The request goes out while the choice is leaving; half a second is 30 frames, enough for
        // the panel to be out.
        advance(0.5f);
        ASSERT_EQ(purchases.size(), 1u);
        EXPECT_TRUE(has(purchases[0], c.channel)) << purchases[0];
        // The store's answer takes the waiting spinner away.
        data().removeWaitDlg();
        EXPECT_TRUE(gone(choice));
    }
    // "0,3" bought pack 3; the offers went by their payment-table type, which is also 3.
    EXPECT_TRUE(has(purchases[0], data().getBuyCoinType(2)));
}

// Goes through three ways of not buying: the back key, which leaves the dialog standing, the close
// button, and a parameter that names no pack. The tags are checked too, as the channel follows
// from them.
TEST_F(ShopDialogTest, ThePaymentChoiceClosesWithoutBuyingAndIgnoresBack)
{
    engine::Ptr<Abs_MGF_UI_View> choice = open("GameView_PayChoose", "0,3");
    const std::pair<const char*, int> tags[] = {{"btn_google", 1}, {"btn_12call", 2}, {"btn_true", 3}, {"btn_sms", 4}};
    for (const auto& [name, tag] : tags)
        EXPECT_EQ(engine::ui::Widget::findIfPresent(choice.get(), name)->getTag(), tag) << name;
    choice->onKeyBack();
    advance(0.5f);
    EXPECT_FALSE(gone(choice)) << "back leaves it be";
    ASSERT_TRUE(tap(choice.get(), "CloseButton"));
    advance(0.5f);
    EXPECT_TRUE(gone(choice));
    EXPECT_TRUE(purchases.empty());

    // Too few numbers ask for pack 0, which has nothing to sell.
    choice = open("GameView_PayChoose", "3");
    // The button still answers and the dialog still closes, but no request may reach the store.
    ASSERT_TRUE(tap(choice.get(), "btn_google"));
    advance(0.5f);
    EXPECT_TRUE(purchases.empty());
    EXPECT_TRUE(gone(choice));
}

// First-purchase offer ------------------------------------------------------------------------------------------

TEST_F(ShopDialogTest, TheOfferFollowsTheEditionAndTheLanguage)
{
    // Channel 0 has the one buy button in either language. Channel 100 has the store button
    // instead, with the SMS button beside it for Thai. The old price needs both: 350 is for
    // channel 100 in Thai, while channel 0 in Thai still shows $9.99.
    struct Case
    {
        int channel;
        const char* language;
        bool buy, store, sms;
        const char* oldPrice;
        float captionScale;
    };
    // The baht edition keeps the layout's own sizes for Thai; other languages of the nine take the small ones.
    for (const Case& c :
         {Case{0, "en", true, false, false, "$9.99", 0.4f}, Case{100, "en", false, true, false, "$9.99", 0.4f},
          Case{100, "th", false, true, true, "350", 0.4f}, Case{0, "th", true, false, false, "$9.99", 0.8f}}) {
        SCOPED_TRACE(std::to_string(c.channel) + c.language);
        // Both are set before the dialog opens, and a new one is opened for each case, so nothing
        // here depends on an open offer noticing the change.
        app().m_pModel->m_nNetChannelID = c.channel;
        app().m_pModel->setLocalLang(c.language);
        auto* offer = open<GameView_FirstBuy_Velmora>("GameView_FirstBuy_Velmora", "");
        EXPECT_EQ(shown(offer, "buyBtn"), c.buy);
        EXPECT_EQ(shown(offer, "googleBtn"), c.store);
        EXPECT_EQ(shown(offer, "smsBtn"), c.sms);
        EXPECT_EQ(textOf(offer, "txt_2"), c.oldPrice);
        EXPECT_FLOAT_EQ(engine::ui::Widget::find(offer, "txt_1")->getScaleX(), c.captionScale);
        // When the store button stands alone it is moved to the middle of the panel; half the
        // panel's width is that middle in the panel's own coordinates.
        if (c.store && !c.sms)
            EXPECT_FLOAT_EQ(engine::ui::Widget::find(offer, "googleBtn")->getPositionX(),
                            offer->getPanel()->getContentSize().width / 2);
        // Leaves without the animation, so that the next case does not start with the old offer on
        // screen.
        offer->closeAtOnce();
    }
    app().m_pModel->setLocalLang("en");
}

// Leaving through the purchase and leaving through the close button end differently: the first
// starts a request and keeps quiet, the second tells the opener and buys nothing.
TEST_F(ShopDialogTest, BuyingFromTheOfferStartsThePurchaseAndTellsNoOneOfAClose)
{
    auto* offer = open<GameView_FirstBuy_Velmora>("GameView_FirstBuy_Velmora", "");
    offer->setCallbackFunc(m_watcher.get(), &CloseWatcher::closed);
    ASSERT_TRUE(tap(offer, "buyBtn"));
    EXPECT_TRUE(purchases.empty()) << "only once the panel is out";
    advance(0.5f);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_TRUE(has(purchases[0], data().getBuyCoinType(1)));
    // The fixture starts this flag as false, so it was raised between opening the offer and here.
    EXPECT_TRUE(data().firstBuyShown);
    EXPECT_EQ(watcher().calls, 0);

    // Closed, it tells its opener once.
    offer = open<GameView_FirstBuy_Velmora>("GameView_FirstBuy_Velmora", "");
    offer->setCallbackFunc(m_watcher.get(), &CloseWatcher::closed);
    ASSERT_TRUE(tap(offer, "closeBtn"));
    // Back arrives while the close is already under way. It must not count as a second close, or
    // the opener would be told twice.
    offer->onKeyBack();
    advance(0.5f);
    EXPECT_EQ(watcher().calls, 1);
    // Still the one request from the first half of the test.
    EXPECT_EQ(purchases.size(), 1u);
}

// A resize cuts the leaving animation short. The purchase waits for the end of that animation, so
// the resize has to finish it and not just drop it.
TEST_F(ShopDialogTest, AResizeWhileTheOfferLeavesStillBuys)
{
    engine::Ptr<GameView_FirstBuy_Velmora> offer = open<GameView_FirstBuy_Velmora>("GameView_FirstBuy_Velmora", "");
    ASSERT_TRUE(tap(offer.get(), "buyBtn"));
    // Six frames: the panel is on its way out but has not arrived, so the purchase is still
    // pending when the size changes.
    advance(0.1f);
    MGF_Mgr_DynamicView::autoChangeSize(1280, 720, true, 1);
    // No frame is run in between: the request and the removal both happen inside the resize.
    EXPECT_EQ(purchases.size(), 1u);
    EXPECT_EQ(offer->getParent(), nullptr);
}

// The offer stands 50 below the middle at its own scale: full size upright, the view's height / 954 turned. Drawn
// smaller across a phone narrower than it with its close button, it stands as far down in proportion.
TEST_F(ShopDialogTest, TheOfferStandsFiftyBelowTheMiddleAtItsOwnScale)
{
    auto* offer = open<GameView_FirstBuy_Velmora>("GameView_FirstBuy_Velmora", "");
    const engine::Node* panel = offer->getPanel();
    // A scale of 0 marks the narrow phone, where the exact value depends on the layout and it is
    // enough that the panel is below full size.
    struct Case
    {
        engine::Size view;
        float scale;
    };
    for (const auto& [view, scale] :
         {Case{{768, 1366}, 1}, Case{{1366, 768}, 768.f / 954}, Case{{1366, 585}, 585.f / 954}, Case{{585, 1266}, 0}}) {
        SCOPED_TRACE(testing::Message() << view.width << "x" << view.height);
        offer->changeSize(view.width, view.height, view.width > view.height, 1);
        // The drop stays at 50 even when the turned panel is scaled by height: at 1366x768 the
        // scale is about 0.805 and the panel stands at 384 - 50 = 334. Just the panel fitted
        // across a narrow phone has its drop scaled along with it.
        const float drop = scale > 0 ? 50 : 50 * panel->getScale();
        if (scale > 0)
            EXPECT_FLOAT_EQ(panel->getScale(), scale);
        else
            EXPECT_LT(panel->getScale(), 1);
        EXPECT_FLOAT_EQ(panel->getPositionX(), view.width / 2);
        EXPECT_FLOAT_EQ(panel->getPositionY(), view.height / 2 - drop);
    }
    offer->closeAtOnce();
}

// Discount shop -------------------------------------------------------------------------------------------------

TEST_F(ShopDialogTest, TheDiscountShopListsTodaysOffersFromTheTop)
{
    todaysOffers();
    auto* shop = open<GameView_CoolPrice>("GameView_CoolPrice", "");
    engine::Node* rows = shop->getGoodsContainer();
    // Taken by value, so the rows are compared with a list that stays as it was here.
    const auto goods = data().getShopGoodsList();
    ASSERT_EQ(rows->getChildrenCount(), goods.size());
    const float top = rows->getContentSize().height;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        engine::Node* row = rows->getChildren()[i].get();
        // The first row already lies one row height below the container's top, the second two, and
        // so on; hence i + 1.
        EXPECT_FLOAT_EQ(row->getPositionY(), top - GameView_CoolPrice::kRowHeight * static_cast<float>(i + 1));
        // Diamonds have a row class of their own. The booster and the lives share Bean_Node, which
        // is why the tests below pick their row by the offer's id as well.
        EXPECT_EQ(dynamic_cast<Diamond_Node*>(row) != nullptr, goods[i]->type == "jewel");
        // Each offer says what it is, as the booster dialog names the goods.
        const std::map<std::string, std::string> names = {{"jewel", "Diamonds"}, {"item", "Shovel"}, {"life", "Lives"}};
        EXPECT_EQ(textOf(row, "name"), names.at(goods[i]->type));
        if (goods[i]->type == "item") {
            engine::Node* button = engine::ui::Widget::findIfPresent(row, "btnBuy");
            // The table's -300 and -600 are shown without their sign; the bean picture beside them
            // tells the currency.
            EXPECT_EQ(textOf(button, "curprice"), "300");
            EXPECT_EQ(textOf(button, "price"), "600");
            EXPECT_TRUE(shown(button, "bean"));
            EXPECT_FALSE(shown(button, "diamond"));
            // The booster's small picture, at (100, 40) in its holder and at 0.7.
            const engine::Node* holder = engine::ui::Widget::findIfPresent(row, "bean");
            ASSERT_EQ(holder->getChildrenCount(), 1u);
            const engine::Node* icon = holder->getChildren().front().get();
            EXPECT_EQ(icon->getPosition(), engine::Vec2(100, 40));
            EXPECT_FLOAT_EQ(icon->getScaleX(), 0.7f);
        }
        if (goods[i]->type == "jewel") {
            // The 3 in the table is a payment type and not an amount, so the row shows the price
            // belonging to that type. The two numbers below are the usual and the offered count of
            // diamonds.
            EXPECT_EQ(textOf(row, "curprice"), "$9.99");
            EXPECT_EQ(textOf(row, "old"), "120");
            EXPECT_EQ(textOf(row, "newPrice"), "170");
        }
    }
    EXPECT_FALSE(shop->getEmptyLabel()->isVisible());
    const engine::Node* tip = engine::ui::Widget::find(shop, "txt");
    // The width is checked after scaling and the height before it: a label drawn smaller gets a
    // wider box, so that its lines still fill 500.
    EXPECT_FLOAT_EQ(tip->getContentSize().width * tip->getScaleX(), 500);
    EXPECT_FLOAT_EQ(tip->getContentSize().height, 200);
}

TEST_F(ShopDialogTest, AnOfferBoughtLeavesTheListAndIsConfirmed)
{
    todaysOffers();
    user().bean = 1000;
    auto* shop = open<GameView_CoolPrice>("GameView_CoolPrice", "");
    for (const auto& row : shop->getGoodsContainer()->getChildren()) {
        // The id is the offer's, 2, and not the booster's, 1. The class alone would match the
        // lives as well.
        if (auto* beans = dynamic_cast<Bean_Node*>(row.get()); beans && beans->getId() == 2)
            ASSERT_TRUE(tap(beans, "btnBuy"));
    }
    advance(0.5f);
    // 1000 less the offer's 300; the regular price would have left 400.
    EXPECT_EQ(user().bean, 700);
    EXPECT_EQ(shop->getGoodsContainer()->getChildrenCount(), 2u);
    Abs_MGF_UI_View* success = onScreen("GameView_BuySuccess");
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->m_strViewParam, "1") << "the booster's id";
    static_cast<Abs_GameDialog*>(success)->closeAtOnce();

    // Notices that name nothing only rebuild.
    for (const char* parameter : {"", "1", "1_2_3", "1_99"})
        shop->buyCallBack(parameter);
    // Half a second gives a confirmation the time to appear if one had been started. Too few
    // parts, too many, and a number 99 that no offer has must all come to nothing.
    advance(0.5f);
    EXPECT_EQ(onScreen("GameView_BuySuccess"), nullptr);
}

TEST_F(ShopDialogTest, LivesOnOfferWhileTheyAreFullAreRefusedWithANotice)
{
    todaysOffers();
    // Well above the price of 6, so the refusal cannot come from a lack of diamonds.
    user().money = 50;
    auto* shop = open<GameView_CoolPrice>("GameView_CoolPrice", "");
    for (const auto& row : shop->getGoodsContainer()->getChildren()) {
        if (auto* beans = dynamic_cast<Bean_Node*>(row.get()); beans && beans->getId() == 3)
            ASSERT_TRUE(tap(beans, "btnBuy"));
    }
    advance(0.5f);
    EXPECT_EQ(user().money, 50);
    // A refused offer is not used up: it stays in the list for when a life is missing.
    EXPECT_EQ(data().getShopGoodsList().size(), 3u);
    Abs_MGF_UI_View* alert = onScreen("CustomAlert");
    ASSERT_NE(alert, nullptr);
    // The notice is a sibling of the shop at the same order, not a child of it.
    EXPECT_EQ(alert->getParent(), shop->getParent());
    EXPECT_EQ(alert->getLocalZOrder(), shop->getLocalZOrder());
}

TEST_F(ShopDialogTest, AnEmptyDayShowsOnlyItsNote)
{
    // No table has been loaded, so the list is built from nothing.
    data().initShopGoods();
    auto* shop = open<GameView_CoolPrice>("GameView_CoolPrice", "");
    EXPECT_EQ(shop->getGoodsContainer()->getChildrenCount(), 0u);
    EXPECT_TRUE(shop->getEmptyLabel()->isVisible());
}

// Lives ---------------------------------------------------------------------------------------------------------

TEST_F(ShopDialogTest, TheLivesDialogCountsDownToTheNextLife)
{
    user().lives = 2;
    // 425 seconds are 7 minutes and 5 seconds, and the seconds keep their leading zero: 7:05.
    user().lifeRecoverTime = static_cast<int>(kNow) + 425;
    engine::Ptr<Abs_MGF_UI_View> lives = open("GameView_BuyLifes", "");
    EXPECT_EQ(textOf(lives.get(), "RechargeLabels"), "Next life in\n7:05");
    // The clock and the frames are separate here. Moving the clock by 30 leaves 395 seconds, or
    // 6:35, and the second of frames that follows just gives the label its chance to refresh; it
    // takes nothing off the time.
    engine::clock::setManual(kNow + 30);
    advance(1.0f);
    EXPECT_EQ(textOf(lives.get(), "RechargeLabels"), "Next life in\n6:35");
    EXPECT_EQ(textOf(lives.get(), "lab_price"), "12");
    // A moment long past must show as 0:00 and not as a negative time.
    user().lifeRecoverTime = 0;
    advance(1.0f);
    EXPECT_EQ(textOf(lives.get(), "RechargeLabels"), "Next life in\n0:00");
    // The clock now stands at 30 past the start, so that is added first; the 754 seconds left are
    // 12:34.
    user().lifeRecoverTime = static_cast<int>(kNow) + 30 + 754;
    advance(1.0f);
    EXPECT_EQ(textOf(lives.get(), "RechargeLabels"), "Next life in\n12:34");

    // Five lives from anywhere end it within a second.
    user().lives = 5;
    advance(1.0f);
    // The full count is noticed by the running dialog itself, with no tap and no call from the
    // test.
    EXPECT_TRUE(static_cast<Abs_GameDialog*>(lives.get())->isClosing());
    advance(0.5f);
    EXPECT_TRUE(gone(lives));
}

// Covers the exact price, where 12 diamonds are enough and leave 0, and then being short, where
// nothing is charged and a shop opens over the dialog.
TEST_F(ShopDialogTest, FiveLivesAreBoughtForTwelveDiamondsOrTheShopOffersThem)
{
    user().lives = 0;
    user().money = 12;
    engine::Ptr<Abs_MGF_UI_View> lives = open("GameView_BuyLifes", "");
    // Read before the tap, because the dialog has no parent once the purchase is through.
    engine::Node* parent = lives->getParent();
    ASSERT_TRUE(tap(lives.get(), "BuyNowButton"));
    EXPECT_EQ(user().money, 0);
    EXPECT_EQ(user().lives, 5);
    EXPECT_TRUE(gone(lives)) << "at once";
    Abs_MGF_UI_View* success = onScreen("GameView_BuySuccess");
    ASSERT_NE(success, nullptr);
    // The success dialog gets a booster's id when a booster was bought; -1 stands for the lives.
    EXPECT_EQ(success->m_strViewParam, "-1");
    EXPECT_EQ(success->getParent(), parent);
    static_cast<Abs_GameDialog*>(success)->closeAtOnce();

    // Short: the offer before the first purchase, the diamond page after; the dialog stays beneath.
    user().lives = 1;
    // The diamonds are still at 0 from the purchase above, so both rounds are short.
    for (const bool paid : {false, true}) {
        data().firstPurchaseDone = paid;
        // Set in both rounds: the offer opens in the first although it counts as shown, so the
        // choice rests on whether a purchase was ever made.
        data().firstBuyShown = true;
        lives = open("GameView_BuyLifes", "");
        ASSERT_TRUE(tap(lives.get(), "BuyNowButton"));
        Abs_MGF_UI_View* shop = onScreen(paid ? "GameView_Market" : "GameView_FirstBuy_Velmora");
        ASSERT_NE(shop, nullptr) << paid;
        EXPECT_EQ(shop->m_strViewParam, paid ? "1" : "");
        EXPECT_EQ(shop->getLocalZOrder(), lives->getLocalZOrder());
        EXPECT_FALSE(gone(lives));
        EXPECT_EQ(user().money, 0);
        static_cast<Abs_GameDialog*>(shop)->closeAtOnce();
        static_cast<Abs_GameDialog*>(lives.get())->closeAtOnce();
    }
}

// The diamonds would be enough, so it is the full count that stops the purchase. The dialog opens
// all the same and is still there after the half second that open runs, so its button can be
// tapped.
TEST_F(ShopDialogTest, BuyingWithFullLivesChargesNothingAndConfirmsNothing)
{
    user().lives = 5;
    user().money = 50;
    engine::Ptr<Abs_MGF_UI_View> lives = open("GameView_BuyLifes", "");
    ASSERT_TRUE(tap(lives.get(), "BuyNowButton"));
    advance(0.5f);
    EXPECT_EQ(user().money, 50);
    EXPECT_EQ(onScreen("GameView_BuySuccess"), nullptr);
    EXPECT_TRUE(gone(lives));
}

TEST_F(ShopDialogTest, TheReminderSwitchAndAskingFriends)
{
    user().lives = 1;
    data().lifeNotifyOn = true;
    engine::Ptr<Abs_MGF_UI_View> lives = open("GameView_BuyLifes", "");
    EXPECT_TRUE(shown(lives.get(), "SwitchNotifyOn"));
    // The switch acts at once, on the stored setting and on the two pictures, with no frame run in
    // between.
    ASSERT_TRUE(tap(lives.get(), "SwitchNotifyButton"));
    EXPECT_FALSE(data().lifeNotifyOn);
    EXPECT_FALSE(shown(lives.get(), "SwitchNotifyOn"));
    EXPECT_TRUE(shown(lives.get(), "SwitchNotifyOff"));
    ASSERT_TRUE(tap(lives.get(), "SwitchNotifyButton"));
    EXPECT_TRUE(data().lifeNotifyOn);

    // The top bar's road: the dialog goes, then the friends are asked beside where it stood.
    engine::Node* parent = lives->getParent();
    lives->doCommand(GameView_BuyLifes::kAskFriendsCommand, {"GameView_AskLives", ""});
    ASSERT_TRUE(tap(lives.get(), "AskFriendsButton"));
    // Nothing opens at the tap: the request waits until the dialog has gone.
    EXPECT_EQ(onScreen("GameView_AskLives"), nullptr);
    advance(0.5f);
    EXPECT_TRUE(gone(lives));
    Abs_MGF_UI_View* ask = onScreen("GameView_AskLives");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getParent(), parent);
}

// Outside English the captions are translated, and a long ask caption is set to 0.8 of its button.
TEST_F(ShopDialogTest, ALongTranslatedAskCaptionKeepsToItsButton)
{
    user().lives = 1;
    app().m_pModel->setLocalLang("de");
    app().m_pModel->m_mapStringRes["dlg_buy_lifebtn_ask"] = {"Freunde um ein ganz neues Leben bitten"};
    engine::Ptr<Abs_MGF_UI_View> lives = open("GameView_BuyLifes", "");
    const engine::Node* caption = engine::ui::Widget::find(lives.get(), "AskFriendsTitleLabel");
    // The caption's content size is its width before scaling. On a button 200 wide a caption of
    // 400 gets 0.8 * 200 / 400 = 0.4 and is drawn 160 wide.
    EXPECT_FLOAT_EQ(caption->getScaleX(),
                    0.8f * caption->getParent()->getContentSize().width / caption->getContentSize().width);
    app().m_pModel->setLocalLang("en");
}

// Upright the panel stands 94 above the middle at full size, turned it is centred at its own height / 954, and on a
// phone narrower than the panel with its close button the two are drawn to fit across, as in every dialog. Turned, a
// phone of 18:9, 19.5:9 or 21:9 is too short for that scale: there the panel is drawn smaller, its title and close
// button on the screen.
TEST_F(ShopDialogTest, TheLivesDialogStandsAboveTheMiddleAndFitsANarrowPhone)
{
    user().lives = 1;
    auto* lives = open<GameView_BuyLifes>("GameView_BuyLifes", "");
    const engine::Node* panel = lives->getPanel();
    const engine::Size own = panel->getContentSize();
    // The close button stands past the panel's right edge: across a narrow phone the two are fitted together.
    const float across = 2 * engine::ui::Widget::find(lives, "CloseButton")->getBoundingBox().maxX() - own.width;
    // This is the width of a strip centred on the panel that still takes in the close button: with
    // a panel of 600 and a button reaching 640 it is 2 * 640 - 600 = 680. It has to be at most
    // 720, or the first case could not stand at full size.
    ASSERT_GT(across, own.width);
    ASSERT_LE(across, 720);
    struct Case
    {
        engine::Size screen;
        float scale;
        float lift;
    };
    // The lift of 94 is not scaled on a narrow phone, unlike the drop of the first-purchase offer.
    // Turned, there is none.
    for (const auto& [screen, scale, lift] :
         {Case{{720, 1280}, 1, 94}, Case{{1366, 768}, own.height / 954, 0}, Case{{1366, 854}, own.height / 954, 0},
          Case{{630, 1366}, 630 / across, 94}, Case{{585, 1280}, 585 / across, 94}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        lives->changeSize(screen.width, screen.height, screen.width > screen.height, 1);
        EXPECT_FLOAT_EQ(panel->getScale(), scale);
        EXPECT_FLOAT_EQ(panel->getPositionX(), screen.width / 2);
        EXPECT_FLOAT_EQ(panel->getPositionY(), screen.height / 2 + lift);
        const engine::Rect close = MGF_UI_Helper::getNodeToWorldBox(engine::ui::Widget::find(lives, "CloseButton"));
        // The box is in world coordinates and is brought back into the dialog's own, in which the
        // screen's width is given. The 0.01 allows for rounding.
        EXPECT_LE(lives->convertToNodeSpace({close.maxX(), close.minY()}).x, screen.width + 0.01f);
    }
    // Across 1366 these short sides are 18:9, 19.5:9 and 21:9, in that order.
    for (const float shortSide : {683.f, 630.f, 585.f}) {
        SCOPED_TRACE(shortSide);
        lives->changeSize(1366, shortSide, true, 1);
        EXPECT_LT(panel->getScale(), own.height / 954);
        EXPECT_FLOAT_EQ(panel->getPosition().y, shortSide / 2);
        float top = 0;
        for (const char* name : {"TitleBar", "CloseButton"}) {
            const engine::Rect box = MGF_UI_Helper::getNodeToWorldBox(engine::ui::Widget::find(lives, name));
            const float maxY = lives->convertToNodeSpace({box.minX(), box.maxY()}).y;
            EXPECT_LE(maxY, shortSide + 0.01f) << name;
            top = std::max(top, maxY);
        }
        // The higher of the two has to touch the upper edge. Staying below it would also pass the
        // check in the loop, but would mean a panel shrunk too far.
        EXPECT_NEAR(top, shortSide, 0.01f) << "no smaller than it must be";
    }
}

TEST_F(ShopDialogTest, OverALevelTheLivesDialogBringsItsOwnTopBar)
{
    // The existence of a chessboard is what makes this a level. It is held by a unique_ptr so that
    // the level can be ended in the middle of the test.
    auto board = std::make_unique<GameModel_Chessboard>();
    user().lives = 1;
    auto* lives = open<GameView_BuyLifes>("GameView_BuyLifes", "");
    ASSERT_NE(lives->getTopMenu(), nullptr);
    const engine::Size view = lives->getContentSize();
    // The bar's position is its lower edge, so taking off its scaled height puts its upper edge on
    // the view's.
    EXPECT_FLOAT_EQ(lives->getTopMenu()->getPositionY(),
                    view.height - lives->getTopMenu()->getContentSize().height * lives->getTopMenu()->getScaleY());
    // The board has to go before the second dialog is opened, for that one to find itself on the
    // map.
    board.reset();
    EXPECT_EQ(open<GameView_BuyLifes>("GameView_BuyLifes", "")->getTopMenu(), nullptr) << "on the map, none";
}

} // namespace
} // namespace test
