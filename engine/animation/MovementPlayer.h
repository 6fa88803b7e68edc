#pragma once

#include "engine/animation/ArmatureData.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Armature;
class Bone;

/// What happens to a movement as it plays.
enum class MovementEvent
{
    Start = 0,
    /// A movement that does not loop reached its end. Looping movements never raise it.
    Complete = 1,
    /// A looping movement went round once.
    LoopComplete = 2,
};

/// Plays an armature's movements: one at a time, by name or index, once or looping, at a speed.
///
/// Events are raised while the armature updates. Inside a callback anything may be done to the player: play, stop,
/// or replace the callbacks; what was under way then ends quietly.
class MovementPlayer
{
public:
    /// For `play`: take the blend time or the looping from the movement's data.
    static constexpr int kFromData = -1;

    using MovementCallback = std::function<void(Armature* armature, MovementEvent event, const std::string& movement)>;
    using FrameCallback = std::function<void(Bone* bone, const std::string& event, int eventFrame, int currentFrame)>;

    MovementPlayer(Armature& armature, std::shared_ptr<const ArmatureData> data);

    /// Starts a movement from its first frame, easing in over `blendFrames`; `loop` is 1 to loop, 0 to play once.
    /// False, with a reported miss, when the armature has no such movement.
    bool play(const std::string& movement, int blendFrames = kFromData, int loop = kFromData);
    bool playIndex(int index, int blendFrames = kFromData, int loop = kFromData);
    /// Ends the movement where it is; the bones keep their pose.
    void stop();
    void pause();
    void resume();
    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isComplete() const { return m_complete; }

    /// 1 is the data's frame rate; 0 holds.
    void setSpeed(float speed);
    float getSpeed() const { return m_speed; }

    bool hasMovement(const std::string& movement) const { return m_data->movement(movement) != nullptr; }
    int getMovementCount() const { return static_cast<int>(m_data->movements.size()); }
    /// The movement playing or last played; empty before the first.
    const std::string& getCurrentMovement() const;
    /// The frame the movement has reached.
    int getCurrentFrame() const;
    /// The length in frames of the current movement; 0 before the first.
    int getFrameCount() const;

    void setMovementCallback(MovementCallback callback) { m_onMovement = std::move(callback); }
    void setFrameCallback(FrameCallback callback) { m_onFrame = std::move(callback); }

    /// Moves on by `dt` seconds; the armature calls it every frame.
    void advance(float dt);

private:
    void start(const MovementData& movement, int blendFrames, int loop);
    /// Past the end of a looping movement: back to the start as often as the frame went past it.
    void goRound(float from, unsigned generation);
    /// Past the end of a movement played once.
    void finish(float from, unsigned generation);
    void showFrame(float frame);
    BonePose poseAt(std::size_t bone, float frame, int& picture) const;
    /// Raises the frame events after `from` up to `to`, and at `from` itself when playing starts there. False when a
    /// callback changed what plays.
    bool raiseFrameEvents(float from, float to, unsigned generation);
    void raise(MovementEvent event);

    Armature& m_armature;
    std::shared_ptr<const ArmatureData> m_data;
    const MovementData* m_movement = nullptr;
    MovementCallback m_onMovement;
    FrameCallback m_onFrame;

    float m_frame = 0;
    float m_speed = 1;
    bool m_loop = false;
    bool m_playing = false;
    bool m_paused = false;
    bool m_complete = false;
    bool m_startPending = false;
    bool m_atStart = false; // the events of the first frame are still to come
    int m_blendFrames = 0;
    std::vector<BonePose> m_blendFrom;
    /// For each bone, the stretch of its keyframes that holds one pose and that the bone shows already, or a
    /// negative number while it moves: a bone that stands still is not posed again every frame.
    std::vector<int> m_shownStretch;
    unsigned m_generation = 0; // changes whenever what plays changes, so that an event loop notices
};

} // namespace engine
