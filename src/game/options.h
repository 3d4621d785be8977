#pragma once
// The command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veldane {

struct Options {
    std::optional<uint64_t> seed;  // none: seeded from the clock
    int scale = 0;                 // 0: the largest that fits
    bool mute = false;
    bool fullScreen = false;  // the main window starts covering the desktop
    int volume = 100;
    bool help = false;
    bool version = false;
    bool quitAfterFirstFrame = false;
    bool newGame = false;  // start afresh, keeping the last save aside
    // The language of the game's texts: "ja" (the game's own, whatever the desktop's
    // locale) or a language with a catalogue, such as "en".
    std::string lang = "ja";
};

// A language code as catalogues are named: two or three small letters, optionally "_"
// and a two-letter region ("en", "pt_BR").
bool IsLanguageCode(const std::string& code);

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is sound
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace veldane
