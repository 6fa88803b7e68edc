// The JSON forms of the purchase records.

#include "MGF/Plat/MGF_Plat_Json.h"
#include "MGF/Plat/MGF_Plat_Pay_Model_Transaction_RequestInfo.h"
#include "MGF/Plat/MGF_Plat_Pay_Model_Transaction_ResponseInfo.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace {

/// The text as an object, logging why when it is none.
bool parseObject(const std::string& text, rapidjson::Document& document)
{
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError()) {
        engine::logError("parse json string[%s] GetParseError %s\n", text.c_str(),
                         rapidjson::GetParseError_En(document.GetParseError()));
        return false;
    }
    // Valid JSON of another kind, such as [1, 2], is refused here without a log line, since only a
    // parse error is logged. Callers then look up members, which rapidjson permits on objects
    // only.
    return document.IsObject();
}

/// A time member: the low 32 bits of a 64-bit integer, else 0.
int readTime(const rapidjson::Value& object, const char* key)
{
    const auto found = object.FindMember(key);
    // IsInt64 fails for a text, a number with a fraction and an integer beyond the signed 64-bit
    // range, so each of these reads as 0, just like an absent member.
    if (found == object.MemberEnd() || !found->value.IsInt64())
        return 0;
    // The unsigned step drops the high bits by modulo: 4294967301 becomes 5, and 3000000000
    // becomes -1294967296. A negative stamp written by toJsonString therefore comes back
    // unchanged.
    return static_cast<int>(static_cast<std::uint32_t>(found->value.GetInt64()));
}

} // namespace

// The members first take their in-class defaults, then the assignment fills them. Being noexcept
// lets a growing std::vector of requests move its elements instead of copying them.
MGF_Plat_Pay_Model_Transaction_RequestInfo::MGF_Plat_Pay_Model_Transaction_RequestInfo(
    MGF_Plat_Pay_Model_Transaction_RequestInfo&& other) noexcept
{
    *this = std::move(other);
}

MGF_Plat_Pay_Model_Transaction_RequestInfo&
MGF_Plat_Pay_Model_Transaction_RequestInfo::operator=(MGF_Plat_Pay_Model_Transaction_RequestInfo&& other) noexcept
{
    if (this == &other)
        return *this;
    // A plainly moved-from string has unspecified content, so the exchange writes an empty one
    // into the source. Each field is listed by hand, and a new one has to be added here as well.
    productId = std::exchange(other.productId, {});
    requestInfo = std::exchange(other.requestInfo, {});
    // The numbers are copied, so the source keeps its rates, tags and time while its texts are
    // gone.
    productTag = other.productTag;
    priceRate = other.priceRate;
    amountRate = other.amountRate;
    requestMode = other.requestMode;
    requestTag = other.requestTag;
    requestTime = other.requestTime;
    return *this;
}

void MGF_Plat_Pay_Model_Transaction_RequestInfo::willRequest()
{
    // Overwrites any earlier stamp. toJsonString writes whatever stamp is held, so this call has
    // to come first for the text to carry the time of sending.
    requestTime = MGF_Helper::time_getCurrentTime();
}

std::string MGF_Plat_Pay_Model_Transaction_RequestInfo::toJsonString() const
{
    MGF_Plat_Json json;
    // The keys must stay the same as those parseFromJsonString reads, or a request written here
    // loses the field on its way back.
    json.string("productId", productId).string("requestInfo", requestInfo).integer("productTag", productTag);
    json.integer("priceRate", priceRate).integer("amountRate", amountRate).integer("requestMode", requestMode);
    json.integer("requestTag", requestTag).integer("requestTime", static_cast<long long>(requestTime));
    return json.text();
}

bool MGF_Plat_Pay_Model_Transaction_RequestInfo::parseFromJsonString(const std::string& text)
{
    rapidjson::Document document;
    if (!parseObject(text, document))
        return false;
    // Past this point every field is replaced, none merged: an absent member takes the fallback
    // given here. A text without priceRate thus yields 0, not the 100 a new request starts with.
    productId = MGF_Helper::json_readString(document, "productId", "");
    requestInfo = MGF_Helper::json_readString(document, "requestInfo", "");
    productTag = MGF_Helper::json_readInt(document, "productTag", 0);
    priceRate = MGF_Helper::json_readInt(document, "priceRate", 0);
    amountRate = MGF_Helper::json_readInt(document, "amountRate", 0);
    requestMode = MGF_Helper::json_readInt(document, "requestMode", 0);
    requestTag = MGF_Helper::json_readInt(document, "requestTag", 0);
    requestTime = readTime(document, "requestTime");
    return true;
}

bool MGF_Plat_Pay_Model_Transaction_ResponseInfo::parseFromJsonString(const std::string& text)
{
    rapidjson::Document document;
    if (!parseObject(text, document))
        return false;
    purchaseTime = readTime(document, "purchaseTime");
    purchaseStatus = MGF_Helper::json_readInt(document, "purchaseStatus", 0);
    orderID = MGF_Helper::json_readString(document, "orderID", "");
    purchaseChannel = MGF_Helper::json_readString(document, "purchaseChannel", "");
    purchaseCurrency = MGF_Helper::json_readString(document, "purchaseCurrency", "");
    // A float holds about seven significant digits: 1234567.89 is kept as 1234567.875.
    purchaseAmount = MGF_Helper::json_readFloat(document, "purchaseAmount", 0);
    productId = MGF_Helper::json_readString(document, "productId", "");
    productCount = MGF_Helper::json_readInt(document, "productCount", 0);
    purchaseInfoEx = MGF_Helper::json_readString(document, "purchaseInfoEx", "");
    return true;
}
