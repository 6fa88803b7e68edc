// The friend dialogs and the mailbox in the running game, with the player data's requests and the social network's
// answers held by the test.

#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/Friends/GameView_AskLives.h"
#include "GameLogic/Friends/GameView_FriendNode.h"
#include "GameLogic/Friends/GameView_Friends.h"
#include "GameLogic/Friends/GameView_Mail.h"
#include "GameLogic/Friends/GameView_SendLives.h"
#include "GameLogic/Friends/MailNode.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Storage/MGF_IO.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/GameLogic/Friends/HarvestRows.h"
#include "tests/support/GameHarness.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Built on the menu's own timeout constant, so a longer timeout lengthens this wait too. The extra
// 3 lets the start run out unanswered and the menu come up before the fixture looks for it.
constexpr float kUntilMenu = GameView_MainMenu::kStartAnswerTimeout + 3;

// Runs the real game with its outer edges held by the test. Requests that leave GameData land in
// sent and invited through the hooks and get no answer there; a test plays the answer itself, by
// calling a NET_ method with a JSON reply or by posting the notification that the dialogs listen
// for. Dialogs are children of the main menu and are driven by taps at screen positions, so a test
// has to let the game run between a tap and its check. The hooks capture this fixture, so they
// hold only while it lives.
class FriendDialogsTest : public ::testing::Test
{
protected:
    // The order matters: the menu can be looked up only after the wait has brought it up, and the
    // hooks go in before a test opens a dialog. Of the five friends three can be offered by a
    // picker: Ada does not play and Basil has an empty friendName. Basil stands before Juniper, so
    // a filter that stopped at the first unfit friend would lose her.
    FriendDialogsTest()
    {
        game.wait(kUntilMenu);
        menu = MGF_Mgr_DynamicView::getViewWithViewType("GameView_MainMenu");
        GameDataHooks hooks;
        hooks.socialAuthorized = [this] { return connected; };
        // The reply callback is left unnamed and is dropped, so a request stays unanswered until
        // the test supplies the answer. Action and body are joined by one space into a single
        // entry, which the tests search for pieces of the JSON.
        hooks.send = [this](const std::string& action, const std::string& body, const GameDataHooks::Reply&) {
            sent.push_back(action + " " + body);
        };
        hooks.socialInvite = [this](const std::vector<std::string>& ids, const std::string&,
                                    const GameDataHooks::InviteResult&) { invited.push_back(ids); };
        data().setHooks(std::move(hooks));
        // The list starts empty so that the rows the tests compare come from the friends added
        // below and no others.
        data().GetUserData()->friends.clear();
        addFriend("friend-1", "Hazel Thornbury", "sf_1");
        addFriend("friend-2", "Rowan Pike", "sf_2");
        addFriend("invitee-1", "Ada Barley", "", false);
        // Plays, but the back-end has not named them yet.
        addFriend("friend-4", "Basil Fenwick", "");
        addFriend("friend-3", "Juniper Oakes", "sf_3");
    }

    static GameData& data() { return *GameData::getInstance(); }
    // name is what a row shows, while userName becomes friendName, the key that requests and
    // message lists use ("sf_1"). A friend who does not play gets no friendData at all, so code
    // that walks the list must look at it before reading friendName.
    static void addFriend(const std::string& id, const std::string& name, const std::string& userName,
                          bool plays = true)
    {
        auto person = std::make_shared<Friend>();
        person->id = id;
        person->name = name;
        person->isPlayer = plays;
        if (plays) {
            person->friendData = std::make_unique<FriendData>();
            person->friendData->friendName = userName;
        }
        data().GetUserData()->friends.push_back(person);
    }

    // Creates the view by its registered name, as the game does, and hangs it on the menu above
    // the content at order 0. The pointer returned owns nothing: the parent keeps the dialog, so a
    // test must not use it after close() and the wait that follows.
    template <typename Dialog>
    Dialog* open(const std::string& name, const std::string& param = "")
    {
        auto* dialog = dynamic_cast<Dialog*>(MGF_Mgr_DynamicView::createView(name, param));
        menu->addChild(dialog, 1);
        game.wait(1);
        return dialog;
    }
    /// Opens a dialog of the friend picker, with the back-end's list of what was sent already in.
    template <typename Dialog>
    Dialog* openPicker(const std::string& name, const std::string& param = "", const char* sentList = "{}")
    {
        auto* dialog = open<Dialog>(name, param);
        // sentList goes into the reply as raw JSON, so it must be a whole object such as
        // {"sf_1|1":"1"}; the default {} means nothing was sent before. The reply comes after the
        // dialog is open, because the dialog must hear it arrive.
        data().NET_getSendMessage(true, std::string(R"({"sendList":)") + sentList + "}");
        game.wait(1);
        // Whatever went out while the dialog was opening is forgotten here, so a test can expect
        // sent to hold exactly what its own taps caused.
        sent.clear();
        return dialog;
    }
    // Taps the middle of the node's box in world space, which takes the panel's scale and position
    // into account. The wait gives the game time to handle the touch before the test looks at the
    // result.
    void tap(const engine::Node* node)
    {
        const engine::Rect box = node->getWorldBoundingBox();
        game.tapAt({box.midX(), box.midY()});
        game.wait(1);
    }
    void tap(const engine::Node* root, const std::string& name) { tap(engine::ui::Widget::find(root, name)); }
    // A node that does not exist counts as not shown, so an EXPECT_FALSE on this also passes for a
    // misspelt name; the tests pair it with checks that expect the same name to be shown.
    static bool shows(const engine::Node* root, const std::string& name)
    {
        const engine::Node* node = engine::ui::Widget::find(root, name);
        return node && node->isVisible();
    }
    // A missing node and a node that is no Text both give "(none)". That differs from the empty
    // string, so a lost widget cannot pass for an empty text, and the check fails with a readable
    // value instead of crashing.
    static std::string textOf(const engine::Node* root, const std::string& name)
    {
        auto* text = dynamic_cast<engine::ui::Text*>(engine::ui::Widget::find(root, name));
        return text ? text->getString() : "(none)";
    }
    /// Each row as its name, "+" when ticked and "sent" once sent.
    static std::vector<std::string> rowsOf(const Abs_FriendPicker* dialog)
    {
        std::vector<std::string> out;
        // Sent is tested before ticked, so a row that is both reads "sent". The order of the
        // result is the order of the rows on the dialog.
        for (const GameView_FriendNode* row : dialog->getRows())
            out.push_back(row->getNameText() + (row->getSend() ? " sent" : row->getSel() ? " +" : ""));
        return out;
    }
    /// The notice a dialog shows over itself, as its kind; "" when there is none.
    static std::string noticeOver(const engine::Node* dialog)
    {
        // Looks at direct children alone and returns the first notice found. The kind is the
        // parameter the panel was created with, for example "3" after a failed login and "1" after
        // a successful one.
        for (const auto& child : dialog->getChildren())
            if (const auto* view = dynamic_cast<const Abs_MGF_UI_View*>(child.get());
                view && view->m_strViewType == "AlertPanel")
                return view->m_strViewParam;
        return "";
    }

