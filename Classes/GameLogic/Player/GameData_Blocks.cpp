/*
 * Handles the road blocks between levels: a block opens by waiting, by three friends' help or for
 * diamonds. Paying or the third helper only marks the block as passed; unlockBlock then adds the
 * record of the next level and lets the map move on. All of this works on the checkpoint records
 * in the user data.
 */
#include "GameLogic/Player/GameData.h"

namespace {

constexpr unsigned kBlockPrice = 9;

bool isRoadBlock(const CheckPoint* level)
{
    return level && level->type == CheckPoint::kRoadBlock && level->block;
}

bool allHelped(const Block& block)
{
    return !block.helpFriend1.empty() && !block.helpFriend2.empty() && !block.helpFriend3.empty();
}

} // namespace

bool GameData::isCanUnlockBlock(int levelId) const
{
    const CheckPoint* level = getCheckpointFromUserData(levelId);
    if (!isRoadBlock(level))
        return false;
    // The time must be strictly past: with unlockTime 500, the block is still closed at 500 and
    // opens at 501.
    return allHelped(*level->block) || level->block->unlockTime < now();
}

bool GameData::unlockBlock(int levelId)
{
    CheckPoint* level = getCheckpointFromUserData(levelId);
    // Only the block the player stands at opens; one behind them was opened already.
    if (!isRoadBlock(level) || levelId != getCurrentCheckpointId())
        return false;
    if (!level->pass && !isCanUnlockBlock(levelId))
        return false;
    level->pass = true;
    const int next = getNextCheckpointId();
    // A next id of -1 creates no record, yet the block still counts as opened and the map flag is
    // set.
    if (auto record = next == -1 ? nullptr : createNewCheckpoint(next, 0, 0, false)) {
        userData->checkPoints.push_back(record);
        openedPointBox(next);
        event("解锁路障");
        saveUserDataLocal();
    }
    mapMoveToNext = true;
    return true;
}

void GameData::buyBlock(int levelId, const std::function<void(bool)>& done)
{
    // ReduceMoney stands last in the chain, so diamonds are taken only once every other condition
    // holds. `done` also hears false for a block that needed no payment.
    CheckPoint* level = getCheckpointFromUserData(levelId);
    // A block that opens already, or one paid for, costs nothing more.
    const bool bought = isRoadBlock(level) && !level->pass && !isCanUnlockBlock(levelId) && ReduceMoney(kBlockPrice);
    if (bought) {
        used("钻石", "通过路障", static_cast<int>(kBlockPrice));
        purchased("路障", 1, static_cast<int>(kBlockPrice));
        level->pass = true;
        saveUserDataLocal();
    }
    if (done)
        done(bought);
}

bool GameData::helpUnlockBlock(const std::string& helperUserName)
{
    CheckPoint* level = getCheckpointFromUserData(getCurrentCheckpointId());
    if (!isRoadBlock(level) || level->pass)
        return false;
    Block& block = *level->block;
    // Each helper counts once. An empty name is turned away too while a slot is free, because it
    // equals that slot.
    if (helperUserName == block.helpFriend1 || helperUserName == block.helpFriend2 ||
        helperUserName == block.helpFriend3)
        return false;
    bool recorded = false;
    for (std::string* slot : {&block.helpFriend1, &block.helpFriend2, &block.helpFriend3}) {
        if (slot->empty()) {
            *slot = helperUserName;
            recorded = true;
            break;
        }
    }
    // Also reached when the slots were full beforehand: a further helper finds no slot but still
    // gets the block passed.
    if (allHelped(block)) {
        level->pass = true;
        recorded = true;
    }
    if (recorded)
        post("notify_help_block", helperUserName, true);
    saveUserDataLocal();
    return recorded;
}
