#include "GameLogic/MapScene/MapScene.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/MapScene/buttonSprite.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Model/MapPieces.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <iterator>

MGF_REGISTER_VIEW(MapScene)

namespace {

MapScene* s_pLiveMap = nullptr;

/// The meadow the points stand on, until the country's pictures are drawn over it.
constexpr engine::Color4B kMeadow{0xB2, 0xDF, 0x5E, 255};
constexpr float kMapWidth = 1080;
constexpr const char* kMarkerFile = "levelhead.png";
constexpr const char* kCloudFile = "yun.png";
constexpr int kCloudZ = 100;
// The top bar is laid out for a portrait screen this wide, or a landscape one this wide.
constexpr float kPortraitBarWidth = 880, kLandscapeBarWidth = 1720;
constexpr float kLandscapeBottomBarScale = 0.8f;

} // namespace

// The country's pictures are kept from start-up; the clouds over the locked countries are not.
MGF_VIEW_PICTURES(MapScene, [](const std::string&) { return std::vector<std::string>{kCloudFile}; })

MapScene::MapScene(const std::string&) {}

MapScene::~MapScene()
{
    if (s_pLiveMap == this)
        s_pLiveMap = nullptr;
}

Abs_MGF_UI_View* MapScene::createMe(const std::string& parameter)
{
    return MGF_Mgr_DynamicView::make<MapScene>(parameter, "MapScene");
}

MapScene* MapScene::getInstace()
{
    return s_pLiveMap;
}

bool MapScene::init()
{
    if (!Abs_MGF_UI_View::init())
        return false;
    m_bMoved = false;
    m_bTouchEnable = true;
    m_nFrameCount = 0;
    // The map takes single touches itself, beside the dragging of its scroll view.
    setTouchEnabled(true);
    s_pLiveMap = this;
    readPlayer();
    const engine::Director& director = engine::Director::instance();
    m_sWinSize = director.getWinSize();
    m_sVisibleSize = director.getVisibleSize();

    m_pMapLayer = engine::Layer::create();
    const float top = shownTop(0);
    const float height = top + kRoomAboveTop;
    const float width = addBackground(height);
    addCloud(top);
    addSelection();
    m_pMapLayer->setAnchorPoint({0, 0});
    m_pMapLayer->setContentSize({width, height});
    addPoints();
    initBgAni();
    addDecorations();
    addMarker();
    addImageSprite();
    addScrollView(width, top);
    addTopMenu();
    addBottomBar();
    addSideButtons();
    updateFarm(false, false);
    m_pGiftLayer = engine::Layer::create();
    m_pGiftLayer->setContentSize(getContentSize());
    m_pGiftLayer->setName("GiftLayer");
    m_pGiftLayer->setVisible(false);
    addChild(m_pGiftLayer, 2);
    resetPose(static_cast<int>(m_csVisibleArea.width), static_cast<int>(m_csVisibleArea.height));
    setAniVibsible(false);
    setUnlockPos();
    return true;
}

float MapScene::addBackground(float height)
{
    // The country's pictures stand one above the other from the bottom of the map. They are the game's, made once
    // when it loaded; a map opened before that (or without them) makes its own from the same files.
    std::vector<engine::Node*> pieces(MapPieces::instance().pieces().begin(), MapPieces::instance().pieces().end());
    if (pieces.empty())
        pieces = loadPieces();
    float y = 0, width = 0;
    for (engine::Node* piece : pieces) {
        piece->removeFromParent();
        placePiece(piece, y, width);
    }
    if (y < height)
        placePiece(engine::LayerColor::create(kMeadow, kMapWidth, height - y), y, width);
    return width > 0 ? width : kMapWidth;
}

std::vector<engine::Node*> MapScene::loadPieces()
{
    const GameModel* model = GameModel::csp_instance;
    std::vector<engine::Node*> pieces;
    for (int n = 1; model && n <= model->m_nMapCount; ++n)
        if (engine::Sprite* piece = engine::Sprite::create(engine::format("map_%d.jpg", n)))
            pieces.push_back(piece);
    return pieces;
}