    // Declared first and therefore built first: the constructor's body needs the game running to
    // wait in it and to find the menu.
    GameHarness game;
    Abs_MGF_UI_View* menu = nullptr;
    // The hook reads this each time it is asked, so a change counts from the next question on.
    // Changing it tells the dialogs nothing; a test that wants them to react posts
    // notify_fb_connect as well.
    bool connected = true;
    std::vector<std::string> sent;
    // One inner list per call of the invite hook, so an invitation sent with nobody ticked still
    // leaves a trace: one entry that is empty.
    std::vector<std::vector<std::string>> invited;
};

TEST_F(FriendDialogsTest, AFirstListComesTickedAndASendMarksOnlyTheTickedRowsForGood)
{
    auto* dialog = openPicker<GameView_SendLives>("GameView_SendLives");
    // Friends the back-end has not named, and friends who do not play, are not offered.
    EXPECT_THAT(rowsOf(dialog), ElementsAre("Hazel Thornbury +", "Rowan Pike +", "Juniper Oakes +"));
    EXPECT_TRUE(shows(dialog, "gou"));
    // Takes the tick off Rowan, the second row, so the request must carry sf_1 and sf_3 without
    // sf_2. Afterwards the one row left unsent is unticked, which is why the select-all tick is
    // gone too.
    tap(dialog->getRows()[1]);
    tap(dialog, "btnSend");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], HasSubstr(R"("getList":["sf_1","sf_3"],"messageType":"2")"));
    EXPECT_THAT(rowsOf(dialog), ElementsAre("Hazel Thornbury sent", "Rowan Pike", "Juniper Oakes sent"));
    EXPECT_FALSE(shows(dialog, "gou"));

    // A sent row takes no taps; later answers leave the list as it is; select-all ticks only the rest.
    tap(dialog->getRows()[0]);
    // The row pointers are kept, not their texts. Comparing them shows that the answer did not
    // rebuild the list into new rows that merely look alike, which would have lost the sent marks
    // or the player's ticks.
    const auto before = dialog->getRows();
    MGF_App::getInstance()->postNotify("notify_get_send_list", "1", true);
    EXPECT_EQ(dialog->getRows(), before);
    tap(dialog, "btnSel");
    EXPECT_THAT(rowsOf(dialog), ElementsAre("Hazel Thornbury sent", "Rowan Pike +", "Juniper Oakes sent"));
    EXPECT_TRUE(shows(dialog, "gou"));
}

// The social network's answer rebuilds the friend list while a picker shows; its rows still send to their friends.
// Where each piece of a row stands, in the row's own space; the sent tick is the goal tick the board shows.
TEST_F(FriendDialogsTest, ARowLaysOutItsBoxPictureAndName)
{
    // The row is made on its own, outside any dialog, and the Ptr keeps it alive for the test.
    // Positions are therefore plain row units: 52.5 is half the height of 105, and 540 is half the
    // width of 1080.
    const engine::Ptr<GameView_FriendNode> row = GameView_FriendNode::create();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getContentSize(), (engine::Size{1080, 105}));
    EXPECT_EQ(row->getAnchorPoint(), (engine::Vec2{0, 1}));
    struct Piece
    {
        const char* name;
        engine::Vec2 at;
        float scale;
        bool shown;
    };
    for (const Piece& piece :
         {Piece{"xuxian.png", {540, 100}, 1, true}, Piece{"checkbox_bg.png", {300, 52.5f}, 1, true},
          Piece{"gou.png", {300, 52.5f}, 0.8f, false}, Piece{"gou_lv.png", {300, 52.5f}, 0.8f, false},
          Piece{"blue_box.png", {420, 52.5f}, 0.7f, true}, Piece{"friend_default.png", {420, 52.5f}, 1, true},
          Piece{"name", {500, 52.5f}, 1, true}}) {
        SCOPED_TRACE(piece.name);
        const engine::Node* node = row->getChildByName(piece.name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getPosition(), piece.at);
        EXPECT_FLOAT_EQ(node->getScale(), piece.scale);
        EXPECT_EQ(node->isVisible(), piece.shown);
    }
    EXPECT_EQ(row->getChildByName("blue_box.png")->getLocalZOrder(), 1) << "the frame is drawn over the face";
    EXPECT_EQ(row->getChildByName("name")->getAnchorPoint(), (engine::Vec2{0, 0.5f}));
    // Sending swaps the box for the sent tick, so a row never shows an empty box next to the mark.
    row->setSend(true);
    EXPECT_TRUE(row->getChildByName("gou_lv.png")->isVisible());
    EXPECT_FALSE(row->getChildByName("checkbox_bg.png")->isVisible());
}

