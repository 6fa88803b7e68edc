/*
 * Sells beans for diamonds and runs the day's small set of discounted offers. loadShopXml must
 * fill shopGoodsByLevel before loadShopGoods runs, since the latter either looks up the stored
 * offers in that table or draws new ones from it through initShopGoods. shopGoods holds what is
 * still on sale today, and saveShopGoods mirrors it into Settings after a draw and after a
 * purchase, so a restart on the same day neither redraws nor brings back what was sold.
 * buyShopGoods takes the payment before it grants anything.
 */
#include "GameLogic/Player/GameData.h"

#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/XmlTable.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/Util/MGF_Helper_RandomNumberGenerator.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"

#include <tinyxml2.h>

#include <algorithm>

namespace {

constexpr const char* kShopGoodsKey = "shopGoods";
constexpr std::size_t kOffersADay = 3;
constexpr int kOfferFields = 5;
// What buying an offer may answer.
constexpr int kBought = 1;
constexpr int kNotBought = 0;
constexpr int kLivesFull = -1;

// The element's name carries type and item: "item_12" gives type "item" and itemId 12, while "pea"
// is all type and leaves itemId alone.
std::shared_ptr<ShopGoodsConfig> readOffer(const tinyxml2::XMLElement& element, int group)
{
    auto offer = std::make_shared<ShopGoodsConfig>();
    offer->lvId = group;
    const std::string name = element.Name();
    const auto bar = name.find('_');
    offer->type = name.substr(0, bar);
    // With a second bar, as in "item_12_3", the length is 7 - 4 - 1 = 2 and yields "12". Without
    // one, npos makes the length huge and substr stops at the end of the name.
    if (bar != std::string::npos)
        offer->itemId = MGF_Helper::string_atoi(name.substr(bar + 1, name.find('_', bar + 1) - bar - 1), 0);
    // Attributes count by position, not by name, so their order in the XML must match the
    // assignments below. Missing ones stay 0 and those after the fifth are ignored.
    std::array<int, kOfferFields> values{};
    std::size_t i = 0;
    for (const auto* a = element.FirstAttribute(); a && i < values.size(); a = a->Next())
        values[i++] = MGF_Helper::string_atoi(a->Value(), 0);
    offer->id = values[0];
    offer->regularAmount = values[1];
    offer->amount = values[2];
    offer->discount = values[3];
    offer->price = values[4];
    return offer;
}

} // namespace

// An unknown pack costs 0, which buyBean treats as not for sale.
int GameData::getBuyBeanNeedCoin(int type) const
{
    const BuyBeanConfig* pack = ConfigData::getInstance()->getBuyBeanByType(type);
    return pack ? pack->salePrice : 0;
}

bool GameData::buyBean(int type)
{
    const BuyBeanConfig* pack = ConfigData::getInstance()->getBuyBeanByType(type);
    const int price = getBuyBeanNeedCoin(type);
    // The price is checked before the cast, as a negative one would turn into a huge unsigned
    // amount. If ReduceMoney refuses, nothing is granted.
    if (!pack || price <= 0 || !ReduceMoney(static_cast<unsigned>(price)))
        return false;
    used("钻石", "购买豆子", price);
    post("notify_get_buy_bean", MGF_Helper::string_itoa(pack->beans), true);
    AddBean(static_cast<unsigned>(std::max(pack->beans, 0)), true);
    created("豆子", "钻石购买", pack->beans);
    purchased("豆子", pack->beans, price);
    saveUserDataLocal();
    return true;
}

// A group's first attribute is the level it starts at and becomes its key in the table; when two
// groups share a key, the first one read stays. The offers hold copies of the XML's text, so they
// outlive the local document.
void GameData::loadShopXml(const char* fileName)
{
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* root = loadXmlTable(fileName, document);
    if (!root)
        return;
    for (const auto* group = root->FirstChildElement(); group; group = group->NextSiblingElement()) {
        const int id = group->FirstAttribute() ? MGF_Helper::string_atoi(group->FirstAttribute()->Value(), 0) : 0;
        std::vector<std::shared_ptr<ShopGoodsConfig>> offers;
        for (const auto* offer = group->FirstChildElement(); offer; offer = offer->NextSiblingElement())
            offers.push_back(readOffer(*offer, id));
        shopGoodsByLevel.try_emplace(id, std::move(offers));
    }
}

