#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace engine {
class ActionInterval;
}

/// Moves built from distances, speeds and phase times. Builders that cannot make a sensible move give null.
class GameAction_Helper
{
public:
    static engine::ActionInterval* create_ConstSpeedMotion_withTime(engine::Vec2 from, engine::Vec2 to, float time);
    static engine::ActionInterval* create_ConstSpeedMotion_withVelocity(engine::Vec2 from, engine::Vec2 to,
                                                                        float speed);
    /// Through the points in turn, each move taking its time after its delay.
    static engine::ActionInterval* create_ConstSpeedMotion_withTime(engine::Vec2 from,
                                                                    const std::vector<engine::Vec2>& points,
                                                                    std::vector<float> times,
                                                                    std::vector<float> delays);
    /// Speeds up (or slows down) steadily from `startSpeed` to arrive in `time`.
    static engine::ActionInterval* create_AcceleratedMotion_withTime(engine::Vec2 from, engine::Vec2 to, float time,
                                                                     float startSpeed);
    /// Speeds up for `accelerate`, cruises for `cruise`, slows down for `decelerate`.
    static engine::ActionInterval* create_AutoMotion_withTime(engine::Vec2 from, engine::Vec2 to, float accelerate,
                                                              float cruise, float decelerate);
};