TEST_F(FriendDialogsTest, APickerSendsToItsFriendsAfterTheFriendListWasRebuilt)
{
    auto* dialog = openPicker<GameView_SendLives>("GameView_SendLives");
    auto& friends = GameData::getInstance()->GetUserData()->friends;
    // Each Friend is moved into a new object and the old list is replaced, so the objects the
    // dialog was built from are emptied or gone. A row that leaned on the old object would have no
    // friendName left to send; the request must still list all three.
    std::vector<std::shared_ptr<Friend>> rebuilt;
    rebuilt.reserve(friends.size());
    for (const auto& known : friends)
        rebuilt.push_back(std::make_shared<Friend>(std::move(*known)));
    friends = std::move(rebuilt);
    tap(dialog, "btnSend");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], HasSubstr(R"("getList":["sf_1","sf_2","sf_3"])"));
}

TEST_F(FriendDialogsTest, WithNobodyTickedAskingStillSendsAndSendingLivesDoesNot)
{
    auto* lives = openPicker<GameView_SendLives>("GameView_SendLives");
    // The rows come ticked and select-all is on, so this one tap clears them all. The send that
    // follows must do nothing, and canRebuild() stays true because no request has gone out.
    tap(lives, "btnSel");
    tap(lives, "btnSend");
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_FALSE(lives->isSelectAll());
    EXPECT_TRUE(lives->canRebuild());
    lives->close();

    auto* ask = openPicker<GameView_AskLives>("GameView_AskLives");
    // Asking starts with its select-all tick hidden, though the rows come ticked.
    EXPECT_THAT(rowsOf(ask), ElementsAre("Hazel Thornbury +", "Rowan Pike +", "Juniper Oakes +"));
    // The rows come ticked here as well, and three taps end with nobody ticked. The request still
    // goes out, with an empty getList, and from then on canRebuild() is false.
    tap(ask, "btnSel");
    tap(ask, "btnSel");
    tap(ask, "btnSel");
    tap(ask, "btnSend");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], HasSubstr(R"("getList":[],"messageType":"1")"));
    EXPECT_FALSE(ask->canRebuild());
}