// The stored text is time, group and offer ids joined by bars: "1700000000_5_12_14" means offers
// 12 and 14 of group 5. It is used just on the day it was saved; otherwise a new set is drawn.
void GameData::loadShopGoods()
{
    const std::string stored = engine::Settings::instance().getString(kShopGoodsKey);
    if (stored.empty()) {
        initShopGoods();
        return;
    }
    engine::log("打折：%s", stored.c_str());
    std::vector<std::string> parts;
    MGF_Helper::string_split(stored, parts, "_");
    const std::time_t saved = MGF_Helper::string_atoi(parts[0], 0);
    const std::time_t today = now();
    engine::log("记录时间：%s", MGF_Helper::time_ttos(&saved).c_str());
    engine::log("当前时间：%s", MGF_Helper::time_ttos(&today).c_str());
    if (saved == 0 || !MGF_Helper::time_isSameDay(&saved, &today)) {
        initShopGoods();
        return;
    }
    // A time alone is what saveShopGoods writes when nothing is left on sale, so the shop is not
    // refilled until another day.
    if (parts.size() < 2)
        return;
    const int group = MGF_Helper::string_atoi(parts[1], 0);
    // The stored deals are the day's: they replace any drawn before, rather than adding to them.
    shopGoods.clear();
    // An id that the group no longer has is dropped silently.
    for (std::size_t i = 2; i < parts.size(); ++i)
        if (auto offer = findShopGoods(group, MGF_Helper::string_atoi(parts[i], 0)))
            shopGoods.push_back(offer);
}

std::shared_ptr<ShopGoodsConfig> GameData::findShopGoods(int group, int id) const
{
    const auto offers = shopGoodsByLevel.find(group);
    if (offers == shopGoodsByLevel.end())
        return nullptr;
    const auto offer = std::ranges::find_if(offers->second, [id](const auto& o) { return o->id == id; });
    return offer == offers->second.end() ? nullptr : *offer;
}

// The pointer is borrowed: the shared_ptr in shopGoodsByLevel keeps the offer. Null when the group
// or id is unknown.
const ShopGoodsConfig* GameData::getShopGoodsByLvId(int group, int id) const
{
    return findShopGoods(group, id).get();
}

// Without a current level or a table it leaves before saving, so the empty result is not recorded
// as the day's set.
void GameData::initShopGoods()
{
    shopGoods.clear();
    const int level = getCurrentCheckpointId();
    if (level <= 0 || shopGoodsByLevel.empty())
        return;
    // The group of the level is the last whose first level it has reached; below the first, the last as well.
    auto group = std::prev(shopGoodsByLevel.end());
    // With groups starting at 1, 10 and 20, level 12 picks 10, since 10 <= 12 < 20; level 25
    // matches no pair and keeps 20. Stopping before the last group keeps std::next(g) valid to
    // read.
    for (auto g = shopGoodsByLevel.begin(); std::next(g) != shopGoodsByLevel.end(); ++g) {
        engine::log("shop:%d", g->first);
        if (g->first <= level && std::next(g)->first > level) {
            group = g;
            break;
        }
    }
    // A copy of the list, so that shuffling does not reorder the table.
    std::vector<std::shared_ptr<ShopGoodsConfig>> offers = group->second;
    MGF_Helper_RandomNumberGenerator random;
    for (std::size_t i = offers.size(); i > 1; --i)
        std::swap(offers[i - 1], offers[static_cast<std::size_t>(random(static_cast<int>(i)))]);
    for (const auto& offer : offers) {
        if (shopGoods.size() >= kOffersADay)
            break;
        // Jewel offers wait for the first purchase. Skipping them here, before they count, lets
        // the next shuffled offer take the place.
        if (offer->type == "jewel" && !firstPurchaseDone)
            continue;
        engine::log("商店：%s--%d--%d--%d--%d--%d", offer->type.c_str(), offer->itemId, offer->regularAmount,
                    offer->amount, offer->discount, offer->price);
        shopGoods.push_back(offer);
    }
    saveShopGoods();
}

