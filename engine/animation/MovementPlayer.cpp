/*
 * Moves a frame counter through a movement and poses the armature's bones from its keyframes. play
 * and playIndex look the movement up and hand it to start, which resets the state and shows frame
 * 0; advance then adds the time passed and shows the new frame, through goRound or finish once the
 * end is reached. Callbacks may call back into the player, so start and stop change m_generation,
 * and code with more to do after an event compares it with the value it began with and returns
 * when they differ.
 */
#include "engine/animation/MovementPlayer.h"

#include "engine/animation/Armature.h"
#include "engine/animation/Bone.h"
#include "engine/core/Missing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr int kMoving = -1;

/// Which stretch of a bone's keyframes holding one pose a frame lies in: 0 up to the first keyframe (and all along
/// with none), the number of keyframes from the last one on, and k within a held keyframe k - 1; `kMoving` while it
/// tweens from one keyframe to the next.
int stillStretch(const std::vector<Keyframe>& keys, float frame)
{
    if (keys.empty() || frame <= static_cast<float>(keys.front().frame))
        return 0;
    if (frame >= static_cast<float>(keys.back().frame))
        return static_cast<int>(keys.size());
    // Needs the keyframes sorted by frame. The checks above leave a frame strictly between the
    // first and the last, so next is neither the first keyframe nor the end.
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                       [](float f, const Keyframe& key) { return f < static_cast<float>(key.frame); });
    // With keyframes at 0, 10 and 20 and the middle one held, frame 12 finds the one at 20 as next
    // and gives 2.
    return (next - 1)->hold ? static_cast<int>(next - keys.begin()) : kMoving;
}

} // namespace

MovementPlayer::MovementPlayer(Armature& armature, std::shared_ptr<const ArmatureData> data)
    : m_armature(armature), m_data(std::move(data))
{}

bool MovementPlayer::play(const std::string& movement, int blendFrames, int loop)
{
    const MovementData* data = m_data->movement(movement);
    if (!data) {
        reportMissing(MissingKind::Movement, m_data->name + "/" + movement);
        return false;
    }
    start(*data, blendFrames, loop);
    return true;
}

bool MovementPlayer::playIndex(int index, int blendFrames, int loop)
{
    if (index < 0 || index >= getMovementCount()) {
        reportMissing(MissingKind::Movement, m_data->name + "/#" + std::to_string(index));
        return false;
    }
    start(m_data->movements[index], blendFrames, loop);
    return true;
}

void MovementPlayer::start(const MovementData& movement, int blendFrames, int loop)
{
    ++m_generation;
    m_blendFrames = blendFrames < 0 ? movement.blendFrames : blendFrames;
    m_blendFrom.clear();
    // Taken before anything is posed, so the blend starts from what the bones show now, even
    // halfway through another blend.
    if (m_blendFrames > 0)
        for (const auto& bone : m_armature.getBones())
            m_blendFrom.push_back(bone->currentPose());
    m_movement = &movement;
    m_loop = loop < 0 ? movement.loop : loop > 0;
    m_frame = 0;
    m_playing = true;
    m_paused = false;
    m_complete = false;
    // The Start event waits for the next advance, so playing a movement runs neither callback by
    // itself.
    m_startPending = true;
    m_atStart = true;
    // Stretch numbers count the keyframes of one movement, so those left from the previous one are
    // wiped and showFrame poses each bone afresh.
    m_shownStretch.assign(m_armature.getBones().size(), kMoving);
    showFrame(0);
}

// Keeps m_movement and m_frame, so the name and frame can still be asked for. A Start event not
// yet raised is dropped.
void MovementPlayer::stop()
{
    ++m_generation;
    m_playing = false;
    m_paused = false;
    m_startPending = false;
}

// Leaves the generation alone, so an advance under way still raises its remaining events; the next
// one does nothing.
void MovementPlayer::pause()
{
    m_paused = true;
}

void MovementPlayer::resume()
{
    m_paused = false;
}

void MovementPlayer::setSpeed(float speed)
{
    m_speed = std::max(0.f, speed);
}

const std::string& MovementPlayer::getCurrentMovement() const
{
    static const std::string none;
    return m_movement ? m_movement->name : none;
}

int MovementPlayer::getCurrentFrame() const
{
    return static_cast<int>(std::floor(m_frame));
}

int MovementPlayer::getFrameCount() const
{
    return m_movement ? m_movement->duration : 0;
}

void MovementPlayer::advance(float dt)
{
    if (!m_movement || !m_playing || m_paused)
        return;
    // A callback may let go of the armature, which the rest of this call still uses.
    const Ptr<Armature> keep = &m_armature;
    const unsigned generation = m_generation;
    if (std::exchange(m_startPending, false)) {
        raise(MovementEvent::Start);
        if (generation != m_generation)
            return;
    }
    const float from = m_frame;
    // At 30 frames a second and speed 2, a dt of 0.1 adds 6 frames.
    m_frame += dt * m_speed * m_data->frameRate;
    if (m_frame < static_cast<float>(m_movement->duration)) {
        showFrame(m_frame);
        raiseFrameEvents(from, m_frame, generation);
    } else if (m_loop) {
        goRound(from, generation);
    } else {
        finish(from, generation);
    }
}