TEST_F(FriendDialogsTest, TheAskModeChoosesTheTextTheListAndTheRequest)
{
    struct Case
    {
        const char* param;
        const char* tip;
        std::vector<std::string> rows;
        const char* type;
    };
    // Hazel was asked for a life already and Rowan for help.
    const Case cases[] = {
        {"", "Ask your friends for lives!", {"Juniper Oakes +", "Rowan Pike +"}, "1"},
        {"1", "Ask your friends to help you past the gate!", {"Hazel Thornbury +", "Juniper Oakes +"}, "3"},
        {"2", "Ask your friends to help you past the gate!", {"Hazel Thornbury +", "Juniper Oakes +"}, "3"},
    };
    for (const Case& c : cases) {
        // The sent list's keys are friendName, a bar and the message type. Mode "" sends type 1,
        // so "sf_1|1" drops Hazel from it; modes "1" and "2" send type 3, so "sf_2|3" drops Rowan
        // from those. An entry of the other type does not hide a friend.
        auto* dialog = openPicker<GameView_AskLives>("GameView_AskLives", c.param, R"({"sf_1|1":"1","sf_2|3":"1"})");
        EXPECT_EQ(textOf(dialog, "txt"), c.tip) << c.param;
        EXPECT_EQ(engine::ui::Widget::find(dialog, "txt")->getContentSize(), (engine::Size{720, 200}))
            << "the text's own area, whatever its scale";
        // Both sides are sorted before comparing, so this test fixes who is offered and leaves the
        // order of the rows open.
        std::vector<std::string> rows = rowsOf(dialog);
        std::ranges::sort(rows);
        std::vector<std::string> expected = c.rows;
        std::ranges::sort(expected);
        EXPECT_EQ(rows, expected) << c.param;
        EXPECT_TRUE(shows(dialog, "Button_2"));
        // No title of its own: the one tab heads the dialog.
        EXPECT_EQ(textOf(engine::ui::Widget::find(dialog, "Button_2"), "ButTxt"), "Farm Friends");
        EXPECT_EQ(engine::ui::Widget::findIfPresent(dialog, "titleBg"), nullptr);
        for (const char* hidden : {"Button_1", "Button_3", "Button_4"})
            EXPECT_FALSE(shows(dialog, hidden)) << hidden;
        tap(dialog, "btnSend");
        ASSERT_FALSE(sent.empty()) << c.param;
        // openPicker empties sent for each case, so the last entry belongs to this case and not to
        // the one before.
        EXPECT_THAT(sent.back(), HasSubstr(std::string(R"("messageType":")") + c.type)) << c.param;
        dialog->close();
        game.wait(1);
    }
}

// The select-all caption is drawn 1.3 times larger; one then wider than 0.7 of its button drops to the dialog's small
// scale. In German the send-lives dialog halves its send text and draws the fitted caption 1.3 times larger again.
TEST_F(FriendDialogsTest, TheSelectAllCaptionGrowsOrDropsToTheDialogsSmallScale)
{
    auto& model = *MGF_App::getInstance()->m_pModel;
    // The strings belong to the app's model and not to a dialog, so an altered caption would reach
    // every dialog opened later. The copy is put back at the end together with the language.
    const auto kept = model.m_mapStringRes;
    struct Case
    {
        const char* dialog;
        const char* language;
        const char* caption;
        float selectAll;
        float send;
    };
    // The long caption is used under "en" as well as "de". That separates the two rules: its width
    // chooses the small scale, and the language decides only about the further changes in the
    // send-lives dialog.
    constexpr const char* kLong = "Alle auf einmal auswählen";
    // The expected scales are products of the rules above. In the send-lives dialog a long caption
    // drops to 0.4, and German makes that 0.4 x 1.3 = 0.52; a short one goes from 1.3 to 1.3 x 1.3
    // = 1.69. The ask-lives dialog keeps 0.3 even in German, and its send text stays at 1.
    for (const Case& given :
         {Case{"GameView_Friends", "en", kLong, 0.3f, 1}, Case{"GameView_AskLives", "de", kLong, 0.3f, 1},
          Case{"GameView_AskLives", "en", "All", 1.3f, 1}, Case{"GameView_SendLives", "en", kLong, 0.4f, 1},
          Case{"GameView_SendLives", "de", kLong, 0.4f * 1.3f, 0.5f},
          Case{"GameView_SendLives", "de", "All", 1.3f * 1.3f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << given.dialog << " " << given.language << " " << given.caption);
        // Caption and language are set before the dialog opens, since the scales are worked out
        // for the text it is built with. All three dialogs take their caption from this one key.
        model.m_mapStringRes["dlg_sendLifebtn_selectAll"] = {given.caption};
        model.setLocalLang(given.language);
        auto* dialog = openPicker<Abs_FriendPicker>(given.dialog);
        ASSERT_NE(dialog, nullptr);
        const engine::Node* button = engine::ui::Widget::find(dialog, "btnSel");
        EXPECT_FLOAT_EQ(engine::ui::Widget::find(button, "ButTxt")->getScale(), given.selectAll);
        if (std::string(given.dialog) != "GameView_AskLives") {
            const engine::Node* tip = engine::ui::Widget::find(dialog, "txt");
            // Width times scale is the width as drawn. A tip that is shrunk must get a wider area
            // in return: at scale 0.5, for example, the area would have to be 1000 wide to show as
            // 500.
            EXPECT_FLOAT_EQ(tip->getContentSize().width * tip->getScaleX(), 500) << "the tip's area as shown";
        }
        EXPECT_FLOAT_EQ(engine::ui::Widget::find(engine::ui::Widget::find(dialog, "btnSend"), "ButTxt")->getScale(),
                        given.send);
        dialog->removeFromParent();
    }
    model.setLocalLang("en");
    model.m_mapStringRes = kept;
}

TEST_F(FriendDialogsTest, NotConnectedTheDialogOffersTheLoginAndTellsHowItWent)
{
    connected = false;
    // With the login reward already taken, the login button must appear without "zuan" beside it.
    data().socialRewardGot = true;
    auto* dialog = openPicker<GameView_SendLives>("GameView_SendLives");
    EXPECT_TRUE(shows(dialog, "btnFB"));
    EXPECT_FALSE(shows(dialog, "zuan"));
    for (const char* hidden : {"btnSel", "btnSend", "FriendList"})
        EXPECT_FALSE(shows(dialog, hidden)) << hidden;

    // The menu beneath tells of logins itself; the map, where these dialogs open, does not.
    MGF_App::getInstance()->removeNotifyListener(menu);
    // The value carries the outcome. An empty one brings no notice, "0" brings notice 3 and leaves
    // the login button in place, and "1", further down, brings notice 1 and swaps the button for
    // the list.
    MGF_App::getInstance()->postNotify("notify_fb_connect", "", true);
    EXPECT_EQ(noticeOver(dialog), "");
    MGF_App::getInstance()->postNotify("notify_fb_connect", "0", true);
    EXPECT_EQ(noticeOver(dialog), "3");
    EXPECT_TRUE(shows(dialog, "btnFB"));
    dialog->close();
    game.wait(1);

    auto* invite = open<GameView_Friends>("GameView_Friends");
    // The flag changes before the notification is posted, so the hook already agrees with the "1"
    // when the dialog hears of it.
    connected = true;
    MGF_App::getInstance()->postNotify("notify_fb_connect", "1", true);
    EXPECT_EQ(noticeOver(invite), "1");
    EXPECT_FALSE(shows(invite, "btnFB"));
    EXPECT_TRUE(shows(invite, "FriendList"));
}

TEST_F(FriendDialogsTest, InvitingListsOnlyFriendsWhoDoNotPlayWithTheDefaultFace)
{
    // A picture already cached would show at once; the invite list keeps the default face all the same.
    const std::string png = MGF_IO::file_get_contents("loadingbar.png", 0, -1);
    ASSERT_FALSE(png.empty());
    MGF_IO::dir_create_writeDir("game_tmp/");
    // The cache finds a picture by friend id plus ".jpg", and here the content is simply an image
    // the game already has. Hazel (friend-1) gets one and Rowan does not, which the check on the
    // send-lives rows at the end relies on.
    for (const char* id : {"invitee-1", "friend-1"})
        MGF_IO::file_put_contents(MGF_IO::file_get_tmpPath(std::string(id) + ".jpg"), png, "wb");
    data().NET_getInviteList(true, R"({"inviteList":[]})");
    auto* invite = open<GameView_Friends>("GameView_Friends");
    EXPECT_THAT(rowsOf(invite), ElementsAre("Ada Barley +"));
    EXPECT_TRUE(invite->getRows()[0]->getAvatar()->showsDefault());
    // Ada's row comes ticked, so this tap leaves nobody ticked. The invitation goes out all the
    // same, with an empty list of ids.
    tap(invite, "btnSel");
    tap(invite, "btnSend");
    EXPECT_THAT(invited, ElementsAre(IsEmpty()));
    // The hook never reports a result, so the wait dialog would stay up; it is removed by hand
    // before the next tap.
    data().removeWaitDlg();
    // Rows are marked only once the invitation is known to have gone.
    tap(invite, "btnSel");
    // The result is posted without another send, so what counts is which rows are ticked when it
    // arrives. A "0" leaves the tick as it was, and a "1" turns the ticked row into a sent one.
    MGF_App::getInstance()->postNotify("notify_get_invite_result", "0", true);
    EXPECT_THAT(rowsOf(invite), ElementsAre("Ada Barley +"));
    MGF_App::getInstance()->postNotify("notify_get_invite_result", "1", true);
    EXPECT_THAT(rowsOf(invite), ElementsAre("Ada Barley sent"));

    auto* lives = openPicker<GameView_SendLives>("GameView_SendLives");
    EXPECT_FALSE(lives->getRows()[0]->getAvatar()->showsDefault());
    EXPECT_TRUE(lives->getRows()[1]->getAvatar()->showsDefault());
}

TEST_F(FriendDialogsTest, TheInvitedCountTicksEachTierOnceReached)
{
    // A translation may hold other percent signs; the count goes in by replacement alone.
    auto& strings = MGF_App::getInstance()->m_pModel->m_mapStringRes;
    // The map's key is the two names given to addStringRes run together with nothing between them.
    // The shipped text is erased first so that the one added here is the text the dialog finds.
    strings.erase("dlg_invite_friendinvite_freinds");
    MGF_App::getInstance()->m_pModel->addStringRes("dlg_invite_friend", "invite_freinds", "%d invited, 100% %s");
    const std::pair<int, std::vector<bool>> cases[] = {
        {9, {false, false, false}}, {10, {true, false, false}}, {29, {true, false, false}},
        {30, {true, true, false}},  {49, {true, true, false}},  {50, {true, true, true}},
    };
    // The counts sit on both sides of each limit: 9 and 10, 29 and 30, 49 and 50. The ids x0, x1
    // and so on are all different, so the length of the list is the number of friends invited. For
    // 10 the text must read "10 invited, 100% %s", with the later percent signs untouched.
    for (const auto& [count, ticks] : cases) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += (i ? ",\"x" : "\"x") + std::to_string(i) + "\"";
        data().NET_getInviteList(true, R"({"inviteList":[)" + list + "]}");
        auto* invite = open<GameView_Friends>("GameView_Friends");
        EXPECT_EQ(textOf(invite, "friendNum"), std::to_string(count) + " invited, 100% %s");
        std::vector<bool> shown;
        // All three tiers name their tick "gou", so the search has to start inside the tier's own
        // panel; from the dialog it could not tell them apart.
        for (const char* tier : {"Panel_1", "Panel_2", "Panel_3"})
            shown.push_back(shows(engine::ui::Widget::find(invite, tier), "gou"));
        EXPECT_EQ(shown, ticks) << count;
        invite->close();
        game.wait(1);
    }
}

// Some languages' tips stand lower and their counts further right; German keeps the layout's places.
TEST_F(FriendDialogsTest, TheInviteTipAndCountMoveByLanguage)
{
    auto& model = *MGF_App::getInstance()->m_pModel;
    data().NET_getInviteList(true, R"({"inviteList":[]})");
    // Opens a fresh dialog for the language and packs two unrelated numbers into one Vec2: x is
    // the count's place across, y is the tip's height. The dialog is removed at once so that the
    // next one is measured alone.
    const auto place = [this, &model](const char* language) {
        model.setLocalLang(language);
        auto* invite = open<GameView_Friends>("GameView_Friends");
        const engine::Vec2 at{engine::ui::Widget::find(invite, "friendNum")->getPositionX(),
                              engine::ui::Widget::find(invite, "txt")->getPositionY()};
        invite->removeFromParent();
        return at;
    };
    // German moves neither piece, so its places serve as the zero that the other languages are
    // measured from.
    const engine::Vec2 own = place("de");
    struct Case
    {
        const char* language;
        float tipDrop;
        float countShift;
    };
    for (const Case& given : {Case{"en", 20, 0}, Case{"es", 20, 0}, Case{"th", 20, 0}, Case{"ko", 30, 30},
                              Case{"ja", 0, 30}, Case{"vi", 0, 0}}) {
        const engine::Vec2 at = place(given.language);
        // y grows upwards, so a tip that stands lower has the smaller y, and the drop is own minus
        // at. The count moves right, so its shift is at minus own. Korean changes both by 30,
        // Japanese the count alone.
        EXPECT_FLOAT_EQ(own.y - at.y, given.tipDrop) << given.language;
        EXPECT_FLOAT_EQ(at.x - own.x, given.countShift) << given.language;
    }
    model.setLocalLang("en");
}

TEST_F(FriendDialogsTest, AnInvitationRewardOpensTheHarvestListWithItsRows)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"0_5", {"diamond_1.png x5"}},
        {"20_0", {"bean.png x20"}},
        {"20_5", {"bean.png x20", "diamond_1.png x5"}},
        {"20", {}},
        {"1_2_3", {}},
    };
    data().NET_getInviteList(true, R"({"inviteList":[]})");
    auto* invite = open<GameView_Friends>("GameView_Friends");
    // The value is the beans, "_" and the diamonds. "20_5" gives two rows, a zero part gives none,
    // so "0_5" shows diamonds alone. With one part or three, as in "20" and "1_2_3", no row
    // appears at all.
    for (const auto& [param, rows] : cases) {
        // Lists left from earlier cases hang on the same menu and would be read along with the new
        // one. For the malformed values nothing new appears, so an old list would make those cases
        // fail.
        for (GameView_Harvest* shown : harvestLists(menu))
            shown->removeFromParent();
        MGF_App::getInstance()->postNotify("notify_invite_friend", param, true);
        EXPECT_EQ(harvestRows(menu), rows) << param;
    }
    // The list goes beside the dialog, which stays open.
    EXPECT_EQ(invite->getParent(), menu);
}

