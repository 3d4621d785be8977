#pragma once
// The auto-repeat of a held key for inputs that have none of their own (a gamepad's d-pad
// and stick): the key is pressed again after a first delay, then at a steady rate, as long
// as it is held. Only the key pressed last repeats; a release of that key, or a press of
// any other, stops it. Driven by a clock, so it runs on the manual clock in tests.

#include <cstdint>
#include <optional>

#include "ui/clock.h"

namespace veldane::ui {

class KeyRepeat {
public:
    // The desktop's usual keyboard feel (GNOME's defaults): 500 ms before the first
    // repeat, then one every 30 ms.
    static constexpr int kFirstDelayMs = 500;
    static constexpr int kIntervalMs = 30;

    explicit KeyRepeat(const Clock& clock) : clock_(clock) {}

    // A key went down: it repeats from now on (0 stops the repeat).
    void Press(int vk);
    // A key came up: the repeat stops if it was that key's.
    void Release(int vk);
    void Stop() { held_ = 0; }
    int Held() const { return held_; }

    // The key to press again now, if a repeat is due, else 0. A late call gives one
    // repeat, not a burst for the time missed.
    int Due();
    // Milliseconds until the next repeat is due, if a key is held.
    std::optional<int64_t> MsUntilNext() const;

private:
    const Clock& clock_;
    int held_ = 0;
    int64_t next_ = 0;
};

}  // namespace veldane::ui
