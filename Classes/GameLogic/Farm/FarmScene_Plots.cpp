// The plots of the farm on show, what a tap on one offers, and the ways to another farm.
#include "GameLogic/Farm/FarmScene.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/Common/GuideRoad.h"
#include "GameLogic/Farm/FarmNeedPlantFood.h"
#include "GameLogic/Farm/FarmPlant.h"
#include "GameLogic/Farm/FarmView_Friend.h"
#include "GameLogic/Farm/GameView_Cloud.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/Friend.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/HarvestDrop.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace {

constexpr float kPlantScale = 0.6666667f;
constexpr int kGridColumns = 3;
constexpr float kGridStep = 0.25f;
constexpr float kPanelSeconds = 0.2f;
/// The name's plate reaches this far beyond the name's own width.
constexpr float kNamePlateMore = 55, kNameBackHeight = 90;
constexpr float kGuideWait = 1.0f, kGuideStepDelay = 0.3f;
constexpr int kSowGuide = 27, kGrowGuide = 28, kHarvestGuide = 29, kFriendsGuide = 30;

void postGuideStep()
{
    MGF_App::getInstance()->postNotify("notify_guide_step_change", "", true);
}

} // namespace

FarmPlant* FarmScene::createNewPlant(const Plant* plot)
{
    FarmPlant* plant = FarmPlant::createPlant(plot->plantId, kPlantSize);
    if (plant)
        plant->changePhase(plot->phase, plot->remainTime);
    return plant;
}

void FarmScene::loadFarmData()
{
    GameData* data = GameData::getInstance();
    // A running tutorial step points at the plots as they stand.
    if (data->inGuide)
        return;
    showOwner();
    if (m_pLandContainer)
        m_pLandContainer->removeAllChildren();
    clearCacheData();
    clearSelect();
    m_bFarmIsMine = data->isMyFarm();
    if (m_pHomeButton)
        m_pHomeButton->setVisible(!m_bFarmIsMine);
    if (m_pTopBar)
        m_pTopBar->setVisible(m_bFarmIsMine);
    const auto& plots = data->getFarmData()->plants;
    for (std::size_t i = 0; i < plots.size(); ++i)
        addPlot(plots[i].get(), static_cast<int>(i));
    if (!plots.empty() && plots.front() && m_bFarmIsMine)
        goOnWithGuides(*plots.front());
}

// The tutorial teaches on the first plot, and a game quit inside it leaves the plot further on than the guides: each
// guide that the plot has gone past is passed by, and the next one comes.
void FarmScene::goOnWithGuides(const Plant& first)
{
    if (first.phase == Plant::kRipe) {
        startGuide(kHarvestGuide);
        return;
    }
    if (first.phase != Plant::kEmpty) {
        // Growing: the speed-up's guide follows the sowing's at once, and comes here only when a quit took away the
        // sowing's reply.
        startGuide(kGrowGuide);
        return;
    }
    // Empty again after the sown plant was harvested: the friends' guide closes the tutorial, if it has not yet.
    if (GuideRoad::isGuideSeen(kGrowGuide) || !startGuide(kSowGuide))
        startGuide(kFriendsGuide);
}

void FarmScene::showOwner()
{
    GameData* data = GameData::getInstance();
    if (!m_pFriendInfo)
        return;
    if (m_strOwnerUserName == data->getUserName()) {
        m_pFriendInfo->setVisible(false);
        return;
    }
    m_pFriendInfo->setVisible(true);
    const Friend* owner = data->getFriendByUserName(m_strOwnerUserName);
    if (!owner || !m_pFriendName)
        return;
    m_pFriendPicture->showFriend(owner);
    m_pFriendName->setString(owner->name);
    if (m_pFriendNameBack)
        m_pFriendNameBack->setContentSize({m_pFriendName->getContentSize().width + kNamePlateMore, kNameBackHeight});
}