class MailTest : public FriendDialogsTest
{
protected:
    // The reply goes in first, so the mailbox fills itself from player data when it opens. It also
    // switches connected off, to show that mail needs no login; a test that opens a picker
    // afterwards has to switch it on again.
    GameView_Mail* openMail(const std::string& reply)
    {
        data().NET_getReceiveMessage(true, reply);
        connected = false;
        return open<GameView_Mail>("GameView_Mail");
    }
    // Hides the fixture's rowsOf for pickers, so inside these tests the name takes a mailbox. A
    // row reads as sender, bar and type, with " ok" once accepted: "Hazel Thornbury|1 ok".
    static std::vector<std::string> rowsOf(const GameView_Mail* mail)
    {
        std::vector<std::string> out;
        for (const MailNode* row : mail->getRows())
            out.push_back(row->getName() + "|" + std::to_string(row->getType()) + (row->isAccepted() ? " ok" : ""));
        return out;
    }
};

TEST_F(MailTest, EachKindOfMessageHasItsTitleAndLine)
{
    // The last message has type 7, which has no texts. It must still get a row with an accept
    // button, with title and line left empty, and it counts in the total of 5.
    auto* mail = openMail(R"({"message":{"sf_1|1":"1","sf_2|2":"1","sf_3|3":"1","sf_1|4":"1","sf_2|7":"1"}})");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"A Life, Please!", "Hazel Thornbury asks you for a life."},
        {"A life for you, with love!", "A life for you, with love!"},
        {"The Gate Is Shut", "Juniper Oakes needs your help to open a gate."},
        {"Help Has Come!", "Hazel Thornbury helped you open the gate."},
        {"", ""},
    };
    ASSERT_EQ(mail->getRows().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(mail->getRows()[i]->getTitleText(), expected[i].first) << i;
        EXPECT_EQ(mail->getRows()[i]->getBodyText(), expected[i].second) << i;
        EXPECT_TRUE(shows(mail->getRows()[i], MailNode::kAcceptName)) << i;
    }
    EXPECT_EQ(textOf(mail, "txtRequests"), "Messages: 5");
    // However far a line wraps, it ends inside its own row.
    for (const MailNode* row : mail->getRows()) {
        // y grows upwards, so minY is the lower edge. The body hangs down from the row's middle
        // and gets taller with each wrapped line, so that is the edge it could cross.
        const engine::Rect box = row->getWorldBoundingBox();
        for (const auto& child : row->getChildren())
            if (const auto* label = dynamic_cast<const engine::Label*>(child.get()))
                EXPECT_GE(label->getWorldBoundingBox().minY(), box.minY()) << label->getString();
    }
}

