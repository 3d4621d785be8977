/*
 * Plays one sound at a time on SDL_mixer's music stream, with volume and mute applied as they
 * change. Opening the device can wait until Open(); a Play asked for before then is kept in
 * pending_ and started once the device is tried. When no real device opens, the dummy driver is
 * tried, and if that fails too every call is silent.
 */
#include "platform/sdl/sound.h"

#include "core/utf8_path.h"
#include "platform/sdl/desktop_system.h"

#include <SDL.h>

#include <algorithm>

namespace veldane::platform {

MixerSound::MixerSound(std::filesystem::path base, int volume, bool openNow)
    : base_(std::move(base)), volume_(std::clamp(volume, 0, 100)) {
    if (openNow) Open();
}

void MixerSound::Open() {
    // Only the first call does anything, even when the device did not open.
    if (tried_) return;
    tried_ = true;
    open_ = OpenDevice();
    ApplyVolume();
    if (!pending_.empty()) {
        // Taken out first because Play calls Stop, which clears pending_.
        std::string name = std::move(pending_);
        pending_.clear();
        Play(name, pendingOnce_);
    }
}

void MixerSound::ApplyVolume() {
    // Integer scaling, e.g. volume 50 with MIX_MAX_VOLUME 128 gives 64.
    if (open_) Mix_VolumeMusic(muted_ ? 0 : volume_ * MIX_MAX_VOLUME / 100);
}

void MixerSound::SetVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    ApplyVolume();
}

void MixerSound::SetMute(bool mute) {
    muted_ = mute;
    ApplyVolume();
}

MixerSound::~MixerSound() {
    if (!open_) return;
    Stop();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSound::OpenDevice() {
    QuietSoundLibrary();
    auto open = [] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // Stereo with a 2048-sample buffer; on failure the audio subsystem is released again so
        // init and quit stay paired.
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0) return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    if (open()) return true;
    // No sound card (or no sound server): SDL's dummy driver keeps time without a device,
    // so the game behaves the same, only silent.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return open();
}

std::filesystem::path MixerSound::FileFor(std::string_view name) const {
    std::string relative(name);
    // "town\inn" becomes base/town/inn.wav.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return base_ / std::filesystem::path(relative + ".wav").make_preferred();
}

void MixerSound::Play(std::string_view name, bool once) {
    // Stopping first ends the sound playing and drops any pending one.
    Stop();
    if (!tried_) {
        pending_ = std::string(name);
        pendingOnce_ = once;
        return;
    }
    if (!open_) return;
    const std::filesystem::path file = FileFor(name);
    music_ = Mix_LoadMUS(PathText(file).c_str());
    if (!music_) return;  // missing or unreadable: silence
    // once plays a single time; otherwise -1 loops without end.
    if (Mix_PlayMusic(music_, once ? 1 : -1) != 0) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        return;
    }
    current_ = file;
}

void MixerSound::Stop() {
    pending_.clear();
    if (!open_) return;
    // Mix_HaltMusic holds the audio lock: when it returns, nothing plays any more.
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    current_.clear();
}

bool MixerSound::Playing() const { return open_ && Mix_PlayingMusic() != 0; }

}  // namespace veldane::platform
