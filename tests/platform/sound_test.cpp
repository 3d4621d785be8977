// One sound channel on SDL_mixer under the dummy audio driver: a new sound replaces the
// one playing, Stop silences it, and a missing file is silence.

#include "platform/sdl/sound.h"

#include <gtest/gtest.h>

#include <functional>

#include <filesystem>

namespace veldane::platform {
namespace {

namespace fs = std::filesystem;

TEST(MixerSound, NamesMapToWavFilesInTheFolder) {
    MixerSound sound("/opt/veldane", 100);
    EXPECT_EQ(sound.FileFor("sound\\machi"), fs::path("/opt/veldane/sound/machi.wav"));
}

TEST(MixerSound, NewSoundReplacesTheOnePlaying) {
    MixerSound sound(VELDANE_ASSET_DIR, 50);
    ASSERT_TRUE(sound.HasAudio());
    sound.Play("sound\\dungeon", false);
    EXPECT_TRUE(sound.Playing());
    EXPECT_EQ(sound.Current().filename(), "dungeon.wav");
    sound.Play("sound\\battle", false);
    EXPECT_TRUE(sound.Playing());
    EXPECT_EQ(sound.Current().filename(), "battle.wav");
    sound.Play("sound\\LevelUp", true);
    EXPECT_TRUE(sound.Playing());
    EXPECT_EQ(sound.Current().filename(), "LevelUp.wav");
    sound.Stop();
    EXPECT_FALSE(sound.Playing());
    EXPECT_TRUE(sound.Current().empty());
}

// The volume and the sound switch change what plays at once: the same music plays on,
// at the new volume, or silently and then audibly again.
TEST(MixerSound, VolumeAndMuteApplyToTheMusicPlaying) {
    MixerSound sound(VELDANE_ASSET_DIR, 100);
    ASSERT_TRUE(sound.HasAudio());
    sound.Play("sound\\dungeon", false);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    struct Step {
        const char* what;
        std::function<void()> change;
        int mixerVolume;
    };
    const Step steps[] = {
        {"volume 50", [&] { sound.SetVolume(50); }, MIX_MAX_VOLUME / 2},
        {"sound off", [&] { sound.SetMute(true); }, 0},
        {"volume 70 while off", [&] { sound.SetVolume(70); }, 0},
        {"sound on", [&] { sound.SetMute(false); }, 70 * MIX_MAX_VOLUME / 100},
        {"volume above 100", [&] { sound.SetVolume(150); }, MIX_MAX_VOLUME},
    };
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(Mix_VolumeMusic(-1), s.mixerVolume) << s.what;
        EXPECT_TRUE(sound.Playing()) << s.what;
        EXPECT_EQ(sound.Current().filename(), "dungeon.wav") << s.what;
    }
    // A new sound keeps the volume.
    sound.SetVolume(30);
    sound.Play("sound\\battle", false);
    EXPECT_EQ(Mix_VolumeMusic(-1), 30 * MIX_MAX_VOLUME / 100);
}

TEST(MixerSound, MissingFileIsSilence) {
    MixerSound sound(VELDANE_ASSET_DIR, 100);
    sound.Play("sound\\machi", false);
    sound.Play("sound\\no_such_sound", false);
    EXPECT_FALSE(sound.Playing());
    EXPECT_TRUE(sound.Current().empty());
    sound.Stop();
    EXPECT_FALSE(sound.Playing());
}

TEST(MixerSound, ASoundAskedForBeforeTheDeviceOpensStartsWhenItOpens) {
    MixerSound waiting(VELDANE_ASSET_DIR, 100, /*openNow=*/false);
    waiting.Play("sound\\dungeon", false);
    waiting.Play("sound\\machi", false);  // only the last one asked for counts
    EXPECT_FALSE(waiting.Playing());
    waiting.Open();
    EXPECT_TRUE(waiting.Playing());
    EXPECT_EQ(waiting.Current().filename(), "machi.wav");
    waiting.Stop();

    MixerSound stopped(VELDANE_ASSET_DIR, 100, /*openNow=*/false);
    stopped.Play("sound\\machi", false);
    stopped.Stop();  // the game ended before the device opened
    stopped.Open();
    EXPECT_FALSE(stopped.Playing());
}

}  // namespace
}  // namespace veldane::platform