// Where each piece of a mail row stands, in the row's own space.
TEST_F(MailTest, ARowLaysOutItsPictureWordsAndButtons)
{
    const engine::Ptr<MailNode> row = MailNode::create();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getContentSize(), (engine::Size{1080, 135}));
    EXPECT_EQ(row->getAnchorPoint(), (engine::Vec2{0, 1}));
    struct Piece
    {
        const char* name;
        engine::Vec2 at;
        engine::Vec2 anchor;
        float scale;
        bool shown;
    };
    const engine::Vec2 middle{0.5f, 0.5f};
    // Title and body share the point (380, 67.5), half of the height of 135. The title's anchor
    // (0, 0) makes it stand on that line and the body's (0, 1) makes it hang below, so neither
    // overlaps the other however long the body grows.
    for (const Piece& piece :
         {Piece{"xuxian.png", {540, 125}, middle, 1, true}, Piece{"blue_box.png", {310, 67.5f}, middle, 0.8f, true},
          Piece{"title", {380, 67.5f}, {0, 0}, 0.8f, true}, Piece{"body", {380, 67.5f}, {0, 1}, 1, true},
          Piece{MailNode::kAcceptName, {735, 42.5f}, middle, 1, true}, Piece{"gou.png", {735, 27.5f}, middle, 1, false},
          Piece{MailNode::kDeleteName, {800, 105}, middle, 0.5f, true}}) {
        SCOPED_TRACE(piece.name);
        const engine::Node* node = row->getChildByName(piece.name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getPosition(), piece.at);
        EXPECT_EQ(node->getAnchorPoint(), piece.anchor);
        EXPECT_FLOAT_EQ(node->getScale(), piece.scale);
        EXPECT_EQ(node->isVisible(), piece.shown);
    }
    EXPECT_EQ(row->getChildByName("friend_default.png")->getPosition(), (engine::Vec2{310, 67.5f}));
    // The face is drawn on its frame, not under it.
    const auto& children = row->getChildren();
    // Gives a child's place in the row's list of children. Children of equal z-order are drawn in
    // list order, so the face is on top of its frame only if it comes later and both orders are
    // equal; the two checks below belong together.
    const auto at = [&children, &row](const char* name) {
        const engine::Node* wanted = row->getChildByName(name);
        return std::ranges::find_if(children, [wanted](const auto& child) { return child.get() == wanted; }) -
               children.begin();
    };
    EXPECT_LT(at("blue_box.png"), at("friend_default.png"));
    EXPECT_EQ(row->getChildByName("blue_box.png")->getLocalZOrder(),
              row->getChildByName("friend_default.png")->getLocalZOrder());
    // The body starts at x 380, so lines of at most 280 end by 660, left of the accept button's
    // centre at 735.
    EXPECT_FLOAT_EQ(dynamic_cast<const engine::Label*>(row->getChildByName("body"))->getMaxLineWidth(), 280);
}

