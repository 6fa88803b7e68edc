/*
 * Sends purchases to the host's payment bridge and turns the results into diamonds. A result is
 * sorted by its channel; store and BluePay purchases are recorded for the back-end, analytics are
 * told, and the amount is credited and saved. Platform orders are credited through a back-end
 * query instead, and discount offers through their own method, which also removes the offer. The
 * firstPurchaseDone flag runs through all of it: it sets prices, rates and amounts, so it must not
 * change until the amount has been worked out.
 */
#include "GameLogic/Player/GameData.h"

#include "GameLogic/Player/ConfigData.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "network/BaseDefine.h"
#include "network/PayProduct.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr float kPurchaseWait = 10;
constexpr int kRate = 100;
constexpr int kFirstRateFactor = 10;
constexpr int kSmsChannel = 3;
// Until the first purchase, every store or BluePay purchase credits this.
constexpr unsigned kFirstPurchaseDiamonds = 100;
constexpr int kFirstPurchaseTool = 11;
constexpr unsigned kFirstPurchaseTools = 3;
constexpr unsigned kCommentReward = 10;
// BluePay pays in baht; seven of them buy two diamonds.
constexpr double kDiamondsPerBaht = 2.0 / 7.0;
constexpr int kPacks = 5;
// The host's analytics names the standard store as channel 0.
constexpr int kStoreChannel = 0;
// Order numbers for the analytics: the time, plus a draw up to this.
constexpr int kOrderSpread = 1000;

enum class ResultKind
{
    Store,
    BluePay,
    Fortumo,
    Platform,
};

/// A paid amount as a whole number; one that no int can hold is taken as nothing.
int wholeAmount(double amount)
{
    const bool fits = amount >= std::numeric_limits<int>::min() && amount <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(amount) : 0;
}

ResultKind kindOf(const rapidjson::Value& result)
{
    const std::string channel = MGF_Helper::json_readString(result, "channel", "");
    if (channel == "blue_pay")
        return ResultKind::BluePay;
    if (channel == "Fortumo")
        return ResultKind::Fortumo;
    if (channel == "vanta_game_android" || channel == "vanta_game_IOS")
        return ResultKind::Platform;
    // A missing or unknown channel counts as a store purchase.
    return ResultKind::Store;
}

/// A text as a JSON string, quotes and escapes included.
std::string quoted(const std::string& text)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    // Control characters, a zero byte included, are written as escapes, so returning through a C
    // string loses nothing.
    return buffer.GetString();
}

/// The purchase request the host expects, word for word. The texts are escaped, so that a name holding a quote
/// still makes a request the bridge can read.
std::string purchaseRequest(int channel, int money, const std::string& id, int ex, int rate,
                            const std::string& playerId, const std::string& areaId)
{
    // "ex" is sent as text although it holds the pack number, while money and rate are plain
    // numbers. storeResult likewise reads "ex" as text from the result.
    return "{\"channel\":" + std::to_string(channel) + ", \"money\":" + std::to_string(money) +
           ", \"id\":" + quoted(id) + ", \"ex\":" + quoted(std::to_string(ex)) + ",\"rate\":" + std::to_string(rate) +
           ", \"playerID\":" + quoted(playerId) + ", \"playerAreaID\":" + quoted(areaId) + "}";
}

} // namespace

// Packs count from 1 and the id table from 0, so pack 1 takes entry 0. Outside 1 to 5 the result
// is empty, which both purchase methods treat as a refusal.
std::string GameData::getBuyCoinType(int packType) const
{
    if (packType < 1 || packType > kPacks)
        return {};
    PayProduct product;
    BaseDefine::getPayProductId(netChannel(), product);
    return product.ids[static_cast<std::size_t>(packType - 1)];
}

int GameData::getBuyCoinNum(int packType) const
{
    const PaymentConfig* pack = ConfigData::getInstance()->getPaymentByType(packType);
    return pack ? pack->diamonds : 0;
}

// The reverse lookup: finds the pack that shows this many diamonds at present, with the
// first-purchase amounts applying until one has been made. The lowest matching pack wins, and 0
// means none.
int GameData::buyCoinType(int diamonds) const
{
    for (int type = 1; type <= kPacks; ++type) {
        const PaymentConfig* pack = ConfigData::getInstance()->getPaymentByType(type);
        if (pack && (firstPurchaseDone ? pack->diamonds : pack->firstDiamonds) == diamonds)
            return type;
    }
    return 0;
}

float GameData::getCoinNeedMoney(int packType) const
{
    const PaymentConfig* pack = ConfigData::getInstance()->getPaymentByType(packType);
    // strtof reads the leading number, so "4.99 USD" gives 4.99; a text that starts with a
    // currency sign would give 0.
    return pack ? std::strtof(pack->priceText.c_str(), nullptr) : 0;
}

std::string GameData::getCoinNeedMoneyStr(int packType) const
{
    const PaymentConfig* pack = ConfigData::getInstance()->getPaymentByType(packType);
    return pack ? pack->priceText : "0";
}

