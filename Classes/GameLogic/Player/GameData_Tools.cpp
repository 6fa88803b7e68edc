/*
 * Keeps the player's boosters: buying, using and restoring them, and telling the screens their
 * state. A purchase looks up the price, takes payment, reports it, adds the stock, posts the new
 * state and saves. Recovery has no running clock: recoverTime holds the end time, and
 * getUseToolList turns an elapsed one into a booster when it is called. All of this works on the
 * records in userData->tools, so userData must be set first.
 */
#include "GameLogic/Player/GameData.h"

#include "GameLogic/Player/ConfigData.h"
#include "MGF/Util/MGF_Helper.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kFullPercent = 100;
constexpr int kInLevelTool = 1;

int recoverySeconds(const ToolConfigData& kind)
{
    return kind.recoverHours * kSecondsPerHour;
}

int priceOf(const ToolConfigData& kind, ToolPhase phase)
{
    switch (phase) {
    case ToolPhase::BeforeLevel: return kind.priceBefore;
    case ToolPhase::DuringLevel: return kind.priceDuring;
    case ToolPhase::AfterLevel: return kind.priceAfter;
    }
    // A phase outside the enumeration counts as not for sale.
    return 0;
}

} // namespace

const ToolConfigData* GameData::toolConfig(int id) const
{
    return ConfigData::getInstance()->getToolById(id);
}

// Gives a borrowed pointer into the shared record, or null for a booster the player has no record
// of. Do not keep it across a rebuild of the list.
Tool* GameData::getToolFromUserData(int id) const
{
    const auto& tools = userData->tools;
    const auto tool = std::ranges::find_if(tools, [id](const auto& t) { return t->id == id; });
    return tool == tools.end() ? nullptr : tool->get();
}

bool GameData::AddTool(int id, unsigned n)
{
    // Clamped while still unsigned, so that a huge n cannot turn into a negative int.
    const int added = static_cast<int>(std::min<unsigned>(n, kMaxToolCount));
    if (Tool* tool = getToolFromUserData(id)) {
        // What exceeds the ceiling is dropped, and the call still succeeds.
        tool->num = std::min(tool->num + added, kMaxToolCount);
        // A booster in hand cancels the wait for one to come back.
        tool->recoverTime = 0;
        return true;
    }
    // Only a new record needs a table row; a booster already in the list is topped up without one.
    if (!toolConfig(id))
        return false;
    userData->tools.push_back(std::make_shared<Tool>(Tool{id, added, 0}));
    return true;
}

// All or nothing: a stock smaller than n stays as it is. Starts no recovery timer and does not
// save.
bool GameData::ReduceTool(int id, unsigned n)
{
    for (const auto& tool : userData->tools) {
        // The sign is tested before the cast, since a negative stock would become a huge unsigned
        // number and cover any n.
        if (tool->id == id && tool->num >= 0 && static_cast<unsigned>(tool->num) >= n) {
            tool->num -= static_cast<int>(n);
            return true;
        }
    }
    return false;
}

// The sign of the price picks the wallet: 30 takes 30 diamonds, -500 takes 500 beans. The caller
// has already ruled out 0.
bool GameData::payForTool(int price)
{
    if (price > 0)
        return ReduceMoney(static_cast<unsigned>(price));
    return ReduceBean(static_cast<unsigned>(-price));
}

void GameData::reportToolPurchase(int id, ToolPhase phase, int price, int amount) const
{
    const std::string tool = std::to_string(id) + "号道具";
    if (price < 0) {
        used("豆子", "购买" + tool, -price);
        return;
    }
    const char* moment = phase == ToolPhase::BeforeLevel   ? "战斗前"
                         : phase == ToolPhase::DuringLevel ? "战斗中"
                                                           : "战斗后";
    const std::string label = std::string(moment) + "购买" + tool;
    used("钻石", label, price);
    purchased(label, amount, price);
}

bool GameData::buyTool(int id, ToolPhase phase)
{
    const ToolConfigData* kind = toolConfig(id);
    if (!kind)
        return false;
    const int price = priceOf(*kind, phase);
    // Price 0 has to be refused before paying, or the booster would be handed out for nothing.
    if (price == 0 || !payForTool(price))
        return false;
    reportToolPurchase(id, phase, price, kind->amount);
    // A negative amount in the table counts as 0; cast directly, it would fill the stock to the
    // ceiling.
    if (!AddTool(id, static_cast<unsigned>(std::max(kind->amount, 0))))
        return false;
    created(std::to_string(id) + "号道具", price > 0 ? "钻石购买" : "豆子购买", kind->amount);
    post("notify_chessboard_prop_status_change", toolState(id), true);
    saveUserDataLocal();
    return true;
}

