/*
 * Checks the ways diamonds, beans and boosters reach the player: store purchases, credits from the
 * back-end, rewards, slot wins and the discount shop. A purchase goes out through the payToBuyCoin
 * hook and comes back as JSON text to APP_buyCoin, which credits the wallet, keeps records and
 * reports to analytics. The hooks write all of this into lists that the tests compare. The flag
 * firstPurchaseDone runs through most cases, since it changes amounts, gifts, offers and
 * advertisements.
 */
#include "MGF/Storage/MGF_Ext_DataStream.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "network/BaseDefine.h"
#include "network/PayProduct.h"
#include "tests/GameLogic/Player/PlayerFixture.h"

#include <rapidjson/document.h>

namespace test {
namespace {

// Gives each test a small price table, two boosters and hooks that record instead of acting. Most
// expected amounts start from the 20 diamonds and 500 beans of a new player.
class PurchaseTest : public PlayerFixture
{
protected:
    PurchaseTest()
    {
        folder.write("payment.txt", "type,price,diamonds,first,extra\n1,0.99,10,20,0\n2,4.99,55,110,0\n");
        folder.write("tool.txt", "id,name,type,b,d,a,n,h,u,note,icon,pic\n3,Rake,1,10,0,-200,3,0,1,,t3,b3\n"
                                 "11,Moves,1,0,0,9,1,0,1,,t11,b11\n");
        readTables();
        data().loadLocalUserData();
        // The hooks start from a fresh GameDataHooks, so send and sendCustom are filled here along
        // with the payment and analytics ones. The flag in each sent entry tells the two ways of
        // sending apart.
        data().setHooks([this] {
            GameDataHooks hooks;
            hooks.send = [this](const std::string& a, const std::string& b, GameDataHooks::Reply r) {
                sent.push_back({a, b, false, std::move(r)});
            };
            hooks.sendCustom = [this](const std::string& a, const std::string& b, GameDataHooks::Reply r) {
                sent.push_back({a, b, true, std::move(r)});
            };
            hooks.payToBuyCoin = [this](const std::string& request) { requests.push_back(request); };
            hooks.analytics.createItem = [this](const std::string& item, const std::string& source,
                                                const std::string& n) {
                reported.push_back("create " + item + " " + source + " " + n);
            };
            hooks.analytics.onBuyRequest = [this](const std::string& order, const std::string& item, double price,
                                                  const std::string& currency, double amount,
                                                  const std::string& payment) {
                orders.push_back(order);
                reported.push_back(engine::format("buy %s %g %s %g %s", item.c_str(), price, currency.c_str(), amount,
                                                  payment.c_str()));
            };
            // The order number holds a random draw and cannot be written into an expected list, so
            // only its match with the latest request is noted. orders.back() needs at least one
            // entry: onBuyRequest has to come before onBuySuccessed.
            hooks.analytics.onBuySuccessed = [this](const std::string& order) {
                reported.push_back(order == orders.back() ? "booked" : "booked another order");
            };
            hooks.analytics.onPay = [this](double coins, double money, int channel) {
                reported.push_back(engine::format("pay %g %g %d", coins, money, channel));
            };
            return hooks;
        }());
        recorder->watch("notify_get_first_recharge");
        recorder->watch("notify_get_update_shopgoods");
    }