// Returns false, with no request and no dialog, if the pack has no product id. True means that the
// purchase was started, not paid; the result comes in through APP_buyCoin.
bool GameData::buyCoin(int packType, int payChannel)
{
    const std::string id = getBuyCoinType(packType);
    int money = getBuyCoinNum(packType);
    // A text-message purchase before the first completed one sends its amount negated: a pack of
    // 20 diamonds goes out as -20.
    if (payChannel == kSmsChannel && !firstPurchaseDone)
        money = -money;
    // Gives 1000 until the first purchase is done and 100 from then on.
    const int rate = firstPurchaseDone ? kRate : kRate * kFirstRateFactor;
    if (id.empty())
        return false;
    if (m_hooks.payToBuyCoin)
        m_hooks.payToBuyCoin(
            purchaseRequest(payChannel, money, id, packType, rate, userName, MGF_Helper::string_itoa(netChannel())));
    engine::log("payToBuyCoin: %d %d", packType, payChannel);
    showWaitDlg(kPurchaseWait);
    return true;
}

// Buys an offer of the discount shop under an ordinary pack's product id. The amount has to be
// positive, because its negation is what tells the offer apart: 50 diamonds are requested as -50.
bool GameData::buyShopCoin(int packType, int amount, int payChannel)
{
    const std::string id = getBuyCoinType(packType);
    if (id.empty() || amount <= 0)
        return false;
    if (m_hooks.payToBuyCoin)
        m_hooks.payToBuyCoin(purchaseRequest(payChannel, -amount, id, packType, kRate, "1", "1"));
    showWaitDlg(kPurchaseWait);
    return true;
}

// Closes the dialog before anything else, so that a failed or unreadable result releases the
// screen as well.
void GameData::APP_buyCoin(bool ok, const std::string& text)
{
    removeWaitDlg();
    engine::log("充值结果返回：%d--%s", ok ? 1 : 0, text.c_str());
    rapidjson::Document result;
    if (!ok || !MGF_Helper::json_readFromString(text, result) || !result.IsObject())
        return;
    const ResultKind kind = kindOf(result);
    engine::log("支付方法：channelId=%d", static_cast<int>(kind));
    // Empty means that the crediting happens elsewhere, which differs from 0: a 0 still goes
    // through creditPurchase and with it the first-purchase reward.
    std::optional<int> amount;
    switch (kind) {
    case ResultKind::Store: amount = storeResult(result, text); break;
    case ResultKind::BluePay: amount = bluePayResult(result); break;
    case ResultKind::Fortumo: amount = fortumoResult(result); break;
    case ResultKind::Platform:
        // The back-end credits the order itself.
        if (result.HasMember("orderID") && result["orderID"].IsString())
            getServerMoney(result["orderID"].GetString());
        break;
    }
    if (amount)
        creditPurchase(*amount);
}

// Records a store purchase and returns what to credit, or nothing if it was an offer. Until the
// first purchase the amount is fixed at 100, so the branch for offers is reached only after that.
std::optional<int> GameData::storeResult(const rapidjson::Value& result, const std::string& text)
{
    // The first purchase credits the same, whatever was bought.
    const int amount =
        firstPurchaseDone ? MGF_Helper::json_readInt(result, "coins", 0) : static_cast<int>(kFirstPurchaseDiamonds);
    const int packType = MGF_Helper::string_atoi(MGF_Helper::json_readString(result, "ex", "0"), 0);
    // Stored before diamonds are granted. The raw text is kept, since the upload parses it again
    // and needs its "orderID" to match the acknowledgement.
    addPaymentRecord(text);
    // Negative diamonds mark an offer of the discount shop; the most negative int has no positive twin.
    if (amount < 0) {
        // The sign is turned back here: coins of -50 become an offer worth 50 diamonds. Returning
        // empty afterwards keeps the amount from being credited a second time.
        if (amount != std::numeric_limits<int>::min())
            APP_buyShopCoin(true, -amount, packType);
        return std::nullopt;
    }
    const double price = getCoinNeedMoney(packType);
    created("钻石", firstPurchaseDone ? "正常充值" : "正常充值--首冲", amount);
    bookPurchase(purchaseOrder(), std::to_string(packType) + "号产品", price, "USD", amount, "正常支付");
    if (m_hooks.analytics.onPay)
        m_hooks.analytics.onPay(amount, price, kStoreChannel);
    return amount;
}

// Takes the result as a changeable document because the record is edited before it is stored.
// Without "currency" nothing is recorded or booked and the amount is 0; a currency that is not a
// number counts as a price of 0.
int GameData::bluePayResult(rapidjson::Document& result)
{
    if (!result.HasMember("currency"))
        return 0;
    const double price = result["currency"].IsNumber() ? result["currency"].GetDouble() : 0;
    // The record keeps what was paid in place of the pack.
    if (result.HasMember("ex")) {
        const std::string paid = MGF_Helper::string_itoa(wholeAmount(price));
        // The allocator makes RapidJSON copy the text, as paid ends with this block.
        result["ex"].SetString(paid.c_str(), result.GetAllocator());
    }
    // After the first purchase 100 baht come to 28.57 and credit 28 diamonds; before it the amount
    // is 100 whatever the price.
    const int amount =
        firstPurchaseDone ? wholeAmount(price * kDiamondsPerBaht) : static_cast<int>(kFirstPurchaseDiamonds);
    // Has to come after the change to "ex", since it stores the document as it stands now.
    addPaymentRecord(JsonGetString(result));
    created("钻石", firstPurchaseDone ? "BluePay充值" : "BluePay充值--首冲", amount);
    bookPurchase(purchaseOrder(), "泰铢", price, "THB", amount, "Bluepay");
    return amount;
}