TEST_F(MailTest, AnAnswerTouchesTheFirstRowOfThatSenderAndKind)
{
    addFriend("friend-5", "Mary_Ann", "sf_5");
    // The back-end may name one pair twice; the mailbox shows both.
    auto* mail = openMail(R"({"message":{"sf_1|1":"1","sf_2|2":"1","sf_1|1":"2","sf_5|2":"1"}})");
    // Hazel's pair appears twice in the JSON. Reading it into a map keyed by the pair would keep
    // one of them, and the mailbox would show three rows instead of four.
    ASSERT_THAT(rowsOf(mail), ElementsAre("Hazel Thornbury|1", "Rowan Pike|2", "Hazel Thornbury|1", "Mary_Ann|2"));
    MGF_App* app = MGF_App::getInstance();
    // Values that must change nothing: one without a type, a known sender with the wrong type,
    // halves of a name cut at the wrong "_", a stranger, and an empty value.
    for (const char* unmatched :
         {"Hazel Thornbury", "Hazel Thornbury_2", "Mary_Ann_1", "Mary_2", "Ann_2", "Nobody_1", ""})
        app->postNotify("notify_get_message_accept", unmatched, true);
    EXPECT_THAT(rowsOf(mail), ElementsAre("Hazel Thornbury|1", "Rowan Pike|2", "Hazel Thornbury|1", "Mary_Ann|2"));

    app->postNotify("notify_get_message_accept", "Hazel Thornbury_1", true);
    EXPECT_THAT(rowsOf(mail), ElementsAre("Hazel Thornbury|1 ok", "Rowan Pike|2", "Hazel Thornbury|1", "Mary_Ann|2"));
    EXPECT_FALSE(shows(mail->getRows()[0], MailNode::kAcceptName));
    // Accepting leaves the row in the list, so the count stays at 4. Refusing Rowan's message
    // below takes its row away, and the count falls to 3.
    EXPECT_EQ(textOf(mail, "txtRequests"), "Messages: 4");
    app->postNotify("notify_get_message_refuse", "Rowan Pike_2", true);
    EXPECT_THAT(rowsOf(mail), ElementsAre("Hazel Thornbury|1 ok", "Hazel Thornbury|1", "Mary_Ann|2"));
    EXPECT_EQ(textOf(mail, "txtRequests"), "Messages: 3");
    // A shown name holding "_" is cut from its type at the last one.
    app->postNotify("notify_get_message_accept", "Mary_Ann_2", true);
    EXPECT_THAT(rowsOf(mail), ElementsAre("Hazel Thornbury|1 ok", "Hazel Thornbury|1", "Mary_Ann|2 ok"));

    // A failed request leaves the list; a fresh one rebuilds it from the player data.
    app->postNotify("notify_get_message", "0", true);
    EXPECT_EQ(mail->getRows().size(), 3u);
    // The accept and refuse notifications changed the rows and not the player data, which still
    // holds the four messages of the reply. A rebuild therefore brings back all four.
    app->postNotify("notify_get_message", "1", true);
    EXPECT_EQ(mail->getRows().size(), 4u);
}

TEST_F(MailTest, TheScrollIndicatorFollowsTheListAndStaysPutWhenAllRowsFit)
{
    auto* mail = openMail(R"({"message":{}})");
    EXPECT_FALSE(mail->getSlider()->isVisible());
    EXPECT_EQ(textOf(mail, "txtRequests"), "Messages: 0");
    EXPECT_TRUE(shows(mail, "txtNoMail")) << "an empty box says there is no mail";
    EXPECT_EQ(textOf(mail, "txtNoMail"), "No mail yet. Messages from your friends will wait for you here.");

    // The slider is pushed to a wrong value first, so the callback has something to correct. With
    // no rows there is no distance to scroll, and the answer must be 0 and not the result of a
    // division by zero.
    mail->getSlider()->setPercent(40);
    mail->listViewCallBack(mail->getList(), engine::ui::ScrollView::Event::Scrolling);
    EXPECT_EQ(mail->getSlider()->getPercent(), 0);

    std::string many = R"({"message":{)";
    // Three senders and three types give eight different pairs: i = 0 is "sf_1|1", i = 3 is
    // "sf_1|2" and i = 7 is "sf_2|3". That is enough rows to overfill the window, which the check
    // on travel confirms.
    for (int i = 0; i < 8; ++i)
        many += std::string(i ? "," : "") + "\"sf_" + std::to_string(1 + i % 3) + "|" + std::to_string(1 + i / 3) +
                "\":\"1\"";
    data().NET_getReceiveMessage(true, many + "}}");
    ASSERT_EQ(mail->getRows().size(), 8u);
    EXPECT_TRUE(mail->getSlider()->isVisible());
    EXPECT_FALSE(shows(mail, "txtNoMail"));
    engine::ui::ListView* list = mail->getList();
    const float travel = list->getInnerContainerSize().height - list->getContentSize().height;
    ASSERT_GT(travel, 0);
    // The inner container stands at -travel when the top is shown and at 0 when the end is, so the
    // percentage is 100 x (y + travel) / travel. With a travel of 400, y = -200 gives 50.
    const std::pair<float, float> cases[] = {{-travel, 0}, {-travel / 2, 50}, {0, 100}};
    for (const auto& [y, percent] : cases) {
        list->getInnerContainer()->setPositionY(y);
        mail->listViewCallBack(list, engine::ui::ScrollView::Event::Scrolling);
        EXPECT_EQ(mail->getSlider()->getPercent(), percent) << y;
    }
    mail->listViewCallBack(list, engine::ui::ScrollView::Event::BounceTop);
    EXPECT_EQ(mail->getSlider()->getPercent(), 100);

    // Fresh mail shows the list from its top again, and the indicator with it.
    list->getInnerContainer()->setPositionY(-travel / 2);
    mail->listViewCallBack(list, engine::ui::ScrollView::Event::Scrolling);
    // Makes sure the indicator has really left the top, as the 0 expected after the fresh mail
    // would otherwise prove nothing.
    ASSERT_EQ(mail->getSlider()->getPercent(), 50);
    data().NET_getReceiveMessage(true, many + "}}");
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), -travel);
    EXPECT_EQ(mail->getSlider()->getPercent(), 0);
}