    std::vector<std::string> requests;
    // Order numbers in the order they were requested, kept apart from the reports because they
    // differ from run to run.
    std::vector<std::string> orders;
};

TEST_F(PurchaseTest, TheProductIdFollowsTheEdition)
{
    const struct
    {
        // Several channels share one edition: 0, 11 and 610 lead to the same prefix.
        int channel;
        std::size_t pack;
        const char* id;
    } cases[] = {
        {10, 3, "com.corvalis.merrowquill.bagofcoins"},  {11, 2, "com.quorbisk.tillerhaven.pileofcoins"},
        {0, 2, "com.quorbisk.tillerhaven.pileofcoins"},  {200, 5, "com.drevask.quillbrookquest.boxofcoins"},
        {500, 4, "com.pelvox.pomerelle.sackofcoins"},    {100, 1, "com.velmora.quillbrookquest.handofcoins"},
        {610, 5, "com.quorbisk.tillerhaven.boxofcoins"},
    };
    for (const auto& c : cases) {
        PayProduct product;
        BaseDefine::getPayProductId(c.channel, product);
        // Packs count from 1 and ids from 0, so pack 3 is ids[2].
        EXPECT_EQ(product.ids[c.pack - 1], c.id) << c.channel;
    }
    // Packs run from 1 to 5; 0 and 6 lie just outside on either side.
    EXPECT_EQ(data().getBuyCoinType(0), "");
    EXPECT_EQ(data().getBuyCoinType(6), "");
}

TEST_F(PurchaseTest, AFirstPurchaseCreditsAHundredAndAGift)
{
    ASSERT_TRUE(data().buyCoin(1, 3));
    EXPECT_FALSE(data().buyCoin(6, 0));
    ASSERT_EQ(requests.size(), 1u);
    // Before the first purchase the pack's 10 diamonds go out as -10 with a rate of 1000. The next
    // test, after it, sends pack 2 as a plain 55 with a rate of 100.
    EXPECT_EQ(requests[0], R"({"channel":3, "money":-10, "id":"com.quorbisk.tillerhaven.handofcoins", "ex":"1",)"
                           R"("rate":1000, "playerID":"", "playerAreaID":"0"})");

    data().APP_buyCoin(true, R"({"coins":500,"ex":"1","orderID":"o-1"})");
    // The 500 in the result is not used for a first purchase: 20 + 100 = 120. The second result
    // below has the same coins and adds the full 500, giving 620.
    EXPECT_EQ(user().money, 120);
    EXPECT_EQ(data().getToolFromUserData(11)->num, 3);
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"notify_get_first_recharge 1"});
    EXPECT_EQ(data().getPaymentRecords().size(), 1u);

    data().APP_buyCoin(true, R"({"coins":500,"ex":"1","orderID":"o-2"})");
    EXPECT_EQ(user().money, 620);
    // Still the one notification from the first purchase, so the gift is announced a single time.
    EXPECT_EQ(recorder->heard.size(), 1u);

    restart();
    data().loadLocalUserData();
    EXPECT_TRUE(data().firstPurchaseDone);
    EXPECT_EQ(user().money, 620);
}

TEST_F(PurchaseTest, APurchaseByANameHoldingAQuoteStaysARequest)
{
    data().userLogin();
    // The decoded name holds a quote and ends in a backslash. Put into the request unescaped, the
    // quote would end the JSON string early and the backslash would swallow the closing one.
    answerAll(true, R"({"userData":{"userName":"o\"neil\\"}})");
    data().firstPurchaseDone = true;
    ASSERT_TRUE(data().buyCoin(2, 0));
    EXPECT_EQ(requests.back(), R"({"channel":0, "money":55, "id":"com.quorbisk.tillerhaven.pileofcoins", "ex":"2",)"
                               R"("rate":100, "playerID":"o\"neil\\", "playerAreaID":"0"})");
}

