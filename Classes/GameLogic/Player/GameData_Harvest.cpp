/*
 * Turns ripe plants into beans, diamonds and tools, for the player's own harvest and for stealing
 * from friends. harvestPlant and stealPlant only check and send; the drops are drawn in the NET_
 * handlers once readFarmReply has accepted the answer. Each draw runs through getGainsItem, which
 * picks a weighted row of seedDrops or the built-in fallback, and then credit, which pays the
 * player and notes the result in a HarvestDrop. That record becomes the text of the notice. Boss
 * fees and tutorial progress are handled here as well.
 */
#include "GameLogic/Player/GameData.h"

#include "GameLogic/Player/XmlTable.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

#include <rapidjson/document.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr float kHarvestWait = 10;
// Without a table, a fruit is one of 99 outcomes: beans for 75 of them, diamonds for 5, a shovel for the rest.
constexpr int kFallbackOutcomes = 99;
constexpr int kFallbackBeanOutcomes = 75;
// A running bound, not a count: draws 0 to 74 give beans, 75 to 79 diamonds and 80 to 98 the tool,
// so 75, 5 and 19 of the 99 outcomes.
constexpr int kFallbackDiamondOutcomes = 80;
constexpr int kFallbackMostBeans = 75;
constexpr int kFallbackMostDiamonds = 3;
constexpr int kFallbackTool = 1;
// Far more than any plant bears: each fruit is one draw, and a reply that claims billions must not settle for ever.
constexpr int kMostFruits = 99;

// Attributes are taken by position and their names are not read: smallest amount, largest amount,
// weight. Reordering them in the XML changes what a row means. The element's own name becomes the
// kind that credit later splits.
std::vector<SeedDrop> readRows(const tinyxml2::XMLElement& kind)
{
    std::vector<SeedDrop> rows;
    for (const auto* row = kind.FirstChildElement(); row; row = row->NextSiblingElement()) {
        std::vector<int> values;
        for (const auto* a = row->FirstAttribute(); a && values.size() < 3; a = a->Next())
            values.push_back(MGF_Helper::string_atoi(a->Value(), 0));
        // A row with fewer than three values, or with a weight of 0 or less, could not be drawn
        // properly and is left out.
        if (values.size() < 3 || values[2] <= 0)
            continue;
        rows.push_back({row->Name(), values[0], values[1], values[2]});
    }
    return rows;
}

// The order is fixed for whoever reads the notice: plant, beans, diamonds, tool number. Plant 4
// with 12 beans, no diamonds and tool 1 gives "4_12_0_1".
std::string gainsPayload(int plantId, const HarvestDrop& drop)
{
    return MGF_Helper::string_joinInt({plantId, drop.pea, drop.jewel, drop.item}, "_");
}

} // namespace

void GameData::loadSeedDropXml(const char* fileName)
{
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* root = loadXmlTable(fileName, document);
    if (!root)
        return;
    for (const auto* kind = root->FirstChildElement(); kind; kind = kind->NextSiblingElement()) {
        if (!kind->FirstAttribute())
            continue;
        // The key is the element's first attribute, whatever its name. try_emplace keeps the first
        // table for an id, so a repeated id or a second load does not replace it.
        seedDrops.try_emplace(MGF_Helper::string_atoi(kind->FirstAttribute()->Value(), 0), readRows(*kind));
    }
}