// With a duration of 30, going from frame 28 to 65 raises the events after 28 up to 30, then those
// from 0 to 30, then those from 0 to 5, with a LoopComplete after each of the first two. The bones
// are posed once, after the last round. The duration must be above 0 for the loop to end.
void MovementPlayer::goRound(float from, unsigned generation)
{
    const auto duration = static_cast<float>(m_movement->duration);
    // A long frame may go round more than once; every round raises its events.
    while (m_frame >= duration) {
        // Taken off before the events are raised, so a callback for an event at frame 30 may be
        // told that the current frame is 1.
        m_frame -= duration;
        if (!raiseFrameEvents(from, duration, generation))
            return;
        // The blend belongs to the first round. Kept, it would pull the bones back to the old
        // movement's pose at the start of the next.
        m_blendFrom.clear();
        raise(MovementEvent::LoopComplete);
        if (generation != m_generation)
            return;
        from = 0;
        m_atStart = true;
    }
    showFrame(m_frame);
    raiseFrameEvents(from, m_frame, generation);
}

void MovementPlayer::finish(float from, unsigned generation)
{
    const auto duration = static_cast<float>(m_movement->duration);
    // Cuts off any overshoot, so the bones stand in the end pose before the callbacks run.
    m_frame = duration;
    showFrame(duration);
    if (!raiseFrameEvents(from, duration, generation))
        return;
    // Set before Complete is raised, so that the callback sees the movement as over and a play
    // from inside it is not undone afterwards.
    m_playing = false;
    m_complete = true;
    raise(MovementEvent::Complete);
}

BonePose MovementPlayer::poseAt(std::size_t bone, float frame, int& picture) const
{
    const BoneData& data = m_data->bones[bone];
    const std::vector<Keyframe>& keys = m_movement->keyframes[bone];
    picture = data.picture;
    if (keys.empty())
        return data.setup;
    if (frame <= static_cast<float>(keys.front().frame)) {
        picture = keys.front().picture;
        return data.setup.changedBy(keys.front().change);
    }
    if (frame >= static_cast<float>(keys.back().frame)) {
        picture = keys.back().picture;
        return data.setup.changedBy(keys.back().change);
    }
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                       [](float f, const Keyframe& key) { return f < static_cast<float>(key.frame); });
    const Keyframe& key = *(next - 1);
    picture = key.picture;
    const float span = static_cast<float>(next->frame - key.frame);
    // Halfway between keyframes at 10 and 20, frame 15 gives 0.5 before easing. The span is above
    // 0, since next lies after frame and key does not.
    const float t = key.hold ? 0 : ease(key.tween, (frame - static_cast<float>(key.frame)) / span);
    return data.setup.changedBy(BonePose::lerp(key.change, next->change, t));
}

void MovementPlayer::showFrame(float frame)
{
    const auto& bones = m_armature.getBones();
    const bool blending = !m_blendFrom.empty() && frame < static_cast<float>(m_blendFrames);
    m_shownStretch.resize(bones.size(), kMoving);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Only this player poses the bones, so one that shows its still pose already has nothing to change.
        const int stretch = blending ? kMoving : stillStretch(m_movement->keyframes[i], frame);
        if (stretch != kMoving && stretch == std::exchange(m_shownStretch[i], stretch))
            continue;
        int picture = BoneData::kNoPicture;
        BonePose pose = poseAt(i, frame, picture);
        // Only the pose blends; the new picture shows at once. With 12 blend frames, frame 3 is a
        // quarter of the way to a pose that itself moves on.
        if (blending)
            pose = BonePose::lerp(m_blendFrom[i], pose, frame / static_cast<float>(m_blendFrames));
        bones[i]->applyPose(pose);
        bones[i]->showPicture(picture);
    }
    if (!blending)
        m_blendFrom.clear();
}

bool MovementPlayer::raiseFrameEvents(float from, float to, unsigned generation)
{
    // Events at from were raised by the previous call unless playing starts there. Going 0 to 10
    // and then 10 to 12, an event at 10 is raised once, and one at 0 only through this flag.
    const bool withFrom = std::exchange(m_atStart, false);
    for (const FrameEventData& event : m_movement->events) {
        const auto frame = static_cast<float>(event.frame);
        if (frame > to || frame < from || (frame == from && !withFrom))
            continue;
        if (m_onFrame) {
            // The callback may replace itself or cause the bone to be dropped, so both are held
            // until it returns.
            const FrameCallback callback = m_onFrame;
            const Ptr<Bone> bone = m_armature.getBones()[event.bone];
            callback(bone.get(), event.name, event.frame, getCurrentFrame());
            if (generation != m_generation)
                return false;
        }
    }
    return true;
}

void MovementPlayer::raise(MovementEvent event)
{
    if (!m_onMovement)
        return;
    // A copy, so that the callback may replace itself; the name too, since it may start another movement.
    const MovementCallback callback = m_onMovement;
    const std::string name = getCurrentMovement();
    callback(&m_armature, event, name);
}

} // namespace engine
