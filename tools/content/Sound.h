#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

/// One voice of a sound-effect recipe.
struct Tone
{
    std::string wave;  // as SoX names it
    std::string pitch; // as SoX takes it; empty for noise
    double seconds = 0;
    double start = 0;
    double volume = 1;
    double fadeIn = 0;
    double fadeOut = 0;
};

struct EffectRecipe
{
    std::vector<Tone> tones;
    int reverb = 0; // 0 to 100
};

/// Reads a sound-effect recipe (see docs/formats.md). Throws SourceError at the first bad line.
EffectRecipe parseEffect(const std::string& text, const std::string& file);

/// Synthesises the recipe with SoX into an Ogg file.
void writeEffect(const EffectRecipe& recipe, const std::filesystem::path& output);

/// Renders an ABC score through abc2midi, FluidSynth and SoX into an Ogg file. Throws SourceError with the score's
/// line when abc2midi finds a fault; its warnings go to `warnings` as "file:line: warning: ..." lines.
void writeMusic(const std::filesystem::path& score, const std::filesystem::path& output,
                const std::filesystem::path& soundFont, std::string& warnings);

} // namespace content
