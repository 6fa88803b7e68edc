#include "GameLogic/App/PlayerDataWiring.h"
#include "GameLogic/Player/Tool.h"
#include "GameLogic/Shop/GameView_BuyBean.h"
#include "GameLogic/Shop/GameView_BuyDiamond_More.h"
#include "GameLogic/Shop/GameView_BuyTools.h"
#include "GameLogic/Shop/GameView_Market.h"
#include "desktop/PictureServer.h"
#include "desktop/StandInHost.h"
#include "platform/HostApi.h"
#include "tests/GameLogic/Shop/ShopFixture.h"
#include "tests/support/BackendFixture.h"

#include <memory>

namespace test {
namespace {

/// A request of the player data, held until the back-end, up or down, answers it.
struct Held
{
    std::string action;
    std::string body;
    GameDataHooks::Reply reply;
};

/// The player's purchases by touch, through the desktop host's stand-in store, to the stand-in back-end.
class PurchaseJourneyTest : public ShopFixture
{
protected:
    PurchaseJourneyTest()
    {
        tillerhaven::wirePlayerData();
        m_host = std::make_unique<host::StandInHost>(
            host::StandInHostOptions{folder.path() / "host", "http://127.0.0.1/functions/", false, false, "1.0"},
            [](int id, const std::string& payload) {
                tillerhaven_post_to_game(std::to_string(id).c_str(), payload.c_str());
            },
            &m_pictures);
        m_table = m_host->table();
        tillerhaven_set_host(&m_table);
        data().setHooks(hooks());
    }
    ~PurchaseJourneyTest() override { tillerhaven_set_host(nullptr); }

    /// The store is the stand-in host's; requests wait for `answer`.
    GameDataHooks hooks()
    {
        GameDataHooks hooks;
        auto hold = [this](const std::string& action, const std::string& body, GameDataHooks::Reply reply) {
            m_held.push_back({action, body, std::move(reply)});
        };
        hooks.send = hold;
        hooks.sendCustom = hold;
        hooks.payToBuyCoin = [this](const std::string& request) { m_host->onMessage(kPurchase, request); };
        return hooks;
    }
    /// Hands every held request to the back-end, or fails it while the back-end is down, until none is left.
    std::vector<std::string> answer(bool backendUp)
    {
        std::vector<std::string> actions;
        while (!m_held.empty()) {
            for (Held& request : std::exchange(m_held, {})) {
                actions.push_back(request.action);
                if (!backendUp) {
                    request.reply(false, request.body);
                    continue;
                }
                const auto result = m_backend.post(request.action, request.body);
                const bool ok = result && result->status == 200;
                request.reply(ok, ok ? result->body : request.body);
            }
        }
        return actions;
    }
    /// Lets the dialog on top leave, then gives the one of that class that is left standing.
    Abs_MGF_UI_View* settled(const std::string& name)
    {
        advance(1.0f);
        return onScreen(name);
    }
    int owned(int id) const
    {
        const Tool* tool = data().getToolFromUserData(id);
        return tool ? tool->num : 0;
    }

