/*
 * Carries the game from its search paths to the end of start-up loading. The constructor publishes
 * the instance and prepares the folders; a load message then starts the loading, whose callbacks
 * raise one counter per kind of resource. Each tick doRun compares the counters with the list
 * sizes, and once all match it calls finishLoading, which wakes the main menu. The map points read
 * on the way answer the later lookups by id and by boss.
 */
#include "GameLogic/App/GameLogic.h"

#include "GameLogic/Guide/GuideScene.h"
#include "GameLogic/Model/MapPieces.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_Message.h"
#include "MGF/Storage/MGF_IO.h"
#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_GameLayer.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/net/PackageUpdater.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

/// The tutorial overlay lies over every screen but under the rating prompt.
constexpr int kGuideZOrder = 16;
constexpr float kMenuAgainDelay = 1.0f;
constexpr const char* kFirstView = "GameView_MainMenu";
constexpr const char* kFirstViewParameters = "loading";
/// The dialogs' sheet.
constexpr const char* kCommonSheet = "common.plist";

} // namespace

GameLogic::GameLogic()
{
    csp_instance = this;
    for (const char* folder : {"fonts/", "sound.bundle/", "map.bundle/", "ui.bundle/", "mapui.bundle/",
                               "Images.bundle/", "guide.bundle/", "lng.bundle/"})
        engine::files::addSearchPath(folder);
    engine::files::addSearchPath(MGF_IO::file_get_cfgPath(""));
    engine::files::addSearchPath(MGF_IO::file_get_tmpPath(""));
    MGF_IO::dir_create_writeDir("game_tmp/");
    // The dialogs' frames come first, so that an alert can show before the rest of the interface has loaded.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kCommonSheet);
    // A package applied in an earlier run comes first from the very start, whether or not a server answers today.
    engine::PackageUpdater::adoptAppliedPackage(MGF_IO::file_get_cfgPath(""));
}

// Static because the launch calls it before it makes the GameLogic. The requests carry no
// callback, since only the cached picture matters here.
void GameLogic::prefetchLaunchPictures()
{
    engine::SpriteFrameCache::prefetchPicture(kCommonSheet);
    for (const std::string& file : MGF_Mgr_DynamicView::picturesOf(kFirstView, kFirstViewParameters))
        engine::TextureCache::instance().addImageAsync(file, nullptr);
}

std::string GameLogic::getFristViewName() const
{
    return kFirstView;
}

std::string GameLogic::getFristViewParameters() const
{
    return kFirstViewParameters;
}

GameLogic::~GameLogic()
{
    // MapPieces was given raw pointers to the sprites that m_arrMapSprites holds. It is emptied
    // here, while they still live, because the members are released only after this body.
    if (!m_arrMapSprites.empty())
        MapPieces::instance().assign({});
    // If another GameLogic has since taken the pointer, it must stay.
    if (csp_instance == this)
        csp_instance = nullptr;
}

void GameLogic::onMsg(MGF_Message* message)
{
    if (!message)
        return;
    // A repeated load message does nothing, since loadResource returns early once it has run.
    if (message->m_nType == MGF_Message::kTypeLoadResources)
        loadResource();
    else if (message->m_nType == MGF_Message::kTypePayment && message->m_nSubType == MGF_Message::kSubTypePaymentResult)
        doPayResult(message);
}

void GameLogic::doRun(float)
{
    if (std::exchange(m_bFirstTick, false))
        return;
    if (!m_bLoading || !isLoadingComplete())
        return;
    // Cleared before the call, so that later ticks stop at the check above and the overlay is
    // added only once.
    m_bLoading = false;
    finishLoading();
}

bool GameLogic::isLoadingComplete() const
{
    // An empty list matches at 0 == 0, so a start without a model, or with an unreadable map file,
    // still ends. The armature count jumps from 0 to the full size when the last file has
    // reported, failed ones included.
    return m_nArmaturesLoaded == static_cast<int>(m_vArmatures.size()) &&
           m_nMapImagesLoaded == static_cast<int>(m_vMapImages.size()) &&
           m_nSheetsLoaded == static_cast<int>(m_vSheets.size()) &&
           m_nScenePointsRead == static_cast<int>(m_vScenePoints.size());
}

void GameLogic::finishLoading()
{
    MGF_App* app = MGF_App::getInstance();
    // The tutorial's overlay waits over every screen, hidden and deaf to touches, until a guide starts.
    if (Abs_MGF_UI_View* guide = MGF_Mgr_DynamicView::createView("GuideScene", "")) {
        guide->setVisible(false);
        if (auto* overlay = dynamic_cast<GuideScene*>(guide))
            overlay->setTouchEnable(false);
        if (app->m_pRootLayer)
            app->m_pRootLayer->addChild(guide, kGuideZOrder);
    }
    if (Abs_MGF_UI_View* menu = MGF_Mgr_DynamicView::getViewWithViewType("GameView_MainMenu"))
        menu->doCommand("end_loading", {});
    else
        app->jumpView("GameView_MainMenu", "", kMenuAgainDelay);
    engine::log("textur info: %s", engine::TextureCache::instance().getCachedTextureInfo().c_str());
}

ScenePoint* GameLogic::getScenePoint(int id)
{
    // The pointer leads into m_vScenePoints, so it is good only until loadLevelXml fills the list
    // again.
    for (auto& point : m_vScenePoints)
        if (point.id == id)
            return &point;
    return nullptr;
}

int GameLogic::getMapIDByBossID(int bossNumber) const
{
    // A point's type doubles as its boss number: with id 45 and type 3, boss 3 gives 45.
    for (const auto& point : m_vScenePoints)
        if (point.type == bossNumber)
            return point.id;
    return 0;
}

void GameLogic::onDownload_pro(int id, double done, double total)
{
    engine::log("pro:%d %f %f", id, done, total);
}

void GameLogic::onDownload_complete(int id, int result)
{
    engine::log("complete:%d %d", id, result);
}