// A plot the back-end does not offer, or of a plant the plant table lacks, keeps its place in the lists empty.
void FarmScene::addPlot(const Plant* plot, int index)
{
    FarmPlant* plant = plot ? createNewPlant(plot) : nullptr;
    engine::ui::Button* land = plant ? engine::ui::Button::create("land.png") : nullptr;
    if (!land) {
        m_vLandButtons.push_back(nullptr);
        m_vPlants.push_back(nullptr);
        return;
    }
    // The plant on the plot takes its touches.
    land->setEnabled(false);
    const int row = index / kGridColumns;
    land->setPositionPercent(
        {static_cast<float>(index % kGridColumns + 1) * kGridStep, static_cast<float>(kGridColumns - row) * kGridStep});
    m_vLandButtons.push_back(land);
    m_pLandContainer->addChild(land);
    plant->setScale(kPlantScale);
    plant->setSelectCallBack([this](FarmPlant* tapped) { onPlantTapped(tapped); });
    const engine::Size size = land->getContentSize();
    plant->setPosition(size.width / 2, size.height / 4);
    m_vPlants.push_back(plant);
    land->addChild(plant);
}

// The friends' guide closes the farm's tutorial. A guide that a quit passed by (the harvest's, left with its list
// open) stays unseen, and would otherwise come back, with the friends' after it, at the next ripe first plot.
bool FarmScene::startGuide(int guideId)
{
    if (GuideRoad::isGuideSeen(kFriendsGuide))
        return false;
    return GuideRoad::showGuideScene(this, guideId, GUIDE_OBJ_FARM);
}

void FarmScene::onPlantTapped(FarmPlant* plant)
{
    selectPlant(plant);
    GameData* data = GameData::getInstance();
    if (!data->inGuide)
        return;
    const int guide = GuideRoad::currentGuideId();
    // The sowing guide waits for the bottom panel to rise before it points at Sow.
    if (guide == kSowGuide)
        data->showWaitDlg(kGuideWait);
    // The harvest guide steps aside while the harvest list shows; the list's closing moves it on.
    if (guide == kHarvestGuide) {
        MGF_App::getInstance()->postNotify("notify_guide_hide", "", true);
        return;
    }
    later(kGuideStepDelay, postGuideStep);
}

void FarmScene::selectPlant(FarmPlant* plant)
{
    if (!plant)
        return;
    if (plant->getPlantId() == m_nSelectedPlantId) {
        clearSelect();
        return;
    }
    m_nSelectedPlantId = plant->getPlantId();
    if (!m_bFarmIsMine) {
        stealSelected();
        return;
    }
    if (plant->getPhase() == Plant::kRipe) {
        // The choice stays until the reply says what the harvest gave.
        HarvestDrop drop;
        GameData::getInstance()->harvestPlant(m_nSelectedPlantId, drop);
        return;
    }
    showBottomPanel(true);
    if (plant->getPhase() != Plant::kEmpty)
        showNeeds();
}

void FarmScene::stealSelected()
{
    GameData* data = GameData::getInstance();
    std::vector<Plant*> plots;
    for (const auto& plot : data->getFarmData()->plants)
        plots.push_back(plot.get());
    // Only a ripe plant is worth a theft; the player data sends nothing for the others.
    data->stealPlant(plots, data->getFarmData()->userName, m_nSelectedPlantId);
    clearSelect();
}

void FarmScene::showNeeds()
{
    if (const PlantConfigData* kind = ConfigData::getInstance()->getPlantById(m_nSelectedPlantId)) {
        GameUtils::setLabelString(inBottomPanel("WaterLabel"), MGF_Helper::string_itoa(kind->waterNeed));
        GameUtils::setLabelString(inBottomPanel("SunLabel"), MGF_Helper::string_itoa(kind->sunNeed));
    }
}

void FarmScene::clearSelect()
{
    m_nSelectedPlantId = -1;
    showBottomPanel(false);
}

void FarmScene::showBottomPanel(bool show)
{
    if (!m_pBottomPanel)
        return;
    const Plant* plot = GameData::getInstance()->getPlantById(m_nSelectedPlantId);
    if (show && plot) {
        m_pBottomPanel->setVisible(true);
        const bool empty = plot->phase == Plant::kEmpty;
        for (const char* name : {"InfoPanel", "SpeedButton"})
            if (engine::ui::Widget* part = inBottomPanel(name))
                part->setVisible(!empty);
        if (engine::ui::Widget* sow = inBottomPanel("SowButton"))
            sow->setVisible(empty);
    }
    show = show && plot;
    m_pBottomPanel->stopAllActions();
    const float y = show ? 0 : -m_pBottomPanel->getContentSize().height;
    engine::FiniteTimeAction* last = show ? static_cast<engine::FiniteTimeAction*>(engine::Show::create())
                                          : static_cast<engine::FiniteTimeAction*>(engine::Hide::create());
    m_pBottomPanel->runAction(engine::Sequence::create(
        engine::Ease::create(engine::MoveTo::create(kPanelSeconds, {m_pBottomPanel->getPositionX(), y}),
                             engine::Easing::SineIn),
        last));
}

