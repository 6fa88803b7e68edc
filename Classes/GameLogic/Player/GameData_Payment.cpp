/*
 * Keeps purchases on disk until the back-end has acknowledged them. A new record is saved first
 * and then sent together with those still waiting; the acknowledgement names an order, and the
 * matching record is handed to the host for verification on some channels and then dropped. The
 * host's verdict goes to the back-end in a separate request. Records left from an earlier run are
 * loaded at login and sent again.
 */
#include "GameLogic/Player/GameData.h"

#include "GameLogic/Player/SaveReader.h"
#include "MGF/Storage/MGF_IO.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

#include <rapidjson/document.h>

namespace {

// Purchases not yet acknowledged by the back-end, unmasked, in the writable folder. The diamond-pack table of the
// same name is found through the search paths, which do not include that folder.
constexpr const char* kPaymentFile = "payment.txt";
// Builds whose purchases the host verifies once the back-end has them.
constexpr int kVerifyingChannels[] = {10, 11};

std::string paymentPath()
{
    return MGF_IO::file_get_writePath(kPaymentFile);
}

} // namespace

// Saved before it is sent, so that a run ending before the acknowledgement leaves the record in
// the file for the next start.
void GameData::addPaymentRecord(const std::string& record)
{
    paymentRecords.push_back(record);
    savePayment();
    startUpdatePayment();
}

// Writes the whole list anew: the count first, then each record as text. loadPaymentRecord reads
// the same layout, so the two have to change together.
void GameData::savePayment()
{
    saveStream.clear();
    saveStream.write_int32(static_cast<int>(paymentRecords.size()));
    for (const auto& record : paymentRecords)
        saveStream.write_utf8(record);
    const bool saved = saveStream.save(paymentPath(), false);
    engine::log("save ret=%d,payment filepath:%s", saved ? 1 : 0, paymentPath().c_str());
}

void GameData::loadPaymentRecord()
{
    saveStream.clear();
    if (!saveStream.load(paymentPath(), false))
        return;
    SaveReader in(saveStream);
    for (int i = in.int32(); i > 0; --i) {
        std::string record = in.text();
        // Checked after each read, so a file that breaks off early still yields the records before
        // the break; the damaged one is not added.
        if (!in.ok())
            break;
        paymentRecords.push_back(std::move(record));
    }
    startUpdatePayment();
}

void GameData::startUpdatePayment()
{
    if (!paymentRecords.empty())
        updatePaymentRecord();
}

// Sends every waiting record in a request of its own. One that does not parse to an object could
// never be matched with an acknowledgement, so it is reported through sendErrorPayment and
// dropped.
void GameData::updatePaymentRecord()
{
    if (paymentRecords.empty())
        return;
    engine::log("开始向服务器同步支付信息");
    bool changed = false;
    // Runs backwards, so that erasing record i moves only records already handled: with three
    // records, erasing index 1 leaves index 0 where it was.
    for (std::size_t i = paymentRecords.size(); i-- > 0;) {
        rapidjson::Document record;
        if (!MGF_Helper::json_readFromString(paymentRecords[i], record) || !record.IsObject()) {
            sendErrorPayment(paymentRecords[i]);
            paymentRecords.erase(paymentRecords.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
            continue;
        }
        // The name is added to the parsed copy alone; the stored text stays as it was when
        // recorded.
        record.AddMember("userName", rapidjson::Value(userName.c_str(), record.GetAllocator()), record.GetAllocator());
        // A deep copy is needed because record and its allocator end with this pass of the loop.
        requestDoc.CopyFrom(record, requestDoc.GetAllocator());
        send("userPay", &GameData::NET_buyCoin, true);
    }
    if (changed)
        savePayment();
}

// On failure the record stays in the list and goes out again with the next purchase or the next
// start. On success one reply removes at most one record.
void GameData::NET_buyCoin(bool ok, const std::string& text)
{
    if (!ok) {
        engine::log("update server payment record failue");
        return;
    }
    engine::log("update server payment record success--%s", text.c_str());
    rapidjson::Document reply;
    if (!MGF_Helper::json_readFromString(text, reply) || !reply.IsObject() || !reply.HasMember("order") ||
        !reply["order"].IsString())
        return;
    const std::string order = reply["order"].GetString();
    for (auto record = paymentRecords.begin(); record != paymentRecords.end(); ++record) {
        rapidjson::Document stored;
        // The HasMember test matters when the reply's order is an empty text: a record without an
        // "orderID" also reads as empty and would otherwise match.
        if (!MGF_Helper::json_readFromString(*record, stored) || !stored.IsObject() ||
            MGF_Helper::json_readString(stored, "orderID", "") != order || !stored.HasMember("orderID"))
            continue;
        engine::log("-------已经把一个订单储存了，现在再去验证:%s", record->c_str());
        // The host gets the text before the erase, since the iterator and the string it refers to
        // are gone afterwards.
        if (std::ranges::find(kVerifyingChannels, netChannel()) != std::end(kVerifyingChannels) && m_hooks.verifyPay)
            m_hooks.verifyPay(*record);
        paymentRecords.erase(record);
        break;
    }
    savePayment();
}

// Passes the unreadable record on as a plain string, which RapidJSON escapes when the request is
// written, so its content cannot break the request.
void GameData::sendErrorPayment(const std::string& record)
{
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    requestDoc.AddMember("errorInfo", rapidjson::Value(record.c_str(), allocator), allocator);
    send("errorPayment", &GameData::NET_sendErrorPayment, true);
}

void GameData::NET_sendErrorPayment(bool, const std::string&) {}

// Reports the host's verdict under its order number. A payload without a textual "orderID" sends
// nothing, as the verdict could not be tied to a purchase; "msg" may be absent and is then sent
// empty.
void GameData::paymentVertify(bool ok, const std::string& payload)
{
    engine::log("-------收到验证信息:%s", payload.c_str());
    rapidjson::Document verdict;
    if (!MGF_Helper::json_readFromString(payload, verdict) || !verdict.IsObject() || !verdict.HasMember("orderID") ||
        !verdict["orderID"].IsString())
        return;
    const std::string order = verdict["orderID"].GetString();
    const std::string message = MGF_Helper::json_readString(verdict, "msg", "");
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    requestDoc.AddMember("vertifyRet", ok, allocator);
    requestDoc.AddMember("orderID", rapidjson::Value(order.c_str(), allocator), allocator);
    requestDoc.AddMember("vertifyInfo", rapidjson::Value(message.c_str(), allocator), allocator);
    send("paymentVertify", &GameData::NET_paymentVertify, true);
}

void GameData::NET_paymentVertify(bool, const std::string& text)
{
    engine::log("-------收到验证Server端的回调:%s", text.c_str());
}

// Opens a wait dialog that NET_getServerMoney closes, whether the request succeeded or not.
void GameData::getServerMoney(const std::string& order)
{
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    requestDoc.AddMember("order", rapidjson::Value(order.c_str(), allocator), allocator);
    send("getServerMoney", &GameData::NET_getServerMoney);
    showWaitDlg(kNetTimeout);
}