TEST_F(PurchaseTest, EachCompletedPurchaseIsReportedOnce)
{
    const struct
    {
        bool first;
        const char* result;
        int credited;
        std::vector<std::string> reports;
    } cases[] = {
        {true,
         R"({"coins":500,"ex":"2"})",
         100,
         {"create 钻石 正常充值--首冲 100", "buy 2号产品 4.99 USD 100 正常支付", "booked", "pay 100 4.99 0",
          "create 11号道具 首冲赠送 3"}},
        {false,
         R"({"coins":500,"ex":"2"})",
         500,
         {"create 钻石 正常充值 500", "buy 2号产品 4.99 USD 500 正常支付", "booked", "pay 500 4.99 0"}},
        {false,
         R"({"channel":"blue_pay","currency":350,"ex":"1"})",
         100,
         {"create 钻石 BluePay充值 100", "buy 泰铢 350 THB 100 Bluepay", "booked"}},
        // Without what was paid, BluePay and Fortumo results credit nothing and report nothing.
        {false, R"({"channel":"blue_pay","ex":"1"})", 0, {}},
        {false,
         R"({"channel":"Fortumo","custom_coin":70,"currencyAmount":99,"currencyName":"EUR"})",
         70,
         {"create 钻石 Fortumo充值 70", "buy EUR 99 EUR 70 Fortumo", "booked"}},
        {false, R"({"channel":"Fortumo","custom_coin":"70"})", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // Set anew for each row, because a completed purchase changes the flag and would turn a
        // later first purchase into an ordinary one.
        data().firstPurchaseDone = !c.first;
        user().money = 0;
        reported.clear();
        orders.clear();
        data().APP_buyCoin(true, c.result);
        EXPECT_EQ(user().money, c.credited);
        EXPECT_EQ(reported, c.reports);
        // The order number is the time plus a draw of up to a thousand.
        for (const std::string& order : orders)
            EXPECT_LE(std::stoll(order) - kNow, 1000) << order;
    }
}

TEST_F(PurchaseTest, ResultsThatAreNoPurchaseCreditNothing)
{
    for (const char* text : {"", "[1]", "\"coins\"", "not json"})
        data().APP_buyCoin(true, text);
    // A failed purchase credits nothing even though its text is well formed. The flag stays false
    // as well, so the player keeps the first-purchase bonus.
    data().APP_buyCoin(false, R"({"coins":500})");
    EXPECT_EQ(user().money, 20);
    EXPECT_FALSE(data().firstPurchaseDone);
    EXPECT_TRUE(data().getPaymentRecords().empty());
}

TEST_F(PurchaseTest, AmountsNoWalletCanHoldCreditNothing)
{
    data().firstPurchaseDone = true;
    // The lowest int has no positive counterpart, so turning its sign would overflow. The 1e300
    // amounts below fit no int at all, and converting such a double unchecked is undefined.
    data().APP_buyCoin(true, R"({"coins":-2147483648,"ex":"2"})");
    data().APP_buyCoin(true, R"({"channel":"blue_pay","currency":1e300,"ex":"1"})");
    data().APP_buyCoin(true, R"({"channel":"blue_pay","currency":-1e300,"ex":"1"})");
    EXPECT_EQ(user().money, 20);
    rapidjson::Document stored;
    stored.Parse(data().getPaymentRecords().back().c_str());
    // The record is still kept, with 0 in place of the sum that did not fit.
    EXPECT_STREQ(stored["ex"].GetString(), "0");
}

TEST_F(PurchaseTest, BluePayAndFortumoResults)
{
    data().firstPurchaseDone = true;
    data().APP_buyCoin(true, R"({"channel":"blue_pay","currency":35.9,"ex":"1","orderID":"b-1"})");
    // The fraction is dropped first: 35.9 becomes 35, and 35 buys 10 diamonds at the same rate at
    // which 350 bought 100 above. That makes 20 + 10 = 30.
    EXPECT_EQ(user().money, 30);
    rapidjson::Document stored;
    stored.Parse(data().getPaymentRecords().back().c_str());
    EXPECT_STREQ(stored["ex"].GetString(), "35");
    data().APP_buyCoin(true, R"({"channel":"Fortumo","custom_coin":70})");
    EXPECT_EQ(user().money, 100);
    // Only the blue_pay result has left a record; the second one credited its 70 without adding
    // any.
    EXPECT_EQ(data().getPaymentRecords().size(), 1u);
    // A result that paid nothing still goes through the wallet, which uploads it.
    sent.clear();
    data().APP_buyCoin(true, R"({"channel":"Fortumo"})");
    EXPECT_EQ(user().money, 100);
    EXPECT_EQ(actions(), std::vector<std::string>{"updateMoney"});
    data().APP_buyCoin(true, R"({"channel":"vanta_game_IOS","orderID":"v-1"})");
    EXPECT_EQ(user().money, 100);
    const std::vector<std::string> names = actions();
    // This channel credits nothing by itself but asks the back-end for the diamonds. Other
    // requests may go out beside it, so the test looks for the name and does not compare the whole
    // list.
    EXPECT_NE(std::ranges::find(names, "getServerMoney"), names.end());
}

// Feeds replies straight into NET_getServerMoney. The orders are taken in the order they stand in
// the reply, and the first one given as text uses up the tripling.
TEST_F(PurchaseTest, DiamondsTheBackEndCreditsCountThriceOnlyBeforeTheFirstPurchase)
{
    const struct
    {
        const char* orders;
        int credited;
        // Every order of text but a negative one asks the wallet, for nothing too, and so sends the balances.
        std::size_t uploads;
        bool purchased;
    } cases[] = {
        {R"({"a":"10","b":"20"})", 30 + 20, 2, true},
        {R"({"a":"12abc"})", 36, 1, true},
        {R"({"a":"abc","b":"5"})", 5, 2, true},
        // Amounts too large for the wallet are credited as nothing, never wrapped.
        {R"({"a":"900000000"})", 0, 1, true},
        {R"({"a":"99999999999999999999999","b":"-7"})", 0, 1, true},
        // An amount that is no text is passed over and does not count as the first purchase.
        {R"({"a":5,"b":"4"})", 12, 1, true},
        {R"({"a":7})", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orders);
        data().firstPurchaseDone = false;
        user().money = 0;
        sent.clear();
        data().NET_getServerMoney(true, std::string(R"({"serverMoney":)") + c.orders + "}");
        EXPECT_EQ(user().money, c.credited);
        // Builds a list of c.uploads equal names, so both the number of requests and their kind
        // are checked.
        EXPECT_EQ(actions(), std::vector<std::string>(c.uploads, "updateMoney"));
        EXPECT_EQ(data().firstPurchaseDone, c.purchased);
    }
}

TEST_F(PurchaseTest, PendingPurchasesLeaveOnceTheBackEndHasThem)
{
    MGF_Ext_DataStream file;
    // The count promises three entries but only two follow, so loading has to cope with data that
    // ends early.
    file.write_int32(3);
    file.write_utf8(R"({"orderID":"o-1","coins":10})");
    file.write_utf8("broken");
    ASSERT_TRUE(file.save(folder.root() + "payment.txt", false));
    data().loadPaymentRecord();
    // The error comes first although the good record stands first in the file: the upload of kept
    // records starts after the file has been read.
    EXPECT_EQ(actions(), (std::vector<std::string>{"errorPayment", "userPay"}));
    ASSERT_EQ(data().getPaymentRecords().size(), 1u);
    sent.clear();

    data().NET_buyCoin(true, R"({"order":"o-1"})");
    EXPECT_TRUE(data().getPaymentRecords().empty());
    MGF_Ext_DataStream saved;
    ASSERT_TRUE(saved.load(folder.root() + "payment.txt", false));
    // Four bytes are the int32 count alone, so the removal has reached the file too.
    EXPECT_EQ(saved.getLength(), 4);
}

TEST_F(PurchaseTest, RewardsOfRatingAndVideos)
{
    EXPECT_TRUE(data().getCommentReward());
    EXPECT_FALSE(data().getCommentReward());
    // The reward of 10 is paid once: 20 + 10 = 30, and the second call is refused.
    EXPECT_EQ(user().money, 30);

    data().initVideoAD();
    const char* finish = R"({"act":"finish","plat":"ChartBoost"})";
    for (int video = 0; video < 5; ++video)
        data().playVideoADHandle(finish);
    // Five finished videos pay 4 diamonds and 1000 beans between them, after which playVideoAD
    // refuses another.
    EXPECT_EQ(user().money, 30 + 2 + 1 + 1);
    EXPECT_EQ(user().bean, 1500);
    EXPECT_FALSE(data().playVideoAD());
    data().playVideoADHandle(R"({"act":"finish","plat":"mopub","ex":"3"})");
    data().playVideoADHandle(R"({"act":"finish","plat":"mopub","ex":"-2"})");
    // Here "ex" sets the amount: 34 + 3 = 37, while the negative one takes nothing away.
    EXPECT_EQ(user().money, 37);
    restart();
    data().loadLocalUserData();
    EXPECT_EQ(user().money, 37);
}

TEST_F(PurchaseTest, InterstitialsComeEveryFewOccasionsUntilAPurchase)
{
    std::vector<int> kinds;
    kinds.reserve(6);
    for (int i = 0; i < 6; ++i)
        kinds.push_back(data().isNeedPlayAd());
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 1, 0, 0, 1}));
    data().firstPurchaseDone = true;
    EXPECT_EQ(data().isNeedPlayAd(), 0);
}

