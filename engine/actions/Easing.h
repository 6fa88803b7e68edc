#pragma once

namespace engine {

/// The shapes that eased actions and armature tweens follow. Each maps the share of time gone, 0 to 1, to the share
/// of the change made; all start at 0 and end at 1, though some overshoot between.
enum class Easing
{
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    /// t^rate, slow at first.
    In,
    /// t^(1/rate), slow at the end.
    Out,
    InOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    /// Springs; the parameter is the period, 0.3 when not given.
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    /// Goes past the end (or behind the start) a little and comes back.
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

/// `t` in 0..1 through the curve. `parameter` is the rate of In, Out and InOut and the period of the elastic curves;
/// 0 takes the usual value.
float ease(Easing easing, float t, float parameter = 0);

/// The curve that runs the same change backwards in time: in for out, out for in. For the rate curves this is the
/// root for the power, close to the mirror but not the same.
Easing reversed(Easing easing);

} // namespace engine
