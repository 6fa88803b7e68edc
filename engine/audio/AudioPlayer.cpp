#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioData.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkBytes = 2048;
/// Effects that can sound at once.
constexpr int kMixingChannels = 32;

} // namespace

AudioPlayer& AudioPlayer::instance()
{
    static AudioPlayer player;
    return player;
}

AudioPlayer::~AudioPlayer()
{
    shutdown();
}

void AudioPlayer::openDevice()
{
    if (m_opened)
        return;
    m_opened = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logError("No sound: %s", SDL_GetError());
        return;
    }
    m_subsystem = true;
    // Without a device the subsystem stays up until the shutdown: stopping it waits for its watch on the devices,
    // up to a tenth of a second, which the first music of a start-up has no time for.
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkBytes) != 0) {
        logError("No sound: %s", Mix_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(kMixingChannels);
    m_device = true;
    setMusicVolume(m_musicVolume);
}

void AudioPlayer::shutdown()
{
    if (!m_opened)
        return;
    stopAllEffects();
    stopMusic();
    // The data must go before the device that decoded it.
    m_effects.clear();
    m_music.clear();
    m_musicPath.clear();
    if (m_device) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (m_subsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_subsystem = false;
    m_device = false;
    m_opened = false;
}

} // namespace engine
