/*
 * Loads sound effects on first use, plays them on mixer channels and tracks the playing ones by
 * id. playEffect clears out finished entries, gets the data through effect, takes a channel and
 * records it in m_playing, where the stop, pause and volume calls find it. Without a device the
 * same records are kept with channel -1 and the mixer calls are skipped.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioData.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int kLoopForever = -1;
constexpr int kNoLoop = 0;
constexpr int kAnyChannel = -1;
constexpr float kFullPan = 255;

// Shares 255 between the two sides, so that they always add up to it. Pan -1 gives left 255 and
// right 0; pan 0 gives 127.5, which rounds to right 128 and left 127.
void applyPan(int channel, float pan)
{
    pan = std::clamp(pan, -1.f, 1.f);
    const auto right = static_cast<Uint8>(std::lround((pan + 1) / 2 * kFullPan));
    Mix_SetPanning(channel, static_cast<Uint8>(kFullPan - right), right);
}

} // namespace

// Finds the data under the path as the game gave it, not the resolved file, and loads it the first
// time. Returns null for a missing or unreadable file and stores nothing then, so the next call
// tries again. The player keeps ownership; the pointer holds until unloadEffect or shutdown.
EffectData* AudioPlayer::effect(const std::string& path)
{
    // Has to come first: m_device decides below whether the file is decoded or an entry with null
    // data is stored.
    openDevice();
    if (const auto found = m_effects.find(path); found != m_effects.end())
        return found->second.get();
    const std::string file = files::fullPath(path);
    if (file.empty() || files::isDirectory(file)) {
        reportMissing(MissingKind::Sound, path);
        return nullptr;
    }
    auto loaded = std::make_unique<EffectData>();
    if (m_device && !(loaded->data = Mix_LoadWAV(file.c_str()))) {
        logError("Cannot read the effect %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    return m_effects.emplace(path, std::move(loaded)).first->second.get();
}

void AudioPlayer::preloadEffect(const std::string& path)
{
    effect(path);
}

unsigned AudioPlayer::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan, float gain)
{
    forgetFinished();
    EffectData* sound = effect(path);
    if (!sound)
        return kNoEffect;
    Playing playing{path, -1, std::clamp(gain, 0.f, 1.f), loop, false};
    if (sound->data) {
        playing.channel = Mix_PlayChannel(kAnyChannel, sound->data, loop ? kLoopForever : kNoLoop);
        if (playing.channel < 0) {
            logError("Cannot play the effect %s: %s", path.c_str(), Mix_GetError());
            return kNoEffect;
        }
        // A channel that a finished effect left may still be listed under its old id.
        std::erase_if(m_playing, [&](const auto& entry) { return entry.second.channel == playing.channel; });
        applyPan(playing.channel, pan);
        applyEffectVolume(playing);
    } else if (!loop) {
        // Without a device an effect that plays once is over as soon as it starts.
        return m_nextEffect++;
    }
    // Reached by effects with a channel and by looping ones without a device, which stay listed
    // until they are stopped.
    const unsigned id = m_nextEffect++;
    m_playing.emplace(id, std::move(playing));
    return id;
}

// An id that is not listed, such as that of an effect already dropped, is ignored.
void AudioPlayer::stopEffect(unsigned id)
{
    const auto found = m_playing.find(id);
    if (found == m_playing.end())
        return;
    if (m_device && found->second.channel >= 0)
        Mix_HaltChannel(found->second.channel);
    m_playing.erase(found);
}

void AudioPlayer::stopAllEffects()
{
    if (m_device)
        Mix_HaltChannel(kAnyChannel);
    m_playing.clear();
}

void AudioPlayer::pauseAllEffects()
{
    for (auto& [id, playing] : m_playing) {
        if (m_device && playing.channel >= 0)
            Mix_Pause(playing.channel);
        playing.paused = true;
    }
}

void AudioPlayer::resumeAllEffects()
{
    for (auto& [id, playing] : m_playing) {
        if (m_device && playing.channel >= 0)
            Mix_Resume(playing.channel);
        playing.paused = false;
    }
}

void AudioPlayer::unloadEffect(const std::string& path)
{
    // A chunk may not be freed while a channel still plays it.
    std::vector<unsigned> playingIt;
    for (const auto& [id, playing] : m_playing)
        if (playing.path == path)
            playingIt.push_back(id);
    for (const unsigned id : playingIt)
        stopEffect(id);
    m_effects.erase(path);
}

bool AudioPlayer::isEffectPlaying(unsigned id) const
{
    const auto found = m_playing.find(id);
    if (found == m_playing.end())
        return false;
    const Playing& playing = found->second;
    // A paused effect does not count as playing. Without a device, being listed is enough.
    return !playing.paused && (!m_device || Mix_Playing(playing.channel));
}

void AudioPlayer::setEffectsVolume(float volume)
{
    m_effectsVolume = std::clamp(volume, 0.f, 1.f);
    for (const auto& [id, playing] : m_playing)
        applyEffectVolume(playing);
}

void AudioPlayer::applyEffectVolume(const Playing& playing) const
{
    // The overall volume and the effect's own gain multiply: 0.5 and 0.5 of the mixer's maximum of
    // 128 give 32.
    if (m_device && playing.channel >= 0)
        Mix_Volume(playing.channel, static_cast<int>(std::lround(m_effectsVolume * playing.gain * MIX_MAX_VOLUME)));
}

// Paused effects are kept, so that they can be resumed. Without a device nothing finishes by
// itself, so nothing is dropped.
void AudioPlayer::forgetFinished()
{
    if (m_device)
        std::erase_if(m_playing,
                      [](const auto& entry) { return !entry.second.paused && !Mix_Playing(entry.second.channel); });
}

} // namespace engine
