#include "GameLogic/Player/GameData.h"

#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/SaveReader.h"
#include "MGF/Storage/MGF_IO.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <algorithm>
#include <filesystem>

// "userData.txt", masked: the version, the user name, lives, beans, diamonds, sun, water, the next life's time, four
// flags, then counted lists of guide ids, levels (a road block carries its block), boosters and seeds.

namespace {

constexpr const char* kVersionPrefix = "ver:";
// Where a save that is about to be replaced is kept, so that the player's progress is never written over unseen.
constexpr const char* kKeptSaveFile = "userData.damaged";
// Below this a file cannot even hold its version.
constexpr int kShortestSave = 7;
constexpr int kNewLives = 5;
constexpr int kNewBeans = 500;
constexpr int kNewDiamonds = 20;
constexpr int kNewSun = 10;
constexpr int kNewWater = 10;
// The fewest bytes of each kind of record, for telling a count that the file cannot hold.
constexpr int kLevelBytes = 17;
constexpr int kToolBytes = 12;
constexpr int kIdBytes = 4;

/// What a save file holds, read whole before any of it is taken.
struct SavedState
{
    std::string userName;
    int lives = 0, bean = 0, money = 0, sun = 0, water = 0, lifeRecoverTime = 0;
    bool socialRewardGot = false, lifeNotifyOn = false, firstPurchaseDone = false, commentRewardGot = false;
    std::vector<int> guides;
    std::vector<std::shared_ptr<CheckPoint>> levels;
    std::vector<std::shared_ptr<Tool>> tools;
    std::vector<int> seeds;
};

std::vector<int> readIds(SaveReader& in)
{
    std::vector<int> ids(static_cast<std::size_t>(in.count(kIdBytes)));
    for (int& id : ids)
        id = in.int32();
    return ids;
}

std::shared_ptr<CheckPoint> readLevel(SaveReader& in)
{
    auto level = std::make_shared<CheckPoint>();
    level->id = in.int32();
    level->score = in.int32();
    level->star = in.int32();
    level->type = in.int32();
    level->pass = in.flag();
    if (level->type == CheckPoint::kRoadBlock) {
        level->block = std::make_unique<Block>();
        level->block->unlockTime = in.int32();
        level->block->helpFriend1 = in.text();
        level->block->helpFriend2 = in.text();
        level->block->helpFriend3 = in.text();
    }
    return level;
}

bool readState(SaveReader& in, SavedState& state)
{
    state.userName = in.text();
    state.lives = in.int32();
    state.bean = in.int32();
    state.money = in.int32();
    state.sun = in.int32();
    state.water = in.int32();
    state.lifeRecoverTime = in.int32();
    state.socialRewardGot = in.flag();
    state.lifeNotifyOn = in.flag();
    state.firstPurchaseDone = in.flag();
    state.commentRewardGot = in.flag();
    state.guides = readIds(in);
    for (int i = in.count(kLevelBytes); i > 0 && in.ok(); --i)
        state.levels.push_back(readLevel(in));
    for (int i = in.count(kToolBytes); i > 0 && in.ok(); --i)
        state.tools.push_back(std::make_shared<Tool>(Tool{in.int32(), in.int32(), in.int32()}));
    state.seeds = readIds(in);
    return in.ok();
}

void writeLevel(MGF_Ext_DataStream& out, const CheckPoint& level)
{
    out.write_int32(level.id);
    out.write_int32(level.score);
    out.write_int32(level.star);
    out.write_int32(level.type);
    out.write_int8(level.pass ? 1 : 0);
    if (level.type != CheckPoint::kRoadBlock)
        return;
    const Block block = level.block ? *level.block : Block{};
    out.write_int32(block.unlockTime);
    out.write_utf8(block.helpFriend1);
    out.write_utf8(block.helpFriend2);
    out.write_utf8(block.helpFriend3);
}

} // namespace

std::string GameData::getDataVersion()
{
    return std::string(kVersionPrefix) + kDataVersion;
}

bool GameData::isCurrentVersion(const std::string& text)
{
    return text == getDataVersion();
}

void GameData::saveUserDataLocal()
{
    saveStream.clear();
    writeSave();
    if (m_saveHeld)
        return;
    // A failed write leaves the old file; the next change writes it again.
    if (!saveStream.save(MGF_IO::file_get_writePath(kSaveFile), true))
        engine::logError("could not write %s", kSaveFile);
}

