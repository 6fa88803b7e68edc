#include "GameLogic/MapScene/MapScene.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GuideRoad.h"
#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/MapScene/buttonSprite.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/WeakPtr.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr float kMarkerTravel = 0.5f, kMarkerRest = 0.5f;
constexpr float kBeforeMove = 0.1f;
constexpr float kBeforeChoice = 0.8f;
constexpr float kTopBarDelay = 0.1f;
constexpr const char* kMoveKey = "MapScene.moveSprite";
/// A saved offset at or above this is the bottom of the map, and is not worth restoring.
constexpr float kRestoreBelow = -1;
constexpr engine::Vec2 kMarkerNudge{2, 0}, kSelectionNudge{1, 5};
/// Reaching this point offers the first-purchase pack in place of the level.
constexpr int kFirstBuyPoint = 62;
/// The tutorial's first words on the map, and the one that leads to the farm.
constexpr int kMapGuide = 2, kFarmGuide = 26;
/// The farm's own guides end with this one.
constexpr int kLastFarmGuide = 30;

} // namespace

void MapScene::setAniVibsible(bool show)
{
    bool level = false, other = false, opened = false;
    if (show) {
        const buttonSprite* point = getPoint(m_nCurPointId);
        if (!point)
            return;
        level = point->getType() == 0;
        // An opened gate has its own sparkle; the others wear the boss's glow.
        const CheckPoint* record = GameData::getInstance()->getCheckpointFromUserData(m_nCurPointId);
        opened = point->isRoadBlock() && record && record->pass;
        other = !level && !opened;
    }
    if (m_pSelectAni)
        m_pSelectAni->setVisible(level);
    if (m_pSelectAni2)
        m_pSelectAni2->setVisible(other);
    if (m_pBlockParticle)
        m_pBlockParticle->setVisible(opened);
}

void MapScene::setAniPos(engine::Vec2 at)
{
    // The sparkle goes with the glows, so that it never shows away from the point it belongs to.
    for (engine::Node* ani : {m_pSelectAni, m_pSelectAni2, m_pBlockParticle})
        if (ani)
            ani->setPosition(at);
}

void MapScene::scrollTo(float offsetY)
{
    if (!m_pScrollView)
        return;
    const float lowest = m_pScrollView->minContentOffset().y;
    m_pScrollView->setContentOffset({0, std::clamp(offsetY, lowest, 0.f)});
}

float MapScene::keptOffset() const
{
    return m_pScrollView && m_fOffsetShown > 0 ? offsetKeepingMiddle(m_fOffsetY, m_fOffsetShown) : m_fOffsetY;
}

void MapScene::setUnlockPos()
{
    const int count = static_cast<int>(m_vButtons.size());
    if (count == 0)
        return;
    if (count < m_nCurPointId) {
        m_nCurPointId = count;
        m_bUnlocking = false;
    }
    // Before any level has been reached the marker waits at the first point.
    if (m_nCurPointId < 1)
        m_nCurPointId = 1;
    const engine::Vec2 here = pointPosition(m_nCurPointId);
    GameData* data = GameData::getInstance();
    // An unlock needs a point to come from; the first point has none.
    if (m_bUnlocking && !getPoint(m_nCurPointId - 1))
        m_bUnlocking = false;
    if (!m_bUnlocking) {
        setAniVibsible(true);
        if (m_pLevelHead)
            m_pLevelHead->setPosition(here.x + kMarkerNudge.x, here.y + kMarkerLift);
        setAniPos(here + kSelectionNudge);
        if (m_fOffsetY < kRestoreBelow)
            scrollTo(keptOffset());
    } else {
        getPoint(m_nCurPointId)->setUnlock(false);
        setAniVibsible(false);
        m_bTouchEnable = false;
        const engine::Vec2 before = pointPosition(m_nCurPointId - 1);
        if (m_pLevelHead)
            m_pLevelHead->setPosition(before.x, before.y + kMarkerLift);
        setAniPos({before.x, before.y + kSelectionNudge.y});
        const float rise = here.y - before.y;
        if (rise > 0) {
            scrollTo(keptOffset() - rise);
            data->mapScrollY = m_pScrollView ? m_pScrollView->getContentOffset().y : m_fOffsetY - rise;
        } else {
            scrollTo(keptOffset());
        }
    }
    if (!data->mapUnlockShown) {
        // Once a run, the map opens on the point the player stands at: half of what the scroll view shows, in the
        // map's own units, lies below it. (Half the window's height is too much wherever the map is drawn larger
        // than its units, as on a landscape screen, and left the point above the screen.)
        data->mapUnlockShown = true;
        const float shown =
            m_pScrollView ? m_pScrollView->getContentSize().height : engine::Director::instance().getWinSize().height;
        const float middle = here.y - shown / 2;
        if (middle > 0)
            scrollTo(-middle);
        const CheckPoint* record = data->getCheckpointFromUserData(m_nCurPointId);
        const buttonSprite* point = getPoint(m_nCurPointId);
        // Only a road block has a popup; as it opens, the player is offered the way on.
        if (point && point->isRoadBlock() && m_nCurPointId < count && record &&
            (record->pass || data->isCanUnlockBlock(m_nCurPointId)))
            openDialog("GameView_RoadBlockPop", inttostr(m_nCurPointId));
    }
    slideBarsIn();
}

void MapScene::slideBarsIn()
{
    // The bottom bar rises at once; the top bar drops 0.1 s later, and its arrival leads on.
    GameHelper::doEdgeMoveInAnimation(EDGE_BOTTOM, m_pBottomBar, this, 0, 0, nullptr);
    if (!m_pTopMenu) {
        afterBarsIn();
        return;
    }
    const engine::WeakPtr<MapScene> weak = this;
    GameHelper::doEdgeMoveInAnimation_toTopMenu(EDGE_TOP, m_pTopMenu, this, kTopBarDelay,
                                                engine::CallFunc::create([weak] {
                                                    if (const auto map = weak.lock())
                                                        map->afterBarsIn();
                                                }));
}