void MapScene::placePiece(engine::Node* piece, float& y, float& width)
{
    piece->setAnchorPoint({0, 0});
    piece->setPosition(0, y);
    m_pMapLayer->addChild(piece);
    m_vBgSprites.push_back(piece);
    width = std::max(width, piece->getContentSize().width);
    y += piece->getContentSize().height;
}

void MapScene::addCloud(float top)
{
    engine::Sprite* cloud = engine::Sprite::create(kCloudFile);
    if (!cloud)
        return;
    const engine::Size size = cloud->getContentSize();
    cloud->setAnchorPoint({0, 0});
    cloud->setPosition(0, top - size.height + kRoomAboveTop);
    m_pMapLayer->addChild(cloud, kCloudZ);
    m_vBgSprites.push_back(cloud);
    constexpr float kSignBelowTop = 200;
    if (engine::Sprite* sign = engine::Sprite::createWithSpriteFrameName("coming-soon.png")) {
        sign->setPosition(size.width / 2, size.height - kSignBelowTop);
        cloud->addChild(sign);
    }
}

void MapScene::readPlayer()
{
    GameData* data = GameData::getInstance();
    m_fOffsetY = data->mapScrollY;
    m_fOffsetShown = data->mapShownHeight;
    m_nCurPointId = data->getCurrentCheckpointId();
    m_bUnlocking = data->mapMoveToNext;
}

int MapScene::lastPointId()
{
    // The game configuration says how far the map is open; without it, every point is.
    const GameModel* model = GameModel::csp_instance;
    return model ? model->m_nMaxMapId : ScenePointList::instance().count();
}

float MapScene::shownTop(float backgroundHeight) const
{
    // The map ends a little above the last point that is open.
    const auto& points = ScenePointList::instance().points();
    int last = lastPointId() - 1;
    engine::log("maxPoint:%d", last);
    if (last < 0 || last >= static_cast<int>(points.size())) {
        engine::log("wrong data !!!!!!!!!!!");
        last = 0;
    }
    return points.empty() ? backgroundHeight : points[static_cast<std::size_t>(last)].y;
}

void MapScene::addPoints()
{
    GameData* data = GameData::getInstance();
    const int last = lastPointId();
    for (const ScenePoint& point : ScenePointList::instance().points()) {
        if (point.id > last)
            break;
        const CheckPoint* record = data->getCheckpointFromUserData(point.id);
        const bool unlocked = point.id < m_nCurPointId || (point.id == m_nCurPointId && !m_bUnlocking);
        buttonSprite* button =
            buttonSprite::create(&point, unlocked, record ? record->star : 0, record ? record->pass : false);
        if (!button)
            continue;
        m_pMapLayer->addChild(button);
        m_vButtons.push_back(button);
    }
}

void MapScene::addSelection()
{
    // Under the points, so that the glow lies on the ground around the current one.
    auto make = [this](const char* file, const char* name) -> engine::Node* {
        engine::ArmatureCache::instance().addFile(file);
        engine::Armature* armature = engine::Armature::create(name);
        if (!armature)
            return nullptr;
        armature->getPlayer().playIndex(0);
        armature->setVisible(false);
        m_pMapLayer->addChild(armature);
        return armature;
    };
    m_pSelectAni = make("mapui.bundle/xuanguan.ExportJson", "xuanguan");
    m_pSelectAni2 = make("mapui.bundle/xuanguan2.ExportJson", "xuanguan2");
    constexpr engine::Size kBlockSparkleSize{80, 60};
    if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create("mapui.bundle/luzhang.plist")) {
        sparkle->setFollow(engine::ParticleFollow::Relative);
        sparkle->setBlendAdditive(true);
        sparkle->setContentSize(kBlockSparkleSize);
        sparkle->setVisible(false);
        m_pMapLayer->addChild(sparkle);
        m_pBlockParticle = sparkle;
    }
}

