#pragma once
// One sound channel: starting a sound ends the one that plays.

#include <string>
#include <string_view>

namespace veldane::ui {

class Sound {
public:
    virtual ~Sound() = default;
    // name is a path without ".wav", with "\" as the separator ("sound\machi"), relative
    // to the game's data folder; each player turns it into a file of that folder itself.
    // once = false loops until the next Play or Stop.
    virtual void Play(std::string_view name, bool once) = 0;
    // Stops whatever plays and returns once it has stopped.
    virtual void Stop() = 0;
};

// Plays nothing; for --mute and for tests that do not care.
class SilentSound : public Sound {
public:
    void Play(std::string_view, bool) override {}
    void Stop() override {}
};

}  // namespace veldane::ui
