/*
 * Runs the application from the first scene to shutdown. The model and the logic are handed over
 * first; the start then builds the root layer and the scene, sizes them, adds the first view and
 * schedules the tick. From then on each tick hands the queued messages to the logic, lets it run,
 * and delivers the queued notifications.
 */
#include "MGF/App/MGF_App.h"

#include "MGF/App/I_MGF_GameLogic.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/App/MGF_Message.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_GameLayer.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace {

constexpr float kTickSeconds = 0.2f;
constexpr float kFirstTickDelay = 0.1f;
constexpr const char* kTickKey = "MGF_App::run";

} // namespace

MGF_App::MGF_App()
{
    // 0 seeds the shared generator from the clock, so each start draws another sequence.
    MGF_Helper::rndSeed(0);
}

// The tick is unscheduled before the queues, logic and model it uses are let go. The audio player
// is shut down last, because the stop calls at the top still need it.
MGF_App::~MGF_App()
{
    sound_stop();
    effect_stop(0);
    engine::Director::instance().getScheduler().unschedule(this, kTickKey);
    m_arrNotifyPending.clear();
    m_arrNotifyListener.clear();
    m_arrMessage.clear();
    m_pLogic.reset();
    m_pModel.reset();
    MGF_Mgr_DynamicView::release();
    engine::AudioPlayer::instance().shutdown();
}

bool MGF_App::onInit()
{
    m_bSoundOn = engine::Settings::instance().getBool("sound", m_bSoundOn);
    m_bEffectOn = engine::Settings::instance().getBool("effect", true);
    return true;
}

bool MGF_App::setModel(Abs_MGF_GameModel* model)
{
    if (model != m_pModel.get())
        m_pModel = model;
    return true;
}

bool MGF_App::startWithLogic(I_MGF_GameLogic* logic)
{
    // The application owns the logic from here on. The comparison matters: resetting a unique_ptr
    // to the pointer it already holds would delete the object and keep a dangling pointer.
    if (logic != m_pLogic.get())
        m_pLogic.reset(logic);
    // True here does not mean that the game runs: it is also the answer while the model or the
    // logic is missing. An existing root layer marks a start already made, so a repeated call
    // builds no second scene.
    if (m_pRootLayer || !m_pModel || !m_pLogic)
        return true;

    engine::Director& director = engine::Director::instance();
    director.setDisplayStats(m_pModel->m_bDebug);
    // The interval is in seconds per frame, so 60 frames a second give about 0.0167.
    director.setAnimationInterval(static_cast<float>(1.0 / m_pModel->m_nFps));
    director.setDesignResolutionSize({g_fMaxDesignedDimension, g_fMaxDesignedDimension},
                                     engine::ResolutionPolicy::NoBorder);

    engine::Ptr<MGF_GameLayer> root = MGF_GameLayer::create();
    if (!root)
        return false;
    engine::Scene* scene = nullptr;
    if (m_pModel->m_bPhysicsWorld) {
        scene = engine::Scene::createWithPhysics();
        m_pPhysicsWorld = scene ? scene->getPhysicsWorld() : nullptr;
    } else {
        scene = engine::Scene::create();
    }
    if (!scene)
        return false;
    // Set only once both the layer and the scene exist, so that a start that failed earlier can be
    // tried again.
    m_pRootLayer = root.get();
    m_rootLayerHold = root.get();

    m_pRootLayer->setAnchorPoint(MGF_UI_Anchor::LEFT_BOTTOM);
    m_pRootLayer->setPosition(0, 0);
    scene->addChild(m_pRootLayer);
    scene->setAnchorPoint(MGF_UI_Anchor::LEFT_BOTTOM);

    const engine::Size frame = director.getFrameSize();
    const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    // Sizes are settled before the first view is added, so that it finds the visible area and
    // scale in place. The scene is passed along because it is not the running one yet.
    onChangeScreenSize(width, height, width > height, scene);

    m_pRootLayer->addContentView(m_pLogic->getFristViewName(), m_pLogic->getFristViewParameters(), 0);
    sound_setVolume(m_pModel->m_fSoundVolume);
    effect_setVolume(m_pModel->m_fEffectVolume);
    director.runWithScene(scene);
    m_bStarted = true;
    director.getScheduler().schedule(
        this, kTickKey, [this](float dt) { run(dt); }, kTickSeconds, engine::Scheduler::kRepeatForever, kFirstTickDelay,
        false);
    return true;
}

void MGF_App::startTimer(engine::Object* target, const std::string& key, float interval,
                         std::function<void(float dt)> tick)
{
    engine::Director::instance().getScheduler().schedule(target, key, std::move(tick), interval,
                                                         engine::Scheduler::kRepeatForever, 0, false);
}

void MGF_App::stopTimer(engine::Object* target, const std::string& key)
{
    engine::Director::instance().getScheduler().unschedule(target, key);
}

void MGF_App::run(float dt)
{
    std::vector<engine::Ptr<MGF_Message>> messages;
    // The queue is emptied into a local list before any handler runs, so a message posted by a
    // handler waits for the next tick and cannot disturb the loop.
    messages.swap(m_arrMessage);
    std::vector<engine::Ptr<MGF_NotificationMessage_Request>> pending;
    {
        // The lock covers only the swap. Listeners called further down may post queued
        // notifications themselves, which takes the same mutex.
        const std::lock_guard lock(m_pendingMutex);
        pending.swap(m_arrNotifyPending);
    }
    if (!m_pLogic || !m_bStarted)
        return;
    for (const auto& message : messages)
        m_pLogic->onMsg(message.get());
    m_pLogic->doRun(dt);
    // Done before delivery, so that a target kept alive only by its listener is no longer called.
    dropOrphanedListeners();
    for (const auto& request : pending)
        postNotify(request.get(), true);
}

void MGF_App::postMsg(MGF_Message* message)
{
    if (message)
        m_arrMessage.emplace_back(message);
}

// Does nothing until the start has made the root layer.
void MGF_App::jumpView(const std::string& name, const std::string& parameter, float delay)
{
    if (m_pRootLayer)
        m_pRootLayer->addView(name, parameter, delay);
}

void MGF_App::onPause()
{
    sound_pause();
    effect_pause();
    if (m_pLogic)
        m_pLogic->onPause();
}

void MGF_App::onResume()
{
    effect_resume();
    sound_resume();
    if (m_pLogic)
        m_pLogic->onResume();
}

void MGF_App::doExit()
{
    engine::Director::instance().end();
}
