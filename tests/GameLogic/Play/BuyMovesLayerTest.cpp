/*
 * Raises the dialog that offers more moves at the end of a level and checks its drawing, its
 * purchase, its countdown and its ways out. Most tests set the player's stock and diamonds through
 * open(), which also raises the dialog, and then tap its buttons or let time pass. What the dialog
 * decides comes back as notifications, which one listener node gathers in m_heard. endings() picks
 * from these the ones that settle the offer, so a test can demand that exactly one was sent.
 */
#include "GameLogic/Play/BuyMovesLayer.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/Tool.h"
#include "engine/ui/Text.h"
#include "tests/GameLogic/Play/PlayFixture.h"

#include <memory>

namespace {

/// The first-purchase offer, standing in for the shop's: a plain view that the test takes away again.
class StandIn_FirstBuy : public Abs_MGF_UI_View
{
public:
    // The parameter is of no interest here; the view just has to exist and be removable.
    explicit StandIn_FirstBuy(const std::string&) {}
    // The factory that the view manager calls when the shop's offer is asked for by name.
    static Abs_MGF_UI_View* createMe(const std::string& parameter)
    {
        return MGF_Mgr_DynamicView::make<StandIn_FirstBuy>(parameter, "GameView_FirstBuy_Velmora");
    }
    // Holds the registration for as long as the program runs.
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
};
engine::Ptr<MGF_Mgr_DynamicView> StandIn_FirstBuy::m_pDynView =
    MGF_Mgr_DynamicView::create("GameView_FirstBuy_Velmora", &StandIn_FirstBuy::createMe);

// Searches the node itself and then its children, depth first, and returns the first match or
// nullptr. The tests start it at the dialog and not at its layout to reach the seconds.
const engine::Node* named(const engine::Node* node, const std::string& name)
{
    if (node->getName() == name)
        return node;
    for (const auto& child : node->getChildren())
        if (const engine::Node* found = named(child.get(), name))
            return found;
    return nullptr;
}

class BuyMovesLayerTest : public test::PlayFixture
{
protected:
    // What one booster costs in diamonds: of 100 diamonds, 91 are left after buying it.
    static constexpr int kPrice = 9;

    // The configuration is loaded before the level. The first goal is then marked as met while the
    // second stays as the level sets it, so that both kinds of goal label can be seen in one
    // dialog.
    BuyMovesLayerTest()
    {
        ConfigData::getInstance()->initConfig();
        m_model = std::make_unique<GameModel_Chessboard>();
        EXPECT_TRUE(m_model->loadMapData(2)) << "a level with two goals";
        m_model->m_vGoals[0].done = m_model->m_vGoals[0].required;
        for (const char* name :
             {"notify_chessboard_add_steps_5", "notify_chessboard_play_ani_exit", "notify_chessboard_enable_play"}) {
            app().addNotifyListener(name, m_listener.get(), [this, name](engine::Object*, const std::string& text) {
                // Name and text are joined by a colon, and the colon is there even when the text
                // is empty, as in "notify_chessboard_add_steps_5:".
                m_heard.push_back(std::string(name) + ":" + text);
            });
        }
    }
    // The callbacks point into this fixture and must not outlive it.
    ~BuyMovesLayerTest() override { app().removeNotifyListener(m_listener.get()); }

    // Diamonds and stock are written before the dialog is raised, so that it opens on them. The
    // stock becomes a single record, which exists even with a count of 0; having no record at all
    // is a different case, tested last. The cast relies on the view name matching the class.
    BuyMovesLayer* open(int owned, int diamonds, const std::string& param = "0")
    {
        GameData& data = *GameData::getInstance();
        data.GetUserData()->money = diamonds;
        data.GetUserData()->tools = {std::make_shared<Tool>(Tool{BuyMovesLayer::kExtraMovesTool, owned, 0})};
        m_dialog = static_cast<BuyMovesLayer*>(app().m_pRootLayer->addDialogWithViewClass("BuyMovesLayer", param, 0));
        // Gives the dialog time to open before a test taps it.
        advance(0.5f);
        return m_dialog.get();
    }
    engine::Node* layout() const { return m_dialog->getLayout(); }
    // Returns -1 when the player has no record of the booster, to tell that from a record with a
    // count of 0.
    int owned() const
    {
        const Tool* tool = GameData::getInstance()->getToolFromUserData(BuyMovesLayer::kExtraMovesTool);
        return tool ? tool->num : -1;
    }
    // The message that turns play on or off is left out, as it says nothing of how the offer
    // ended.
    std::vector<std::string> endings() const
    {
        std::vector<std::string> found;
        for (const std::string& heard : m_heard) {
            if (!heard.starts_with("notify_chessboard_enable_play"))
                found.push_back(heard);
        }
        return found;
    }

