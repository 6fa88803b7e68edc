/*
 * Exchanges life and help messages between friends by way of the back-end. Outgoing messages share
 * one request builder, and their replies end in the handler that refreshes the sent list. Incoming
 * messages are fetched into receiveMessages, and accepting or refusing one first asks the back-end
 * to delete it; the local copy is applied and removed when that reply names it. Message and
 * back-end entry are matched by a key of the form name|type, which is built and split in this
 * code.
 */
#include "GameLogic/Player/GameData.h"

#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

#include <rapidjson/document.h>

namespace {

constexpr float kMailWait = 10;

} // namespace

// Builds one "sendMessage" request for all recipients at once, with the type sent as text rather
// than as a number. A caller that passes wait must give a handler that closes the wait dialog, as
// the help and block handlers do.
void GameData::sendFriendMessage(const std::vector<std::string>& recipients, int type,
                                 void (GameData::*handler)(bool, const std::string&), bool wait)
{
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    rapidjson::Value list(rapidjson::kArrayType);
    for (const auto& name : recipients)
        list.PushBack(rapidjson::Value(name.c_str(), allocator), allocator);
    const std::string typeText = MGF_Helper::string_itoa(type);
    requestDoc.AddMember("sendName", rapidjson::Value(userName.c_str(), allocator), allocator);
    // RapidJSON moves the array into the request here, which leaves list null; recipients have to
    // be pushed before this line.
    requestDoc.AddMember("getList", list, allocator);
    requestDoc.AddMember("messageType", rapidjson::Value(typeText.c_str(), allocator), allocator);
    send("sendMessage", handler);
    if (wait)
        showWaitDlg(kMailWait);
}

// Null friends, friends without data and friends without a name are left out, so the result can be
// shorter than the input and can be empty.
std::vector<std::string> GameData::userNamesOf(const std::vector<Friend*>& friends)
{
    std::vector<std::string> names;
    for (const Friend* f : friends)
        if (f && f->friendData && !f->friendData->friendName.empty())
            names.push_back(f->friendData->friendName);
    return names;
}

bool GameData::askLifeToFriend(const std::vector<Friend*>& friends)
{
    sendFriendMessage(userNamesOf(friends), kAskLife, &GameData::NET_askLife, false);
    return true;
}

bool GameData::sendLifeToFriend(const std::vector<Friend*>& friends)
{
    sendFriendMessage(userNamesOf(friends), kSendLife, &GameData::NET_sendLife, false);
    return true;
}

void GameData::sendHelpMessage(const std::vector<Friend*>& friends)
{
    sendFriendMessage(userNamesOf(friends), kAskHelp, &GameData::NET_getHelpMessage, true);
}

void GameData::sendBlockMessage(const std::string& name)
{
    sendFriendMessage({name}, kGiveHelp, &GameData::NET_getBlockMessage, true);
}

// The reply to a sent message is read as a new sent list, so success goes on to
// NET_getSendMessage. That also sets sendListLoaded and posts the list notification; on failure
// neither happens.
void GameData::NET_askLife(bool ok, const std::string& text)
{
    if (!ok)
        return;
    engine::log("索要生命成功");
    NET_getSendMessage(true, text);
}

void GameData::NET_sendLife(bool ok, const std::string& text)
{
    if (!ok)
        return;
    engine::log("送生命成功");
    NET_getSendMessage(true, text);
}

void GameData::NET_getHelpMessage(bool ok, const std::string& text)
{
    // Closed before the result is looked at, because sendHelpMessage opened the dialog and a
    // failed request has to release it too.
    removeWaitDlg();
    if (!ok)
        return;
    engine::log("请求解除路障成功");
    NET_getSendMessage(true, text);
}

void GameData::NET_getBlockMessage(bool ok, const std::string& text)
{
    removeWaitDlg();
    if (!ok)
        return;
    engine::log("解除路障成功");
    NET_getSendMessage(true, text);
}

// Fetches the sent list at most until one request has succeeded; after that, or without a Facebook
// login, listeners get "0" at once and no request goes out. A "0" therefore means that no new list
// arrived, not that the list is empty.
void GameData::getSendMessage()
{
    if (sendListLoaded || !isFBLogined()) {
        post("notify_get_send_list", "0", true);
        return;
    }
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    send("getSendMessage", &GameData::NET_getSendMessage);
    showWaitDlg(kMailWait);
}

// Serves both the explicit fetch and the replies to sent messages. On success the old list is
// replaced as a whole, not added to; on failure it stays as it was.
void GameData::NET_getSendMessage(bool ok, const std::string& text)
{
    if (ok) {
        sendListLoaded = true;
        engine::log("收到已发送的消息：%s", text.c_str());
        sendMessages = readMessageMap(text, "sendList");
    }
    post("notify_get_send_list", ok ? "1" : "0", true);
    removeWaitDlg();
}

void GameData::getReceiveMessage()
{
    if (!isFBLogined()) {
        post("notify_get_message", "0", true);
        return;
    }
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    send("getReceiveMessage", &GameData::NET_getReceiveMessage);
    showWaitDlg(kMailWait);
}

void GameData::NET_getReceiveMessage(bool ok, const std::string& text)
{
    // A failed fetch keeps the messages and the count from the last successful one, and listeners
    // still hear of it through "0".
    if (ok) {
        receiveMessages = readMessageMap(text, "message");
        messageNum = static_cast<int>(receiveMessages.size());
    }
    post("notify_get_message", ok ? "1" : "0", true);
    removeWaitDlg();
}