void MapScene::addMarker()
{
    m_pLevelHead = engine::Sprite::createWithSpriteFrameName(kMarkerFile);
    if (!m_pLevelHead)
        return;
    m_pMapLayer->addChild(m_pLevelHead, 1);
    // The player's picture shows through the marker's frame, from behind it.
    constexpr float kIconWidth = 81, kIconInset = 12, kIconLift = 10;
    m_pHeadIcon = GameWidget_Avatar::create(kIconWidth);
    if (!m_pHeadIcon)
        return;
    m_pHeadIcon->setPosition(kIconWidth / 2 + kIconInset, m_pLevelHead->getContentSize().height / 2 + kIconLift);
    m_pLevelHead->addChild(m_pHeadIcon, -1);
    const GameData* data = GameData::getInstance();
    m_pHeadIcon->showPicture(data->getFBIcon(), data->getFBId());
}

void MapScene::addScrollView(float width, float top)
{
    m_pScrollView = engine::ui::ScrollView::create(getContentSize(), m_pMapLayer);
    m_pScrollView->setDirection(engine::ui::ScrollView::Direction::Vertical);
    m_pScrollView->setBounceEnabled(true);
    // The map fills the screen; there is nothing beside it to clip away.
    m_pScrollView->setClippingEnabled(false);
    m_pScrollView->setInnerContainerSize({width, top + kRoomAboveTop});
    m_pScrollView->setContentOffset({0, 0});
    m_pScrollView->setDelegate(this);
    m_pScrollView->setName("MapScroll");
    addChild(m_pScrollView, 0);
}

void MapScene::addTopMenu()
{
    m_pTopMenu = TopMenu::create();
    if (!m_pTopMenu)
        return;
    const engine::Size size = getContentSize(), bar = m_pTopMenu->getContentSize();
    m_pTopMenu->setPosition((size.width - bar.width) / 2, size.height - bar.height);
    m_pTopMenu->setName("TopMenu");
    addChild(m_pTopMenu, 1);
}

void MapScene::onEnter()
{
    GameUtils::hideBannerAd();
    m_fWiggleTime = 0;
    Abs_MGF_UI_View::onEnter();
    listen();
    GameData* data = GameData::getInstance();
    data->getFarmDataByUserName(data->getUserName(), 1);
    MGF_App* app = MGF_App::getInstance();
    app->sound_preload("bg_1");
    app->sound_play("bg_1", -1);
    showFirstBuy();
    if (data->playVideoAD())
        GameUtils::postMsgReadyAdReward();
}

void MapScene::onExit()
{
    MGF_App::getInstance()->removeNotifyListener(this);
    Abs_MGF_UI_View::onExit();
}

void MapScene::scrollViewDidScroll(engine::ui::ScrollView* view)
{
    GameData::getInstance()->mapScrollY = view->getContentOffset().y;
    GameData::getInstance()->mapShownHeight = view->getContentSize().height;
}

void MapScene::resetPose(int width, int height)
{
    const engine::Size size = getContentSize();
    if (m_pTopMenu) {
        const bool portrait = width < height;
        m_pTopMenu->setScale(static_cast<float>(width) / (portrait ? kPortraitBarWidth : kLandscapeBarWidth));
        const engine::Size bar = m_pTopMenu->getContentSize() * m_pTopMenu->getScale();
        m_pTopMenu->setPosition((size.width - bar.width) / 2, size.height - bar.height);
    }
    if (m_pBottomBar) {
        m_pBottomBar->setScale(width < height ? 1.0f : kLandscapeBottomBarScale);
        if (m_pBottomBar->isVisible())
            m_pBottomBar->setPosition(0, 0);
    }
    placeSideButtons();
    if (m_pGiftLayer && m_pGiftLayer->isVisible())
        resetBoxPos();
    if (!m_pScrollView)
        return;
    // The map fills the width, and what stood at the middle of the view stands at the middle again. The scroll view
    // lies at the origin unturned, scaled about its lower left corner, so the hit tests, which read its offset in its
    // own units, see what is drawn.
    const float shownBefore = m_pScrollView->getContentSize().height;
    const float offsetBefore = m_pScrollView->getContentOffset().y;
    const float contentWidth = m_pScrollView->getInnerContainerSize().width;
    const float scale = contentWidth > 0 ? size.width / contentWidth : m_pScrollView->getScale();
    m_pScrollView->setScale(scale);
    m_pScrollView->setContentSize({contentWidth, size.height / scale});
    m_pScrollView->setAnchorPoint({0, 0});
    m_pScrollView->setPosition(0, 0);
    m_pScrollView->setContentOffset({0, offsetKeepingMiddle(offsetBefore, shownBefore)});
}

