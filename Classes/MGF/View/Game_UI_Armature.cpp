/*
 * Plays queued animation requests one after another on the armature's movement player. `play`
 * edits the queue according to the request's mode and calls `playAni`, which starts the front
 * request and sets the player's callbacks through `listen`. When the player reports a movement
 * complete, `movementCallback` removes the front request and calls `playAni` for the next one. A
 * request with a negative `m_nLoop` gets no callbacks, so it holds the front until another `play`
 * displaces it.
 */
#include "MGF/View/Game_UI_Armature.h"

Game_UI_Armature* Game_UI_Armature::create(const std::string& name)
{
    engine::Ptr<Game_UI_Armature> armature = engine::make<Game_UI_Armature>();
    if (!armature->initWithName(name))
        return nullptr;
    return engine::autoreleased(std::move(armature));
}

bool Game_UI_Armature::initWithName(const std::string& name)
{
    m_strArmatureName = name;
    return engine::Armature::initWithName(name);
}

bool Game_UI_Armature::initWithName(const std::string& name, engine::Bone* parentBone)
{
    m_strArmatureName = name;
    return engine::Armature::initWithName(name, parentBone);
}

void Game_UI_Armature::play(const MGF_UI_Ani_ArmatureInfo& request)
{
    auto& queue = m_vecAniQueue;
    switch (request.m_nMode) {
    case MGF_UI_Ani_ArmatureInfo::Replace:
        queue.clear();
        queue.push_back(request);
        m_bStartHead = true;
        break;
    case MGF_UI_Ani_ArmatureInfo::ReplaceLast: {
        // Taken before the change: with no entry or one, the request lands at the front and has to
        // be started; with two or more it lands behind the head.
        const bool wasShort = queue.size() < 2;
        if (!queue.empty())
            queue.back() = request;
        else
            queue.push_back(request);
        m_bStartHead = m_bStartHead || wasShort;
        break;
    }
    case MGF_UI_Ani_ArmatureInfo::Interrupt:
        queue.insert(queue.begin(), request);
        m_bStartHead = true;
        break;
    default:
        queue.push_back(request);
        m_bStartHead = m_bStartHead || queue.size() < 2;
        break;
    }
    playAni();
}

void Game_UI_Armature::playAni()
{
    if (!m_bStartHead)
        return;
    engine::MovementPlayer& player = getPlayer();
    player.stop();
    if (m_vecAniQueue.empty() || !player.hasMovement(m_vecAniQueue.front().m_strAniName))
        return;
    const MGF_UI_Ani_ArmatureInfo head = m_vecAniQueue.front();
    player.play(head.m_strAniName, engine::MovementPlayer::kFromData, engine::MovementPlayer::kFromData);
    listen(head.m_nLoop >= 0);
    if (head.m_nLoop == 0)
        onEvent_beginEachAni(head.m_strAniName);
}

void Game_UI_Armature::listen(bool on)
{
    engine::MovementPlayer& player = getPlayer();
    if (!on) {
        player.setMovementCallback({});
        player.setFrameCallback({});
        return;
    }
    // The player belongs to this armature, so the callbacks cannot outlive it.
    player.setMovementCallback([this](engine::Armature* armature, engine::MovementEvent event,
                                      const std::string& name) { movementCallback(armature, event, name); });
    player.setFrameCallback([this](engine::Bone* bone, const std::string& event, int eventFrame, int frame) {
        frameCallback(bone, event, eventFrame, frame);
    });
}

void Game_UI_Armature::movementCallback(engine::Armature*, engine::MovementEvent event, const std::string& name)
{
    if (event != engine::MovementEvent::Complete || m_vecAniQueue.empty())
        return;
    // A copy, because the event handlers below may change the queue and a reference into it would
    // then dangle.
    const MGF_UI_Ani_ArmatureInfo head = m_vecAniQueue.front();
    if (head.m_nLoop == 0) {
        onEvent_endEachAni(name);
        // With `m_nLoop` values 0, 0, -1 in the queue this fires after the second movement, not
        // the first, since it looks at the request that comes next.
        if (m_vecAniQueue.size() > 1 && m_vecAniQueue[1].m_nLoop != 0)
            onEvent_endLastAni(name);
    }
    if (head.m_nLoop < 0 || m_vecAniQueue.empty())
        return;
    m_vecAniQueue.erase(m_vecAniQueue.begin());
    m_bStartHead = true;
    playAni();
}