// Turns the object under the given key into messages, one per member. The member "p1|2" with the
// value "3" becomes a message from the friend p1 with type 2 and 3 as its last field. A reply of
// another shape gives an empty list.
std::vector<std::shared_ptr<FriendMessage>> GameData::readMessageMap(const std::string& text, const char* key) const
{
    std::vector<std::shared_ptr<FriendMessage>> messages;
    rapidjson::Document reply;
    if (!MGF_Helper::json_readFromString(text, reply) || !reply.IsObject() || !reply.HasMember(key) ||
        !reply[key].IsObject())
        return messages;
    const rapidjson::Value& map = reply[key];
    for (const auto& member : map.GetObject()) {
        // A value that is not text is read as an empty string, so the member still yields a
        // message if its key is good.
        const std::string value = member.value.IsString() ? member.value.GetString() : std::string();
        engine::log("%s", member.name.GetString());
        engine::log("%s", value.c_str());
        std::vector<std::string> parts;
        MGF_Helper::string_split(member.name.GetString(), parts, "|");
        if (parts.size() < 2)
            continue;
        // Messages whose sender is not found among the friends are dropped, so a stored message
        // has a non-null sender. handleDeleted relies on this when it dereferences the sender.
        if (auto sender = sharedFriend(getFriendByUserName(parts[0])))
            messages.push_back(
                std::make_shared<FriendMessage>(FriendMessage{sender, leadingNumber(parts[1]), leadingNumber(value)}));
    }
    return messages;
}

// Cuts the text before converting it: "12abc" gives 12 and "-5x" gives -5, because the search for
// the first other character starts behind the sign.
int GameData::leadingNumber(const std::string& text)
{
    // An optional sign, then the digits up to the first other character.
    const std::size_t digits = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    return MGF_Helper::string_atoi(text.substr(0, text.find_first_not_of("0123456789", digits)), 0);
}

// Appends to out without clearing it. The pointers are borrowed from receiveMessages and stay good
// only while the messages are held there or by another shared owner.
void GameData::getSendedMessageList(std::vector<FriendMessage*>& out) const
{
    for (const auto& message : receiveMessages)
        out.push_back(message.get());
}

// Asks the back-end to delete the message and leaves the local list alone; handleDeleted finishes
// the work once the reply has come. A message without a sender or sender data is ignored, with no
// request and no dialog.
void GameData::deleteMessage(const FriendMessage* message, void (GameData::*handler)(bool, const std::string&))
{
    if (!message || !message->sender || !message->sender->friendData)
        return;
    // Has to have the form that readMessageMap splits: type 2 from p1 gives "p1|2".
    const std::string key =
        message->sender->friendData->friendName + "|" + MGF_Helper::string_itoa(message->messageType);
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    requestDoc.AddMember("key", rapidjson::Value(key.c_str(), allocator), allocator);
    send("deleteMessage", handler);
    showWaitDlg(kMailWait);
}

void GameData::acceptMessage(const FriendMessage* message)
{
    deleteMessage(message, &GameData::NET_acceptMessage);
}

void GameData::refuseMessage(const FriendMessage* message)
{
    deleteMessage(message, &GameData::NET_refuseMessage);
}

void GameData::NET_acceptMessage(bool ok, const std::string& text)
{
    handleDeleted(ok, text, true);
}

void GameData::NET_refuseMessage(bool ok, const std::string& text)
{
    handleDeleted(ok, text, false);
}

// Finds the local message by the key in the reply instead of by a remembered pointer, so the list
// may have been replaced between request and reply. If nothing matches, nothing is applied or
// posted.
void GameData::handleDeleted(bool ok, const std::string& text, bool accepted)
{
    removeWaitDlg();
    rapidjson::Document reply;
    if (!ok || !MGF_Helper::json_readFromString(text, reply) || !reply.IsObject())
        return;
    std::vector<std::string> parts;
    MGF_Helper::string_split(MGF_Helper::json_readString(reply, "key", ""), parts, "|");
    if (parts.size() < 2)
        return;
    const int type = leadingNumber(parts[1]);
    // Searched from the back, so of two messages with the same sender and type the later one goes.
    for (auto m = receiveMessages.rbegin(); m != receiveMessages.rend(); ++m) {
        // This copy keeps the message alive past the erase, as the notification below still reads
        // its sender.
        const std::shared_ptr<FriendMessage> message = *m;
        const Friend& sender = *message->sender;
        if (!sender.friendData || sender.friendData->friendName != parts[0] || message->messageType != type)
            continue;
        if (accepted)
            applyMessage(*message);
        // A reverse iterator's base() points one element further on, hence the step: at index 2,
        // base() is 3, while that of the next reverse position is 2.
        receiveMessages.erase(std::next(m).base());
        post(accepted ? "notify_get_message_accept" : "notify_get_message_refuse", sender.name + "_" + parts[1], true);
        post("notify_get_message", "1", true);
        return;
    }
}

// Accepting a plea for help sends help back to the sender; accepting given help unlocks the block
// on this side. Other types, a plea for a life among them, have no effect here.
void GameData::applyMessage(const FriendMessage& message)
{
    const std::string& sender = message.sender->friendData->friendName;
    switch (message.messageType) {
    case kSendLife: AddLife(1); break;
    case kAskHelp: sendBlockMessage(sender); break;
    case kGiveHelp: helpUnlockBlock(sender); break;
    default: break;
    }
}
