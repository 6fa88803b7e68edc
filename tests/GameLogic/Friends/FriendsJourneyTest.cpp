// The friend dialogs and the mailbox played by touch, against the desktop's stand-in host (its social network and
// its three friends who play) and the real local back-end, each over loopback.

#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/Friends/GameView_AskLives.h"
#include "GameLogic/Friends/GameView_FriendNode.h"
#include "GameLogic/Friends/GameView_Friends.h"
#include "GameLogic/Friends/GameView_Mail.h"
#include "GameLogic/Friends/GameView_SendLives.h"
#include "GameLogic/Friends/MailNode.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Player/GameData.h"
#include "engine/ui/Text.h"
#include "tests/GameLogic/Friends/HarvestRows.h"
#include "tests/support/GameHarness.h"
#include "tests/support/StandInWorld.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class FriendsJourneyTest : public ::testing::Test
{
protected:
    FriendsJourneyTest()
    {
        until(
            [] {
                return MGF_Mgr_DynamicView::getViewWithViewType("GameView_MainMenu") && !data().getUserName().empty();
            },
            "the menu and the first login");
        settle();
        until(
            [] {
                return MGF_Mgr_DynamicView::getViewWithViewType("GameView_MainMenu") && !data().getUserName().empty();
            },
            "the menu and the first login");
        settle();
    }

    static GameData& data() { return *GameData::getInstance(); }

    /// Runs short frames, letting the back-end and the host answer in real time, until `done` or a few seconds.
    void until(const std::function<bool()>& done, const char* what)
    {
        constexpr int kTries = 3000;
        for (int i = 0; i < kTries && !done(); ++i) {
            game.step(GameHarness::kFrame / 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done()) << "waited in vain for " << what;
    }
    /// Lets whatever is under way finish: no waiting dialog, and nothing more for a moment.
    void settle()
    {
        for (int i = 0; i < 200; ++i) {
            game.step(GameHarness::kFrame / 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        game.wait(1);
    }

    template <typename Dialog>
    Dialog* open(const std::string& name, const std::string& param)
    {
        Abs_MGF_UI_View* menu = MGF_Mgr_DynamicView::getViewWithViewType("GameView_MainMenu");
        auto* dialog = dynamic_cast<Dialog*>(MGF_Mgr_DynamicView::createView(name, param));
        menu->addChild(dialog, 1);
        settle();
        return dialog;
    }
    void tap(const engine::Node* node)
    {
        const engine::Rect box = node->getWorldBoundingBox();
        game.tapAt({box.midX(), box.midY()});
    }
    void tap(Abs_GameDialog* dialog, const std::string& name)
    {
        engine::Node* node = engine::ui::Widget::find(dialog, name);
        ASSERT_NE(node, nullptr) << name;
        tap(node);
        settle();
    }
    void connect()
    {
        auto* dialog = open<GameView_SendLives>("GameView_SendLives", "");
        tap(dialog, "btnFB");
        until([] { return data().isFriendDataLoaded(); }, "the friends' records");
        settle();
        EXPECT_TRUE(engine::ui::Widget::find(dialog, "FriendList")->isVisible());
        dialog->close();
        settle();
    }
    static std::vector<std::string> names(const std::vector<GameView_FriendNode*>& rows)
    {
        std::vector<std::string> out;
        out.reserve(rows.size());
        for (const GameView_FriendNode* row : rows)
            out.push_back(row->getNameText() + (row->getSend() ? " sent" : ""));
        return out;
    }
    static std::string textOf(const engine::Node* root, const std::string& name)
    {
        auto* text = dynamic_cast<engine::ui::Text*>(engine::ui::Widget::find(root, name));
        return text ? text->getString() : "(none)";
    }
    std::string userBody() const { return R"({"userName":")" + data().getUserName() + R"("})"; }

    TempFolder folder;
    StandInWorld world{folder.path()};
    GameHarness game;
};

TEST_F(FriendsJourneyTest, ConnectingThenSendingLivesMarksTheRowsAndTheBackEndKeepsTheSend)
{
    connect();
    auto* dialog = open<GameView_SendLives>("GameView_SendLives", "");
    EXPECT_THAT(names(dialog->getRows()), ElementsAre("Hazel Thornbury", "Rowan Pike", "Juniper Oakes"));
    // Each face is the default one until the friend's own has come from the social network's pictures.
    until(
        [dialog] {
            return std::ranges::none_of(
                dialog->getRows(), [](const GameView_FriendNode* row) { return row->getAvatar()->showsDefault(); });
        },
        "the friends' pictures");
    // Juniper is left out of this one.
    tap(dialog->getRows()[2]);
    tap(dialog, "btnSend");
    EXPECT_THAT(names(dialog->getRows()), ElementsAre("Hazel Thornbury sent", "Rowan Pike sent", "Juniper Oakes"));
    const std::string sent = world.ask("getSendMessage", userBody());
    EXPECT_THAT(sent, HasSubstr("sf_hazel|2"));
    EXPECT_THAT(sent, HasSubstr("sf_rowan|2"));
    EXPECT_THAT(sent, Not(HasSubstr("sf_juniper|2")));

    // Opened again, only the friend not sent a life is offered.
    dialog->close();
    settle();
    dialog = open<GameView_SendLives>("GameView_SendLives", "");
    EXPECT_THAT(names(dialog->getRows()), ElementsAre("Juniper Oakes"));
}

// The menu's social button, the settings and the connect prompt log in and out through the player data: the back-end
// learns the account, the friends come, and the connection reward is paid once.
TEST_F(FriendsJourneyTest, TheMenuTheSettingsAndTheConnectPromptLogInWithTheBackEnd)
{
    Abs_MGF_UI_View* menu = MGF_Mgr_DynamicView::getViewWithViewType("GameView_MainMenu");
    ASSERT_NE(menu, nullptr);
    const int diamonds = data().GetUserData()->money;
    ASSERT_FALSE(data().socialRewardGot);
    tap(engine::ui::Widget::find(menu, "FacebookButton"));
    until([] { return data().isFriendDataLoaded(); }, "the friends' records");
    settle();
    EXPECT_TRUE(data().isFBLogined());
    EXPECT_TRUE(data().socialRewardGot);
    EXPECT_EQ(data().GetUserData()->money, diamonds + 20);
    EXPECT_FALSE(engine::ui::Widget::find(menu, "FBRewardImage")->isVisible()) << "the reward's marker goes";
    ASSERT_FALSE(data().getFBId().empty());
    EXPECT_THAT(world.ask("getFriend", R"({"fbId":")" + data().getFBId() + R"("})"),
                HasSubstr(R"("friendName":")" + data().getUserName() + R"(")"));

    // Once connected the menu offers no login; the settings log out, then the prompt logs in and closes.
    EXPECT_FALSE(engine::ui::Widget::find(menu, "FacebookButton")->isVisible());
    const engine::Ptr<Abs_GameDialog> settings = open<Abs_GameDialog>("GameSettingLayer", "0");
    ASSERT_NE(settings, nullptr);
    tap(settings.get(), "FacebookButton");
    EXPECT_FALSE(data().isFBLogined());
    settings->close();
    settle();
    const engine::Ptr<Abs_GameDialog> prompt = open<Abs_GameDialog>("GameView_ConnectFB", "");
    ASSERT_NE(prompt, nullptr);
    tap(prompt.get(), "btnFB");
    until([] { return data().isFBLogined(); }, "the second login");
    settle();
    EXPECT_EQ(prompt->getParent(), nullptr);
    EXPECT_EQ(data().GetUserData()->money, diamonds + 20);
}

TEST_F(FriendsJourneyTest, LivesAskedForArriveInTheMailboxAndOneAcceptedIsKept)
{
    connect();
    auto* ask = open<GameView_AskLives>("GameView_AskLives", "");
    ASSERT_EQ(ask->getRows().size(), 3u);
    tap(ask, "btnSend");
    EXPECT_THAT(names(ask->getRows()), ElementsAre("Hazel Thornbury sent", "Rowan Pike sent", "Juniper Oakes sent"));
    ask->close();
    settle();

    data().GetUserData()->lives = 2;
    auto* mail = open<GameView_Mail>("GameView_Mail", "");
    // The mailbox asks the back-end as it opens; on a busy machine its answer may take a while.
    until([mail] { return mail->getRows().size() == 3; }, "the three mails");
    ASSERT_EQ(mail->getRows().size(), 3u);
    EXPECT_EQ(mail->getRows()[0]->getTitleText(), "A life for you, with love!");
    tap(engine::ui::Widget::find(mail->getRows()[0], MailNode::kAcceptName));
    until([mail] { return mail->getRows().size() == 2; }, "the accepted life to leave the mailbox");
    EXPECT_EQ(data().GetUserData()->lives, 3);
    // What the mailbox shows is what the back-end still holds.
    const std::string left = world.ask("getReceiveMessage", userBody());
    EXPECT_THAT(left, Not(HasSubstr("sf_hazel|2")));
    EXPECT_THAT(left, HasSubstr("sf_rowan|2"));
    EXPECT_THAT(left, HasSubstr("sf_juniper|2"));
    EXPECT_THAT(textOf(mail, "txtRequests"), "Messages: 2");
}

TEST_F(FriendsJourneyTest, HelpAskedForComesBackAsMailThatIsAcceptedOrDeleted)
{
    connect();
    auto* ask = open<GameView_AskLives>("GameView_AskLives", "1");
    EXPECT_EQ(textOf(ask, "txt"), "Ask your friends to help you past the gate!");
    ASSERT_EQ(ask->getRows().size(), 3u);
    tap(ask, "btnSend");
    ask->close();
    settle();

    auto* mail = open<GameView_Mail>("GameView_Mail", "");
    // The mailbox asks the back-end as it opens; on a busy machine its answer may take a while.
    until([mail] { return mail->getRows().size() == 3; }, "the three mails");
    ASSERT_EQ(mail->getRows().size(), 3u);
    EXPECT_EQ(mail->getRows()[0]->getTitleText(), "Help Has Come!");
    EXPECT_EQ(mail->getRows()[0]->getBodyText(), "Hazel Thornbury helped you open the gate.");
    tap(engine::ui::Widget::find(mail->getRows()[0], MailNode::kAcceptName));
    until([mail] { return mail->getRows().size() == 2; }, "the accepted help to leave");
    tap(engine::ui::Widget::find(mail->getRows()[1], MailNode::kDeleteName));
    until([mail] { return mail->getRows().size() == 1; }, "the deleted help to leave");
    EXPECT_EQ(mail->getRows()[0]->getName(), "Rowan Pike");
    const std::string left = world.ask("getReceiveMessage", userBody());
    EXPECT_THAT(left, HasSubstr("sf_rowan|4"));
    EXPECT_THAT(left, Not(HasSubstr("sf_hazel|4")));
    EXPECT_THAT(left, Not(HasSubstr("sf_juniper|4")));
}

TEST_F(FriendsJourneyTest, InvitingTenFriendsReachesTheFirstTierAndShowsItsReward)
{
    connect();
    auto* invite = open<GameView_Friends>("GameView_Friends", "");
    // The list came with the back-end's list of friends invited before, unticked.
    const auto rows = invite->getRows();
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(invite->getSelSize(), 0);
    EXPECT_EQ(textOf(invite, "friendNum"), "Friends invited: 0");
    tap(rows[0]);
    tap(rows[1]);
    // The rest of the ten lie below the fold.
    for (std::size_t i = 2; i < 10; ++i)
        rows[i]->setSel(true);
    EXPECT_EQ(invite->getSelSize(), 10);
    const int beans = data().GetUserData()->bean;
    tap(invite, "btnSend");
    until([] { return data().getInviteListSize() == 10; }, "the back-end to keep the invitations");
    EXPECT_TRUE(rows[9]->getSend());
    EXPECT_FALSE(rows[10]->getSend());
    EXPECT_EQ(data().GetUserData()->bean, beans + 1000);
    // The harvest list shows the reward beside the dialog.
    EXPECT_THAT(harvestRows(invite->getParent()), ElementsAre("bean.png x1000", "diamond_1.png x10"));
    invite->close();
    settle();

    invite = open<GameView_Friends>("GameView_Friends", "");
    EXPECT_EQ(invite->getRows().size(), 40u);
    EXPECT_EQ(textOf(invite, "friendNum"), "Friends invited: 10");
    const auto ticked = [invite](const char* tier) {
        return engine::ui::Widget::find(engine::ui::Widget::find(invite, tier), "gou")->isVisible();
    };
    EXPECT_TRUE(ticked("Panel_1"));
    EXPECT_FALSE(ticked("Panel_2"));
    EXPECT_THAT(world.ask("getInviteList", userBody()), HasSubstr("invitee-10"));
}

// No invitation names more than ten friends: "Select All" on the whole list asks the host for nobody, and nothing is
// paid or recorded.
TEST_F(FriendsJourneyTest, SelectAllOnTheWholeListInvitesNobody)
{
    connect();
    auto* invite = open<GameView_Friends>("GameView_Friends", "");
    ASSERT_EQ(invite->getRows().size(), 50u);
    tap(invite, "btnSel");
    EXPECT_EQ(invite->getSelSize(), 50);
    const int beans = data().GetUserData()->bean;
    tap(invite, "btnSend");
    settle();
    EXPECT_EQ(data().getInviteListSize(), 0);
    EXPECT_FALSE(invite->getRows().back()->getSend());
    EXPECT_EQ(data().GetUserData()->bean, beans);
    EXPECT_THAT(world.ask("getInviteList", userBody()), Not(HasSubstr("invitee-")));
}

} // namespace
} // namespace test