// The fallback serves only when no table was loaded at all. Once there are tables, a plant without
// one, or with an empty one, gives nothing and leaves drop unchanged.
void GameData::getGainsItem(int plantId, HarvestDrop& drop)
{
    if (seedDrops.empty()) {
        fallbackGain(plantId, drop);
        return;
    }
    const auto table = seedDrops.find(plantId);
    if (table == seedDrops.end() || table->second.empty())
        return;
    // The weights are added in 64 bits, and a table heavier than an int draws as if it weighed that much.
    std::int64_t total = 0;
    for (const auto& row : table->second)
        total += row.weight;
    // The loop below walks the rows, taking each weight off r until the rest fits. With weights 10
    // and 20, r = 10 picks the first row, while r = 25 leaves 15 and picks the second.
    int r = getRandomInt(0, static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
    const SeedDrop* chosen = nullptr;
    for (const auto& row : table->second) {
        if (r <= row.weight) {
            chosen = &row;
            break;
        }
        r -= row.weight;
    }
    if (chosen)
        credit(chosen->kind, getRandomInt(chosen->minCount, chosen->maxCount), drop,
               std::to_string(plantId) + "号种子获得");
}

// Understands "jewel", "pea" and "item_" followed by a tool number; any other kind pays nothing
// and leaves drop unchanged.
void GameData::credit(const std::string& kind, int amount, HarvestDrop& drop, const std::string& source)
{
    // A table may give a draw of less than nothing; the wallet takes no negative amount, so it gives nothing.
    if (amount < 0)
        return;
    std::vector<std::string> parts;
    MGF_Helper::string_split(kind, parts, "_");
    const auto count = static_cast<unsigned>(amount);
    // Each draw shows its own amount: the list names the latest draw of each kind, while the wallet gets them all.
    if (parts.size() == 1 && parts[0] == "jewel") {
        AddMoney(count, true);
        drop.jewel = amount;
        created("钻石", source, amount);
    } else if (parts.size() == 1 && parts[0] == "pea") {
        AddBean(count, true);
        drop.pea = amount;
        created("豆子", source, amount);
    } else if (parts.size() == 2 && parts[0] == "item") {
        // Holds the tool's number, where jewel and pea hold amounts: "item_3" with amount 2 adds
        // two of tool 3 and sets drop.item to 3.
        drop.item = MGF_Helper::string_atoi(parts[1], 0);
        AddTool(drop.item, count);
        created(std::to_string(drop.item) + "号道具", source, amount);
    }
}

void GameData::fallbackGain(int plantId, HarvestDrop& drop)
{
    const std::string source = std::to_string(plantId) + "号偷取种子获得";
    const int r = std::min(getRandomInt(0, kFallbackOutcomes - 1), kFallbackOutcomes - 1);
    if (r < kFallbackBeanOutcomes)
        credit("pea", getRandomInt(1, kFallbackMostBeans), drop, source);
    else if (r < kFallbackDiamondOutcomes)
        credit("jewel", getRandomInt(1, kFallbackMostDiamonds), drop, source);
    else
        credit("item_" + MGF_Helper::string_itoa(kFallbackTool), 1, drop, source);
}

// True means only that the request was sent. The HarvestDrop argument is not filled; the gains
// come later with notify_harvest_plant.
bool GameData::harvestPlant(int plantId, HarvestDrop&)
{
    const Plant* plant = getPlantById(plantId);
    if (!plant || plant->phase != Plant::kRipe)
        return false;
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    requestDoc.AddMember("plantId", plantId, allocator);
    send("harvestPlant", &GameData::NET_harvestPlant);
    showWaitDlg(kHarvestWait);
    return true;
}

// Sorts an answer into three results. A failed call or text that is not a JSON object is Unusable,
// ret equal to 0 is Refused, and the rest is Accepted, including a reply without ret, which reads
// as 1. The caller owns reply and reads its fields only after Accepted.
GameData::FarmReply GameData::readFarmReply(bool ok, const std::string& text, const char* netError,
                                            rapidjson::Document& reply)
{
    // Comes before the early returns, so the wait dialog goes away on each of them.
    removeWaitDlg();
    if (!ok) {
        post("notify_farm_error", netError, true);
        return FarmReply::Unusable;
    }
    if (!MGF_Helper::json_readFromString(text, reply) || !reply.IsObject())
        return FarmReply::Unusable;
    if (MGF_Helper::json_readInt(reply, "ret", 1) == 0) {
        if (reply.HasMember("message"))
            post("notify_farm_error", MGF_Helper::json_readString(reply, "message", ""), true);
        return FarmReply::Refused;
    }
    return FarmReply::Accepted;
}

void GameData::NET_harvestPlant(bool ok, const std::string& text)
{
    rapidjson::Document reply;
    if (readFarmReply(ok, text, "net error", reply) != FarmReply::Accepted)
        return;
    const int plantId = MGF_Helper::json_readInt(reply, "plantId", 0);
    // Looked up again by the id in the reply, because the plants may have changed since the
    // request was sent.
    Plant* plant = getPlantById(plantId);
    if (!plant)
        return;
    // The plot is emptied only after the back-end has accepted; a refused or failed harvest leaves
    // the plant ripe.
    plant->phase = Plant::kEmpty;
    plant->remainTime = 0;
    plant->gains = 0;
    HarvestDrop drop;
    const int fruits = MGF_Helper::json_readInt(reply, "gains", 0);
    if (fruits > kMostFruits)
        engine::logError("harvest of plant %d: %d fruits is more than a plot bears; %d taken", plantId, fruits,
                         kMostFruits);
    // One draw for each fruit, all into the same drop. A reply of 120 fruits makes 99 draws; 0 or
    // a negative number makes none, yet the emptied plot is still saved and posted.
    for (int fruit = std::min(fruits, kMostFruits); fruit > 0; --fruit)
        getGainsItem(plantId, drop);
    saveUserDataLocal();
    post("notify_harvest_plant", gainsPayload(plantId, drop), true);
}

bool GameData::stealPlant(const std::vector<Plant*>& plants, const std::string& friendName, int plantId)
{
    // Ripeness is judged on the plants the caller passes in, and null entries are skipped.
    const bool ripe = std::ranges::any_of(
        plants, [plantId](const Plant* p) { return p && p->plantId == plantId && p->phase == Plant::kRipe; });
    if (!ripe)
        return false;
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    requestDoc.AddMember("friendName", rapidjson::Value(friendName.c_str(), allocator), allocator);
    requestDoc.AddMember("plantId", plantId, allocator);
    send("stealPlant", &GameData::NET_stealPlant);
    showWaitDlg(kHarvestWait);
    return true;
}

void GameData::NET_stealPlant(bool ok, const std::string& text)
{
    rapidjson::Document reply;
    const FarmReply answer = readFarmReply(ok, text, "0", reply);
    if (answer == FarmReply::Unusable)
        return;
    if (answer == FarmReply::Accepted) {
        const int plantId = MGF_Helper::json_readInt(reply, "plantId", 0);
        if (Plant* plant = getPlantById(plantId)) {
            plant->gains = MGF_Helper::json_readInt(reply, "gains", 0);
            HarvestDrop drop;
            // A theft makes a single draw, whatever number the reply gives for gains.
            getGainsItem(plantId, drop);
            saveUserDataLocal();
            post("notify_steal_plant", gainsPayload(plantId, drop), true);
        }
    }
    // Every answer of the back-end counts as an attempt, refused or not, and whether or not the farm is still on show.
    event("偷取好友种子");
}

bool GameData::getStealList()
{
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    rapidjson::Value names(rapidjson::kArrayType);
    for (const auto& f : userData->friends) {
        if (!f->friendData || f->friendData->friendName.empty())
            continue;
        // Cleared before asking, so only friends named in the reply become stealable. If the
        // request fails, the flags stay false.
        f->friendData->canSteal = false;
        names.PushBack(rapidjson::Value(f->friendData->friendName.c_str(), allocator), allocator);
    }
    // AddMember moves names into the document, so the local value must not be used after this.
    requestDoc.AddMember("userNameList", names, allocator);
    send("getStealList", &GameData::NET_getStealList);
    return true;
}

void GameData::NET_getStealList(bool ok, const std::string& text)
{
    rapidjson::Document reply;
    if (!ok || !MGF_Helper::json_readFromString(text, reply) || !reply.IsObject() || !reply.HasMember("stealList"))
        return;
    if (reply["stealList"].IsArray()) {
        const rapidjson::Value& list = reply["stealList"];
        for (const auto& name : list.GetArray()) {
            Friend* f = name.IsString() ? getFriendByUserName(name.GetString()) : nullptr;
            if (f && f->friendData)
                f->friendData->canSteal = true;
        }
    }
    // Also posted when stealList is there but is not an array; listeners then find the flags
    // cleared by getStealList.
    post("notify_steal_list", "", true);
}

void GameData::clearFriendHarvestState()
{
    for (const auto& f : userData->friends)
        if (f->friendData)
            f->friendData->canSteal = false;
}

// The sign is tested before the cast, since -1 as an unsigned 32-bit number would ask for
// 4294967295 beans. Spending is reported only when the wallet agreed.
bool GameData::reduceBeanByBoss(int bossId, int price)
{
    if (price < 0 || !ReduceBean(static_cast<unsigned>(price)))
        return false;
    // The fight itself writes nothing: the wallet's upload saves the balance once the back-end has it.
    used("豆子", "攻打" + std::to_string(bossId) + "号BOSS", price);
    return true;
}

// True only the first time a step is recorded; a repeated id changes nothing and saves nothing.
bool GameData::setGuideIndex(int guideId)
{
    if (std::ranges::find(guideIndex, guideId) != guideIndex.end())
        return false;
    guideIndex.push_back(guideId);
    saveUserDataLocal();
    return true;
}

void GameData::addGuideTool(int toolId)
{
    // The tutorial hands out one booster; a player who owns more keeps them.
    if (Tool* tool = getToolFromUserData(toolId)) {
        tool->num = std::max(tool->num, 1);
        tool->recoverTime = 0;
    } else if (AddTool(toolId, 1)) {
        created(std::to_string(toolId) + "号道具", "新手引导赠送", 1);
    }
    saveUserDataLocal();
    post("notify_chessboard_prop_status_change", toolState(toolId), true);
}
