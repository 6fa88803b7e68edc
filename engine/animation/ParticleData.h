#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A value drawn once per particle: mean + spread × a uniform value in −1..1.
struct ParticleRange
{
    float mean = 0;
    float spread = 0;
};

/// Where particles live once born.
enum class ParticleFollow
{
    /// They stay where they were born in the world.
    Free,
    /// They move with the emitter's parent, not with the emitter.
    Relative,
    /// They move with the emitter.
    Grouped,
};

enum class ParticleMode
{
    /// Particles fly off with a speed and fall with gravity.
    Gravity,
    /// Particles circle the emitter.
    Radial,
};

/// What an emitter file holds.
struct ParticleData
{
    /// For `endSize`: keep the start size.
    static constexpr float kKeepStartSize = -1;

    std::string picture;
    int maxParticles = 1;
    float duration = -1; // seconds; negative for ever
    float rate = 0;      // particles a second
    ParticleRange life;
    BlendMode blend = BlendMode::Normal;
    ParticleFollow follow = ParticleFollow::Free;
    Vec2 spread;
    ParticleRange startSize{32, 0};
    /// Absent where each particle keeps its own start value (an end size of `kKeepStartSize` reads so); the same
    /// for the other ends.
    std::optional<ParticleRange> endSize;
    ParticleRange startSpin;
    std::optional<ParticleRange> endSpin;
    Color4B startColour;
    std::optional<Color4B> endColour;
    Color4B startColourSpread{0, 0, 0, 0};
    Color4B endColourSpread{0, 0, 0, 0};
    ParticleMode mode = ParticleMode::Gravity;
    ParticleRange direction; // bearing, degrees clockwise from up

    // Gravity mode
    ParticleRange speed;
    Vec2 gravity;
    ParticleRange radialAccel;
    ParticleRange tangentialAccel;

    // Radial mode
    ParticleRange startRadius;
    std::optional<ParticleRange> endRadius;
    ParticleRange spin; // degrees a second, clockwise

    /// The folder of the file, with its trailing "/", for a picture named as a file.
    std::string folder;
};

/// Reads an emitter file's text. Null, with one log line naming `file`, when it is malformed.
std::unique_ptr<ParticleData> readParticleFile(std::string_view text, const std::string& file);

} // namespace engine
