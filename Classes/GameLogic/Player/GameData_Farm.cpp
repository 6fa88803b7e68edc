/*
 * Loads a farm from the back-end and carries out planting, feeding and growth on its plots. Each
 * request is built in the shared requestDoc and sent with the NET_ method that takes its reply;
 * those replies, not the request calls, update the plants held in farmData. A farm must therefore
 * be loaded through getFarmDataByUserName with kind 0 before a plant can be found by id. Sun,
 * water and diamonds come from the user data, and what a kind needs comes from ConfigData.
 */
#include "GameLogic/Player/GameData.h"

#include "GameLogic/Player/ConfigData.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace {

constexpr float kFarmWait = 10;
// Water and sun stand in for diamonds at this rate.
constexpr int kNutrimentPerDiamond = 10;
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kEmptyPlot = -1;
constexpr int kGrowUpSeconds = 10;

std::string plot(int n, const char* prefix)
{
    return prefix + MGF_Helper::string_itoa(n);
}

} // namespace

int GameData::getPlantPhase(int plantId, int remainTime) const
{
    const PlantConfigData* kind = ConfigData::getInstance()->getPlantById(plantId);
    if (remainTime < 0 || !kind)
        return Plant::kEmpty;
    // The remaining time is in milliseconds while growTime is in seconds. A growTime of 60 gives a
    // half of 30000: 30000 left is kGrowing, 29999 is kGrowingLate, 0 is kRipe and -1 is kEmpty.
    const int half = kind->growTime * kMillisecondsPerSecond / 2;
    if (remainTime >= half)
        return Plant::kGrowing;
    return remainTime == 0 ? Plant::kRipe : Plant::kGrowingLate;
}

// The plant stays owned by farmData. Loading a farm clears that list, so don't keep the pointer
// across a load; the reply handlers look the plant up again by id.
Plant* GameData::getPlantById(int plantId) const
{
    for (const auto& plant : farmData.plants)
        if (plant && plant->plantId == plantId)
            return plant.get();
    return nullptr;
}

void GameData::getFarmDataByUserName(const std::string& owner, int kind)
{
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    // The player's own seeds are listed only for their own farm; for anyone else the list goes out
    // empty.
    rapidjson::Value lands(rapidjson::kArrayType);
    if (owner == userName)
        for (const int seed : seeds)
            lands.PushBack(seed, allocator);
    requestDoc.AddMember("userName", rapidjson::Value(owner.c_str(), allocator), allocator);
    requestDoc.AddMember("landList", lands, allocator);
    // Kind 0 loads the whole farm behind a wait dialog. Other kinds only ask whether something is
    // ripe, without a dialog and without touching farmData.
    if (kind == 0) {
        showWaitDlg(kFarmWait);
        send("getFarmData", &GameData::NET_getFarmData);
    } else {
        send("getFarmData", &GameData::NET_getFarmState);
    }
}

void GameData::NET_getFarmData(bool ok, const std::string& text)
{
    removeWaitDlg();
    if (ok)
        engine::log("农场数据：%s", text.c_str());
    rapidjson::Document reply;
    // A reply that is no object holds no farm: the farm on show stays, as after a lost request.
    if (!ok || !MGF_Helper::json_readFromString(text, reply) || !reply.IsObject()) {
        // The first digit tells whether a farm was received, the second whether a plant is ripe.
        post("notify_get_farm_data", "0_0", true);
        return;
    }
    farmData.plants.clear();
    farmData.userName = MGF_Helper::json_readString(reply, "userName", "");
    bool ripe = false;
    for (int n = 1; n <= FarmData::kPlots; ++n) {
        // A missing plot reads as -2, one below the empty mark. It is stored as null, so plot n
        // keeps index n - 1, while -1 becomes a plant in the empty phase.
        const int remain = MGF_Helper::json_readInt(reply, plot(n, "farm").c_str(), kEmptyPlot - 1);
        if (remain < kEmptyPlot) {
            farmData.plants.push_back(nullptr);
            continue;
        }
        auto plant = std::make_shared<Plant>(Plant{n, getPlantPhase(n, remain), remain,
                                                   MGF_Helper::json_readInt(reply, plot(n, "gains").c_str(), 0),
                                                   MGF_Helper::json_readInt(reply, plot(n, "matureTime").c_str(), 0)});
        ripe = ripe || plant->phase == Plant::kRipe;
        farmData.plants.push_back(plant);
    }
    post("notify_get_farm_data", ripe ? "1_1" : "1_0", true);
}

void GameData::NET_getFarmState(bool ok, const std::string& text)
{
    if (ok)
        engine::log("农场按钮状态：%s", text.c_str());
    rapidjson::Document reply;
    if (!ok || !MGF_Helper::json_readFromString(text, reply) || !reply.IsObject()) {
        post("notify_get_farm_state", "0_0", true);
        return;
    }
    bool ripe = false;
    // Stops at the first ripe plot, since one is enough for the answer.
    for (int n = 1; n <= FarmData::kPlots && !ripe; ++n) {
        const int remain = MGF_Helper::json_readInt(reply, plot(n, "farm").c_str(), kEmptyPlot - 1);
        ripe = remain >= kEmptyPlot && getPlantPhase(n, remain) == Plant::kRipe;
    }
    post("notify_get_farm_state", ripe ? "1_1" : "1_0", true);
}

