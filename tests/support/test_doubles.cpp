/*
 * Drives the test doubles declared beside it: ManualClock jumps from one timer deadline to the
 * next so each tick runs at its own time, and ScriptedDialogs hands out queued answers in order
 * and checks each box's text.
 */
#include "support/test_doubles.h"

#include <optional>
#include <stdexcept>

namespace veldane::ui {

void ManualClock::Advance(App& app, int64_t ms) {
    const int64_t target = now_ + ms;
    for (;;) {
        // The earliest deadline, or now for a timer already due.
        const std::optional<int64_t> wait = app.MsUntilNextTimer();
        // A deadline exactly at target still fires: with a 3000 ms timer, Advance(app, 6000) from
        // 0 runs ticks at 3000 and 6000.
        if (!wait || now_ + *wait > target) break;
        now_ += *wait;
        app.RunDueTimers();
        app.Collect();
    }
    now_ = target;
}

void ScriptedDialogs::Answer(int answer, std::string expectedText,
                             std::function<void(const BoxRequest&)> whileUp) {
    script_.push_back({answer, std::move(expectedText), std::move(whileUp)});
}

int ScriptedDialogs::Ask(const BoxRequest& request) {
    asked_.push_back(request);
    if (script_.empty()) throw std::logic_error("unexpected message box: \"" + request.text + "\"");
    Scripted next = script_.front();
    // The entry is popped before whileUp runs, so a box raised inside whileUp takes the next
    // answer.
    script_.pop_front();
    if (!next.expected.empty() && next.expected != request.text)
        throw std::logic_error("message box \"" + request.text + "\" where \"" + next.expected +
                               "\" was expected");
    if (next.whileUp) next.whileUp(request);
    return next.answer;
}

}  // namespace veldane::ui