TEST_F(PurchaseTest, SlotWinsAreAnnouncedWhenTheScreenCloses)
{
    // The player has 500 beans, so a stake of 501 is refused and costs nothing.
    EXPECT_FALSE(data().slotsUseBean(501));
    EXPECT_TRUE(data().slotsUseBean(100));
    data().getSlotsReward({200, 0, 3, 1});
    // An amount of 0 adds no booster.
    data().getSlotsReward({0, 0, 5, 0});
    // 500 - 100 + 200 = 600. The balance changes at once, but the notification waits for slotsEnd,
    // so the win is not shown too early.
    EXPECT_EQ(user().bean, 600);
    EXPECT_EQ(data().getToolFromUserData(3)->num, 1);
    EXPECT_TRUE(queued("notify_bean_change").empty());
    data().slotsEnd();
    EXPECT_EQ(queued("notify_bean_change"), std::vector<std::string>{"600"});
}

// Adds bean packs and discount offers to the purchase setup. The offers are grouped by level, and
// item_77 names a booster that tool.txt does not have.
class ShopTest : public PurchaseTest
{
protected:
    ShopTest()
    {
        folder.write("buyBean.txt", "type,beans,list,sale,flag,extra\n1,500,5,4,0,0\n2,900,9,0,1,0\n");
        folder.write("sale_shop.xml", R"(<shop>
            <group level="1"><pea id="1" r="0" a="800" d="0" p="5"/><life id="2" r="5" a="5" d="0" p="6"/>
              <item_3 id="3" r="1" a="2" d="0" p="-300"/><item_77 id="4" r="1" a="2" d="0" p="1"/></group>
            <group level="30"><jewel id="5" r="10" a="15" d="0" p="1"/><pea id="6" r="0" a="9" d="0" p="-1"/></group>
        </shop>)");
        // The tables are read a second time because buyBean.txt did not exist when the base
        // constructor read them.
        readTables();
        data().loadShopXml("sale_shop.xml");
    }
};

