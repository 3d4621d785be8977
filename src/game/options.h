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
    int volume = 100;
    bool help = false;
    bool version = false;
    bool quitAfterFirstFrame = false;
    bool newGame = false;  // start afresh, keeping the last save aside
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is sound
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace veldane
