/*
 * Plays one music track and any number of effects through the engine's audio player, each kind
 * behind its own switch. Names become file paths through the model's audio folder and extensions.
 * The current track's path and loop flag are remembered even while music is off, so that switching
 * it on can start that track; both switches are written to the settings.
 */
#include "MGF/App/MGF_App.h"

#include "MGF/App/MGF_GameModel.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"

#include <algorithm>

namespace {

engine::AudioPlayer& player()
{
    return engine::AudioPlayer::instance();
}

} // namespace

std::string MGF_App::getAudioPath_sound(const std::string& name) const
{
    if (name.empty())
        return {};
    // The folder and extension are joined as they stand, so the model's path must bring its own
    // separator and the extension its dot. Without a model the bare name serves as the path.
    return m_pModel ? m_pModel->m_strAudioPath + name + m_pModel->m_strSoundExt : name;
}

std::string MGF_App::getAudioPath_effect(const std::string& name) const
{
    if (name.empty())
        return {};
    return m_pModel ? m_pModel->m_strAudioPath + name + m_pModel->m_strEffectExt : name;
}

void MGF_App::sound_preload(const std::string& name)
{
    if (std::find(m_vPreloadedSound.begin(), m_vPreloadedSound.end(), name) != m_vPreloadedSound.end())
        return;
    player().preloadMusic(getAudioPath_sound(name));
    m_vPreloadedSound.push_back(name);
}

bool MGF_App::sound_play(const std::string& name, int count)
{
    const std::string path = getAudioPath_sound(name);
    // The same track again changes nothing: a playing one plays on, a stopped one stays stopped.
    if (path == m_strSoundPath)
        return true;
    sound_stop();
    m_strSoundPath = path;
    // Only -1 loops; any other count plays the track once.
    m_bSoundLoop = count == -1;
    engine::log("play audio[%s]", path.c_str());
    if (m_bSoundOn) {
        sound_preload(name);
        player().playMusic(path, m_bSoundLoop);
    }
    return true;
}

void MGF_App::sound_stop()
{
    if (m_bSoundOn)
        player().stopMusic();
}

void MGF_App::sound_pause()
{
    if (m_bSoundOn)
        player().pauseMusic();
}

void MGF_App::sound_resume()
{
    if (m_bSoundOn)
        player().resumeMusic();
}

void MGF_App::sound_setVolume(float volume)
{
    player().setMusicVolume(volume);
}

float MGF_App::sound_getVolume() const
{
    return player().getMusicVolume();
}

void MGF_App::sound_setOn(bool on)
{
    if (on != m_bSoundOn) {
        m_bSoundOn = on;
        // Goes straight to the player, since `sound_play` would return early for the track already
        // remembered.
        if (on)
            player().playMusic(m_strSoundPath, m_bSoundLoop);
        else
            player().stopMusic();
    }
    engine::Settings::instance().setBool("sound", m_bSoundOn);
    engine::Settings::instance().flush();
}

void MGF_App::effect_preload(const std::string& name)
{
    // Skipping this while effects are off loses nothing, as `effect_play` preloads for itself.
    if (m_bEffectOn)
        player().preloadEffect(getAudioPath_effect(name));
}

void MGF_App::effect_unload(const std::string& name)
{
    player().unloadEffect(getAudioPath_effect(name));
}

unsigned MGF_App::effect_play(const std::string& name, bool loop)
{
    if (!m_bEffectOn)
        return 0;
    const std::string path = getAudioPath_effect(name);
    player().preloadEffect(path);
    // One more than the player's id, so that 0 means nothing was played.
    return player().playEffect(path, loop, 1.0f, 0.0f, 1.0f) + 1;
}

void MGF_App::effect_play_click()
{
    effect_play("fx_5", false);
}

// Takes the number `effect_play` returned and undoes its offset: 5 stops the player's effect 4. As
// 0 stops every effect, the 0 returned when nothing was played must not be passed to stop a single
// one.
void MGF_App::effect_stop(unsigned id)
{
    if (id != 0)
        player().stopEffect(id - 1);
    else
        player().stopAllEffects();
}

void MGF_App::effect_pause()
{
    // The effects end here and do not continue later, which is why `effect_resume` has nothing to
    // do.
    player().pauseAllEffects();
    player().stopAllEffects();
}

void MGF_App::effect_resume() {}

void MGF_App::effect_setVolume(float volume)
{
    player().setEffectsVolume(volume);
}

float MGF_App::effect_getVolume() const
{
    return player().getEffectsVolume();
}

void MGF_App::effect_setOn(bool on)
{
    // Affects later plays only; effects already sounding run to their end.
    m_bEffectOn = on;
    engine::Settings::instance().setBool("effect", m_bEffectOn);
    engine::Settings::instance().flush();
}
