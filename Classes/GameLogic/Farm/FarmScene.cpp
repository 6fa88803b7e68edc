#include "GameLogic/Farm/FarmScene.h"

#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameSettingLayer.h"
#include "GameLogic/Farm/FarmNeedPlantFood.h"
#include "GameLogic/Farm/FarmPlant.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Widget.h"

MGF_REGISTER_VIEW(FarmScene)
// The backdrop, the farm's own sheet and its plants' sheet.
MGF_VIEW_PICTURES(FarmScene, [](const std::string&) {
    return std::vector<std::string>{"farm_bg.png", FarmScene::kSheetTexture, "play_ani.bundle/ani_farm.png"};
})

namespace {

constexpr const char* kTick = "farm_tick";
// Farms alive now. A farm opened from a farm is made before the old one goes, so the pictures and movements go
// with the last of them only.
int g_liveFarms = 0;
constexpr float kTickSeconds = 1.0f;
constexpr int kHarvestGuide = 29;
// Where the farm's shared pictures are: the counters' icons, the glow, the badges and the row lines.
constexpr const char* kSharedSheets[] = {"map.plist", "board.plist", "ui.plist", "ui2.plist"};
constexpr const char* kGrassFiles[] = {"play_ani.bundle/grass01.ExportJson", "play_ani.bundle/grass02.ExportJson",
                                       "play_ani.bundle/grass03.ExportJson"};

} // namespace

Abs_MGF_UI_View* FarmScene::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<FarmScene>(param, "FarmScene");
}

FarmScene::FarmScene(const std::string&)
{
    ++g_liveFarms;
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    // The shared sheets stay when the farm goes; only the farm's own is unloaded with it.
    for (const char* shared : kSharedSheets)
        frames.addSpriteFramesWithFile(shared);
    frames.addSpriteFramesWithFile(kSheet);
    // The friends' faces, on the visit panel and the friends' list.
    GameArt::loadFriendsSheet();
}

FarmScene::~FarmScene()
{
    clearCacheData();
    MGF_App::getInstance()->removeNotifyListener(this);
    if (--g_liveFarms > 0)
        return;
    for (const char* file : kGrassFiles)
        engine::ArmatureCache::instance().removeFile(file);
    // The farm's own pictures go with it; what other screens share lives in their sheets.
    engine::SpriteFrameCache::instance().removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::instance().removeTextureForKey(kSheetTexture);
}

bool FarmScene::init()
{
    if (!Abs_MGF_UI_View::init())
        return false;
    m_pCloud = nullptr;
    addBackground();
    addGrass();
    addPanels();
    addScreenButtons();
    addFriendInfo();
    refreshResourceData("");
    changeSize(getContentSize().width, getContentSize().height, true, 1.0f);
    GameData* data = GameData::getInstance();
    m_strOwnerUserName = data->getUserName();
    data->getStealList();
    MGF_App* app = MGF_App::getInstance();
    app->addNotifyListener("notify_get_farm_data", this, &FarmScene::farmDataCallBack);
    app->addNotifyListener("notify_money_change", this, &FarmScene::refreshResourceData);
    app->addNotifyListener("notify_start_plant", this, &FarmScene::startPlantCallBack);
    app->addNotifyListener("notify_use_nutriment", this, &FarmScene::useNurimentCallBack);
    app->addNotifyListener("notify_harvest_plant", this, &FarmScene::harvestCallBack);
    app->addNotifyListener("notify_steal_plant", this, &FarmScene::stealCallBack);
    app->addNotifyListener("notify_farm_error", this, &FarmScene::farmErrorCallBack);
    app->addNotifyListener("notify_get_overwrite_checkpoint", this, &FarmScene::overWriteData);
    app->addNotifyListener("notify_resume", this, &FarmScene::gameResume);
    if (!isScheduled(kTick))
        schedule([this](float dt) { tickPlants(dt); }, kTickSeconds, kTick);
    if (m_pTopBar)
        GameHelper::doEdgeMoveInAnimation_toTopMenu(EDGE_TOP, m_pTopBar, this, 0, nullptr);
    return true;
}

void FarmScene::onEnter()
{
    Abs_MGF_UI_View::onEnter();
    // From now on in this run the farm carries on its tutorial by itself; the map no longer shows the way here.
    GameData::getInstance()->farmWayShown = true;
    loadFarmData();
}

void FarmScene::clearCacheData()
{
    m_vLandButtons.clear();
    m_vPlants.clear();
}

void FarmScene::tickPlants(float)
{
    GameData* data = GameData::getInstance();
    for (FarmPlant* plant : m_vPlants) {
        if (!plant)
            continue;
        plant->updatePlant();
        // A plant that ripens on screen is ripe in the player's records too, so that it can be harvested. One that
        // has been harvested stays so, though it shows ripe until its harvest list closes.
        Plant* record = data->getPlantById(plant->getPlantId());
        const bool growing = record && (record->phase == Plant::kGrowing || record->phase == Plant::kGrowingLate);
        if (growing && plant->getPhase() == Plant::kRipe) {
            record->phase = Plant::kRipe;
            record->remainTime = 0;
            // Its speed-up has nothing left to hurry; the next tap on it harvests.
            if (record->plantId == m_nSelectedPlantId)
                clearSelect();
            // The first harvest is shown as soon as the first plot can give one, as when the farm opens on it.
            const auto& plots = data->getFarmData()->plants;
            if (m_bFarmIsMine && !plots.empty() && plots.front().get() == record)
                startGuide(kHarvestGuide);
        }
    }
}

void FarmScene::onKeyBack()
{
    if (GameData::getInstance()->inGuide)
        return;
    const auto& children = getChildren();
    // Children stay sorted by z, and by arrival among equals, so the last one is on top.
    if (!children.empty())
        if (auto* view = dynamic_cast<Abs_MGF_UI_View*>(children.back().get())) {
            view->doQuitEvent();
            return;
        }
    if (m_pBottomPanel && m_pBottomPanel->isVisible())
        showBottomPanel(false);
    else
        showSettingPanel();
}

void FarmScene::buyDiamonCallBack(engine::Node*)
{
    if (Abs_MGF_UI_View* shop = FarmNeedPlantFood::makeDiamondShop())
        addChild(shop, 1);
}

void FarmScene::showSettingPanel()
{
    Abs_MGF_UI_View* view = MGF_Mgr_DynamicView::createView("GameSettingLayer", "3");
    if (!view)
        return;
    if (auto* settings = dynamic_cast<GameSettingLayer*>(view))
        settings->m_fnCallback = [weak = engine::WeakPtr<FarmScene>(this)](engine::Object*) {
            if (const auto farm = weak.lock())
                farm->quit();
        };
    addChild(view, 1);
}

void FarmScene::quit()
{
    unschedule(kTick);
    MGF_App::getInstance()->jumpView("MapScene", "", 0);
}
