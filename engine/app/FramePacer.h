#pragma once

namespace engine {

/// Keeps frames to the director's interval by sleeping, whatever the display's vertical sync does or does not do.
///
/// Deadlines follow one another at the interval, so that an early or late wake-up is made up by the next frame
/// rather than drifting. When the loop falls more than a frame behind, it starts afresh from now instead of
/// rushing to catch up. Times are seconds on a steady clock.
class FramePacer
{
public:
    /// Starts the first frame at `now`.
    void start(double now);
    /// The seconds since the last frame began, marking a new one begun at `now`.
    double beginFrame(double now);
    /// How long to sleep at `now` before the next frame is due; 0 when it is due already.
    double sleepTime(double now, double interval);
    /// Forgets the time spent away, as after the background: the next frame's time counts from `now`.
    void resume(double now) { start(now); }

private:
    double m_frameStart = 0;
    double m_deadline = 0;
};

} // namespace engine
