// The overlay's life: which guide may start, how its steps follow one another, and where touches may go.
#include "GameLogic/Guide/GuideScene.h"

#include "GameLogic/Common/GuideRoad.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/render/StencilClipNode.h"
#include "engine/scene/Director.h"

#include <algorithm>

MGF_REGISTER_VIEW(GuideScene)

namespace {

/// The farm's sowing guide shows a waiting dialog while a plot is chosen; each step takes it away.
constexpr int kSowGuide = 27;
/// Guides that the next one follows at once on the same screen, as the first of the pair ends.
constexpr std::pair<int, int> kFollowOns[] = {{27, 28}, {29, 30}};
constexpr float kRebuildDelay = 0.1f;
constexpr int kRebuildTag = 0x6d1d;

GameData& data()
{
    return *GameData::getInstance();
}

} // namespace

Abs_MGF_UI_View* GuideScene::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GuideScene>(param, "GuideScene");
}

// The player data outlives the overlay (a host may start the game again in the same process): a guide running as
// its overlay goes ends with it, or the next run's screens would wait on a guide nobody shows (a farm, for one,
// leaves its plots to a running guide and would stand empty).
GuideScene::~GuideScene()
{
    if (s_pInstance == this) {
        s_pInstance = nullptr;
        GuideRoad::install({});
        data().inGuide = false;
    }
}

GuideScene* GuideScene::getInstance()
{
    return s_pInstance;
}

bool GuideScene::showGuideScene(engine::Node* view, int id, GuideObjEnum kind)
{
    GuideScene* overlay = getInstance();
    if (!overlay || !view || !overlay->isCanGuide(id))
        return false;
    overlay->showGuide(view, kind);
    return true;
}

bool GuideScene::showGuideSceneAgain(engine::Node* view, int id, GuideObjEnum kind)
{
    GuideScene* overlay = getInstance();
    if (!overlay || !view || !overlay->startChecked(overlay->getGuideById(id), true))
        return false;
    overlay->showGuide(view, kind);
    return true;
}

bool GuideScene::showGuideSceneOnBattle(engine::Node* view, int mapId)
{
    GuideScene* overlay = getInstance();
    if (!overlay || !view || !overlay->isCanGuideOnBattle(mapId))
        return false;
    overlay->showGuide(view, GUIDE_OBJ_PLAY);
    return true;
}

void GuideScene::hideGuideScene()
{
    if (GuideScene* overlay = getInstance(); overlay && data().inGuide)
        overlay->endGuide();
}

bool GuideScene::init()
{
    if (!Abs_MGF_UI_View::init())
        return false;
    s_pInstance = this;
    m_nGuideId = 1;
    m_nStep = 1;
    m_bTouchEnable = false;
    m_bHolesPass = true;
    m_eKind = GUIDE_OBJ_NONE;
    m_vFinished = data().getGuideIndex();
    buildMask();
    initXml();
    // The screens that cannot name this class reach it through the road.
    GuideRoad::install({
        .show = [](Abs_MGF_UI_View* view, int id, GuideObjEnum kind) { return showGuideScene(view, id, kind); },
        .showAgain = [](Abs_MGF_UI_View* view, int id,
                        GuideObjEnum kind) { return showGuideSceneAgain(view, id, kind); },
        .showOnBattle = [](Abs_MGF_UI_View* view, int mapId) { return showGuideSceneOnBattle(view, mapId); },
        .hide = [] { hideGuideScene(); },
        .giveTools =
            [](Abs_MGF_UI_View* view, int mapId) {
                GuideScene* overlay = getInstance();
                return overlay && overlay->addGuideTools(view, mapId);
            },
        .seen =
            [](int id) {
                const GuideScene* overlay = getInstance();
                return overlay && overlay->isHaveId(id);
            },
        .mapPointOf = [](int id) -> std::optional<int> {
            const GuideScene* overlay = getInstance();
            const Guide* guide = overlay ? overlay->getGuideById(id) : nullptr;
            return guide ? std::optional(guide->mapId) : std::nullopt;
        },
        .currentGuide =
            [] {
                const GuideScene* overlay = getInstance();
                return overlay ? overlay->getGuideId() : 0;
            },
    });
    return true;
}