TEST_F(ShopTest, BeanPacksAreSoldForDiamonds)
{
    EXPECT_TRUE(data().buyBean(1));
    // The 16 diamonds left would cover the list price of 9, so this pack is not refused for want
    // of diamonds. Pack 9 below is not in the table.
    EXPECT_FALSE(data().buyBean(2));
    EXPECT_FALSE(data().buyBean(9));
    // The sale price of 4 is charged, not the list price of 5.
    EXPECT_EQ(user().money, 16);
    EXPECT_EQ(user().bean, 1000);
}

TEST_F(ShopTest, TodaysOffersAreKeptForTheDay)
{
    data().initShopGoods();
    // Three offers are drawn from the four of the level 1 group.
    EXPECT_EQ(data().getShopGoodsList().size(), 3u);
    const std::string stored = engine::Settings::instance().getString("shopGoods");
    restart();
    data().loadLocalUserData();
    data().loadShopXml("sale_shop.xml");
    data().loadShopGoods();
    // An unchanged setting shows that the stored draw was read back and no new one made.
    EXPECT_EQ(engine::Settings::instance().getString("shopGoods"), stored);
    ASSERT_EQ(data().getShopGoodsList().size(), 3u);
    // Read again, they replace the offers already there rather than adding to them.
    data().loadShopGoods();
    EXPECT_EQ(data().getShopGoodsList().size(), 3u);

    // The next day brings a new draw; a diamond offer waits for the first purchase.
    engine::clock::advance(2 * 86400);
    // Level 45 falls into the group that starts at 30. It has two offers, and with the diamond
    // offer held back only number 6 remains.
    user().checkPoints.back()->id = 45;
    data().loadShopGoods();
    ASSERT_EQ(data().getShopGoodsList().size(), 1u);
    EXPECT_EQ(data().getShopGoodsList()[0]->id, 6);
}

TEST_F(ShopTest, AnOfferIsBoughtOnceAndAnUnknownBoosterNever)
{
    data().initShopGoods();
    // The ids are copied first because buying changes the offers while the loop runs.
    std::vector<int> ids;
    for (const auto* offer : data().getShopGoodsList())
        ids.push_back(offer->id);
    for (int id : ids) {
        const int beans = user().bean;
        const int money = user().money;
        const int result = data().buyShopGoods(id, 0);
        // Which three of the four offers appear depends on the draw, so the loop has to hold for
        // any of them. Number 4 is the unknown booster and must cost nothing.
        if (id == 4) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(user().money, money);
        } else if (id == 2) {
            // The lives are already full, so the offer of lives is turned down with its own
            // result.
            EXPECT_EQ(result, -1);
        } else {
            EXPECT_EQ(result, 1) << id;
            EXPECT_TRUE(user().bean != beans || user().money != money);
        }
    }
    // Holds whatever was drawn: offer 1 has either been bought or was never on the list.
    EXPECT_EQ(data().buyShopGoods(1, 0), 0);
}

