#pragma once
// Time for timers: the real steady clock in the game; the headless game's manual clock
// lives with the test support.

#include <cstdint>

namespace veldane::ui {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowMs() const = 0;
};

class SteadyClock : public Clock {
public:
    int64_t NowMs() const override;
};

}  // namespace veldane::ui
