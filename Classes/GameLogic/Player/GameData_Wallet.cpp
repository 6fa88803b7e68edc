/*
 * Changes the player's diamonds, beans, sun, water and seeds. An amount is checked against its
 * limit first and stays untouched when the check fails; otherwise a notice carries the new total.
 * Diamonds and beans are also sent to the back-end, and the local record is saved once it has
 * accepted them. Sun and water are changed in memory only, so saving them is left to other code.
 */
#include "GameLogic/Player/GameData.h"

#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

/// Whether `amount` + n stays below the ceiling. A negative amount (a damaged save) takes nothing more.
bool fits(int amount, unsigned n)
{
    // Widened so that the sum cannot wrap. The ceiling itself is out of reach: were it 1000, 990 +
    // 9 would fit and 990 + 10 would not.
    return amount >= 0 && static_cast<unsigned long long>(amount) + n < GameData::kAmountCeiling;
}

// An amount equal to n is enough. A negative amount covers nothing, not even 0; without the sign
// test the cast would make it huge.
bool covers(int amount, unsigned n)
{
    return amount >= 0 && static_cast<unsigned>(amount) >= n;
}

} // namespace

bool GameData::AddMoney(unsigned n, bool notify)
{
    if (!fits(userData->money, n))
        return false;
    userData->money += static_cast<int>(n);
    if (notify)
        post("notify_money_change", MGF_Helper::string_itoa(userData->money), false);
    updateMoneyToServer();
    return true;
}

bool GameData::AddBean(unsigned n, bool notify)
{
    if (!fits(userData->bean, n))
        return false;
    userData->bean += static_cast<int>(n);
    if (notify)
        post("notify_bean_change", MGF_Helper::string_itoa(userData->bean), false);
    updateMoneyToServer();
    return true;
}

bool GameData::ReduceMoney(unsigned n)
{
    if (!covers(userData->money, n))
        return false;
    userData->money -= static_cast<int>(n);
    post("notify_money_change", MGF_Helper::string_itoa(userData->money), true);
    updateMoneyToServer();
    return true;
}

bool GameData::ReduceBean(unsigned n)
{
    if (!covers(userData->bean, n))
        return false;
    userData->bean -= static_cast<int>(n);
    updateMoneyToServer();
    post("notify_bean_change", MGF_Helper::string_itoa(userData->bean), true);
    return true;
}

bool GameData::AddSun(int n)
{
    // Counted before the ceiling check, so a gain that is then refused is reported as well.
    eventCount("产出阳光", n);
    if (static_cast<long long>(userData->sun) + n >= GameData::kAmountCeiling)
        return false;
    userData->sun += n;
    post("notify_sun_change", MGF_Helper::string_itoa(userData->sun), true);
    return true;
}

bool GameData::ReduceSun(int n)
{
    if (userData->sun < n)
        return false;
    userData->sun -= n;
    post("notify_sun_change", MGF_Helper::string_itoa(userData->sun), true);
    return true;
}

bool GameData::AddWater(int n)
{
    eventCount("产出水", n);
    if (static_cast<long long>(userData->water) + n >= GameData::kAmountCeiling)
        return false;
    userData->water += n;
    post("notify_water_change", MGF_Helper::string_itoa(userData->water), true);
    return true;
}

bool GameData::ReduceWater(int n)
{
    if (userData->water < n)
        return false;
    userData->water -= n;
    post("notify_water_change", MGF_Helper::string_itoa(userData->water), true);
    return true;
}

bool GameData::AddSeed(int id)
{
    event("掉落" + std::to_string(id) + "号种子");
    // A seed is held once; a repeated drop is reported above but returns false.
    if (std::ranges::find(seeds, id) != seeds.end())
        return false;
    seeds.push_back(id);
    return true;
}

void GameData::updateMoneyToServer()
{
    // The request document is reused, so the fields of the previous request have to go before new
    // ones are added.
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    // The totals are sent, not the change that led here.
    requestDoc.AddMember("money", userData->money, allocator);
    requestDoc.AddMember("bean", userData->bean, allocator);
    send("updateMoney", &GameData::NET_updateMoneyToServer, true);
}

// A failed request does not roll back the amounts in memory; it only skips the save and the
// notice.
void GameData::NET_updateMoneyToServer(bool ok, const std::string&)
{
    engine::log("update money success：%d", ok ? 1 : 0);
    if (!ok)
        return;
    saveUserDataLocal();
    post("notify_bean_change", MGF_Helper::string_itoa(userData->bean), false);
}
