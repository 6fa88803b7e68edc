/*
 * Plays real but silent WAV files through the application and reads the outcome from the engine's
 * player and the stored settings. The fixture writes the files under the same relative path that
 * the application builds from a name, so the suffixes set in the model must match those of the
 * files.
 */
#include "engine/audio/AudioPlayer.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "tests/MGF/App/AppFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

/// A mono 16-bit WAV file of one second of silence, so that the player has something real to load.
std::string silence()
{
    constexpr std::uint32_t kRate = 8000;
    constexpr std::uint32_t kDataBytes = kRate * 2;
    std::string wav;
    // Writes the low byte first, as WAV requires: 8000 in 4 bytes becomes 40 1F 00 00.
    const auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    wav += "RIFF";
    // The size leaves out "RIFF" and this field itself: 36 + 16000 = 16036 in a file of 16044
    // bytes.
    put(36 + kDataBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(kDataBytes, 4);
    wav.append(kDataBytes, '\0');
    return wav;
}

class AudioTest : public test::AppFixture
{
protected:
    AudioTest()
    {
        for (const char* name : {"tune", "other", "fx_5", "hum"})
            folder.write(std::string("sound.bundle/") + name + ".wav", silence());
        engine::files::addSearchPath(folder.path().string(), true);
        app().m_pModel->m_strSoundExt = ".wav";
        app().m_pModel->m_strEffectExt = ".wav";
    }

    engine::AudioPlayer& player() { return engine::AudioPlayer::instance(); }
};

} // namespace

TEST_F(AudioTest, NamesBecomePathsInTheAudioFolder)
{
    EXPECT_EQ(app().getAudioPath_effect("fx_5"), "sound.bundle/fx_5.wav");
    // The suffix is read at each call, and the path is built even though no such file exists.
    app().m_pModel->m_strEffectExt = ".mp3";
    EXPECT_EQ(app().getAudioPath_effect("fx_5"), "sound.bundle/fx_5.mp3");
    EXPECT_EQ(app().getAudioPath_sound(""), "");
    EXPECT_EQ(app().getAudioPath_effect(""), "");
}

TEST_F(AudioTest, TheSameTrackAgainIsNeitherStoppedNorRestarted)
{
    app().sound_play("tune", -1);
    EXPECT_EQ(player().musicPath(), "sound.bundle/tune.wav");
    EXPECT_TRUE(player().isMusicPlaying());
    app().sound_pause();
    // The track is still paused afterwards; a restart would have left it playing.
    app().sound_play("tune", -1);
    EXPECT_TRUE(player().isMusicPaused());
}

TEST_F(AudioTest, MusicSwitchedOffRemembersItsTrackAndTheSwitchIsStored)
{
    app().sound_play("tune", -1);
    app().sound_setOn(false);
    EXPECT_FALSE(player().isMusicPlaying());
    // The default is the opposite of the expected value, so a key that was not stored fails the
    // check.
    EXPECT_FALSE(engine::Settings::instance().getBool("sound", true));

    // While the switch is off, a play only replaces the remembered track, so switching on starts
    // "other" and not "tune".
    app().sound_play("other", -1);
    EXPECT_FALSE(player().isMusicPlaying());
    app().sound_setOn(true);
    EXPECT_EQ(player().musicPath(), "sound.bundle/other.wav");
    EXPECT_TRUE(player().isMusicPlaying());
    EXPECT_TRUE(app().m_bSoundLoop);
    EXPECT_TRUE(engine::Settings::instance().getBool("sound", false));
}

TEST_F(AudioTest, EffectsNeedTheirSwitchAndDoNotOutliveTheBackground)
{
    app().sound_play("tune", -1);
    const unsigned hum = app().effect_play("hum", true);
    // 0 means that nothing was played; another handle is the player's id plus one. Stopping here
    // keeps hum - 1 from wrapping round.
    ASSERT_NE(hum, 0u);
    EXPECT_TRUE(player().isEffectPlaying(hum - 1));

    app().onPause();
    app().onResume();
    EXPECT_TRUE(player().isMusicPlaying());
    EXPECT_FALSE(player().isEffectPlaying(hum - 1));

    app().effect_setOn(false);
    EXPECT_EQ(app().effect_play("hum", true), 0u);
    EXPECT_FALSE(engine::Settings::instance().getBool("effect", true));
}