bool GameData::useTool(int id)
{
    const auto& tools = userData->tools;
    const auto held = std::ranges::find_if(tools, [id](const auto& t) { return t->id == id && t->num > 0; });
    if (held == tools.end())
        return false;
    Tool* tool = held->get();
    --tool->num;
    used(std::to_string(id) + "号道具", "战斗使用", 1);
    const ToolConfigData* kind = toolConfig(id);
    // The wait starts when the last booster goes. With recoverHours 2 and a stock of 3, two uses
    // leave recoverTime at 0 and the third sets it to now() + 7200.
    if (kind && kind->recoverHours > 0 && tool->num == 0 && tool->recoverTime == 0 && isToolRecovery())
        tool->recoverTime = now() + recoverySeconds(*kind);
    // Posted after stock and timer have changed, because toolState reads both.
    post("notify_chessboard_prop_status_change", toolState(id), true);
    saveUserDataLocal();
    return true;
}

// Fills state only when a record exists but is used up; for a booster without a record it stays
// untouched.
bool GameData::canUseTool(int id, std::string& state) const
{
    const Tool* tool = getToolFromUserData(id);
    if (!tool)
        return false;
    if (tool->num > 0)
        return true;
    state = toolState(id);
    return false;
}

// Settles the recovery timers, then lists the unlocked boosters as flat pairs of id and stock:
// booster 3 with 2 left and booster 5 with none give 3, 2, 5, 0. It changes records and saves, so
// it is more than a query.
void GameData::getUseToolList(std::vector<int>& out)
{
    out.clear();
    const bool recovers = isToolRecovery();
    for (const auto& tool : userData->tools) {
        if (const ToolConfigData* kind = toolConfig(tool->id)) {
            const bool due = tool->recoverTime > 0 && now() > tool->recoverTime && tool->num == 0;
            if (due && kind->toolType == kInLevelTool && kind->recoverHours > 0) {
                created(std::to_string(tool->id) + "号道具", "自动恢复", 1);
                // One booster comes back however long the player was away: ten hours at a two-hour
                // wait still give 1.
                tool->num = 1;
                tool->recoverTime = 0;
            } else if (tool->recoverTime == 0 && tool->num == 0 && kind->recoverHours > 0) {
                // Starts the wait for a stock that was emptied without a timer, as ReduceTool
                // leaves it. Where recovery is off, the reset below clears it again in the same
                // pass.
                tool->recoverTime = now() + recoverySeconds(*kind);
            }
        }
        if (!recovers && tool->recoverTime > 0)
            tool->recoverTime = 0;
        if (isToolUnlock(tool->id)) {
            out.push_back(tool->id);
            out.push_back(tool->num);
        }
    }
    saveUserDataLocal();
}

// Percent of the wait still left, not of the wait done: 1800 of 7200 seconds give 25. Gives -1
// when no wait is running.
int GameData::getToolRecoveryTimePer(int id) const
{
    const Tool* tool = getToolFromUserData(id);
    const ToolConfigData* kind = toolConfig(id);
    if (!tool || !kind || kind->recoverHours <= 0 || tool->recoverTime - now() <= 0)
        return -1;
    const float left = static_cast<float>(tool->recoverTime - now()) / static_cast<float>(recoverySeconds(*kind));
    // The cap matters when the table's hours have become shorter than the wait already stored.
    return std::min(static_cast<int>(std::floor(left * kFullPercent)), kFullPercent);
}

// Seconds left, not clamped: once the time has passed, or with no timer set, the result is
// negative and need not be -1.
int GameData::getToolRecoveryTime(int id) const
{
    const Tool* tool = getToolFromUserData(id);
    if (!tool || !toolConfig(id))
        return -1;
    return tool->recoverTime - now();
}

bool GameData::isToolRecovery() const
{
    return getCurrentCheckpointId() < kFreeRecoveryLevels || firstPurchaseDone;
}

bool GameData::isToolUnlock(int id) const
{
    const ToolConfigData* kind = toolConfig(id);
    return kind && static_cast<int>(userData->checkPoints.size()) >= kind->unlockLevel;
}

bool GameData::isCanAddTool(int, unsigned n) const
{
    return userData->tools.size() + n <= static_cast<std::size_t>(kMaxToolCount);
}

// Joins id, stock, percent left and seconds left: booster 3, used up, with 1800 of 7200 seconds to
// go, gives "3_0_25_1800". Without a record it gives "3_0_-1_-1".
std::string GameData::toolState(int id) const
{
    const Tool* tool = getToolFromUserData(id);
    const std::vector<int> fields{id, tool ? tool->num : 0, getToolRecoveryTimePer(id), getToolRecoveryTime(id)};
    return MGF_Helper::string_joinInt(fields, "_");
}
