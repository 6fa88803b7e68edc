// The booster row and its confirmation, with the shipped pictures and layouts.

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Play/GameWidget_PropBoxs.h"
#include "GameLogic/Play/GameWidget_PropButton.h"
#include "GameLogic/Play/GameWidget_PropSelector.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/Tool.h"
#include "engine/core/Clock.h"
#include "engine/render/ProgressNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/GameLogic/Play/PlayFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

/// The purchase dialog of one booster, standing in for the shop's: it writes down its parameter and what it was
/// told of the refill.
std::vector<std::string> g_offers;

// The row makes this view itself, so a test holds no pointer to it; everything it hears goes to
// g_offers, in order, where the test can read it afterwards.
class OfferView : public Abs_MGF_UI_View
{
public:
    // A booster offered with the parameter "6,2" leaves the entry "open 6,2".
    explicit OfferView(const std::string& parameter) { g_offers.push_back("open " + parameter); }
    void doCommand(const std::string& command, const std::vector<std::string>& arguments) override
    {
        // Just the first argument is kept. A command without arguments still leaves its trailing
        // space, so the number that the tests read from character 11 of "updateTime 1800" is there
        // only if the row passed one.
        g_offers.push_back(command + " " + (arguments.empty() ? "" : arguments[0]));
    }
};
// Runs while the program starts, before any test body, so the name is known by the time a row asks
// for its offer. The name given to make() is the same as the one registered here.
const auto g_offer = MGF_Mgr_DynamicView::create("GameView_BuyTools", [](const std::string& parameter) {
    return MGF_Mgr_DynamicView::make<OfferView>(parameter, "GameView_BuyTools");
});

// Gathers what the widgets post to the board. The tests compare the whole list, so an extra or
// repeated post fails them as surely as a missing one.
class BoosterWidgetsTest : public test::PlayFixture
{
protected:
    // g_offers belongs to the program and not to the fixture, so it is emptied here for each test.
    // The configuration is loaded before any widget is built.
    BoosterWidgetsTest()
    {
        g_offers.clear();
        ConfigData::getInstance()->initConfig();
        // One node stands as the owner of all three registrations, so that a single call in the
        // destructor takes them back.
        m_listener = engine::Node::create();
        for (const char* name :
             {"notify_chessboard_prop_chose", "notify_chessboard_prop_op", "notify_chessboard_prop_status_change"})
            app().addNotifyListener(name, m_listener.get(), [this, name](engine::Object*, const std::string& text) {
                // The common prefix is cut off to keep the expectations short:
                // "notify_chessboard_prop_chose" with the text "1" is kept as "prop_chose 1".
                posts.push_back(std::string(name).substr(std::string("notify_chessboard_").size()) + " " + text);
            });
    }
    // The callbacks hold a pointer to this fixture, so they have to go before its members do.
    ~BoosterWidgetsTest() override { app().removeNotifyListener(m_listener.get()); }

    // The numbers come in pairs of booster id and count: {1, 2, 6, 1} is two of booster 1 and one
    // of booster 6. A second call builds a new row and points m_box at it; the earlier one is not
    // taken off the layer.
    GameWidget_PropBoxs& box(const std::vector<int>& pairs)
    {
        m_box = GameWidget_PropBoxs::create();
        m_box->changePropBoxStatus(pairs);
        app().m_pRootLayer->m_pContentLayer->addChild(m_box.get());
        return *m_box;
    }
    // Replaces the player's whole stock. Each entry is the id, the number owned and the clock time
    // in seconds at which a refill is due, with 0 where none is running.
    static void own(std::initializer_list<Tool> tools)
    {
        auto& owned = GameData::getInstance()->GetUserData()->tools;
        owned.clear();
        for (const Tool& tool : tools)
            owned.push_back(std::make_shared<Tool>(tool));
    }
    // The status is one text of four numbers: id, count, refill rate and seconds left, as in
    // "3_0_50_3600". The tests check the widgets straight after this call, without running a
    // frame.
    void post(const std::string& status) { app().postNotify("notify_chessboard_prop_status_change", status, true); }

    engine::Ptr<GameWidget_PropBoxs> m_box;
    // What the widgets posted, in the order it arrived.
    std::vector<std::string> posts;
    engine::Ptr<engine::Node> m_listener;
};

