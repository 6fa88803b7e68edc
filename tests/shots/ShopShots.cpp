#include "GameLogic/MapScene/GameView_LevelInfo.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/Player/CheckPoint.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ShopGoodsConfig.h"
#include "GameLogic/Player/UserData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/View/MGF_GameLayer.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/core/Locale.h"
#include "engine/io/Settings.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/shots/MapShot.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kCurrent = 12;

/// A player on point `current` of the shipped map, the twelfth unless told, with some of everything.
void player(bool paidBefore, bool offerSeen, int current)
{
    GameData& data = *GameData::getInstance();
    UserData& user = *data.GetUserData();
    user.checkPoints.clear();
    for (int id = 1; id <= current; ++id)
        user.checkPoints.push_back(data.createNewCheckpoint(id, 1000, id < current ? 2 : 0, id < current));
    user.lives = 2;
    constexpr int kNextLifeIn = 425;
    user.lifeRecoverTime = static_cast<int>(test::GameHarness::kStartTime) + kNextLifeIn;
    user.bean = 2475;
    user.money = 36;
    data.firstPurchaseDone = paidBefore;
    // Pictures of the shop alone: the offer that a first visit brings is a picture of its own.
    data.firstBuyShown = offerSeen;
}

/// An edition of the game: its sales channel and the language of the device it runs on.
struct Edition
{
    int channel = 0;
    /// The device's language and country; null keeps those of the shots.
    const char* language = nullptr;
    const char* country = nullptr;
};

