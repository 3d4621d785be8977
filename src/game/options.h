#pragma once
// The command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/settings_format.h"  // IsLanguageCode, SettingsOverrides

namespace veldane {

struct Options {
    std::optional<uint64_t> seed;  // none: seeded from the clock
    // The sound and the window for this run only; what is not given comes from the
    // remembered settings (Overrides()).
    std::optional<int> scale;  // 1 to 8
    bool mute = false;
    bool fullScreen = false;  // the main window starts covering the desktop
    std::optional<int> volume;  // 0 to 100
    bool help = false;
    bool version = false;
    bool quitAfterFirstFrame = false;
    bool newGame = false;  // start afresh, keeping the last save aside
    // The language of the game's texts asked for: "ja" (the game's own) or a language with
    // a catalogue, such as "en"; a country may follow ("ja_JP", from "ja_JP.UTF-8" too).
    // None: the one remembered from the last choice, else "ja", whatever the desktop's
    // locale (see game/language_choice.h).
    std::optional<std::string> lang;
    // Recording: every run records itself in the state folder (the last few are kept),
    // unless noRecord; recordFile names a file of the player's to record to instead. Paths
    // are UTF-8 text.
    bool noRecord = false;
    std::optional<std::string> recordFile;
    // Play a recording back in the window, replaySpeed times as fast as it was played.
    // The recording decides the seed, the language and the save: --seed, --new-game,
    // --lang and the recording options cannot be given with it.
    std::optional<std::string> replayFile;
    int replaySpeed = 1;  // 1 to kMaxReplaySpeed

    // The values given for this run only, over the remembered settings.
    SettingsOverrides Overrides() const;
};

constexpr int kMaxReplaySpeed = 100;

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is sound
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace veldane
