/*
 * Gives timers the time as whole milliseconds from the steady clock, which never runs backwards.
 */
#include "ui/clock.h"

#include <chrono>

namespace veldane::ui {

int64_t SteadyClock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace veldane::ui