    std::unique_ptr<GameModel_Chessboard> m_model;
    engine::Ptr<engine::Node> m_listener = engine::Node::create();
    std::vector<std::string> m_heard;
    // Keeps the dialog alive after it has left the screen, so that a test can still ask whether it
    // has a parent.
    engine::Ptr<BuyMovesLayer> m_dialog;
};

TEST_F(BuyMovesLayerTest, TheGoalsShowHowFarThePlayerGot)
{
    open(0, 0);
    EXPECT_TRUE(shown(layout(), "Item_1"));
    EXPECT_TRUE(shown(layout(), "Item_2"));
    EXPECT_FALSE(shown(layout(), "Item_3"));
    EXPECT_FALSE(shown(layout(), "BossFailedContent"));
    // Two cells spread at a third and two thirds of the row.
    const engine::Node* row = engine::ui::Widget::find(layout(), "TargetPanel");
    const engine::Node* second = engine::ui::Widget::find(layout(), "Item_2");
    // The cell's position is its left edge, so half its width is added to get the middle. In a row
    // 600 wide the second middle lies at 400.
    EXPECT_NEAR(second->getPositionX() + second->getContentSize().width / 2, row->getContentSize().width * 2 / 3, 1);
    auto* shortLabel = dynamic_cast<engine::ui::Text*>(engine::ui::Widget::find(layout(), "ItemLabel_2"));
    const GameModel_ItemGoal& goal = m_model->m_vGoals[1];
    EXPECT_EQ(shortLabel->getString(), std::to_string(goal.done) + "/" + std::to_string(goal.required));
    EXPECT_EQ(shortLabel->getColor(), (engine::Color3B{255, 232, 0})) << "a goal still short";
    // The goal that the fixture marked as met is white, against the yellow of the one still short.
    EXPECT_EQ(engine::ui::Widget::find(layout(), "ItemLabel_1")->getColor(), engine::Color3B::White);
}

TEST_F(BuyMovesLayerTest, TheOfferIsDrawnToItsFigures)
{
    // A language whose texts fit the layout keeps its sizes; English and the longer ones shrink.
    app().m_pModel->setLocalLang("zh-Hans");
    open(0, 0);
    // The scales of the fitting language are kept as plain numbers, because the dialog they come
    // from is closed before the comparison.
    const float title = engine::ui::Widget::find(layout(), "Title")->getScaleX();
    const float caption = engine::ui::Widget::find(layout(), "PlayOnFor")->getScaleX();
    // Looked for from the dialog downwards.
    const engine::Node* seconds = named(m_dialog.get(), "SecondsLeft");
    ASSERT_NE(seconds, nullptr);
    advance(1);
    EXPECT_EQ(seconds->getScale(), 1.4f);
    // Taken away so that the next open() leaves one dialog on the screen.
    m_dialog->removeFromParent();

    app().m_pModel->setLocalLang("en");
    open(0, 0);
    EXPECT_FLOAT_EQ(engine::ui::Widget::find(layout(), "Title")->getScaleX(), 0.7f * title);
    EXPECT_FLOAT_EQ(engine::ui::Widget::find(layout(), "PlayOnFor")->getScaleX(), 0.8f * caption);
    seconds = named(m_dialog.get(), "SecondsLeft");
    EXPECT_EQ(seconds->getScale(), 1.4f) << "until the first tick";
    advance(1);
    // The tick sets the smaller size: 1.4 times 0.8 is 1.12. In the first language the same tick
    // left 1.4 as it was.
    EXPECT_FLOAT_EQ(seconds->getScale(), 1.12f);

    // Each goal's picture at 0.45 in the middle of its holder.
    const engine::Node* holder = engine::ui::Widget::find(layout(), "ItemIconLayer_1");
    ASSERT_FALSE(holder->getChildren().empty());
    // The picture is taken to be the holder's last child.
    const engine::Node* icon = holder->getChildren().back().get();
    EXPECT_EQ(icon->getScale(), 0.45f);
    EXPECT_EQ(icon->getPosition(),
              engine::Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
    m_dialog->removeFromParent();

    // The boss at half size, 200 in from the right edge of its place, on its floor.
    open(0, 0, "3");
    const engine::Node* place = engine::ui::Widget::find(layout(), "BossFailedContent");
    const engine::Node* boss = place->getChildByName("BossArmature");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getScale(), 0.5f);
    // In a place 600 wide the boss stands at 400, with 0 as its height.
    EXPECT_EQ(boss->getPosition(), engine::Vec2(place->getContentSize().width - 200, 0));
}

// Of three boosters one is used, which leaves two and all the diamonds. The second press still
// reaches the button, yet it must neither use another booster nor send a second message.
TEST_F(BuyMovesLayerTest, AnOwnedBoosterIsUsedAndBuysNothing)
{
    open(3, 100);
    EXPECT_TRUE(shown(layout(), "UseLabel"));
    EXPECT_FALSE(shown(layout(), "ContentLayer"));
    ASSERT_TRUE(tap(layout(), "BuyMoves"));
    ASSERT_TRUE(tap(layout(), "BuyMoves")) << "a second press while closing";
    advance(1);
    EXPECT_EQ(owned(), 2);
    EXPECT_EQ(GameData::getInstance()->GetUserData()->money, 100);
    EXPECT_EQ(endings(), std::vector<std::string>{"notify_chessboard_add_steps_5:"});
}

TEST_F(BuyMovesLayerTest, WithoutOneTheBoosterIsBoughtAndUsedOnce)
{
    open(0, 100);
    EXPECT_TRUE(shown(layout(), "ContentLayer"));
    // The price is in diamonds, and says so.
    EXPECT_EQ(static_cast<engine::ui::Text*>(engine::ui::Widget::find(layout(), "CostLabel"))->getString(),
              std::to_string(kPrice));
    EXPECT_TRUE(shown(layout(), "CostDiamond"));
    EXPECT_FALSE(shown(layout(), "CostBean"));
    ASSERT_TRUE(tap(layout(), "BuyMoves"));
    advance(1);
    // The purchase is paid once: 100 less 9 is 91.
    EXPECT_EQ(GameData::getInstance()->GetUserData()->money, 100 - kPrice);
    // The count goes from 0 to 1 with the purchase and back to 0 with the use.
    EXPECT_EQ(owned(), 0) << "bought and used";
    EXPECT_EQ(endings(), std::vector<std::string>{"notify_chessboard_add_steps_5:"});
}

TEST_F(BuyMovesLayerTest, ShortOfDiamondsTheOfferPausesTheCountdownUntilItGoes)
{
    open(0, 0);
    advance(3);
    // Whatever is left after these three seconds is what the pause has to preserve.
    const int left = m_dialog->getSecondsLeft();
    ASSERT_TRUE(tap(layout(), "BuyMoves"));
    EXPECT_TRUE(m_dialog->isPaused());
    // Five seconds under the offer must not take one from the countdown.
    advance(5);
    EXPECT_EQ(m_dialog->getSecondsLeft(), left);
    // However the offer leaves, the countdown goes on.
    engine::Node* offer = MGF_Mgr_DynamicView::getViewWithViewType("GameView_FirstBuy_Velmora");
    ASSERT_NE(offer, nullptr);
    // The offer is simply removed, without any answer to the dialog, so the countdown has to
    // notice its going and not wait for a reply.
    offer->removeFromParent();
    // Slightly more than two seconds, so that the second tick has surely fallen.
    advance(2.05f);
    EXPECT_EQ(m_dialog->getSecondsLeft(), left - 2);
    EXPECT_TRUE(endings().empty());
}

TEST_F(BuyMovesLayerTest, LeftAloneTheLevelIsGivenUpOnce)
{
    open(0, 0, "3");
    EXPECT_TRUE(shown(layout(), "BossFailedContent"));
    EXPECT_FALSE(shown(layout(), "TargetPanel"));
    // With the half second in open() this makes 14.5 seconds, and the offer still stands. Another
    // 1.5 seconds bring the end.
    advance(14);
    EXPECT_TRUE(endings().empty());
    advance(1.5f);
    // Back is pressed after the countdown has already given up; the single ending below shows that
    // it is not given up twice.
    m_dialog->onKeyBack();
    advance(1);
    // The dialog's own parameter, "3", comes back as the text of the message.
    EXPECT_EQ(endings(), std::vector<std::string>{"notify_chessboard_play_ani_exit:3"});
    EXPECT_EQ(m_dialog->getParent(), nullptr);
}

// A player who never had the booster is offered nothing: no Buy, no countdown, only the way out.
TEST_F(BuyMovesLayerTest, WithoutAnyRecordOfTheBoosterOnlyTheWayOutIsLeft)
{
    // The record itself is removed. open() cannot be used here, as it would write one with a
    // count.
    GameData::getInstance()->GetUserData()->tools.clear();
    m_dialog = static_cast<BuyMovesLayer*>(app().m_pRootLayer->addDialogWithViewClass("BuyMovesLayer", "0", 0));
    advance(0.5f);
    EXPECT_FALSE(shown(layout(), "BuyMoves"));
    // Longer than the 16 seconds in which the countdown ran out in the test before.
    advance(20);
    EXPECT_TRUE(endings().empty()) << "no countdown gives up for the player";
    ASSERT_TRUE(tap(layout(), "CloseButton"));
    advance(1);
    EXPECT_EQ(endings(), std::vector<std::string>{"notify_chessboard_play_ani_exit:0"});
}

} // namespace