TEST_F(BoosterWidgetsTest, EachButtonKeepsOnlyItsOwnBoostersStatus)
{
    // Neither booster is in stock, so the shovel's count must still be 0 after every status meant
    // for booster 3.
    own({{1, 0, 0}, {3, 0, 0}});
    GameWidget_PropButton& shovel = *box({1, 0, 3, 0}).getButtons()[0];
    GameWidget_PropButton& other = *m_box->getButtons()[1];
    // Both buttons start disabled, so that finding them enabled after a status shows that the
    // status did it.
    other.setEnabled(false);
    shovel.setEnabled(false);
    // A rate of -1 in the text reads back as 100. The shade then depends on the stock: 0 with two
    // owned, 100 with none. A running refill of 50 gives a shade of 50 and is the one case that
    // hides the label.
    const struct
    {
        const char* status;
        int count;
        bool labelShown;
        int rate;
        float mask;
        float refill;
    } cases[] = {
        // Owned: the green badge with the count, no shade.
        {"3_2_-1_-1", 2, true, 100, 0, 0},
        // Used up and refilling: the plus, the shade running down over the hour that is left.
        {"3_0_50_3600", 0, false, 50, 50, 3600},
        // Used up for good: the plus under a full, still shade.
        {"3_0_-1_-5", 0, true, 100, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        post(c.status);
        EXPECT_EQ(other.getPropCount(), c.count);
        EXPECT_EQ(other.getRate(), c.rate);
        ASSERT_NE(other.getMask(), nullptr);
        EXPECT_FLOAT_EQ(other.getMask()->getPercentage(), c.mask);
        EXPECT_NEAR(other.getRateTime(), c.refill, 1);
        ASSERT_NE(other.getLabel(), nullptr);
        EXPECT_EQ(other.getLabel()->isVisible(), c.labelShown);
        // Visible and filled are separate matters: in the last case the label is shown and yet
        // holds no text.
        EXPECT_EQ(other.getLabel()->getString(), c.count > 0 ? std::to_string(c.count) : "");
        EXPECT_TRUE(other.isEnabled());
        // Every status gives every button back, but changes only its own.
        EXPECT_TRUE(shovel.isEnabled());
        EXPECT_EQ(shovel.getPropCount(), 0);
        // Disabled again, so that the next status has to bring it back anew.
        shovel.setEnabled(false);
    }
    // The refill's hour passes: the wipe is done and the label comes back, as empty as the stock.
    post("3_0_50_3600");
    // One second of the 3600 runs off, which leaves 3599.
    advance(1);
    EXPECT_NEAR(other.getRateTime(), 3599, 1);
}

// Two boosters are filled up to five buttons, the spare ones being locked. Five is a minimum and
// no limit, since seven boosters further down give seven buttons.
TEST_F(BoosterWidgetsTest, ARowIsPaddedToFiveWithLockedButtonsThatDoNothing)
{
    own({{1, 2, 0}, {6, 1, 0}});
    GameWidget_PropBoxs& row = box({1, 2, 6, 1});
    ASSERT_EQ(row.getButtons().size(), 5u);
    EXPECT_EQ(row.getButtons()[2]->getPropID(), GameWidget_PropButton::kLockedId);
    EXPECT_FALSE(row.getButtons()[4]->isEnabled());
    // Each button is as large as its booster's picture, the locked ones included, and stands 20 from the next.
    float x = 20;
    // In this loop x is where the gap before a button ends, that is its left edge. A button's
    // position is its middle, hence the half width added to x.
    for (const GameWidget_PropButton* button : row.getButtons()) {
        SCOPED_TRACE(button->getPropID());
        ASSERT_NE(button->getIcon(), nullptr);
        EXPECT_EQ(button->getContentSize(), button->getIcon()->getContentSize());
        EXPECT_EQ(button->getIcon()->getPosition(),
                  (engine::Vec2{button->getContentSize().width / 2, button->getContentSize().height / 2}));
        EXPECT_FLOAT_EQ(button->getPositionX(), x + button->getContentSize().width / 2);
        // The next edge is cut to a whole number: after a picture 100.5 wide at 20, 140.5 becomes
        // 140. Without the same cut here the expected places would drift from the row's own.
        x = std::trunc(x + 20 + button->getContentSize().width);
    }
    // After the last button x already includes the closing gap of 20, so it equals the width of
    // the row.
    EXPECT_FLOAT_EQ(row.getContentSize().width, x);
    // The row fills the screen's width, however many it holds.
    EXPECT_FLOAT_EQ(row.getContentSize().width * row.getScaleX(), Abs_MGF_UI_View::m_csVisibleArea.width);
    EXPECT_EQ(box({1, 1, 6, 1, 7, 1, 8, 1, 9, 1, 10, 1, 2, 1}).getButtons().size(), 7u);

    box({1, 2, 6, 1});
    // The fourth button is one of the locked ones, as only the first two are boosters.
    tap(*m_box->getButtons()[3]);
    advance(0.1f);
    EXPECT_TRUE(posts.empty());
    // While the board takes no input, neither does the row.
    app().postNotify("notify_chessboard_player_op_enable", "false", true);
    // A booster in stock, pressed while input is off. The list is still empty after a frame, and
    // the single entry at the end shows that this press was not merely put off.
    tap(*m_box->getButtons()[0]);
    advance(0.1f);
    EXPECT_TRUE(posts.empty());
    app().postNotify("notify_chessboard_player_op_enable", "true", true);
    tap(*m_box->getButtons()[0]);
    EXPECT_TRUE(posts.empty()) << "the choice reaches the board at the next tick";
    advance(0.1f);
    EXPECT_THAT(posts, ElementsAre("prop_chose 1"));
}

TEST_F(BoosterWidgetsTest, ABoosterUsedUpIsOfferedForSaleWithItsRefillTime)
{
    // The refill is due in half an hour, so the offer has a time to show.
    own({{6, 0, int(engine::clock::now()) + 1800}});
    box({6, 0});
    tap(*m_box->getButtons()[0]);
    advance(0.1f);
    EXPECT_TRUE(posts.empty());
    // Two entries in a fixed order: the dialog opens first and is then told the time, which it
    // could not hear before it exists.
    ASSERT_EQ(g_offers.size(), 2u);
    EXPECT_EQ(g_offers[0], "open 6,2");
    // The seconds depend on the running clock, so the test asks for the command's name and a
    // positive number. "updateTime " is 11 characters long, and the number starts right behind it.
    EXPECT_THAT(g_offers[1], ::testing::StartsWith("updateTime "));
    EXPECT_GT(std::stoi(g_offers[1].substr(11)), 0);
}

TEST_F(BoosterWidgetsTest, BackFromAwayTheRefillsAndAnOpenOfferAreBroughtUpToDate)
{
    // From here the test moves the clock itself, starting at the present time, so that half an
    // hour can pass without half an hour of frames.
    engine::clock::setManual(engine::clock::now());
    own({{6, 0, int(engine::clock::now()) + 3600}});
    box({6, 0});
    GameWidget_PropButton& rake = *m_box->getButtons()[0];
    // Taken with the full hour still to go, for comparison with the shade after the sleep.
    const float before = rake.getMask()->getPercentage();
    tap(rake);
    advance(0.1f);
    ASSERT_EQ(g_offers.size(), 2u);
    // The opening and its first time are dropped, so that whatever is found below came from the
    // resume.
    g_offers.clear();
    // The game slept for half an hour: the frames did not run, the clock did.
    engine::clock::advance(1800);
    app().postNotify("notify_resume", "", true);
    EXPECT_LT(rake.getMask()->getPercentage(), before);
    // Of the 3600 seconds 1800 have passed, which leaves 1800. The open dialog is told the same
    // figure.
    EXPECT_NEAR(rake.getRateTime(), 1800, 2);
    ASSERT_EQ(g_offers.size(), 1u);
    EXPECT_NEAR(std::stoi(g_offers[0].substr(11)), 1800, 2);
    // The clock is shared by the whole program, so it is handed back for the tests that follow.
    engine::clock::useSystemClock();
}

TEST_F(BoosterWidgetsTest, TheHintWigglesTheLastOwnedBoosterOrElseTheLastUsableOne)
{
    // Booster 7 stands last but is not in stock, so the last one owned is 6.
    own({{1, 1, 0}, {6, 1, 0}, {7, 0, 0}});
    GameWidget_PropBoxs& row = box({1, 1, 6, 1, 7, 0});
    row.setTipsAni(2);
    // Collects the ids of the buttons that hold a moving picture: a sprite directly below the
    // button, at order 0, with at least one action running.
    const auto wiggling = [&row] {
        std::vector<int> ids;
        for (GameWidget_PropButton* button : row.getButtons())
            for (const auto& child : button->getChildren())
                if (dynamic_cast<engine::Sprite*>(child.get()) && child->getNumberOfRunningActions() > 0 &&
                    child->getLocalZOrder() == 0)
                    ids.push_back(button->getPropID());
        return ids;
    };
    EXPECT_THAT(wiggling(), ElementsAre(6));
    advance(3);
    // Nothing owned and nothing refilled: nothing moves.
    own({{1, 0, 0}});
    box({1, 0}).setTipsAni(2);
    EXPECT_TRUE(wiggling().empty());
}

TEST_F(BoosterWidgetsTest, InLandscapeABossLevelsBoostersStandInAZigzag)
{
    own({});
    GameModel_Chessboard boss;
    ASSERT_TRUE(boss.loadMapData(27));
    // This row gets no list of boosters; its five buttons come from the model and the size alone.
    m_box = GameWidget_PropBoxs::create();
    m_box->setModel(&boss);
    m_box->changeSize(1366, 768);
    const auto buttons = m_box->getButtons();
    ASSERT_EQ(buttons.size(), 5u);
    // The first button's size serves as the measure for all the places below.
    const float w = buttons[0]->getContentSize().width;
    const float h = buttons[0]->getContentSize().height;
    // Two columns side by side, with no gap between them.
    EXPECT_FLOAT_EQ(m_box->getContentSize().width, 2 * w);
    // The right column from the bottom: 4, 2, 0; the left one between them: 3, 1.
    EXPECT_FLOAT_EQ(buttons[4]->getPositionX(), w / 2 + w);
    // With buttons 100 high, the middles lie at 70 for button 4, 140 for 3, 190 for 2 and 260 for
    // 1. Button 3 is thus centred on the lower edge of button 2, which makes the zigzag.
    EXPECT_FLOAT_EQ(buttons[4]->getPositionY(), 20 + h / 2);
    EXPECT_FLOAT_EQ(buttons[3]->getPositionX(), w / 2);
    EXPECT_FLOAT_EQ(buttons[3]->getPositionY(), 20 + h + 20);
    EXPECT_FLOAT_EQ(buttons[2]->getPositionY(), 20 + h + 20 + h / 2);
    EXPECT_FLOAT_EQ(buttons[1]->getPositionY(), 20 + 2 * (h + 20));
    EXPECT_FLOAT_EQ(buttons[0]->getPositionX(), w / 2 + w);
}

TEST_F(BoosterWidgetsTest, TheSelectorConfirmsOrTakesTheBoosterBack)
{
    engine::Ptr<GameWidget_PropSelector> selector = GameWidget_PropSelector::create();
    app().m_pRootLayer->m_pContentLayer->addChild(selector.get());
    selector->changeSize(768, 1366);
    // The booster is chosen after the first layout was built, and its picture has to enter that
    // layout at once.
    EXPECT_TRUE(selector->setIcon(6));
    ASSERT_NE(selector->getLayout(), nullptr);
    EXPECT_EQ(engine::ui::Widget::find(selector->getLayout(), "con_icon")->getChildrenCount(), 1u);
    // A turn of the screen keeps the booster shown.
    selector->changeSize(1366, 768);
    EXPECT_EQ(selector->getPropID(), 6);
    // Exactly one picture: none would mean that the turn lost it, two that it was added twice.
    EXPECT_EQ(engine::ui::Widget::find(selector->getLayout(), "con_icon")->getChildrenCount(), 1u);

    ASSERT_TRUE(tap(selector->getLayout(), "btn_cancel"));
    // The answer goes out with the press itself; the status that gives the buttons back follows in
    // a later frame.
    EXPECT_THAT(posts, ElementsAre("prop_op false"));
    advance(0.1f);
    EXPECT_THAT(posts, ElementsAre("prop_op false", "prop_status_change -1"));

    posts.clear();
    ASSERT_TRUE(tap(selector->getLayout(), "btn_ok"));
    EXPECT_THAT(posts, ElementsAre("prop_op true"));
    // One press, one booster: the button rests for a moment.
    EXPECT_FALSE(engine::ui::Widget::find(selector->getLayout(), "btn_ok")->isEnabled());
    // A little over two seconds is enough for the button to come back.
    advance(2.1f);
    EXPECT_TRUE(engine::ui::Widget::find(selector->getLayout(), "btn_ok")->isEnabled());
}

TEST_F(BoosterWidgetsTest, TheSelectorSpeaksThePlayersLanguageOnItsButtonsToo)
{
    auto& texts = app().m_pModel->m_mapStringRes;
    // A full copy of the texts, since the model is shared and two of its entries are replaced.
    const auto kept = texts;
    texts["info_playbtn_use"] = {"Einsetzen"};
    texts["info_playbtn_cancel"] = {"Abbrechen"};
    // The language is set before the selector is built, because its buttons take their words while
    // the layout is made.
    app().m_pModel->setLocalLang("de");
    engine::Ptr<GameWidget_PropSelector> selector = GameWidget_PropSelector::create();
    app().m_pRootLayer->m_pContentLayer->addChild(selector.get());
    selector->changeSize(768, 1366);
    // Language and texts are put back before the checks. The buttons must hold on to the words
    // they were built with, and a failed check leaves nothing foreign behind for other tests.
    app().m_pModel->setLocalLang("en");
    texts = kept;
    // A missing layout or button gives a readable text in place of a crash, so the failure message
    // tells what was wrong.
    const auto title = [&](const char* name) {
        const auto* button = dynamic_cast<engine::ui::Button*>(
            selector->getLayout() ? engine::ui::Widget::findIfPresent(selector->getLayout(), name) : nullptr);
        return button ? button->getTitleText() : std::string("(no button)");
    };
    EXPECT_EQ(title("btn_ok"), "Einsetzen");
    EXPECT_EQ(title("btn_cancel"), "Abbrechen");
}

} // namespace
