/*
 * Follows the road block dialog through the ways a gate can open: its wait runs out, the player
 * pays, or friends are asked. The fixture stands the player at gate 10, and the cases then move
 * the gate's unlock time, the money or the login and look at the views that appear. A gate that
 * opens leads to the popup, while a lack of diamonds leads to a shop and leaves the gate shut.
 * Wait times depend on the engine clock and the countdown on frames, so a case may have to move
 * both.
 */
#include "GameLogic/MapScene/GameView_RoadBlock.h"

#include "GameLogic/Common/AlertPanel.h"
#include "GameLogic/MapScene/GameView_RoadBlockPop.h"
#include "GameLogic/Player/Block.h"
#include "tests/GameLogic/MapScene/MapDialogFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class GameView_RoadBlockTest : public test::MapDialogFixture
{
protected:
    // The gate has only just been reached, so its full wait of 60 minutes lies ahead.
    GameView_RoadBlockTest() { standAtGate(0); }

    GameView_RoadBlock* show(const std::string& param = std::to_string(kGate))
    {
        return open<GameView_RoadBlock>(GameView_RoadBlock::createMe(param));
    }
    static std::string countdown(const GameView_RoadBlock* dialog)
    {
        std::string out;
        // Only "second" starts with an s, so the other three parts get a space after them and the
        // text has none at its end.
        for (const char* part : {"days", "hour", "minute", "second"})
            out += textOf(dialog, part) + (part[0] == 's' ? "" : " ");
        return out;
    }
    // Valid only for a record that has a block, as the one made by standAtGate does. It refers to
    // the live data, so a new unlock time reaches an open dialog.
    static Block& block() { return *data().getCheckpointFromUserData(kGate)->block; }
    static GameView_RoadBlockPop* popup() { return shown<GameView_RoadBlockPop>("GameView_RoadBlockPop"); }
    static void logIn(bool on)
    {
        // The whole set of hooks is replaced, so any set earlier are gone and only the login
        // question has an answer.
        GameDataHooks hooks;
        hooks.socialAuthorized = [on] { return on; };
        data().setHooks(std::move(hooks));
    }
};

TEST_F(GameView_RoadBlockTest, CountsDownInDaysHoursMinutesAndSeconds)
{
    GameView_RoadBlock* dialog = show();
    // 90061 seconds are one day, one hour, one minute and one second. A wait already past, such as
    // -5, shows zeros and no minus signs.
    for (const auto& [seconds, shown] : std::vector<std::pair<int, std::string>>{
             {86400 + 3600 + 60 + 1, "01 01 01 01"}, {59, "00 00 00 59"}, {-5, "00 00 00 00"}, {0, "00 00 00 00"}}) {
        dialog->setTimeStr(seconds);
        EXPECT_EQ(countdown(dialog), shown) << seconds;
    }
    // The dialog opened on the wait the gate has left, and counts it down each second.
    block().unlockTime = now() + 125;
    // The clock moves by one second, leaving 124 of the 125, and the frames that follow let the
    // countdown tick once and show 2 minutes and 4 seconds.
    engine::clock::advance(1);
    advance(1.1f);
    EXPECT_EQ(countdown(dialog), "00 00 02 04");
}

TEST_F(GameView_RoadBlockTest, WithoutARecordTheDialogShowsNoWaitAndOpensNothing)
{
    // An empty parameter stands for the first point, which is no road block.
    GameView_RoadBlock* dialog = show("");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getBlockId(), 1);
    EXPECT_EQ(countdown(dialog), "00 00 00 00");
    // Zeros on the countdown are not enough to open the popup: several ticks go by and the dialog
    // stays.
    advance(3);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(dialog->getParent(), screen());
}

TEST_F(GameView_RoadBlockTest, ShortOfDiamondsThePlayerIsSentToBuySomeAndNothingIsCharged)
{
    for (const bool boughtBefore : {false, true}) {
        // The list outlives a round of the loop, and the check below wants this round's view
        // alone.
        opened().clear();
        data().firstPurchaseDone = boughtBefore;
        // One short of the price: the paid gate further down takes 20 diamonds to 11, so it costs
        // 9.
        user().money = 8;
        GameView_RoadBlock* dialog = show();
        dialog->setLocalZOrder(5);
        tap(dialog, "unlockBtn");
        advance(1);
        EXPECT_EQ(user().money, 8);
        EXPECT_FALSE(data().getCheckpointFromUserData(kGate)->pass);
        EXPECT_THAT(opened(), ElementsAre(boughtBefore ? "GameView_Market(1)" : "GameView_FirstBuy_Velmora()"));
        Abs_MGF_UI_View* shop =
            MGF_Mgr_DynamicView::getViewWithViewType(boughtBefore ? "GameView_Market" : "GameView_FirstBuy_Velmora");
        // The shop takes the place of the dialog in the drawing order, hence the unusual 5 set
        // above.
        EXPECT_EQ(shop->getLocalZOrder(), 5);
        EXPECT_EQ(shown<GameView_RoadBlock>("GameView_RoadBlock"), nullptr);
    }
}

