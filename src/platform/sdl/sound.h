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
    // the sound names are relative to. volume 0..100. With openNow false the device opens
    // at Open(), and a sound asked for before then starts at that moment.
    MixerSound(std::filesystem::path base, int volume, bool openNow = true);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    void SetBase(std::filesystem::path base) { base_ = std::move(base); }
    // Opens the device if it is not open yet and starts the sound asked for meanwhile.
    void Open();

    void Play(std::string_view name, bool once) override;
    void Stop() override;

    // The volume 0..100 and the sound off or on: what plays goes on at once at the new
    // volume (silently), from where it was.
    void SetVolume(int volume);
    int Volume() const { return volume_; }
    void SetMute(bool mute);
    bool Muted() const { return muted_; }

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
    // Gives SDL_mixer the volume the music plays at now.
    void ApplyVolume();

    std::filesystem::path base_;
    int volume_;
    bool muted_ = false;
    bool tried_ = false;  // the device was asked for (open_ tells whether it came)
    bool open_ = false;
    std::string pending_;  // a sound asked for before the device was opened
    bool pendingOnce_ = false;
    Mix_Music* music_ = nullptr;
    std::filesystem::path current_;
};

}  // namespace veldane::platform
