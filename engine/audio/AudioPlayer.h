#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

/// The game's sound: one music track at a time, and any number of short effects.
///
/// Files are found through the search paths. With no sound device, or once the device has gone, the player goes on
/// without sound: every call still succeeds and keeps its state (volumes, what is playing, what is loaded), so that the
/// game cannot tell. A file that is not there is reported as missing.
struct MusicData;
struct EffectData;

class AudioPlayer
{
public:
    /// An effect that was never played; `playEffect` gives it for a file that is not there.
    static constexpr unsigned kNoEffect = 0;

    static AudioPlayer& instance();
    ~AudioPlayer();

    /// Whether sound really goes out; false with no device.
    bool hasDevice() const { return m_device; }

    // Music

    void preloadMusic(const std::string& path);
    /// Stops what plays and starts `path` from its beginning.
    void playMusic(const std::string& path, bool loop);
    /// Stops the music but keeps its data for the next play.
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Playing and not paused.
    bool isMusicPlaying() const;
    bool isMusicPaused() const { return m_musicState == MusicState::Paused; }
    const std::string& musicPath() const { return m_musicPath; }
    /// 0 to 1.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return m_musicVolume; }

    // Effects

    void preloadEffect(const std::string& path);
    /// Gain is 0 to 1, pan -1 (left) to 1 (right). Pitch other than 1 is not supported and plays at 1.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    /// Stops every effect playing from `path` and forgets its data.
    void unloadEffect(const std::string& path);
    bool isEffectPlaying(unsigned id) const;
    bool isEffectLoaded(const std::string& path) const { return m_effects.contains(path); }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

    /// Stops everything and lets go of the device and of every file. The player can be used again after.
    void shutdown();

private:
    struct Playing
    {
        std::string path;
        int channel = -1;
        float gain = 1;
        bool loop = false;
        bool paused = false;
    };
    enum class MusicState
    {
        Stopped,
        Playing,
        Paused,
    };

    AudioPlayer() = default;
    void openDevice();
    MusicData* music(const std::string& path);
    EffectData* effect(const std::string& path);
    void applyEffectVolume(const Playing& playing) const;
    /// Drops the effects that have finished by themselves.
    void forgetFinished();

    bool m_opened = false;
    /// SDL's sound subsystem is up, with or without a device.
    bool m_subsystem = false;
    bool m_device = false;
    std::map<std::string, std::unique_ptr<MusicData>> m_music;
    std::map<std::string, std::unique_ptr<EffectData>> m_effects;
    std::string m_musicPath;
    bool m_musicLoop = false;
    MusicState m_musicState = MusicState::Stopped;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    unsigned m_nextEffect = 1;
    std::map<unsigned, Playing> m_playing;
};

} // namespace engine