void GuideScene::onEnter()
{
    Abs_MGF_UI_View::onEnter();
    m_pListener = engine::EventListenerTouchOneByOne::create();
    m_pListener->setSwallowTouches(true);
    m_pListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    m_pListener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    m_pListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(m_pListener, this);
    MGF_App* app = MGF_App::getInstance();
    app->addNotifyListener("notify_guide_hide", this, &GuideScene::hideGuide);
    app->addNotifyListener("notify_guide_step_change", this, &GuideScene::changeStepGuide);
    app->addNotifyListener("notify_get_overwrite_checkpoint", this, &GuideScene::overWriteData);
    // A farm request that failed leaves the step waiting for a reply that never comes; the guide gives way to
    // the farm's alert and runs again the next time the farm opens.
    app->addNotifyListener("notify_farm_error", this, &GuideScene::farmError);
}

void GuideScene::farmError(const std::string&)
{
    if (data().inGuide && m_eKind == GUIDE_OBJ_FARM)
        endGuide();
}

void GuideScene::onExit()
{
    engine::Director::instance().getEventDispatcher().removeEventListenersForTarget(this);
    m_pListener = nullptr;
    Abs_MGF_UI_View::onExit();
}

// A guide whose screen has gone has nothing left to point at: it ends unfinished, so that nothing stays dimmed
// and the back key works again.
void GuideScene::update(float)
{
    if (data().inGuide && m_bHasTarget && !targetAlive())
        endGuide();
}

bool GuideScene::targetAlive() const
{
    const engine::Node* target = m_pTarget.get();
    return target && target->isRunning();
}

bool GuideScene::isCanGuide(int id)
{
    return startChecked(getGuideById(id));
}

bool GuideScene::isCanGuideOnBattle(int mapId)
{
    return startChecked(getGuideByMapId(mapId));
}

// A guide runs once per player, and only on the level it is bound to while that is the furthest one reached. A guide
// refused for its level still becomes the current one, unless another is running: a refused start must not take the
// running guide's next steps. The step counter carries over only for the guide it counts, so that a guide begun
// after another was cut short does not open at a step of its own it has never shown. A guide asked for again runs
// once more although it has been seen.
bool GuideScene::startChecked(const Guide* guide, bool again)
{
    if (!guide || (!again && isHaveId(guide->id)))
        return false;
    const bool onItsLevel = guide->mapId == 0 || guide->mapId == data().getCurrentCheckpointId();
    if (!onItsLevel && data().inGuide)
        return false;
    if (guide->id != m_nGuideId)
        m_nStep = 1;
    m_nGuideId = guide->id;
    if (!onItsLevel)
        return false;
    data().inGuide = true;
    return true;
}

void GuideScene::showGuide(engine::Node* view, GuideObjEnum kind)
{
    if (!view)
        return;
    m_pTarget = view;
    m_bHasTarget = true;
    m_eKind = kind;
    removeGuide();
    showPanel();
    MGF_App::getInstance()->postNotify("notify_guide_hideface", "", true);
}

// A step that cannot be drawn leaves the overlay hidden with the guide still running: the next step change tries
// the step after it, and a guide whose last step is missing comes to its end as any other.
bool GuideScene::showPanel()
{
    setVisible(true);
    m_bTouchEnable = true;
    m_bHolesPass = true;
    m_bButtonPressed = false;
    if (initPanel())
        return true;
    engine::logError("guide %d has no step %d to show", m_nGuideId, m_nStep);
    removeGuide();
    return false;
}

void GuideScene::removeGuide()
{
    if (m_pStencilLayer)
        m_pStencilLayer->removeAllChildren();
    if (m_pContentLayer)
        m_pContentLayer->removeAllChildren();
    m_pTextPanel = nullptr;
    m_pPanelBar = nullptr;
    m_pButton = nullptr;
    m_pButtonTitle = nullptr;
    m_pLabel = nullptr;
    setVisible(false);
    m_bTouchEnable = false;
}

