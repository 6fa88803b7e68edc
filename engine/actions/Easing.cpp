#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDefaultRate = 2;
constexpr float kDefaultPeriod = 0.3f;
// How far back curves overshoot: about a tenth of the change.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

float elasticOut(float t, float period)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float shift = period / 4;
    return std::pow(2.f, -10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

float elasticIn(float t, float period)
{
    return 1 - elasticOut(1 - t, period);
}

float bounceOut(float t)
{
    // Four arcs of falling height, each a parabola that meets the floor at 1.
    constexpr float kStrength = 7.5625f, kSpan = 2.75f;
    if (t < 1 / kSpan)
        return kStrength * t * t;
    if (t < 2 / kSpan) {
        t -= 1.5f / kSpan;
        return kStrength * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kStrength * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kStrength * t * t + 0.984375f;
}

float backIn(float t, float overshoot)
{
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// The in-out curve made from an in curve: the in curve over the first half, its mirror over the second.
template <typename In>
float inOut(float t, In in)
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float ease(Easing easing, float t, float parameter)
{
    const float rate = parameter > 0 ? parameter : kDefaultRate;
    const float period = parameter > 0 ? parameter : kDefaultPeriod;
    switch (easing) {
    case Easing::Linear: return t;
    case Easing::SineIn: return 1 - std::cos(t * kPi / 2);
    case Easing::SineOut: return std::sin(t * kPi / 2);
    case Easing::SineInOut: return (1 - std::cos(t * kPi)) / 2;
    case Easing::In: return std::pow(t, rate);
    case Easing::Out: return std::pow(t, 1 / rate);
    case Easing::InOut: return inOut(t, [rate](float u) { return std::pow(u, rate); });
    case Easing::QuadIn: return t * t;
    case Easing::QuadOut: return 1 - (1 - t) * (1 - t);
    case Easing::QuadInOut: return inOut(t, [](float u) { return u * u; });
    case Easing::ElasticIn: return elasticIn(t, period);
    case Easing::ElasticOut: return elasticOut(t, period);
    case Easing::ElasticInOut: return inOut(t, [period](float u) { return elasticIn(u, period * 1.5f); });
    case Easing::BackIn: return backIn(t, kBackOvershoot);
    case Easing::BackOut: return 1 - backIn(1 - t, kBackOvershoot);
    case Easing::BackInOut: return inOut(t, [](float u) { return backIn(u, kBackInOutOvershoot); });
    case Easing::BounceIn: return 1 - bounceOut(1 - t);
    case Easing::BounceOut: return bounceOut(t);
    case Easing::BounceInOut: return inOut(t, [](float u) { return 1 - bounceOut(1 - u); });
    }
    return t;
}

Easing reversed(Easing easing)
{
    switch (easing) {
    case Easing::SineIn: return Easing::SineOut;
    case Easing::SineOut: return Easing::SineIn;
    case Easing::In: return Easing::Out;
    case Easing::Out: return Easing::In;
    case Easing::QuadIn: return Easing::QuadOut;
    case Easing::QuadOut: return Easing::QuadIn;
    case Easing::ElasticIn: return Easing::ElasticOut;
    case Easing::ElasticOut: return Easing::ElasticIn;
    case Easing::BackIn: return Easing::BackOut;
    case Easing::BackOut: return Easing::BackIn;
    case Easing::BounceIn: return Easing::BounceOut;
    case Easing::BounceOut: return Easing::BounceIn;
    default: return easing;
    }
}

} // namespace engine