// One group number is enough, as a draw takes its offers from a single group.
void GameData::saveShopGoods()
{
    std::string text = MGF_Helper::string_itoa(now());
    if (!shopGoods.empty())
        text += "_" + MGF_Helper::string_itoa(shopGoods.front()->lvId);
    for (const auto& offer : shopGoods)
        text += "_" + MGF_Helper::string_itoa(offer->id);
    engine::Settings::instance().setString(kShopGoodsKey, text);
    engine::Settings::instance().flush();
}

bool GameData::isShopBuyJewel(int id) const
{
    return std::ranges::any_of(shopGoods, [id](const auto& o) { return o->id == id && o->type == "jewel"; });
}

std::vector<const ShopGoodsConfig*> GameData::getShopGoodsList() const
{
    std::vector<const ShopGoodsConfig*> list;
    for (const auto& offer : shopGoods)
        list.push_back(offer.get());
    return list;
}

// The sign of the price picks the currency: 30 takes 30 diamonds, -200 takes 200 beans, and the
// latter fails unless beansAllowed.
bool GameData::payShopPrice(int price, bool beansAllowed)
{
    if (price >= 0)
        return ReduceMoney(static_cast<unsigned>(price));
    return beansAllowed && ReduceBean(static_cast<unsigned>(-price));
}

int GameData::buyShopGoods(int id, int payChannel)
{
    const auto found = std::ranges::find_if(shopGoods, [id](const auto& o) { return o->id == id; });
    if (found == shopGoods.end())
        return kNotBought;
    // Holds its own reference, because the offer is still read after it has been erased from
    // shopGoods.
    const std::shared_ptr<ShopGoodsConfig> offer = *found;
    // A jewel purchase is handed to buyShopCoin and answers kNotBought here, since nothing has
    // been granted yet; the offer stays listed.
    if (offer->type == "jewel") {
        buyShopCoin(offer->price, offer->amount, payChannel);
        return kNotBought;
    }
    // Checked before payment, so that a player with full lives is not charged.
    if (offer->type == "life" && userData->lives >= kMaxLives)
        return kLivesFull;
    // A booster the tables do not know is not sold.
    if (offer->type == "item" && !toolConfig(offer->itemId))
        return kNotBought;
    // The type test comes first and short-circuits, so an offer of unknown type costs nothing.
    // Beans are accepted for items alone.
    if ((offer->type != "pea" && offer->type != "life" && offer->type != "item") ||
        !payShopPrice(offer->price, offer->type == "item"))
        return kNotBought;
    if (offer->type == "pea") {
        used("钻石", "打折商店购买豆子", offer->price);
        AddBean(static_cast<unsigned>(std::max(offer->amount, 0)), true);
        created("豆子", "打折商店购买", offer->amount);
        purchased("商店豆子", offer->amount, offer->price);
    } else if (offer->type == "life") {
        used("钻石", "打折商店购买生命", offer->price);
        userData->lives = kMaxLives;
        // Full lives need no countdown; 0 marks it as stopped.
        userData->lifeRecoverTime = 0;
        post("notify_life_change", MGF_Helper::string_itoa(kMaxLives), true);
        purchased("商店生命", 1, offer->price);
    } else {
        const std::string label = "打折商店购买" + std::to_string(offer->itemId) + "号道具";
        used("钻石", label, offer->price);
        AddTool(offer->itemId, static_cast<unsigned>(std::max(offer->amount, 0)));
        created(std::to_string(offer->itemId) + "号道具", "打折商店", offer->amount);
        purchased(label, offer->amount, offer->price);
    }
    saveUserDataLocal();
    // Removed before saveShopGoods, or the stored text would offer it again after a restart.
    shopGoods.erase(std::ranges::find(shopGoods, offer));
    saveShopGoods();
    post("notify_get_update_shopgoods", MGF_Helper::string_joinInt({offer->lvId, offer->id}, "_"), false);
    return kBought;
}
