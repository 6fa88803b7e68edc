// What the farm screen does when the player data tells of a reply from the back-end.
#include "GameLogic/Farm/FarmScene.h"

#include "GameLogic/Common/AlertPanel.h"
#include "GameLogic/Common/CustomAlert.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Farm/FarmPlant.h"
#include "GameLogic/Farm/GameView_Harvest.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace {

constexpr float kReselectDelay = 0.2f;
constexpr float kHarvestGuideDelay = 0.3f;
// A harvest reply holds four numbers in this order: plant id, beans, diamonds, tool id.
// harvestCallBack turns away a shorter one before it indexes up to parts[3]; further numbers are
// accepted and not read.
constexpr std::size_t kGainParts = 4;

void postGuideStep()
{
    if (GameData::getInstance()->inGuide)
        MGF_App::getInstance()->postNotify("notify_guide_step_change", "", true);
}

// Without a model the key itself is returned, so a dialog still has some text to show.
std::string text(const std::string& section, const std::string& key)
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    return model ? model->getStringRes(section, key, "") : key;
}

} // namespace

void FarmScene::farmDataCallBack(const std::string& param)
{
    // The wait dialog goes before the reply is looked at, so it is gone whatever the reply holds.
    // Of the two parts just the first is read, as a yes or no: "1_7" loads the farm.
    GameData::getInstance()->removeWaitDlg();
    std::vector<std::string> parts;
    MGF_Helper::string_split(param, parts, "_");
    if (parts.size() != 2)
        return;
    closeCloud();
    if (MGF_Helper::string_atob(parts[0]))
        loadFarmData();
    else
        AlertPanel::showAlertPanel(AlertType::NetworkError, this, 1, nullptr);
}

void FarmScene::startPlantCallBack(const std::string& param)
{
    postGuideStep();
    const int plantId = MGF_Helper::string_atoi(param, 0);
    const Plant* plot = GameData::getInstance()->getPlantById(plantId);
    if (!plot)
        return;
    // The plot is the player's data and the FarmPlant its picture on the farm; phase and remaining
    // time are carried from the first to the second, which may be absent.
    FarmPlant* plant = getFarmPlantByPlantId(plantId);
    if (plant)
        plant->changePhase(plot->phase, plot->remainTime);
    clearSelect();
    // The plant, growing now, offers its speed-up; it is found again by its id, since the farm may have been drawn
    // anew meanwhile.
    later(kReselectDelay, [this, plantId] {
        if (FarmPlant* again = getFarmPlantByPlantId(plantId))
            selectPlant(again);
    });
}

void FarmScene::useNurimentCallBack(const std::string& param)
{
    postGuideStep();
    const int plantId = MGF_Helper::string_atoi(param, 0);
    // The reply counts only while a plant is still selected, and ids start at 1, so a param that
    // gives 0 ends here too.
    if (m_nSelectedPlantId < 1 || plantId < 1)
        return;
    refreshResourceData("");
    const Plant* plot = GameData::getInstance()->getPlantById(plantId);
    FarmPlant* plant = getFarmPlantByPlantId(plantId);
    if (plot && plant) {
        plant->changePhase(plot->phase, plot->remainTime);
        if (plot->phase == Plant::kRipe) {
            clearSelect();
            // The delayed step holds the id rather than the plant pointer, which may not outlive
            // the wait; if no plant has that id by then, the guide is not started.
            later(kHarvestGuideDelay, [this, plantId] {
                if (getFarmPlantByPlantId(plantId))
                    startGuide(29);
            });
        }
    }
    clearSelect();
}

void FarmScene::harvestCallBack(const std::string& param)
{
    // An empty reply brings no gains to list, so it just drops the selection.
    if (param.empty()) {
        clearSelect();
        return;
    }
    std::vector<int> parts;
    MGF_Helper::string_splitInt(param, parts, "_");
    if (parts.size() < kGainParts)
        return;
    // For example "12_30_0_5" is plant 12 with 30 beans, no diamonds and the tool with id 5: the
    // list gets a bean row and a tool row.
    const int plantId = parts[0];
    GameView_Harvest* list = makeHarvestList(parts[1], parts[2], parts[3]);
    if (!list)
        return;
    // The list closes at some later time, so its callback holds the farm weakly and looks the
    // plant up by id; if either is gone, nothing happens. On another player's farm the plant keeps
    // its phase and only its fruit count is redrawn.
    if (m_bFarmIsMine) {
        // The plot shows empty once the player has seen what it gave.
        list->m_fnCloseCallback = [weak = engine::WeakPtr<FarmScene>(this), plantId] {
            if (const auto farm = weak.lock())
                if (FarmPlant* plant = farm->getFarmPlantByPlantId(plantId))
                    plant->changePhase(Plant::kEmpty, 0);
        };
    } else if (FarmPlant* plant = getFarmPlantByPlantId(plantId)) {
        plant->refreshFruitCount();
    }
    addChild(list, 1);
    clearSelect();
}

// The list comes back without a parent, and the caller has to add it to the scene. Gains of zero
// or less get no row.
GameView_Harvest* FarmScene::makeHarvestList(int beans, int diamonds, int tool)
{
    auto* list = dynamic_cast<GameView_Harvest*>(GameView_Harvest::createMe(""));
    if (!list)
        return nullptr;
    if (beans > 0)
        list->addHarvest(HARVEST_BEAN, beans, true, 0);
    if (diamonds > 0)
        list->addHarvest(HARVEST_DIAMOND, diamonds, true, 0);
    // The last number is an id and not an amount: the row shows a count of 1 and the id goes along
    // as the final argument.
    if (tool > 0)
        list->addHarvest(HARVEST_TOOL, 1, true, tool);
    return list;
}

void FarmScene::stealCallBack(const std::string& param)
{
    // A steal reply has the same format as a harvest; m_bFarmIsMine decides there what becomes of
    // the plant.
    harvestCallBack(param);
}

void FarmScene::farmErrorCallBack(const std::string& param)
{
    auto* alert = dynamic_cast<CustomAlert*>(CustomAlert::createMe(""));
    if (!alert)
        return;
    // The reply is the tail of a text key: "3" looks up "tips_3" in the "farm_error_info" section.
    alert->updateAlertView(text("farm_error_info", "tips_" + param), text("dlg_quitlevel", "btn_yes"), nullptr, "",
                           nullptr);
    addChild(alert, 1);
}

// The parameter is not read, which is why useNurimentCallBack can pass an empty string.
void FarmScene::refreshResourceData(const std::string&)
{
    const UserData* user = GameData::getInstance()->GetUserData();
    GameUtils::setLabelString(inTopBar("WaterLabel"), MGF_Helper::string_itoa(user->water));
    GameUtils::setLabelString(inTopBar("SunLabel"), MGF_Helper::string_itoa(user->sun));
    GameUtils::setLabelString(inTopBar("MoneyLabel"), MGF_Helper::string_itoa(user->money));
}

void FarmScene::overWriteData(const std::string&)
{
    MGF_App::getInstance()->jumpView("MapScene", "", 0);
}

void FarmScene::gameResume(const std::string&)
{
    // Coming back to the game asks for the shown owner's farm again. That is left out during the
    // guide, before an owner is known, and while a cloud is held, since a change of farm is then
    // already under way.
    if (GameData::getInstance()->inGuide || m_strOwnerUserName.empty() || m_pCloud)
        return;
    visitFriendFarm(m_strOwnerUserName);
}
