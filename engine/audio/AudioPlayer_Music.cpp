/*
 * Loads music tracks on first use and plays one at a time, with m_musicState recording what was
 * last asked for. playMusic stops the current track, loads the new one through music and becomes
 * Playing only when that succeeds. Pausing works only from Playing and resuming only from Paused;
 * other calls leave the state alone.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioData.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kLoopForever = -1;
constexpr int kPlayOnce = 1;

} // namespace

// Returns the stored track or loads it, and null when the file is missing or unreadable. Failures
// are not stored, so a later call tries again; without a device the stored entry has null data.
MusicData* AudioPlayer::music(const std::string& path)
{
    openDevice();
    if (const auto found = m_music.find(path); found != m_music.end())
        return found->second.get();
    const std::string file = files::fullPath(path);
    if (file.empty() || files::isDirectory(file)) {
        reportMissing(MissingKind::Sound, path);
        return nullptr;
    }
    auto loaded = std::make_unique<MusicData>();
    if (m_device && !(loaded->data = Mix_LoadMUS(file.c_str()))) {
        logError("Cannot read the music %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    return m_music.emplace(path, std::move(loaded)).first->second.get();
}

void AudioPlayer::preloadMusic(const std::string& path)
{
    music(path);
}

void AudioPlayer::playMusic(const std::string& path, bool loop)
{
    stopMusic();
    // Set before loading, so musicPath names the requested track even when it could not be played;
    // the state then stays Stopped.
    m_musicPath = path;
    m_musicLoop = loop;
    MusicData* track = music(path);
    if (!track)
        return;
    if (track->data && Mix_PlayMusic(track->data, loop ? kLoopForever : kPlayOnce) != 0) {
        logError("Cannot play the music %s: %s", path.c_str(), Mix_GetError());
        return;
    }
    m_musicState = MusicState::Playing;
}

void AudioPlayer::stopMusic()
{
    if (m_device)
        Mix_HaltMusic();
    m_musicState = MusicState::Stopped;
}

void AudioPlayer::pauseMusic()
{
    if (m_musicState != MusicState::Playing)
        return;
    if (m_device)
        Mix_PauseMusic();
    m_musicState = MusicState::Paused;
}

void AudioPlayer::resumeMusic()
{
    if (m_musicState != MusicState::Paused)
        return;
    if (m_device)
        Mix_ResumeMusic();
    m_musicState = MusicState::Playing;
}

bool AudioPlayer::isMusicPlaying() const
{
    if (m_musicState != MusicState::Playing)
        return false;
    // Without a device a track that plays once never ends: there is no sound to end.
    return !m_device || Mix_PlayingMusic();
}

void AudioPlayer::setMusicVolume(float volume)
{
    m_musicVolume = std::clamp(volume, 0.f, 1.f);
    // Half volume is 0.5 of the mixer's 128, so 64. openDevice calls this again, which applies a
    // volume set before there was a device.
    if (m_device)
        Mix_VolumeMusic(static_cast<int>(std::lround(m_musicVolume * MIX_MAX_VOLUME)));
}

} // namespace engine