TEST_F(ShopTest, ADiamondOfferIsCreditedWhenItsPurchaseComesBack)
{
    data().firstPurchaseDone = true;
    user().checkPoints.back()->id = 45;
    data().initShopGoods();
    ASSERT_TRUE(data().isShopBuyJewel(5));
    // The 0 means that nothing has been bought yet: the call only sends the payment request, and
    // the credit waits for APP_buyCoin.
    EXPECT_EQ(data().buyShopGoods(5, 0), 0);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].find("\"money\":-15"), std::string::npos);
    reported.clear();
    // The amount returns with the minus sign it was sent with and is credited as a positive 15: 20
    // + 15 = 35.
    data().APP_buyCoin(true, R"({"coins":-15,"ex":"1","orderID":"s-1"})");
    EXPECT_EQ(user().money, 35);
    // A discount offer is booked as the shop's, and the store's own reports are not made.
    EXPECT_EQ(reported, (std::vector<std::string>{"buy 1号产品 0.99 USD 15 商店正常支付", "booked",
                                                  "create 钻石 打折商店充值 15"}));
    ASSERT_EQ(orders.size(), 1u);
    // Unlike in the store test, the number is compared without taking kNow off: it is itself at
    // most 1000.
    EXPECT_LE(std::stoi(orders[0]), 1000);
    EXPECT_FALSE(data().isShopBuyJewel(5));
    // The text joins the group's level and the offer's id.
    EXPECT_EQ(recorder->heard.back(), "notify_get_update_shopgoods 30_5");
    // A pack that paid nothing still goes through the wallet, which sends the balances.
    sent.clear();
    data().APP_buyShopCoin(true, 0, 5);
    EXPECT_EQ(user().money, 35);
    EXPECT_EQ(actions(), std::vector<std::string>{"updateMoney"});
}

// For every action, replies that fail, are empty, are no JSON or carry the wrong types leave the game running and
// the save file as it was.
TEST_F(PlayerFixture, EveryActionSurvivesBadReplies)
{
    data().loadLocalUserData();
    std::vector<Friend*> invitable;
    const std::vector<std::function<void()>> triggers{
        [&] { data().loginToServer(); },
        [&] { data().updateMoneyToServer(); },
        [&] { data().getUserRecord(0); },
        [&] { data().setUserRecord("2", "1"); },
        [&] { data().FBLoginToServer(&me); },
        [&] {
            data().CB_FB_getFriendList({{"f1", "F", ""}}, true);
        },
        [&] { data().updateCheckpointToServer(); },
        [&] { data().sendBlockMessage("x"); },
        [&] { data().getReceiveMessage(); },
        [&] { data().getCanInviteList(invitable); },
        [&] { data().getFarmDataByUserName("x", 0); },
        [&] { data().getFarmDataByUserName("x", 1); },
        [&] { data().getStealList(); },
        [&] { data().addPaymentRecord(R"({"orderID":"o"})"); },
        [&] { data().paymentVertify(true, R"({"orderID":"o"})"); },
        [&] { data().getServerMoney("o"); },
        [&] { data().PlatLoginToServer(); },
    };
    const std::pair<bool, const char*> replies[] = {
        {false, ""},
        {true, ""},
        {true, "not json"},
        {true, "[1,2]"},
        {true, "7"},
        {true, R"({"userData":1,"userRecord":[],"FBStatus":"4","message":3,"inviteList":{},
                              "farm1":"x","ret":"0","plantId":"1","order":5,"serverMoney":[],"stealList":7})"},
    };
    socialAuthorized = true;
    for (const auto& [ok, reply] : replies) {
        for (const auto& trigger : triggers) {
            // Each action is started again for every reply, so it also runs on whatever state the
            // earlier bad replies have left.
            trigger();
            answerAll(ok, reply);
        }
    }
    data().getCanInviteList(invitable);
    EXPECT_EQ(data().getUserName(), "");
    EXPECT_EQ(user().money, 40);
    restart();
    data().loadLocalUserData();
    EXPECT_EQ(user().lives, 5);
    EXPECT_EQ(user().checkPoints.size(), 1u);
}

} // namespace
} // namespace test
