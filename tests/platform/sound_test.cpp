// One sound channel on SDL_mixer under the dummy audio driver: a new sound replaces the
// one playing, Stop silences it, and a missing file is silence.

#include "platform/sdl/sound.h"

#include <gtest/gtest.h>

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