// The result states its own diamonds, so the first purchase gets no fixed amount here. Unlike the
// two methods above, this one adds no payment record.
int GameData::fortumoResult(const rapidjson::Value& result)
{
    engine::log("开始计算支付数据");
    if (!result.HasMember("custom_coin") || !result["custom_coin"].IsInt())
        return 0;
    const int amount = result["custom_coin"].GetInt();
    engine::log("得到支付所得到的钻石数量=%d", amount);
    created("钻石", "Fortumo充值", amount);
    const std::string currency = MGF_Helper::json_readString(result, "currencyName", "");
    bookPurchase(purchaseOrder(), currency, MGF_Helper::json_readInt(result, "currencyAmount", 0), currency, amount,
                 "Fortumo");
    return amount;
}

// Cuts the time to a whole number and adds the draw: a time of 5000.7 with a draw of 37 gives
// "5037".
std::string GameData::purchaseOrder()
{
    return std::to_string(static_cast<std::int64_t>(now()) + getRandomInt(0, kOrderSpread));
}

// Reports request and success together under one order number, as the payment is already complete
// when this runs. Each hook is tested by itself, so a host may set just one.
void GameData::bookPurchase(const std::string& order, const std::string& item, double price,
                            const std::string& currency, int amount, const std::string& payment) const
{
    if (m_hooks.analytics.onBuyRequest)
        m_hooks.analytics.onBuyRequest(order, item, price, currency, amount, payment);
    if (m_hooks.analytics.onBuySuccessed)
        m_hooks.analytics.onBuySuccessed(order);
}

void GameData::creditPurchase(int amount)
{
    engine::log("开始增加钻石=%d", amount);
    // Nothing paid still tells the wallet's listeners and the back-end; a negative amount adds nothing.
    if (amount >= 0)
        AddMoney(static_cast<unsigned>(amount), true);
    // Sets firstPurchaseDone, so it runs after the amount is settled; the save that follows then
    // covers diamonds, reward and flag together.
    getFirstChargeReward(amount);
    saveUserDataLocal();
}

// Expects diamonds with the sign already turned positive. Grants them with the first-purchase
// reward and saves before the shop list is touched.
void GameData::APP_buyShopCoin(bool ok, int diamonds, int packType)
{
    if (!ok)
        return;
    bookPurchase(std::to_string(getRandomInt(0, kOrderSpread)), std::to_string(packType) + "号产品",
                 getCoinNeedMoney(packType), "USD", diamonds, "商店正常支付");
    // As for the store's own packs: nothing paid still tells the wallet's listeners, a negative amount adds nothing.
    if (diamonds >= 0)
        AddMoney(static_cast<unsigned>(diamonds), true);
    created("钻石", "打折商店充值", diamonds);
    getFirstChargeReward(diamonds);
    saveUserDataLocal();
    for (std::size_t i = 0; i < shopGoods.size(); ++i) {
        // The copied pointer keeps the offer alive after the erase, because the notification still
        // reads its ids.
        const std::shared_ptr<ShopGoodsConfig> offer = shopGoods[i];
        // For a "jewel" offer the price field is compared with the pack number, not with an amount
        // of money.
        if (offer->type != "jewel" || offer->price != packType)
            continue;
        shopGoods.erase(shopGoods.begin() + static_cast<std::ptrdiff_t>(i));
        saveShopGoods();
        // Listeners get both ids in one text: lvId 3 and id 7 arrive as "3_7".
        post("notify_get_update_shopgoods", MGF_Helper::string_joinInt({offer->lvId, offer->id}, "_"), true);
    }
}

// Grants three of tool 11 on the first call and returns true; later calls return false and change
// nothing. The amount passed in plays no part. It does not save, so callers have to, as the three
// in this code do.
bool GameData::getFirstChargeReward(int)
{
    if (firstPurchaseDone)
        return false;
    firstPurchaseDone = true;
    AddTool(kFirstPurchaseTool, kFirstPurchaseTools);
    created(std::to_string(kFirstPurchaseTool) + "号道具", "首冲赠送", static_cast<int>(kFirstPurchaseTools));
    post("notify_get_first_recharge", "1", true);
    return true;
}

// Pays 10 diamonds once per player save. The flag is set before saving, so that the grant and its
// mark are written together.
bool GameData::getCommentReward()
{
    if (commentRewardGot)
        return false;
    AddMoney(kCommentReward, true);
    created("钻石", "游戏评论", static_cast<int>(kCommentReward));
    commentRewardGot = true;
    saveUserDataLocal();
    return true;
}
