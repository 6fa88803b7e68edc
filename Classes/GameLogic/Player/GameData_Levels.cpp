/*
 * Keeps the player's level records in step with play, with the map's point list and with the
 * back-end. The order of userData->checkPoints matters: its last entry is the current level, and
 * clearing that one makes openNextPoint append its successor. cleanCheckPoint records a result,
 * pays the rewards, uploads the passed levels and saves. In the other direction,
 * mergeCheckpointData and overwriteCheckpointData take in the back-end's list. Ids are expected to
 * run on by one, because the next level is found by adding 1 to the current id.
 */
#include "GameLogic/Player/GameData.h"

#include "GameLogic/Player/ScenePointList.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

// The first clear of this level always gives the first seed, and nothing else drops.
constexpr int kFirstSeedLevel = 5;
constexpr int kFirstSeed = 1;
// Drops are drawn over 0 to 100, both included.
constexpr int kDrawTop = 100;
constexpr int kSecondsPerMinute = 60;

const ScenePoint* pointOf(int id)
{
    return ScenePointList::instance().find(id);
}

/// Id, score and stars of a level record text; missing parts read as 0.
std::vector<int> levelFields(const std::string& text)
{
    std::vector<std::string> parts;
    MGF_Helper::string_split(text, parts, "|");
    // Three slots whatever the text holds, so callers can index without a check: "12|3400" gives
    // 12, 3400 and 0, and parts after the third are ignored.
    std::vector<int> fields(3, 0);
    for (std::size_t i = 0; i < fields.size() && i < parts.size(); ++i)
        fields[i] = MGF_Helper::string_atoi(parts[i], 0);
    return fields;
}

std::string levelText(const CheckPoint& level)
{
    return MGF_Helper::string_joinInt({level.id, level.score, level.star}, "|");
}

} // namespace

int GameData::getCurrentCheckpointId() const
{
    return userData->checkPoints.empty() ? -1 : userData->checkPoints.back()->id;
}

// Gives -1 both for an empty record and at the end of the map. With 60 points, level 59 leads to
// 60, and level 60 leads to -1.
int GameData::getNextCheckpointId() const
{
    const int current = getCurrentCheckpointId();
    if (current == -1 || ScenePointList::instance().count() < current + 1)
        return -1;
    return current + 1;
}

CheckPoint* GameData::getCheckpointFromUserData(int id) const
{
    const auto& levels = userData->checkPoints;
    const auto level = std::ranges::find_if(levels, [id](const auto& l) { return l->id == id; });
    return level == levels.end() ? nullptr : level->get();
}

// Builds a record without adding it to userData; the caller does that. An id the map does not know
// gives nullptr, which callers have to test.
std::shared_ptr<CheckPoint> GameData::createNewCheckpoint(int id, int score, int stars, bool passed) const
{
    const ScenePoint* point = pointOf(id);
    if (!point)
        return nullptr;
    auto level = std::make_shared<CheckPoint>();
    level->id = id;
    level->score = score;
    level->star = stars;
    level->pass = passed;
    if (point->isRoadBlock()) {
        level->type = CheckPoint::kRoadBlock;
        // A block reached now starts its wait; one restored as passed is open already.
        const int unlockTime = passed ? 0 : now() + point->blockMinutes * kSecondsPerMinute;
        // Only road blocks carry a Block. With blockMinutes at 30, a block reached now opens 1800
        // seconds after now().
        level->block = std::make_unique<Block>(Block{unlockTime, "", "", ""});
    }
    return level;
}