float MapScene::offsetKeepingMiddle(float offset, float shownBefore) const
{
    // The map's height at the middle of the old view is shownBefore / 2 - offset; it goes to the middle of the new
    // one, as far as the map reaches. The offset is held in the scroll view's own range, in its own units: measured
    // at the scale the map is drawn at, the range would end below the map's top on a screen narrower than the map (a
    // portrait one), and a turn there would throw a view of the upper part of the map more than a screen down.
    const float shown = m_pScrollView->getContentSize().height;
    return std::clamp(offset - shownBefore / 2 + shown / 2, m_pScrollView->minContentOffset().y, 0.f);
}

void MapScene::changeSize(float width, float height, bool landscape, float scale)
{
    Abs_MGF_UI_View::changeSize(width, height, landscape, scale);
    if (m_pTopMenu)
        m_pTopMenu->stopAllActions();
    if (m_pBottomBar)
        m_pBottomBar->stopAllActions();
    resetPose(static_cast<int>(width), static_cast<int>(height));
    // The bars' slide was stopped above, and with it what follows it: an unlock starts again, and a map that has only
    // just opened goes on to what it opens with (the way to the farm).
    if (m_bUnlocking && !guideRunning())
        setUnlockPos();
    else if (!m_bUnlocking && m_bOpening)
        afterBarsIn();
}

void MapScene::onKeyBack()
{
    if (guideRunning())
        return;
    // The rating prompt stands on the root layer above whatever the map has open: the key is its first.
    if (Abs_MGF_UI_View* rating = MGF_Mgr_DynamicView::getViewWithViewType("RatePanel");
        rating && rating->getParent()) {
        rating->onKeyBack();
        return;
    }
    // Dialogs the map opened are its own children: the back key closes the first of them.
    for (const auto& child : getChildren()) {
        if (auto* view = dynamic_cast<Abs_MGF_UI_View*>(child.get())) {
            view->doQuitEvent();
            return;
        }
    }
    openSettings();
}

engine::Rect MapScene::getGuideRect(const std::string& key)
{
    const std::string first = key.substr(0, key.find('@'));
    if (first == "map_money" && m_pTopMenu && m_pTopMenu->getDiamondObj())
        return MGF_UI_Helper::getNodeToWorldBox_lb_wh(m_pTopMenu->getDiamondObj(), -2, -0.5f, 5, 2);
    if (first == "map_farm" && m_pFarmBtn)
        return MGF_UI_Helper::getNodeToWorldBox(m_pFarmBtn);
    return {};
}

bool MapScene::guideRunning() const
{
    return GameData::getInstance()->inGuide;
}

buttonSprite* MapScene::getPoint(int id) const
{
    if (id < 1 || id > static_cast<int>(m_vButtons.size()))
        return nullptr;
    return m_vButtons[static_cast<std::size_t>(id - 1)];
}

engine::Vec2 MapScene::pointPosition(int id) const
{
    const buttonSprite* point = getPoint(id);
    return point ? point->getPosition() : engine::Vec2{};
}

void MapScene::openDialog(const std::string& name, const std::string& parameter)
{
    if (Abs_MGF_UI_View* view = MGF_Mgr_DynamicView::createView(name, parameter))
        addChild(view, 1);
}
