/*
 * Exercises the shared audio player twice, once with a sound driver that works and once with none,
 * and expects the same music and effect state from both. The fixture writes two silent files,
 * picks the driver through the environment and collects the names reported missing. Since the
 * player outlives each test, the fixture shuts it down afterwards, so that the next test starts
 * afresh with its own driver.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/core/Missing.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using engine::AudioPlayer;

namespace {

/// A mono 16-bit WAV file of `seconds` of silence.
std::string silence(double seconds)
{
    constexpr std::uint32_t kRate = 22050;
    // For two seconds this gives 44100 samples and so 88200 data bytes, at two bytes a sample.
    const auto samples = static_cast<std::uint32_t>(seconds * kRate);
    const std::uint32_t dataBytes = samples * 2;
    std::string wav;
    const auto put = [&wav](std::uint32_t value, int bytes) {
        // Lowest byte first, as WAV wants on whatever machine this runs: 22050 is 0x5622 and goes
        // out as 22 56 00 00.
        for (int i = 0; i < bytes; ++i)
            wav.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    wav += "RIFF";
    // The size leaves out the eight bytes up to and including itself. The 36 are "WAVE" (4), the
    // format chunk (8 + 16) and the head of the data chunk (8).
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // plain samples
    put(1, 2); // one channel
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(dataBytes, 4);
    wav.append(dataBytes, '\0');
    return wav;
}

/// Runs with SDL's dummy sound driver, which takes sound and plays it nowhere, or with a driver that does not
/// exist, so that there is no device at all.
class AudioPlayerTest : public ::testing::TestWithParam<const char*>
{
protected:
    AudioPlayerTest()
    {
        // Has to come before the first call that makes the player open a device, as SDL reads the
        // variable when its audio starts.
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        folder.write("tune.wav", silence(2));
        folder.write("click.wav", silence(2));
        engine::setMissingHandler([this](engine::MissingKind, std::string_view name) { missing.emplace_back(name); });
    }
    ~AudioPlayerTest() override
    {
        // The body runs before the members are destroyed, so the player stops while its files
        // still exist, and the handler, which holds this fixture's address, is gone before
        // `missing` is.
        player().shutdown();
        engine::setMissingHandler({});
    }

    static AudioPlayer& player() { return AudioPlayer::instance(); }
    bool expectsDevice() const { return std::string(GetParam()) == "dummy"; }

    test::WritableFolder folder;
    std::vector<std::string> missing;
};

} // namespace

TEST_P(AudioPlayerTest, MusicKeepsItsStateWithOrWithoutADevice)
{
    // Out of range on purpose: 1.5 is expected back as 1, just as -1 becomes 0 for the effects
    // below.
    player().setMusicVolume(1.5f);
    player().playMusic("tune.wav", true);
    EXPECT_EQ(player().hasDevice(), expectsDevice());
    EXPECT_FLOAT_EQ(player().getMusicVolume(), 1);
    EXPECT_TRUE(player().isMusicPlaying());
    EXPECT_EQ(player().musicPath(), "tune.wav");

    player().pauseMusic();
    EXPECT_TRUE(player().isMusicPaused());
    EXPECT_FALSE(player().isMusicPlaying());
    player().resumeMusic();
    EXPECT_TRUE(player().isMusicPlaying());

    player().stopMusic();
    EXPECT_FALSE(player().isMusicPlaying());
    // Resuming what was stopped does not start it again.
    player().resumeMusic();
    EXPECT_FALSE(player().isMusicPlaying());
    EXPECT_TRUE(missing.empty());
}

TEST_P(AudioPlayerTest, EffectsAreCountedAndStoppedById)
{
    player().setEffectsVolume(-1);
    EXPECT_FLOAT_EQ(player().getEffectsVolume(), 0);
    const unsigned first = player().playEffect("click.wav", true);
    const unsigned second = player().playEffect("click.wav", true, 1, -1, 0.5f);
    EXPECT_NE(first, AudioPlayer::kNoEffect);
    EXPECT_NE(second, first);
    EXPECT_TRUE(player().isEffectLoaded("click.wav"));

    player().stopEffect(first);
    EXPECT_FALSE(player().isEffectPlaying(first));
    EXPECT_TRUE(player().isEffectPlaying(second));

    player().pauseAllEffects();
    EXPECT_FALSE(player().isEffectPlaying(second));
    player().resumeAllEffects();
    EXPECT_TRUE(player().isEffectPlaying(second));

    // Unloading what plays stops it first.
    player().unloadEffect("click.wav");
    EXPECT_FALSE(player().isEffectPlaying(second));
    EXPECT_FALSE(player().isEffectLoaded("click.wav"));
    // Neither an id that has already ended nor an arbitrary number may upset the player.
    player().stopEffect(second);
    player().stopEffect(12345);
}

TEST_P(AudioPlayerTest, StopAllStopsEveryEffect)
{
    const unsigned looping = player().playEffect("click.wav", true);
    player().playEffect("click.wav");
    player().stopAllEffects();
    EXPECT_FALSE(player().isEffectPlaying(looping));
}

TEST_P(AudioPlayerTest, FilesThatAreNotThereAreReportedMissing)
{
    EXPECT_EQ(player().playEffect("nothing.wav"), AudioPlayer::kNoEffect);
    player().playMusic("nothing.ogg", true);
    EXPECT_FALSE(player().isMusicPlaying());
    // What was asked for is remembered, so that turning the music on again knows the track.
    EXPECT_EQ(player().musicPath(), "nothing.ogg");
    player().preloadEffect("");
    // The order is that of the calls above, and an empty name is reported like any other.
    EXPECT_EQ(missing, (std::vector<std::string>{"nothing.wav", "nothing.ogg", ""}));
}

TEST_P(AudioPlayerTest, CanBeUsedAgainAfterShutdown)
{
    player().playMusic("tune.wav", false);
    player().shutdown();
    EXPECT_FALSE(player().isMusicPlaying());
    EXPECT_FALSE(player().isEffectLoaded("click.wav"));
    player().playMusic("tune.wav", false);
    EXPECT_TRUE(player().isMusicPlaying());
}

// Each test above runs once per name; "dummy" is the one for which expectsDevice() is true.
INSTANTIATE_TEST_SUITE_P(Drivers, AudioPlayerTest, ::testing::Values("dummy", "absent"));