/// The shipped map with the player on it, as the shop's dialogs open over it.
void toMap(test::GameHarness& game, bool paidBefore = false, Edition edition = {}, bool offerSeen = true,
           int current = kCurrent)
{
    // The game speaks the device's language from its start.
    if (edition.language)
        engine::locale::set(edition.language, edition.country);
    shots::shippedMap(game, current, [&] {
        MGF_App::getInstance()->m_pModel->m_nNetChannelID = edition.channel;
        ConfigData::getInstance()->initConfig();
        GameData::getInstance()->test_ResetUserData();
        GameData::getInstance()->loadShopXml("sale_shop.xml");
        player(paidBefore, offerSeen, current);
        shots::guidesSeenBefore(current);
        GameData::getInstance()->initShopGoods();
    });
    for (const char* sheet : {"common.plist", "ui1.plist", "shop.plist", "tools.plist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    MGF_App* app = MGF_App::getInstance();
    app->sound_setOn(false);
    app->effect_setOn(false);
    game.wait(1);
}

void openOverMap(test::GameHarness& game, const char* view, const char* parameter, bool paidBefore = false,
                 Edition edition = {})
{
    toMap(game, paidBefore, edition);
    // As the top bar and the map's buttons open them: on the map.
    MapScene::getInstace()->addChild(MGF_Mgr_DynamicView::createView(view, parameter), 1);
}

/// A dialog that the level-start dialog opens beside itself: a booster's shop, or what it sold.
void openBesideLevelStart(test::GameHarness& game, const char* view, const char* parameter)
{
    toMap(game);
    MapScene* map = MapScene::getInstace();
    map->addChild(GameView_LevelInfo::createMe(std::to_string(kCurrent) + ",0"), 1);
    game.wait(1);
    map->addChild(MGF_Mgr_DynamicView::createView(view, parameter), 1);
}

/// Today's deals for a player on point `current` who has paid before: those of the point's group with the longest
/// counts and prices rather than a draw by chance, so that the picture holds the rows that need the most room.
void openDeals(test::GameHarness& game, int current)
{
    toMap(game, true, {}, true, current);
    GameData& data = *GameData::getInstance();
    engine::Settings& settings = engine::Settings::instance();
    // The game keeps the day's deals as the day they were drawn, their group, then their ids.
    constexpr const char* kDealsKey = "shopGoods";
    const std::string drawn = settings.getString(kDealsKey);
    const std::size_t dayEnd = drawn.find('_');
    const std::size_t groupEnd = std::min(drawn.find('_', dayEnd + 1), drawn.size());
    if (dayEnd != std::string::npos) {
        const int group = std::atoi(drawn.substr(dayEnd + 1, groupEnd - dayEnd - 1).c_str());
        constexpr int kMostOfferIds = 100;
        std::vector<const ShopGoodsConfig*> offers;
        for (int id = 1; id <= kMostOfferIds; ++id)
            if (const ShopGoodsConfig* offer = data.getShopGoodsByLvId(group, id))
                offers.push_back(offer);
        const auto room = [](const ShopGoodsConfig* offer) {
            return std::to_string(offer->amount).size() + std::to_string(std::abs(offer->discount)).size();
        };
        std::ranges::stable_sort(offers, std::ranges::greater{}, room);
        std::string widest = drawn.substr(0, groupEnd);
        for (std::size_t i = 0; i < std::min(offers.size(), data.getShopGoodsList().size()); ++i)
            widest += "_" + std::to_string(offers[i]->id);
        settings.setString(kDealsKey, widest);
        data.loadShopGoods();
    }
    MapScene::getInstace()->addChild(MGF_Mgr_DynamicView::createView("GameView_CoolPrice", ""), 1);
}

/// The edition that sells in baht, as a Thai speaker sees it.
constexpr Edition kBaht{100, "th", "TH"};

const shots::Registration beans{"ShopBeans",
                                [](test::GameHarness& game) { openOverMap(game, "GameView_Market", "0"); }};
const shots::Registration diamonds{"ShopDiamonds",
                                   [](test::GameHarness& game) { openOverMap(game, "GameView_Market", "1", true); }};
const shots::Registration someDiamonds{
    "ShopThreeDiamondPacks", [](test::GameHarness& game) { openOverMap(game, "GameView_Market", "2", true); }};
// Thai players choose how to pay for a pack of diamonds in the market.
const shots::Registration payChoice{"ShopPayChoice", [](test::GameHarness& game) {
                                        openOverMap(game, "GameView_Market", "1", true, kBaht);
                                        game.wait(1);
                                        MGF_App::getInstance()->m_pRootLayer->addContentView("GameView_PayChoose",
                                                                                             "0,3", 0);
                                    }};
const shots::Registration firstBuy{"ShopFirstPurchase",
                                   [](test::GameHarness& game) { openOverMap(game, "GameView_FirstBuy_Velmora", ""); }};
// A player who has never paid opens the market for the first time in this run: the offer stands over it.
const shots::Registration firstBuyOverMarket{"ShopFirstPurchaseOverMarket", [](test::GameHarness& game) {
                                                 toMap(game, false, {}, false);
                                                 MapScene::getInstace()->addChild(
                                                     MGF_Mgr_DynamicView::createView("GameView_Market", "0"), 1);
                                             }};
const shots::Registration firstBuyBaht{"ShopFirstPurchaseBaht", [](test::GameHarness& game) {
                                           openOverMap(game, "GameView_FirstBuy_Velmora", "", false, kBaht);
                                       }};
const shots::Registration discounts{"ShopDiscounts", [](test::GameHarness& game) { openDeals(game, kCurrent); }};
// The last group's deals count in tens of thousands.
const shots::Registration lateDiscounts{"ShopDiscountsLate", [](test::GameHarness& game) { openDeals(game, 65); }};
const shots::Registration lives{"ShopLives",
                                [](test::GameHarness& game) { openOverMap(game, "GameView_BuyLifes", ""); }};
const shots::Registration booster{
    "ShopBooster", [](test::GameHarness& game) { openBesideLevelStart(game, "GameView_BuyTools", "5"); }};
const shots::Registration boosterWait{"ShopBoosterCountdown", [](test::GameHarness& game) {
                                          openBesideLevelStart(game, "GameView_BuyTools", "1,2,5400");
                                      }};
const shots::Registration boughtLives{"ShopBoughtLives",
                                      [](test::GameHarness& game) { openOverMap(game, "GameView_BuySuccess", "-1"); }};
// Beans bought in the market: the map thanks the player over the market, which stays open beneath.
const shots::Registration boughtBeans{"ShopBoughtBeansOverMarket", [](test::GameHarness& game) {
                                          toMap(game);
                                          MapScene* map = MapScene::getInstace();
                                          map->addChild(MGF_Mgr_DynamicView::createView("GameView_Market", "0"), 1);
                                          game.wait(1);
                                          map->addChild(MGF_Mgr_DynamicView::createView("GameView_BuySuccess", "-2"),
                                                        1);
                                      }};
const shots::Registration boughtBooster{
    "ShopBoughtBooster", [](test::GameHarness& game) { openBesideLevelStart(game, "GameView_BuySuccess", "5"); }};

} // namespace