TEST_F(GameView_RoadBlockTest, AGateThatHasJustOpenedByItselfIsNotSoldButPassed)
{
    user().money = 20;
    GameView_RoadBlock* dialog = show();
    // The wait ends between two ticks of the countdown.
    block().unlockTime = now() - 1;
    tap(dialog, "unlockBtn");
    advance(1);
    EXPECT_EQ(user().money, 20);
    EXPECT_TRUE(opened().empty());
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getTag(), GameView_RoadBlock::kPopupTag);
    EXPECT_EQ(popup()->getLocalZOrder(), GameView_RoadBlock::kPopupTag);
}

TEST_F(GameView_RoadBlockTest, APaidGateIsPassedEvenIfTheWindowTurnsAsTheDialogLeaves)
{
    user().money = 20;
    GameView_RoadBlock* dialog = show();
    tap(dialog, "unlockBtn");
    // The second tap must not pay again: 20 less 9 is 11, while two payments would leave 2.
    tap(dialog, "unlockBtn");
    // No time passes between the tap and the turn, so the dialog is still leaving when its layout
    // changes; the popup must come all the same.
    turn({1280, 720});
    advance(1);
    EXPECT_EQ(user().money, 11);
    EXPECT_TRUE(data().getCheckpointFromUserData(kGate)->pass);
    EXPECT_NE(popup(), nullptr);
}

TEST_F(GameView_RoadBlockTest, OffersTheLoginUntilTheSocialAccountIsConnectedAndThenAsksFriends)
{
    logIn(false);
    GameView_RoadBlock* dialog = show();
    engine::ui::Widget* connect = engine::ui::Widget::find(dialog, "fbBtn");
    engine::ui::Widget* ask = engine::ui::Widget::find(dialog, "askFriends");
    EXPECT_TRUE(connect->isVisible());
    EXPECT_FALSE(ask->isVisible());
    EXPECT_TRUE(engine::ui::Widget::find(dialog, "zuan")->isVisible());

    // An empty answer is no result and shows no notice. "0" is a failure and brings notice 3, "1"
    // a success and brings notice 1.
    app().postNotify("notify_fb_connect", "", true);
    EXPECT_EQ(MGF_Mgr_DynamicView::getViewWithViewType("AlertPanel"), nullptr);
    app().postNotify("notify_fb_connect", "0", true);
    advance(0.1f);
    Abs_MGF_UI_View* notice = MGF_Mgr_DynamicView::getViewWithViewType("AlertPanel");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->m_strViewParam, "3");
    EXPECT_TRUE(connect->isVisible());
    // Views are looked up by name, so the old notice has to go before the next one can be told
    // from it.
    notice->removeFromParent();
    advance(0.1f);

    // The hook changes before the message is sent, so that the state and the news agree when the
    // dialog hears of it.
    logIn(true);
    app().postNotify("notify_fb_connect", "1", true);
    advance(0.1f);
    EXPECT_FALSE(connect->isVisible());
    EXPECT_TRUE(ask->isVisible());
    EXPECT_EQ(MGF_Mgr_DynamicView::getViewWithViewType("AlertPanel")->m_strViewParam, "1");
    MGF_Mgr_DynamicView::getViewWithViewType("AlertPanel")->removeFromParent();
    advance(0.1f);

    tap(dialog, "askFriends");
    advance(1);
    EXPECT_THAT(opened(), ElementsAre("GameView_AskLives(1)"));
    EXPECT_EQ(shown<GameView_RoadBlock>("GameView_RoadBlock"), nullptr);
}

TEST_F(GameView_RoadBlockTest, InLandscapeTheDialogAndItsPopupFitTheHeightDifferently)
{
    turn({1280, 720});
    // The wait is over before the dialog opens, so it goes on to the popup by itself, without a
    // tap.
    block().unlockTime = now() - 1;
    GameView_RoadBlock* dialog = show();
    const float height = dialog->getContentSize().height;
    EXPECT_FLOAT_EQ(dialog->getPanel()->getScaleX(), height / 954);
    advance(2);
    ASSERT_NE(popup(), nullptr);
    // The popup is fitted by 834 instead of 954 and so comes out larger: at a height of 720 about
    // 0.863 against 0.755.
    EXPECT_FLOAT_EQ(popup()->getPanel()->getScaleX(), height / 834);
}

TEST_F(GameView_RoadBlockTest, ThePopupOfAGateBehindThePlayerOpensNoFurtherPoint)
{
    // The player is past the gate already; its popup, opened for it, must not move them on again.
    data().getCheckpointFromUserData(kGate)->pass = true;
    user().checkPoints.push_back(data().createNewCheckpoint(kGate + 1, 0, 0, false));
    auto* popup = open<GameView_RoadBlockPop>(GameView_RoadBlockPop::createMe(std::to_string(kGate)));
    tap(popup, "continueBtn");
    advance(1);
    EXPECT_EQ(data().getCurrentCheckpointId(), kGate + 1);
    // Nine points before the gate, the gate and the one after it make 11. A twelfth record would
    // mean that the popup had opened another point.
    EXPECT_EQ(user().checkPoints.size(), static_cast<std::size_t>(kGate + 1));
}

} // namespace
