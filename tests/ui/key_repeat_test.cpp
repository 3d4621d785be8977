// The auto-repeat of held gamepad directions, on the manual clock: a first repeat after
// the first delay, then one at each interval, and nothing once the key is let go.

#include <gtest/gtest.h>

#include <vector>

#include "support/test_doubles.h"
#include "ui/key_repeat.h"
#include "ui/keys.h"

namespace veldane::ui {
namespace {

// The repeats a held key gives from now until `until` ms, polled every `step` ms: the
// times at which they came.
std::vector<int64_t> RepeatTimes(ManualClock& clock, KeyRepeat& repeat, int64_t until, int step = 1) {
    std::vector<int64_t> times;
    while (clock.NowMs() < until) {
        clock.Set(clock.NowMs() + step);
        if (repeat.Due() != 0) times.push_back(clock.NowMs());
    }
    return times;
}

TEST(KeyRepeat, FirstAfterTheDelayThenAtASteadyRate) {
    ManualClock clock;
    KeyRepeat repeat(clock);
    repeat.Press(keys::kRight);
    EXPECT_EQ(repeat.Due(), 0) << "the press itself is not repeated at once";
    EXPECT_EQ(repeat.MsUntilNext(), std::optional<int64_t>(KeyRepeat::kFirstDelayMs));
    const std::vector<int64_t> times = RepeatTimes(clock, repeat, 600);
    EXPECT_EQ(times, (std::vector<int64_t>{500, 530, 560, 590}));
    EXPECT_EQ(repeat.MsUntilNext(), std::optional<int64_t>(20));
}

TEST(KeyRepeat, ReleasingOrAnotherKeyStopsOrRestartsIt) {
    ManualClock clock;
    KeyRepeat repeat(clock);
    repeat.Press(keys::kRight);
    clock.Set(520);
    EXPECT_EQ(repeat.Due(), keys::kRight);
    // Releasing another key changes nothing; releasing the held one stops the repeat.
    repeat.Release(keys::kUp);
    clock.Set(550);
    EXPECT_EQ(repeat.Due(), keys::kRight);
    repeat.Release(keys::kRight);
    EXPECT_EQ(repeat.MsUntilNext(), std::nullopt);
    EXPECT_TRUE(RepeatTimes(clock, repeat, 2000).empty());

    // A change of direction starts the delay again, for the new key only.
    repeat.Press(keys::kLeft);
    clock.Set(2400);
    repeat.Press(keys::kDown);
    EXPECT_TRUE(RepeatTimes(clock, repeat, 2899).empty());
    clock.Set(2900);
    EXPECT_EQ(repeat.Due(), keys::kDown);

    repeat.Stop();
    EXPECT_TRUE(RepeatTimes(clock, repeat, 4000).empty());
}

TEST(KeyRepeat, ALateLookGivesOneRepeatNotABurst) {
    ManualClock clock;
    KeyRepeat repeat(clock);
    repeat.Press(keys::kUp);
    clock.Set(5000);  // the loop was busy (a message box) for seconds
    EXPECT_EQ(repeat.Due(), keys::kUp);
    EXPECT_EQ(repeat.Due(), 0);
    EXPECT_EQ(repeat.MsUntilNext(), std::optional<int64_t>(KeyRepeat::kIntervalMs));
}

}  // namespace
}  // namespace veldane::ui