TEST_F(MailTest, EachListLiesOnThePaperAndShowsItsRowsWhole)
{
    // The wooden frame round the paper, in the panel's own units, and the width of the paper's own outline.
    constexpr float kFrame = 74, kUpperFrame = 60, kLowerFrame = 120, kOutline = 4, kSlack = 0.5f;
    // Compares left and right edges alone. Rows of a scrolling list may be cut at the top or
    // bottom of the window, but never at the sides.
    auto holdsAcross = [](const engine::Rect& outer, const engine::Rect& inner) {
        return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack;
    };
    auto holds = [&holdsAcross](const engine::Rect& outer, const engine::Rect& inner) {
        return holdsAcross(outer, inner) && inner.minY() >= outer.minY() - kSlack &&
               inner.maxY() <= outer.maxY() + kSlack;
    };
    auto paperOf = [](const Abs_GameDialog* dialog) {
        const engine::Node* panel = dialog->getPanel();
        const engine::Rect box = panel->getWorldBoundingBox();
        // World units per panel unit, so the frame's widths stay right at whatever scale the panel
        // is drawn. For a panel 1000 wide at scale 1 the paper starts 74 + 4 = 78 in and is 1000 -
        // 156 = 844 wide.
        const float unit = box.size.width / panel->getContentSize().width, side = (kFrame + kOutline) * unit;
        return engine::Rect{box.minX() + side, box.minY() + kLowerFrame * unit, box.size.width - 2 * side,
                            box.size.height - (kLowerFrame + kUpperFrame) * unit};
    };
    // The list's window is on the paper, and no part of a row that matters is cut by it.
    auto check = [&](const Abs_GameDialog* dialog, const char* clipName, const std::vector<engine::Node*>& rows,
                     std::initializer_list<const char*> parts) {
        const engine::Rect paper = paperOf(dialog);
        const engine::Rect clip = engine::ui::Widget::find(dialog, clipName)->getWorldBoundingBox();
        EXPECT_TRUE(holds(paper, clip));
        for (const engine::Node* row : rows)
            for (const char* part : parts) {
                const engine::Node* node = row->getChildByName(part);
                // A failing ASSERT returns from this lambda alone, so the test goes on with the
                // next dialog.
                ASSERT_NE(node, nullptr) << part;
                EXPECT_TRUE(holdsAcross(clip, node->getWorldBoundingBox())) << part;
            }
    };

    auto* mail = openMail(R"({"message":{"sf_1|1":"1","sf_2|2":"1","sf_3|3":"1"}})");
    const auto letters = mail->getRows();
    ASSERT_EQ(letters.size(), 3u);
    check(mail, "mailClip", {letters.begin(), letters.end()},
          {"blue_box.png", MailNode::kAcceptName, MailNode::kDeleteName});
    const engine::Rect clip = engine::ui::Widget::find(mail, "mailClip")->getWorldBoundingBox();
    const engine::Rect slider = mail->getSlider()->getWorldBoundingBox();
    EXPECT_TRUE(holds(paperOf(mail), slider));
    // The scroll indicator has to be on the paper too, but beside the list's window and not over
    // the rows.
    EXPECT_FALSE(clip.intersects(slider));
    mail->close();
    game.wait(1);

    // openMail switched the connection off, and without it the pickers show the login button
    // instead of their lists.
    connected = true;
    for (const auto& [name, param] : {std::pair{"GameView_AskLives", "1"}, std::pair{"GameView_SendLives", ""}}) {
        SCOPED_TRACE(name);
        auto* picker = openPicker<Abs_FriendPicker>(name, param);
        ASSERT_NE(picker, nullptr);
        const auto rows = picker->getRows();
        ASSERT_FALSE(rows.empty());
        check(picker, "FriendClip", {rows.begin(), rows.end()}, {"checkbox_bg.png", "blue_box.png"});
        picker->close();
        game.wait(1);
    }
    data().NET_getInviteList(true, R"({"inviteList":[]})");
    auto* invite = openPicker<Abs_FriendPicker>("GameView_Friends");
    ASSERT_NE(invite, nullptr);
    // No rows are passed, so for the invite dialog this checks just that the list's window lies on
    // the paper.
    check(invite, "FriendClip", {}, {});
}

TEST_F(MailTest, EveryDialogFitsBothOrientationsAndNarrowPhones)
{
    data().NET_getInviteList(true, R"({"inviteList":[]})");
    struct Case
    {
        const char* name;
        const char* param;
        const char* panel;
    };
    for (const auto& [name, param, panel] :
         {Case{"GameView_Friends", "", "FriendPanel"}, Case{"GameView_AskLives", "1", "FriendPanel"},
          Case{"GameView_SendLives", "", "FriendPanel"}, Case{"GameView_Mail", "", "mailPanel"}}) {
        auto* dialog = open<Abs_GameDialog>(name, param);
        ASSERT_NE(dialog, nullptr) << name;
        EXPECT_EQ(dialog->getPanel()->getName(), panel) << name;
        // Held sideways, the height is the limit: 768 / 954 is about 0.805, and the panel stands
        // in the middle at 1366 / 2 = 683. At 768 upright it keeps its full size.
        dialog->changeSize(1366, 768, true, 1);
        EXPECT_FLOAT_EQ(dialog->getPanel()->getScale(), 768.0f / 954) << name;
        EXPECT_FLOAT_EQ(dialog->getPanel()->getPositionX(), 683) << name;
        dialog->changeSize(768, 1366, false, 1);
        EXPECT_FLOAT_EQ(dialog->getPanel()->getScale(), 1) << name;
        // Phones of 9:19.5 and 9:21 held upright show less than the panel with its close button, which stands past
        // the panel's corner: the two are drawn to fit across.
        for (const float narrow : {630.f, 585.f}) {
            // The widths come from the height of 1366: 1366 x 9 / 19.5 is about 630, and 1366 x 9
            // / 21 about 585.
            dialog->changeSize(narrow, 1366, false, 1);
            EXPECT_FLOAT_EQ(dialog->getPanel()->getPositionX(), narrow / 2) << name << " " << narrow;
            const engine::Rect close =
                MGF_UI_Helper::getNodeToWorldBox(engine::ui::Widget::find(dialog->getPanel(), "btnClose"));
            // The button's right edge must land on the screen's edge itself, which shows that the
            // panel is shrunk just enough and no further. The box is in world units, so the corner
            // is brought into the dialog's space before it is compared with the width given to
            // changeSize.
            EXPECT_NEAR(dialog->convertToNodeSpace({close.maxX(), close.minY()}).x, narrow, 0.01f)
                << name << " " << narrow;
        }
        dialog->close();
        game.wait(1);
    }
}

} // namespace
} // namespace test