    static constexpr int kPurchase = 16;
    LocalBackend m_backend;
    host::PictureServer m_pictures;
    std::unique_ptr<host::StandInHost> m_host;
    TillerhavenHost m_table{};
    std::vector<Held> m_held;
};

TEST_F(PurchaseJourneyTest, DiamondsBoughtOfflineReachTheBackEndAtTheNextStart)
{
    data().userLogin();
    answer(true);
    const std::string name = data().getUserName();
    ASSERT_FALSE(name.empty());
    data().firstPurchaseDone = true;
    user().money = 4;

    // The store sells pack 2 and the player has its diamonds at once; the back-end cannot be reached.
    auto* market = open<GameView_Market>("GameView_Market", "1");
    engine::Node* pack = engine::ui::Widget::find(market->getDiamondMorePage()->getRoot(), "diamond_2");
    ASSERT_TRUE(tap(pack, "btnBuy"));
    advance(0.5f);
    EXPECT_EQ(user().money, 4 + 55);
    answer(false);
    ASSERT_EQ(data().getPaymentRecords().size(), 1u) << "kept for later";

    // The next start finds the purchase in its file and hands it over; the back-end acknowledges it.
    const auto next = engine::make<GameData>();
    next->setHooks(hooks());
    next->loadLocalUserData();
    EXPECT_EQ(next->GetUserData()->money, 4 + 55);
    next->loadPaymentRecord();
    EXPECT_THAT(answer(true), ::testing::Contains("userPay"));
    EXPECT_TRUE(next->getPaymentRecords().empty());
    // Acknowledged, it is gone from the file too: a third start has nothing to hand over.
    const auto third = engine::make<GameData>();
    third->setHooks(hooks());
    third->loadPaymentRecord();
    EXPECT_TRUE(third->getPaymentRecords().empty());
    EXPECT_TRUE(answer(true).empty());
}

TEST_F(PurchaseJourneyTest, ANewPlayerPaysTheStoreAndSpendsItOnLivesABoosterAndBeansByTouch)
{
    data().userLogin();
    answer(true);
    user().money = 0;
    user().lives = 0;
    user().bean = 0;
    data().firstBuyShown = true;

    // No diamonds for lives: the first-purchase offer, and the store sells its pack at once.
    engine::Ptr<Abs_MGF_UI_View> lives = open("GameView_BuyLifes", "");
    ASSERT_TRUE(tap(lives.get(), "BuyNowButton"));
    Abs_MGF_UI_View* offer = settled("GameView_FirstBuy_Velmora");
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(tap(offer, "buyBtn"));
    advance(1.0f);
    EXPECT_EQ(onScreen("GameView_FirstBuy_Velmora"), nullptr);
    EXPECT_TRUE(data().firstPurchaseDone);
    EXPECT_EQ(user().money, 100) << "the first purchase's amount";

    // The lives dialog waited beneath; now it sells five lives for twelve.
    ASSERT_TRUE(tap(lives.get(), "BuyNowButton"));
    EXPECT_EQ(user().lives, 5);
    EXPECT_EQ(user().money, 88);
    Abs_MGF_UI_View* success = onScreen("GameView_BuySuccess");
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->m_strViewParam, "-1");
    ASSERT_TRUE(tap(success, "btnContinue"));
    EXPECT_EQ(settled("GameView_BuySuccess"), nullptr);

    // A booster before a level.
    const int parachutes = owned(5);
    auto* tools = open<GameView_BuyTools>("GameView_BuyTools", "5,1");
    ASSERT_TRUE(tap(tools, "btnBuy"));
    success = settled("GameView_BuySuccess");
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->m_strViewParam, "5");
    EXPECT_EQ(owned(5), parachutes + 3);
    EXPECT_EQ(user().money, 76);
    ASSERT_TRUE(tap(success, "btnClose"));
    EXPECT_EQ(settled("GameView_BuySuccess"), nullptr);

    // The biggest bean pack is too dear: the same market turns to its diamonds, where the store sells pack 2.
    auto* market = open<GameView_Market>("GameView_Market", "0");
    ASSERT_TRUE(tap(engine::ui::Widget::find(market->getBeanPage()->getRoot(), "bean_5"), "btnBuy"));
    advance(0.5f);
    ASSERT_NE(market->getDiamondMorePage(), nullptr);
    EXPECT_TRUE(market->getDiamondMorePage()->isVisible());
    EXPECT_EQ(user().bean, 0);
    engine::Node* pack = engine::ui::Widget::find(market->getDiamondMorePage()->getRoot(), "diamond_2");
    ASSERT_TRUE(tap(pack, "btnBuy"));
    advance(0.5f);
    EXPECT_EQ(user().money, 76 + 55);

    // Back on the bean page of the same market, the beans.
    ASSERT_TRUE(tap(market, "btnBean_dark"));
    ASSERT_TRUE(tap(engine::ui::Widget::find(market->getBeanPage()->getRoot(), "bean_5"), "btnBuy"));
    EXPECT_EQ(user().bean, 15000);
    EXPECT_EQ(user().money, 76 + 55 - 100);
    ASSERT_TRUE(tap(market, "btnClose"));
    EXPECT_EQ(settled("GameView_Market"), nullptr);

    // Both store purchases reach the back-end, which acknowledges them.
    EXPECT_THAT(answer(true), ::testing::Contains("userPay"));
    EXPECT_TRUE(data().getPaymentRecords().empty());
}

} // namespace
} // namespace test