void GameData::writeSave()
{
    const UserData& user = *userData;
    saveStream.write_utf8(getDataVersion());
    saveStream.write_utf8(userName);
    for (const int value : {user.lives, user.bean, user.money, user.sun, user.water, user.lifeRecoverTime})
        saveStream.write_int32(value);
    for (const bool value : {socialRewardGot, lifeNotifyOn, firstPurchaseDone, commentRewardGot})
        saveStream.write_int8(value ? 1 : 0);
    saveStream.write_int32(static_cast<int>(guideIndex.size()));
    for (const int id : guideIndex)
        saveStream.write_int32(id);
    saveStream.write_int32(static_cast<int>(user.checkPoints.size()));
    for (const auto& level : user.checkPoints)
        writeLevel(saveStream, *level);
    saveStream.write_int32(static_cast<int>(user.tools.size()));
    for (const auto& tool : user.tools) {
        saveStream.write_int32(tool->id);
        saveStream.write_int32(tool->num);
        saveStream.write_int32(tool->recoverTime);
    }
    saveStream.write_int32(static_cast<int>(seeds.size()));
    for (const int id : seeds)
        saveStream.write_int32(id);
}

void GameData::loadLocalUserData()
{
    m_saveHeld = false;
    saveStream.clear();
    if (!saveStream.load(MGF_IO::file_get_writePath(kSaveFile), true)) {
        setAsideSave("could not be read");
        createNewDataFile();
        return;
    }
    // A stub of a file is replaced, and the fresh data that replaced it is read back below.
    if (saveStream.getLength() < kShortestSave) {
        setAsideSave("is too short to be a save");
        createNewDataFile();
    }
    SaveReader in(saveStream);
    if (!isCurrentVersion(in.text())) {
        setAsideSave("is of another version");
        createNewDataFile();
        return;
    }
    if (!readSave(in)) {
        setAsideSave("is damaged");
        createNewDataFile();
        return;
    }
    addMissingTools();
    addOfflineLives();
}

bool GameData::readSave(SaveReader& in)
{
    SavedState state;
    if (!readState(in, state))
        return false;
    UserData& user = *userData;
    userName = state.userName;
    user.lives = state.lives;
    user.bean = state.bean;
    user.money = state.money;
    user.sun = state.sun;
    user.water = state.water;
    user.lifeRecoverTime = state.lifeRecoverTime;
    socialRewardGot = state.socialRewardGot;
    lifeNotifyOn = state.lifeNotifyOn;
    firstPurchaseDone = state.firstPurchaseDone;
    commentRewardGot = state.commentRewardGot;
    guideIndex = std::move(state.guides);
    user.checkPoints = std::move(state.levels);
    user.tools = std::move(state.tools);
    seeds = std::move(state.seeds);
    return true;
}

void GameData::setAsideSave(const char* why)
{
    const std::string path = MGF_IO::file_get_writePath(kSaveFile);
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error)
        return;
    // Moved, not copied: that needs no room on the disk and no right to read the file.
    if (engine::files::moveFile(path, MGF_IO::file_get_writePath(kKeptSaveFile))) {
        engine::logError("%s %s; kept as %s", kSaveFile, why, kKeptSaveFile);
        return;
    }
    m_saveHeld = true;
    engine::logError("%s %s and cannot be kept aside: it stays as it is, and nothing is saved over it until the next "
                     "start",
                     kSaveFile, why);
}

void GameData::addMissingTools()
{
    std::vector<const ToolConfigData*> kinds;
    ConfigData::getInstance()->getToolList(kinds);
    for (const ToolConfigData* kind : kinds)
        if (!getToolFromUserData(kind->id))
            userData->tools.push_back(std::make_shared<Tool>(Tool{kind->id, 0, 0}));
}

void GameData::addOfflineLives()
{
    UserData& user = *userData;
    if (user.lifeRecoverTime <= 0)
        return;
    if (now() >= user.lifeRecoverTime) {
        while (user.lives < kMaxLives && now() > user.lifeRecoverTime) {
            ++user.lives;
            if (user.lives >= kMaxLives) {
                user.lifeRecoverTime = 0;
                break;
            }
            user.lifeRecoverTime += kLifeSeconds;
        }
    } else if (user.lifeRecoverTime - now() > kLifeSeconds && user.lives < kMaxLives) {
        // The clock was set back: a life is never more than one period away.
        user.lifeRecoverTime = now() + kLifeSeconds;
    }
    saveUserDataLocal();
    if (user.lifeRecoverTime > 0)
        startSchedule();
}

void GameData::createNewDataFile()
{
    engine::log("init new userData,first play!!");
    initUserData();
    created("豆子", "注册赠送", kNewBeans);
    created("钻石", "注册赠送", kNewDiamonds);
    saveUserDataLocal();
}

void GameData::initUserData()
{
    UserData& user = *userData;
    userName.clear();
    socialRewardGot = false;
    user.lives = kNewLives;
    user.bean = kNewBeans;
    user.money = kNewDiamonds;
    user.sun = kNewSun;
    user.water = kNewWater;
    user.lifeRecoverTime = 0;
    user.checkPoints.clear();
    user.checkPoints.push_back(std::make_shared<CheckPoint>());
    user.checkPoints.back()->id = 1;
    user.tools.clear();
    addMissingTools();
    // A new player has seen no guide, whatever the one before had seen in this run.
    guideIndex.clear();
}