void MapScene::afterBarsIn()
{
    // The first unlock the player sees is explained before the marker moves; the guide's button plays the whole
    // sequence again from the start.
    runAction(engine::Sequence::create(engine::DelayTime::create(kBeforeMove), engine::CallFunc::create([this] {
                                           if (!guideRunning() &&
                                               GuideRoad::showGuideScene(this, kMapGuide, GUIDE_OBJ_MAP)) {
                                               m_bTouchEnable = true;
                                               return;
                                           }
                                           scheduleOnce([this](float dt) { moveSprite(dt); }, kBeforeMove, kMoveKey);
                                       })));
}

void MapScene::moveSprite(float)
{
    const bool opening = std::exchange(m_bOpening, false);
    if (!m_bUnlocking) {
        // The way to the farm is shown on the unlock of its level; a game quit before the map played that unlock,
        // or inside the farm's tutorial, opens the map standing on the level, and the guide comes as the map opens.
        if (opening)
            showFarmGuide();
        return;
    }
    const engine::Vec2 here = pointPosition(m_nCurPointId);
    m_bUnlocking = false;
    GameData::getInstance()->mapMoveToNext = false;
    setAniPos({here.x, here.y + kSelectionNudge.y});
    if (!m_pLevelHead) {
        unLockTrue();
        return;
    }
    m_pLevelHead->runAction(engine::Sequence::create(
        engine::MoveTo::create(kMarkerTravel, {here.x, here.y + kMarkerLift}), engine::DelayTime::create(kMarkerRest),
        engine::CallFunc::create([this] { unLockTrue(); })));
}

void MapScene::doCommand(const std::string& command, const std::vector<std::string>& arguments)
{
    if (command == "setUnlockPos")
        setUnlockPos();
    else
        Abs_MGF_UI_View::doCommand(command, arguments);
}

void MapScene::unLockTrue()
{
    buttonSprite* point = getPoint(m_nCurPointId);
    if (!point)
        return;
    point->setUnlock(true);
    MGF_App::getInstance()->effect_play("fx_7", false);
    setAniVibsible(true);
    if (!point->getReward().empty()) {
        // The reward was paid when the level before was won; the box only shows it.
        addGiftBox(
            point->getReward(), point->getCount(), [this] { clickContinue(); }, false);
    } else if (m_nCurPointId == kFirstBuyPoint) {
        if (Abs_MGF_UI_View* offer = MGF_Mgr_DynamicView::createView("GameView_FirstBuy_Velmora", ""))
            if (getParent())
                getParent()->addChild(offer, getLocalZOrder());
        m_bTouchEnable = true;
    } else {
        clickContinue();
    }
}

void MapScene::clickContinue()
{
    // With the farm open, the guide to it comes first; the player picks the level on the way back.
    if (showFarmGuide())
        return;
    const int id = m_nCurPointId;
    runAction(engine::Sequence::create(engine::DelayTime::create(kBeforeChoice),
                                       engine::CallFunc::create([this, id] { choiceLevel(nullptr, id); })));
}

bool MapScene::showFarmGuide()
{
    // The guide keeps to its own level, where the farm has just opened.
    GameData* data = GameData::getInstance();
    if (data->farmOpen != 1 || guideRunning())
        return false;
    const bool again = farmTutorialLeft();
    if (!(again ? GuideRoad::showGuideSceneAgain(this, kFarmGuide, GUIDE_OBJ_MAP)
                : GuideRoad::showGuideScene(this, kFarmGuide, GUIDE_OBJ_MAP)))
        return false;
    // Once a run: a farm that cannot be reached (no connection) does not hold the player at every map.
    if (again)
        data->farmWayShown = true;
    m_bTouchEnable = true;
    return true;
}

// A guide that points at the farm button alone leaves no way to close an offer standing over it: while the way to
// the farm may still be shown on this map, the first-purchase offer waits for a later one.
bool MapScene::farmGuideDue() const
{
    const GameData* data = GameData::getInstance();
    const std::optional<int> point = GuideRoad::guideMapPoint(kFarmGuide);
    if (data->farmOpen != 1 || !point || (*point != 0 && *point != data->getCurrentCheckpointId()))
        return false;
    const std::vector<int>& seen = data->getGuideIndex();
    return std::ranges::find(seen, kFarmGuide) == seen.end() || farmTutorialLeft();
}

// A game quit inside the farm's tutorial leaves its guides unfinished on a farm the player may never open again: the
// way there is shown once more in the next run, unless the farm has been on screen already; from then on the farm
// goes on with its guides by itself, and a player who leaves it for the levels is not sent back.
bool MapScene::farmTutorialLeft() const
{
    const GameData* data = GameData::getInstance();
    const std::vector<int>& seen = data->getGuideIndex();
    return !data->farmWayShown && std::ranges::find(seen, kLastFarmGuide) == seen.end();
}

void MapScene::resetUnlockPos()
{
    readPlayer();
    if (buttonSprite* gate = getPoint(m_nCurPointId - 1); gate && gate->isRoadBlock()) {
        // The broken gate and its sparkle show at once; the way on follows.
        if (m_pBlockParticle) {
            m_pBlockParticle->setPosition(gate->getPositionX(), gate->getPositionY() + kSelectionNudge.y);
            m_pBlockParticle->setVisible(true);
        }
        gate->setUnlock(true);
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kBeforeMove),
                                       engine::CallFunc::create([this] { setUnlockPos(); })));
}