// Returns false, with nothing changed, for an unknown point or a road block. Otherwise there are
// two paths: the current level, which may open the next one, and an older level, where a replay
// can only raise score and stars.
bool GameData::cleanCheckPoint(int id, int score, int stars, Reward& reward)
{
    const ScenePoint* point = pointOf(id);
    if (!point || point->isRoadBlock())
        return false;
    CheckPoint* level = getCheckpointFromUserData(id);
    if (id == getCurrentCheckpointId()) {
        level = userData->checkPoints.back().get();
        // At the end of the map the last level stays current; a replay of it counts like any replay.
        const bool firstClear = !level->pass;
        // Counting from 0 on a first clear pays for every star won. A replay is paid only for
        // stars above the earlier best, so going from 2 to 3 pays for the third.
        const int previous = firstClear ? 0 : level->star;
        level->pass = true;
        if (firstClear) {
            level->score = score;
            level->star = stars;
        } else {
            level->score = std::max(level->score, score);
            level->star = std::max(level->star, stars);
        }
        // Still uses level after openNextPoint could have grown the vector only if moved; the
        // object itself is held by a shared_ptr, so growing the vector does not move it.
        checkpointReward(*level, reward, previous);
        openNextPoint();
        mapMoveToNext = true;
    } else if (level) {
        // Has to be read before star is raised, or checkpointReward would see no gain and pay
        // nothing.
        const int previous = level->star;
        level->score = std::max(level->score, score);
        level->star = std::max(level->star, stars);
        checkpointReward(*level, reward, previous);
    }
    // Reached also when the id is a valid point without a record: no result is stored then, but
    // the upload and the save still run.
    updateCheckpointToServer();
    saveUserDataLocal();
    return true;
}

// The new record is not passed yet and, being last, becomes the current level. At the end of the
// map nothing is appended and the old last level stays current.
void GameData::openNextPoint()
{
    const int next = getNextCheckpointId();
    auto level = next == -1 ? nullptr : createNewCheckpoint(next, 0, 0, false);
    if (!level)
        return;
    userData->checkPoints.push_back(level);
    if (m_hooks.analytics.setLevel)
        m_hooks.analytics.setLevel(next);
    openedPointBox(next);
}

void GameData::openedPointBox(int id)
{
    // A map point's box is granted the moment the point is reached.
    const ScenePoint* point = pointOf(id);
    if (point && point->hasBox())
        getCheckpointBox(point->boxKind, point->boxCount);
}

void GameData::checkpointReward(const CheckPoint& level, Reward& reward, int previousStars)
{
    const ScenePoint* point = pointOf(level.id);
    if (level.star > previousStars) {
        reward.bean += getRewardBean(previousStars, level.star);
        AddBean(static_cast<unsigned>(reward.bean), true);
        created("豆子", "关卡奖励", reward.bean);
    }
    // The star beans are already paid at this point; the early return leaves out the sun, water
    // and random seed draws.
    if (level.id == kFirstSeedLevel && previousStars == 0) {
        AddSeed(kFirstSeed);
        reward.seed = kFirstSeed;
        saveUserDataLocal();
        return;
    }
    if (!point)
        return;
    if (const int sun = getDropNum(point->sun.chance, point->sun.min, point->sun.max); sun > 0) {
        reward.sun += sun;
        AddSun(sun);
    }
    if (const int water = getDropNum(point->water.chance, point->water.min, point->water.max); water > 0) {
        reward.water += water;
        AddWater(water);
    }
    dropSeed(*point, reward);
}

// Tries the chances in order and stops at the first hit, so a call gives one seed at most and
// earlier entries go first. Entry i stands for seed i + 1: with chances 0 and 20, the first is
// skipped and a draw of 15 gives seed 2.
void GameData::dropSeed(const ScenePoint& point, Reward& reward)
{
    for (std::size_t i = 0; i < point.seedChances.size(); ++i) {
        const int chance = point.seedChances[i];
        if (chance <= 0 || getRandomInt(0, kDrawTop) >= chance)
            continue;
        const int seed = static_cast<int>(i) + 1;
        // reward.seed is set only if AddSeed took the seed, but the search ends here either way.
        if (AddSeed(seed))
            reward.seed = seed;
        saveUserDataLocal();
        return;
    }
}

// The difference of two running sums over starBeans. With 5, 10 and 15 beans for the three stars,
// going from 1 to 3 stars gives 30 - 5 = 25. Stars beyond the table add nothing.
int GameData::getRewardBean(int fromStars, int toStars) const
{
    if (toStars <= fromStars)
        return 0;
    const auto sum = [this](int stars) {
        int beans = 0;
        for (int i = 0; i < std::min(stars, static_cast<int>(starBeans.size())); ++i)
            beans += starBeans[static_cast<std::size_t>(i)];
        return beans;
    };
    return sum(toStars) - sum(std::max(fromStars, 0));
}

// A hit needs a draw below chance: 30 is met by draws 0 to 29, and 0 is never met. On a hit the
// amount is drawn from min to max; a miss gives 0.
int GameData::getDropNum(int chance, int min, int max)
{
    return getRandomInt(0, kDrawTop) < chance ? getRandomInt(min, max) : 0;
}

