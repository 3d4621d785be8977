#pragma once
// What the platform does with the player's inputs, a line each on stderr, when whoever
// started the game asked for it (VELDANE_LOG=debug): which screen a key reached, which box
// came up and how it was answered, when the first frame was up. Scripts that drive the game
// with real key presses wait for these signs rather than for time; a player reporting a
// lost key can send them too. Off by default: then nothing is written.

#include <cstdio>
#include <string>
#include <string_view>

namespace veldane::platform {

class Trace {
public:
    explicit Trace(bool on = false) : on_(on) {}
    // Whether the environment's VELDANE_LOG asks for the debug lines ("debug").
    static bool Wanted(const char* value) { return value && std::string_view(value) == "debug"; }

    bool On() const { return on_; }
    // "veldane: debug: <line>", written at once (stderr is not buffered).
    void Line(const std::string& line) const {
        if (on_) std::fprintf(stderr, "veldane: debug: %s\n", line.c_str());
    }

private:
    bool on_;
};

}  // namespace veldane::platform