Plant* GameData::startPlant(int plantId)
{
    Plant* plant = getPlantById(plantId);
    // The plot must be empty. The returned plant is still unchanged here; its phase and time are
    // set when NET_startPlant gets the reply.
    if (!plant || plant->phase != Plant::kEmpty)
        return nullptr;
    newPlantRequest(plantId);
    send("startPlant", &GameData::NET_startPlant);
    showWaitDlg(kFarmWait);
    return plant;
}

void GameData::newPlantRequest(int plantId)
{
    // SetObject drops the members of the previous request, so extra members such as the price must
    // be added after this call.
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    requestDoc.AddMember("plantId", plantId, allocator);
}

Plant* GameData::plantOfReply(bool ok, const std::string& text, rapidjson::Document& reply)
{
    // Comes before the checks so that the wait dialog also closes after a failed request or an
    // unreadable reply.
    removeWaitDlg();
    if (!ok || !MGF_Helper::json_readFromString(text, reply) || !reply.IsObject())
        return nullptr;
    // A reply without a plantId looks for 0, which matches no plant because plots are numbered
    // from 1.
    return getPlantById(MGF_Helper::json_readInt(reply, "plantId", 0));
}

void GameData::NET_startPlant(bool ok, const std::string& text)
{
    rapidjson::Document reply;
    Plant* plant = plantOfReply(ok, text, reply);
    if (!plant)
        return;
    const int plantId = plant->plantId;
    const int time = MGF_Helper::json_readInt(reply, "time", 0);
    plant->phase = getPlantPhase(plantId, time);
    plant->remainTime = time;
    plant->gains = MGF_Helper::json_readInt(reply, "gains", 0);
    post("notify_start_plant", MGF_Helper::string_itoa(plantId), true);
}

int GameData::getNeedMoneyForNutriment(int plantId) const
{
    const PlantConfigData* kind = ConfigData::getInstance()->getPlantById(plantId);
    if (!kind)
        return 0;
    // Each shortage is cut off at zero on its own, so spare sun can't make up for missing water.
    // Lacking 12 sun and 13 water gives 25 and costs 2 diamonds; lacking 4 in all still costs 1.
    const int missing = std::max(0, kind->sunNeed - userData->sun) + std::max(0, kind->waterNeed - userData->water);
    return missing <= 0 ? 0 : std::max(missing / kNutrimentPerDiamond, 1);
}

bool GameData::useNutriment(int plantId, int, int)
{
    const PlantConfigData* kind = ConfigData::getInstance()->getPlantById(plantId);
    if (!getPlantById(plantId) || !kind)
        return false;
    const bool short_ = userData->sun < kind->sunNeed || userData->water < kind->waterNeed;
    const int price = short_ ? getNeedMoneyForNutriment(plantId) : 0;
    // The diamonds are taken and saved before the request leaves. Sun and water are deducted
    // later, in NET_useNutriment.
    if (price > 0) {
        if (!ReduceMoney(static_cast<unsigned>(price)))
            return false;
        used("钻石", "购买养料", price);
        purchased("养料", 1, price);
        saveUserDataLocal();
    }
    newPlantRequest(plantId);
    requestDoc.AddMember("money", price, requestDoc.GetAllocator());
    send("useNutriment", &GameData::NET_useNutriment);
    showWaitDlg(kFarmWait);
    return true;
}

void GameData::NET_useNutriment(bool ok, const std::string& text)
{
    rapidjson::Document reply;
    Plant* plant = plantOfReply(ok, text, reply);
    const PlantConfigData* kind = plant ? ConfigData::getInstance()->getPlantById(plant->plantId) : nullptr;
    if (!plant || !kind)
        return;
    const int plantId = plant->plantId;
    // Takes no more than the player holds, as diamonds covered the rest: with 12 sun and a need of
    // 30, 12 are taken.
    ReduceSun(std::min(userData->sun, kind->sunNeed));
    ReduceWater(std::min(userData->water, kind->waterNeed));
    const int time = MGF_Helper::json_readInt(reply, "time", 0);
    plant->phase = getPlantPhase(plantId, time);
    plant->remainTime = time;
    post("notify_use_nutriment", MGF_Helper::string_itoa(plantId), true);
    saveUserDataLocal();
}

bool GameData::plantGrowUp(int plantId)
{
    Plant* plant = getPlantById(plantId);
    if (!plant || (plant->phase != Plant::kGrowing && plant->phase != Plant::kGrowingLate))
        return false;
    // A numeric step to the next phase, so it depends on the order in which Plant numbers its
    // phases.
    ++plant->phase;
    plant->remainTime = now() + kGrowUpSeconds;
    return true;
}

// Counts plots that could be planted now. Without seeds that is none, and null plots are left out.
int GameData::getFreePlantNum() const
{
    if (seeds.empty())
        return 0;
    return static_cast<int>(std::ranges::count_if(
        farmData.plants, [](const auto& plant) { return plant && plant->phase == Plant::kEmpty; }));
}

int GameData::getFastestPlantTime() const
{
    if (!isMyFarm())
        return 0;
    int fastest = 0;
    for (const auto& plant : farmData.plants) {
        if (!plant || (plant->phase != Plant::kGrowing && plant->phase != Plant::kGrowingLate) ||
            plant->matureTime <= 0)
            continue;
        // Plants already due are skipped, and 0 stands for nothing to wait for. At time 1000,
        // mature times 1050, 1020 and 990 give 20.
        const int left = plant->matureTime - now();
        if (left > 0 && (fastest == 0 || left < fastest))
            fastest = left;
    }
    return fastest;
}

bool GameData::isMyFarm() const
{
    // Goes by the owner named in the loaded farm data, not by whose farm was last requested.
    return farmData.userName == userName;
}
