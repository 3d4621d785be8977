#pragma once
// Time for timers: the real steady clock in the game, a manual one in tests.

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

class ManualClock : public Clock {
public:
    int64_t NowMs() const override { return now_; }
    void Set(int64_t ms) { now_ = ms; }

private:
    int64_t now_ = 0;
};

}  // namespace veldane::ui