void GuideScene::hideGuide(const std::string& param)
{
    engine::log("hideGuide %s", param.c_str());
    removeGuide();
}

void GuideScene::endGuide()
{
    data().inGuide = false;
    m_pTarget = nullptr;
    m_bHasTarget = false;
    m_eKind = GUIDE_OBJ_NONE;
    hideGuide("");
}

void GuideScene::changeStepGuide(const std::string& param)
{
    engine::log("changeStepGuide %s", param.c_str());
    // Only a running guide has a step to leave: a stray change must not finish a guide that is not on screen.
    if (!data().inGuide)
        return;
    if (m_nGuideId == kSowGuide)
        data().removeWaitDlg();
    stepGuide();
    removeGuide();
    if (data().inGuide)
        showPanel();
}

void GuideScene::stepGuide()
{
    ++m_nStep;
    if (m_nStep <= getGuideStepCount(m_nGuideId))
        return;
    m_nStep = 1;
    if (!isHaveId(m_nGuideId)) {
        m_vFinished.push_back(m_nGuideId);
        data().setGuideIndex(m_nGuideId);
    }
    const auto* follow = std::ranges::find(kFollowOns, m_nGuideId, &std::pair<int, int>::first);
    if (follow != std::end(kFollowOns)) {
        // Recorded as it begins: an interrupted follow-on guide is not shown again.
        m_nGuideId = follow->second;
        if (!isHaveId(m_nGuideId))
            m_vFinished.push_back(m_nGuideId);
        data().setGuideIndex(m_nGuideId);
        return;
    }
    data().inGuide = false;
    m_pTarget = nullptr;
    m_bHasTarget = false;
    m_eKind = GUIDE_OBJ_NONE;
}

// The server's progress replaced the local one: every guide may run again, and the one on screen belongs to
// progress that is gone.
void GuideScene::overWriteData(const std::string&)
{
    m_vFinished = data().getGuideIndex();
    if (data().inGuide || m_bHasTarget || isVisible())
        endGuide();
}

bool GuideScene::isHaveId(int id) const
{
    return std::ranges::find(m_vFinished, id) != m_vFinished.end();
}

bool GuideScene::addGuideTools(engine::Node*, int mapId)
{
    const Guide* guide = getGuideByMapId(mapId);
    if (!guide || isHaveId(guide->id))
        return false;
    if (guide->mapId != 0 && guide->mapId != data().getCurrentCheckpointId())
        return false;
    const Guide_Node* first = getGuideNode(guide, 1);
    if (!first || !first->board || first->board->propId < 1)
        return false;
    data().addGuideTool(first->board->propId);
    return true;
}

// Swallowed everywhere while a button must be pressed; otherwise only what falls inside a hole reaches the screen.
// A step that uncovers nothing lets every touch through, so that no guide can leave the player stuck.
bool GuideScene::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    if (!m_bTouchEnable)
        return false;
    if (!m_bHolesPass)
        return true;
    const engine::Vec2 at = m_pClip ? m_pClip->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    bool anyHole = false;
    for (const auto& shape : m_pStencilLayer->getChildren()) {
        const engine::Rect box{shape->getPosition(), shape->getContentSize()};
        if (box.size.width <= 0 || box.size.height <= 0)
            continue;
        anyHole = true;
        if (box.contains(at))
            return false;
    }
    return anyHole;
}

void GuideScene::changeSize(float width, float height, bool landscape, float scale)
{
    Abs_MGF_UI_View::changeSize(width, height, landscape, scale);
    updatePos();
    if (!isVisible())
        return;
    stopActionByTag(kRebuildTag);
    engine::Action* rebuild =
        runAction(engine::Sequence::create(engine::DelayTime::create(kRebuildDelay), engine::CallFunc::create([this] {
                                               removeGuide();
                                               if (data().inGuide)
                                                   showPanel();
                                           })));
    rebuild->setTag(kRebuildTag);
}
