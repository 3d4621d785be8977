#pragma once
// The game's one sound channel on SDL_mixer's music stream: a new sound ends the one that
// plays, a missing or broken file gives silence, and with no sound device at all the game
// runs on in silence.

#include <SDL_mixer.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "ui/sound.h"

namespace veldane::platform {

class MixerSound : public ui::Sound {
public:
    // Opens the audio device (SDL's dummy driver when there is none); base is the folder
    // the sound names are relative to. volume 0..100.
    MixerSound(std::filesystem::path base, int volume);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    void SetBase(std::filesystem::path base) { base_ = std::move(base); }

    void Play(std::string_view name, bool once) override;
    void Stop() override;

    // False when no audio device could be opened: every sound is silence.
    bool HasAudio() const { return open_; }
    // Something plays now.
    bool Playing() const;
    // The file of the sound last started (empty after Stop or a file that would not load).
    const std::filesystem::path& Current() const { return current_; }
    // The file a sound name stands for.
    std::filesystem::path FileFor(std::string_view name) const;

private:
    bool OpenDevice();

    std::filesystem::path base_;
    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::filesystem::path current_;
};

}  // namespace veldane::platform
