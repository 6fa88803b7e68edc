/*
 * Registers the pictures of the friends' dialogs: inviting, asking for lives or help, sending
 * lives, and mail. Each shot first goes through `toMap`, which resets the player's hooks and
 * friends and shows the map, then puts a dialog on that map and taps on from there if it needs a
 * later step. What the dialogs have to show is held in the `GameData` singleton, so a shot that
 * wants its own mail hands it over after `toMap` and before `open`.
 */
#include "GameLogic/Friends/GameView_AskLives.h"
#include "GameLogic/Friends/GameView_Friends.h"
#include "GameLogic/Friends/GameView_Mail.h"
#include "GameLogic/Friends/GameView_SendLives.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "tests/shots/MapShot.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"

#include <functional>
#include <memory>
#include <string>

namespace {

// Outlasts the menu's own timeout, so the wait is long enough even when no answer comes at
// start-up.
constexpr float kUntilMenu = GameView_MainMenu::kStartAnswerTimeout + 3;
/// Where the player stands on the shipped map, and its first road block.
constexpr int kPoint = 12, kGate = 14;
// `connect` walks both name lists with one index up to 5, so neither may get shorter than that.
constexpr const char* kPlayers[] = {"Hazel Thornbury", "Rowan Pike", "Juniper Oakes", "Basil Fenwick", "Marigold Ash"};
constexpr const char* kInvitees[] = {"Ada Barley", "Bram Clover", "Cora Flax", "Dell Millet", "Esme Sorrel"};

// An empty `userName` makes someone who does not play: `isPlayer` is false and no `friendData` is
// made. The person is appended without a check for duplicates, so callers clear the list first.
void addFriend(const std::string& id, const std::string& name, const std::string& userName)
{
    auto person = std::make_shared<Friend>();
    person->id = id;
    person->name = name;
    person->isPlayer = !userName.empty();
    if (person->isPlayer) {
        person->friendData = std::make_unique<FriendData>();
        person->friendData->friendName = userName;
    }
    GameData::getInstance()->GetUserData()->friends.push_back(person);
}

/// The player connected, with some friends, the lists of the back-end already in.
void connect()
{
    GameData* data = GameData::getInstance();
    GameDataHooks hooks;
    hooks.socialAuthorized = [] { return true; };
    data->setHooks(std::move(hooks));
    data->GetUserData()->friends.clear();
    // Players and invitees alternate: i = 0 adds "friend-1", Hazel Thornbury, as "sf_1", then
    // "invitee-1", Ada Barley, with no user name. Ten people in all.
    for (int i = 0; i < 5; ++i) {
        addFriend("friend-" + std::to_string(i + 1), kPlayers[i], "sf_" + std::to_string(i + 1));
        addFriend("invitee-" + std::to_string(i + 1), kInvitees[i], "");
    }
    // The replies go straight to their handlers, with no request sent. "sf_5" must stay a user
    // name from the loop above; here it is Marigold Ash.
    data->NET_getSendMessage(true, R"({"sendList":{"sf_5|2":"1"}})");
    data->NET_getInviteList(true, R"({"inviteList":["x1","x2","x3","x4","x5","x6","x7","x8","x9","x10","x11","x12"]})");
}

/// The map the friends' dialogs open over, the player at `point`, connected or not.
void toMap(test::GameHarness& game, bool connected, int point = kPoint)
{
    game.wait(kUntilMenu);
    // Clears what start-up left behind; without `connect` the friends' list then stays empty.
    GameData::getInstance()->setHooks({});
    GameData::getInstance()->GetUserData()->friends.clear();
    // The empty function is spelled out with its type so that both branches of the choice convert
    // to `std::function`.
    shots::shippedMap(game, point, connected ? connect : std::function<void()>());
    game.wait(2);
}

/// The dialog as the map's bottom bar opens it.
void open(test::GameHarness& game, const std::string& name, const std::string& param = "")
{
    // Needs the map on show, so `toMap` has to come first.
    MapScene::getInstace()->addChild(MGF_Mgr_DynamicView::createView(name, param), 1);
    game.wait(1);
}

/// Asking for lives from the lives dialog, which the top bar's heart opens.
void askForLives(test::GameHarness& game)
{
    toMap(game, true);
    Abs_MGF_UI_View* lives = MGF_Mgr_DynamicView::createView("GameView_BuyLifes", "");
    // `open` can't be used here, since the command has to reach the dialog between its creation
    // and its joining the map.
    lives->doCommand("ask_friends", {"GameView_AskLives", ""});
    MapScene::getInstace()->addChild(lives, 1);
    game.wait(1);
    game.tap("AskFriendsButton");
    game.wait(1);
}

const shots::Registration invite{"InviteFriends", [](test::GameHarness& game) {
                                     toMap(game, true);
                                     open(game, "GameView_Friends");
                                 }};
const shots::Registration inviteOffline{"InviteFriendsNotConnected", [](test::GameHarness& game) {
                                            toMap(game, false);
                                            open(game, "GameView_Friends");
                                        }};
const shots::Registration askLives{"AskLives", askForLives};
// At a road block, its friends' button asks them to help the player through.
const shots::Registration askHelp{"AskHelp", [](test::GameHarness& game) {
                                      // The player stands at the road block itself, and the same
                                      // number, as "14", tells the dialog which one it is.
                                      toMap(game, true, kGate);
                                      open(game, "GameView_RoadBlock", std::to_string(kGate));
                                      game.tap("askFriends");
                                      game.wait(1);
                                  }};
const shots::Registration askSent{"AskLivesSent", [](test::GameHarness& game) {
                                      askForLives(game);
                                      // No wait follows, so the shot ends right after the tap.
                                      game.tap("btnSend");
                                  }};
const shots::Registration sendLives{"SendLives", [](test::GameHarness& game) {
                                        toMap(game, true);
                                        open(game, "GameView_SendLives");
                                    }};
const shots::Registration mail{"Mail", [](test::GameHarness& game) {
                                   toMap(game, true);
                                   GameData* data = GameData::getInstance();
                                   // Mail from four of the five players, keyed by the user names
                                   // `connect` gave them; "sf_5" has sent none.
                                   data->NET_getReceiveMessage(
                                       true, R"({"message":{"sf_1|1":"1","sf_2|2":"1","sf_3|3":"1","sf_4|4":"1"}})");
                                   // What came last time shows while the new mail is asked for.
                                   data->setHooks({});
                                   open(game, "GameView_Mail");
                               }};
const shots::Registration emptyMail{"MailEmpty", [](test::GameHarness& game) {
                                        toMap(game, true);
                                        GameData* data = GameData::getInstance();
                                        // A successful reply with no messages in it, not a failed
                                        // one.
                                        data->NET_getReceiveMessage(true, R"({"message":{}})");
                                        data->setHooks({});
                                        open(game, "GameView_Mail");
                                    }};

} // namespace
