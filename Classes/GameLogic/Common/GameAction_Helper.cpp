/*
 * Builds moves from end points, times and speeds, keeping no state. `from` only measures distances
 * and places points between; the moves themselves get an end and a duration, so the target should
 * stand at `from` when the action starts.
 */
#include "GameLogic/Common/GameAction_Helper.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

#include <cmath>

namespace {

// Times and speeds at or below this are too small to move by.
constexpr float kLeast = 0.001f;

float distance(engine::Vec2 from, engine::Vec2 to)
{
    return std::hypot(to.x - from.x, to.y - from.y);
}

} // namespace

engine::ActionInterval* GameAction_Helper::create_ConstSpeedMotion_withTime(engine::Vec2, engine::Vec2 to, float time)
{
    return engine::MoveTo::create(time, to);
}

engine::ActionInterval* GameAction_Helper::create_ConstSpeedMotion_withVelocity(engine::Vec2 from, engine::Vec2 to,
                                                                                float speed)
{
    // The negated test also refuses a NaN speed, which `speed <= kLeast` would let through to the
    // division.
    if (!(speed > kLeast))
        return nullptr;
    return engine::MoveTo::create(distance(from, to) / speed, to);
}

engine::ActionInterval* GameAction_Helper::create_ConstSpeedMotion_withTime(engine::Vec2,
                                                                            const std::vector<engine::Vec2>& points,
                                                                            std::vector<float> times,
                                                                            std::vector<float> delays)
{
    if (points.empty() || times.size() != points.size() || delays.size() != points.size())
        return nullptr;
    std::vector<engine::Ptr<engine::FiniteTimeAction>> steps;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A delay of 0.001 or less adds no step: delays {0, 0.5} with times {1, 2} give move 1,
        // wait 0.5, move 2.
        if (delays[i] > kLeast)
            steps.emplace_back(engine::DelayTime::create(delays[i]));
        steps.emplace_back(engine::MoveTo::create(times[i], points[i]));
    }
    return engine::Sequence::create(std::move(steps));
}

engine::ActionInterval* GameAction_Helper::create_AcceleratedMotion_withTime(engine::Vec2 from, engine::Vec2 to,
                                                                             float time, float startSpeed)
{
    if (!(time > kLeast))
        return nullptr;
    // Positive only when the distance exceeds what `startSpeed` covers in `time`: 100 in 2 seconds
    // gives (25 - 0) / 2 = 12.5 from rest, but (25 - 30) / 2 = -2.5 from a speed of 60.
    const float rate = (distance(from, to) / time / time - startSpeed / time) / 2;
    engine::MoveTo* move = engine::MoveTo::create(time, to);
    // A start too fast to speed up from can only slow down: a steady braking arrives at the same point in the same
    // time, at the speed a cruise before it would have.
    if (!(rate > 0))
        return engine::Ease::create(move, engine::Easing::QuadOut);
    return engine::Ease::create(move, engine::Easing::In, rate);
}

engine::ActionInterval* GameAction_Helper::create_AutoMotion_withTime(engine::Vec2 from, engine::Vec2 to,
                                                                      float accelerate, float cruise, float decelerate)
{
    if (!(accelerate > 0) || !(cruise >= 0) || !(decelerate > 0) || !(accelerate + cruise + decelerate > 0))
        return nullptr;
    const engine::Vec2 way = to - from;
    const float length = distance(from, to);
    // A ramp averages half the peak speed, so it counts for half its time. Length 300 with phases
    // 1, 2, 1 gives span 3, peak 100 and a cruise from 50 to 250 along the way.
    const float span = cruise + (accelerate + decelerate) / 2;
    const float peak = length / span;
    const engine::Vec2 cruiseFrom = from + way * (accelerate / 2 / span);
    const engine::Vec2 cruiseTo = from + way * ((accelerate / 2 + cruise) / span);
    std::vector<engine::Ptr<engine::FiniteTimeAction>> phases{
        create_AcceleratedMotion_withTime(from, cruiseFrom, accelerate, 0)};
    if (cruise > 0)
        phases.emplace_back(engine::MoveTo::create(cruise, cruiseTo));
    // Braking has half the distance `peak` would cover in that time, so the rate is never positive
    // and the slowing curve is chosen: 50 in 1 second from 100 gives -25.
    phases.emplace_back(create_AcceleratedMotion_withTime(cruiseTo, to, decelerate, peak));
    return engine::Sequence::create(std::move(phases));
}