void FarmScene::sowButtonPressed()
{
    if (m_nSelectedPlantId >= 1)
        GameData::getInstance()->startPlant(m_nSelectedPlantId);
}

void FarmScene::speedUpButtonPressed()
{
    if (m_nSelectedPlantId < 1)
        return;
    const PlantConfigData* kind = ConfigData::getInstance()->getPlantById(m_nSelectedPlantId);
    if (!kind)
        return;
    GameData* data = GameData::getInstance();
    const UserData* user = data->GetUserData();
    if (user->water >= kind->waterNeed && user->sun >= kind->sunNeed) {
        data->useNutriment(m_nSelectedPlantId, kind->waterNeed, kind->sunNeed);
        return;
    }
    openShortfall(m_nSelectedPlantId, std::max(kind->waterNeed - user->water, 0),
                  std::max(kind->sunNeed - user->sun, 0));
}

void FarmScene::openShortfall(int plantId, int water, int sun)
{
    auto* dialog = dynamic_cast<FarmNeedPlantFood*>(FarmNeedPlantFood::createMe(""));
    if (!dialog)
        return;
    // The dialog buys for the plant it was opened for, whatever is selected by the time Buy is pressed.
    dialog->m_fnBuyCallback = [plantId] {
        const PlantConfigData* kind = ConfigData::getInstance()->getPlantById(plantId);
        return kind && GameData::getInstance()->useNutriment(plantId, kind->waterNeed, kind->sunNeed);
    };
    dialog->updateNeedInfo(water, sun, GameData::getInstance()->getNeedMoneyForNutriment(plantId));
    addChild(dialog, 1);
}

FarmPlant* FarmScene::getFarmPlantByPlantId(int plantId) const
{
    const auto found =
        std::ranges::find_if(m_vPlants, [plantId](const FarmPlant* p) { return p && p->getPlantId() == plantId; });
    return found == m_vPlants.end() ? nullptr : *found;
}

void FarmScene::visitFriendFarm(const std::string& userName)
{
    // Without a farm to ask for there is nothing to wait for; and one curtain is enough.
    if (userName.empty())
        return;
    GameData::getInstance()->getFarmDataByUserName(userName, 0);
    m_strOwnerUserName = userName;
    if (m_pCloud)
        return;
    m_pCloud = dynamic_cast<GameView_Cloud*>(GameView_Cloud::createMe(""));
    if (!m_pCloud)
        return;
    m_pCloud->doCloseAnimation(nullptr);
    addChild(m_pCloud, 2);
}

void FarmScene::closeCloud()
{
    if (!m_pCloud)
        return;
    GameView_Cloud* cloud = m_pCloud;
    cloud->doOpenAnimation([weak = engine::WeakPtr<FarmScene>(this), cloud] {
        const auto farm = weak.lock();
        if (!farm)
            return;
        if (farm->m_pCloud == cloud)
            farm->m_pCloud = nullptr;
        cloud->removeFromParent();
    });
}

void FarmScene::openFriends()
{
    if (GameData::getInstance()->inGuide)
        postGuideStep();
    auto* list = dynamic_cast<FarmView_Friend*>(FarmView_Friend::createMe(""));
    if (!list)
        return;
    list->m_fnVisitCallback = [weak = engine::WeakPtr<FarmScene>(this)](const std::string& name) {
        if (const auto farm = weak.lock())
            farm->visitFriendFarm(name);
    };
    addChild(list, 1);
}

void FarmScene::goHome()
{
    visitFriendFarm(GameData::getInstance()->getUserName());
}

void FarmScene::later(float seconds, std::function<void()> step)
{
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))));
}