void GameData::getCheckpointBox(const std::string& kind, int count)
{
    std::vector<std::string> parts;
    MGF_Helper::string_split(kind, parts, "_");
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // amount.
    const auto amount = static_cast<unsigned>(std::max(count, 0));
    if (parts.size() == 1 && parts[0] == "jewel") {
        AddMoney(amount, true);
        created("钻石", "关卡宝箱", count);
    } else if (parts.size() == 1 && parts[0] == "pea") {
        AddBean(amount, true);
        created("豆子", "关卡宝箱", count);
    } else if (parts.size() == 2 && parts[0] == "item") {
        // Reported by the tool's number, so "item_03" counts as tool 3.
        const int tool = MGF_Helper::string_atoi(parts[1], 0);
        AddTool(tool, amount);
        created(MGF_Helper::string_itoa(tool) + "号道具", "slots获得", count);
    }
}

void GameData::updateCheckpointToServer()
{
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    rapidjson::Value list(rapidjson::kArrayType);
    // Sends every passed level each time, not just the changed one. The open current level is left
    // out, so four cleared levels and one open one make four entries. The allocator copies the
    // text, which is needed because levelText returns a temporary.
    for (const auto& level : userData->checkPoints)
        if (level->pass)
            list.PushBack(rapidjson::Value(levelText(*level).c_str(), allocator), allocator);
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    requestDoc.AddMember("checkpointList", list, allocator);
    send("updateCheckpointData", &GameData::NET_updateCheckpoint);
}

void GameData::NET_updateCheckpoint(bool ok, const std::string&)
{
    engine::log("%s", ok ? "关卡数据同步成功" : "关卡数据同步失败");
}

// list has to be an array; both callers test that first. Entries that are not strings, or whose id
// is not on the map, are skipped.
void GameData::appendLevels(const rapidjson::Value& list)
{
    for (const auto& entry : list.GetArray()) {
        if (!entry.IsString())
            continue;
        const std::vector<int> fields = levelFields(entry.GetString());
        if (auto level = createNewCheckpoint(fields[0], fields[1], fields[2], true))
            userData->checkPoints.push_back(level);
    }
    // The open level's id comes from the number of entries, not from the last id, so the list is
    // taken to cover levels 1 to N: four entries open level 5. Past the end of the map nothing is
    // added.
    if (auto current = createNewCheckpoint(static_cast<int>(list.Size()) + 1, 0, 0, false))
        userData->checkPoints.push_back(current);
}

void GameData::mergeCheckpointData(const rapidjson::Value& list)
{
    if (!list.IsArray())
        return;
    auto& levels = userData->checkPoints;
    const auto entries = static_cast<std::size_t>(list.Size());
    // The extra 1 stands for the open level, which the back-end's list does not carry. Six entries
    // against six local records mean the back-end is further on, and its list replaces the local
    // one; against seven records only scores and stars are raised.
    if (entries + 1 > levels.size()) {
        levels.clear();
        appendLevels(list);
    } else {
        for (std::size_t i = 0; i < entries; ++i) {
            if (!list[static_cast<rapidjson::SizeType>(i)].IsString())
                continue;
            const std::vector<int> fields = levelFields(list[static_cast<rapidjson::SizeType>(i)].GetString());
            // Both lists are matched by position, so an entry counts only if the record in the
            // same place has the same id.
            if (!pointOf(fields[0]) || levels[i]->id != fields[0])
                continue;
            levels[i]->score = std::max(levels[i]->score, fields[1]);
            levels[i]->star = std::max(levels[i]->star, fields[2]);
        }
    }
    post("notify_get_overwrite_checkpoint", "", true);
}

// Unlike the merge, this drops local progress even when it is further on, and resets the tutorial
// and the map position with it.
void GameData::overwriteCheckpointData(const rapidjson::Value& list)
{
    if (!list.IsArray())
        return;
    userData->checkPoints.clear();
    appendLevels(list);
    clearGuideData();
    mapScrollY = 0;
    mapMoveToNext = false;
    post("notify_get_overwrite_checkpoint", "", true);
}

bool GameData::clearGuideData()
{
    guideIndex.clear();
    inGuide = false;
    return true;
}
