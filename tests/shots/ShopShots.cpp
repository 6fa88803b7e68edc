#include "GameLogic/Player/CheckPoint.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "GameLogic/Player/UserData.h"
#include "MGF/App/I_MGF_GameLogic.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_GameLayer.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"

#include <memory>

namespace {

/// The map behind the shop, as the player meets it.
class MapBehind : public I_MGF_GameLogic
{
public:
    void onPause() override {}
    void onResume() override {}
    void onMsg(MGF_Message*) override {}
    void doRun(float) override {}
    void doPayResult(MGF_Message*) override {}
    std::string getFristViewName() const override { return "MapScene"; }
    std::string getFristViewParameters() const override { return ""; }
};

/// A player on the twelfth point of a short straight map, with some of everything.
void player(bool paidBefore)
{
    constexpr int kPoints = 20, kCurrent = 12;
    std::vector<ScenePoint> points;
    for (int id = 1; id <= kPoints; ++id)
        points.push_back(ScenePoint{.id = id, .x = 420, .y = 140.f * static_cast<float>(id), .levelNumber = id});
    ScenePointList::instance().assign(points);
    GameData& data = *GameData::getInstance();
    UserData& user = *data.GetUserData();
    user.checkPoints.clear();
    for (int id = 1; id <= kCurrent; ++id)
        user.checkPoints.push_back(data.createNewCheckpoint(id, 1000, id < kCurrent ? 2 : 0, id < kCurrent));
    user.lives = 2;
    constexpr int kNextLifeIn = 425;
    user.lifeRecoverTime = static_cast<int>(test::GameHarness::kStartTime) + kNextLifeIn;
    user.bean = 2475;
    user.money = 36;
    data.firstPurchaseDone = paidBefore;
    // Pictures of the shop alone: the offer that a first visit brings is a picture of its own.
    data.firstBuyShown = true;
}

/// The edition that sells in baht, as a Thai speaker sees it.
struct Edition
{
    int channel = 0;
    /// Null keeps the language of the shots.
    const char* language = nullptr;
};

void openOverMap(test::GameHarness& game, const char* view, const char* parameter, bool paidBefore = false,
                 Edition edition = {})
{
    engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
    for (const char* sheet : {"common.plist", "map.plist", "ui.plist", "ui1.plist", "shop.plist", "tools.plist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    MGF_App::releaseInstance();
    MGF_App* app = MGF_App::getInstance();
    app->sound_setOn(false);
    app->effect_setOn(false);
    const auto model = engine::make<Abs_MGF_GameModel>();
    model->loadGameCfg(0, 0);
    model->m_nNetChannelID = edition.channel;
    if (edition.language)
        model->setLocalLang(edition.language);
    app->setModel(model.get());
    ConfigData::getInstance()->initConfig();
    GameData::getInstance()->test_ResetUserData();
    GameData::getInstance()->loadShopXml("sale_shop.xml");
    player(paidBefore);
    GameData::getInstance()->initShopGoods();
    app->startWithLogic(new MapBehind);
    game.step();
    app->m_pRootLayer->addDialogWithViewClass(view, parameter, 0);
}

const shots::Registration beans{"ShopBeans",
                                [](test::GameHarness& game) { openOverMap(game, "GameView_Market", "0"); }};
const shots::Registration diamonds{"ShopDiamonds",
                                   [](test::GameHarness& game) { openOverMap(game, "GameView_Market", "1", true); }};
const shots::Registration someDiamonds{
    "ShopThreeDiamondPacks", [](test::GameHarness& game) { openOverMap(game, "GameView_Market", "2", true); }};
const shots::Registration payChoice{"ShopPayChoice",
                                    [](test::GameHarness& game) { openOverMap(game, "GameView_PayChoose", "0,3"); }};
const shots::Registration firstBuy{"ShopFirstPurchase",
                                   [](test::GameHarness& game) { openOverMap(game, "GameView_FirstBuy_Velmora", ""); }};
const shots::Registration firstBuyBaht{"ShopFirstPurchaseBaht", [](test::GameHarness& game) {
                                           openOverMap(game, "GameView_FirstBuy_Velmora", "", false, {100, "th"});
                                       }};
const shots::Registration discounts{"ShopDiscounts",
                                    [](test::GameHarness& game) { openOverMap(game, "GameView_CoolPrice", "", true); }};
const shots::Registration lives{"ShopLives",
                                [](test::GameHarness& game) { openOverMap(game, "GameView_BuyLifes", ""); }};
const shots::Registration booster{"ShopBooster",
                                  [](test::GameHarness& game) { openOverMap(game, "GameView_BuyTools", "5"); }};
const shots::Registration boosterWait{
    "ShopBoosterCountdown", [](test::GameHarness& game) { openOverMap(game, "GameView_BuyTools", "1,2,5400"); }};
const shots::Registration boughtLives{"ShopBoughtLives",
                                      [](test::GameHarness& game) { openOverMap(game, "GameView_BuySuccess", "-1"); }};
const shots::Registration boughtBooster{"ShopBoughtBooster",
                                        [](test::GameHarness& game) { openOverMap(game, "GameView_BuySuccess", "5"); }};

} // namespace
