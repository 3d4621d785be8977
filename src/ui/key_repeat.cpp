/*
 * Holds one key and the deadline of its next repeat, both read against the clock it was given.
 */
#include "ui/key_repeat.h"

#include <algorithm>

namespace veldane::ui {

void KeyRepeat::Press(int vk) {
    held_ = vk;
    next_ = clock_.NowMs() + kFirstDelayMs;
}

void KeyRepeat::Release(int vk) {
    if (vk != 0 && vk == held_) held_ = 0;
}

int KeyRepeat::Due() {
    if (held_ == 0) return 0;
    const int64_t now = clock_.NowMs();
    if (now < next_) return 0;
    next_ += kIntervalMs;
    // If the call came more than one interval late, the schedule starts again from now, so missed
    // repeats are dropped.
    if (next_ <= now) next_ = now + kIntervalMs;
    return held_;
}

std::optional<int64_t> KeyRepeat::MsUntilNext() const {
    if (held_ == 0) return std::nullopt;
    return std::max<int64_t>(0, next_ - clock_.NowMs());
}

}  // namespace veldane::ui
