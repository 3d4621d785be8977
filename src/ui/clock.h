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

// A clock that is told its time: the headless game's, and a replay's (game/replayer.h).
class SettableClock : public Clock {
public:
    virtual void Set(int64_t ms) = 0;
};

// The clock of a game in a window that replays a recording: it shows the times it is set to
// while the replay runs; once the player takes over (RunFree) it runs on with the real clock
// from the time it had.
class ReplayClock : public SettableClock {
public:
    explicit ReplayClock(const Clock& real) : real_(real) {}
    int64_t NowMs() const override { return free_ ? set_ + (real_.NowMs() - realAt_) : set_; }
    void Set(int64_t ms) override { set_ = ms; }
    void RunFree() {
        set_ = NowMs();
        realAt_ = real_.NowMs();
        free_ = true;
    }
    bool RunsFree() const { return free_; }

private:
    const Clock& real_;
    int64_t set_ = 0;
    int64_t realAt_ = 0;
    bool free_ = false;
};

}  // namespace veldane::ui
