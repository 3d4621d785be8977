#pragma once
// Stand-ins for the toolkit's services, for the headless game: a clock that moves only
// when told, message boxes answered from a script, and sound that is only written down.
// They live here, beside the tests, not in the shipped libraries.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/app.h"
#include "ui/clock.h"
#include "ui/sound.h"

namespace veldane::ui {

class ManualClock : public SettableClock {
public:
    int64_t NowMs() const override { return now_; }
    void Set(int64_t ms) override { now_ = ms; }
    // Moves forward by ms, firing every timer tick of app on the way in order; app must
    // run on this clock.
    void Advance(App& app, int64_t ms);

private:
    int64_t now_ = 0;
};

// Answers from a script, in order. A box with no answer left is a test failure: it throws
// std::logic_error naming the box's text.
class ScriptedDialogs : public Dialogs {
public:
    // expectedText, when not empty, must equal the box's text. whileUp, when given, runs
    // while the box is up, before it is answered: what the player sees behind it.
    void Answer(int answer, std::string expectedText = {}, std::function<void(const BoxRequest&)> whileUp = {});
    int Ask(const BoxRequest& request) override;
    const std::vector<BoxRequest>& Asked() const { return asked_; }
    size_t Left() const { return script_.size(); }

private:
    struct Scripted {
        int answer;
        std::string expected;
        std::function<void(const BoxRequest&)> whileUp;
    };
    std::deque<Scripted> script_;
    std::vector<BoxRequest> asked_;
};

// Records what the game asked for, and what would be playing now.
class RecordingSound : public Sound {
public:
    struct Call {
        std::string name;  // empty for Stop
        bool once = false;
        friend bool operator==(const Call&, const Call&) = default;
    };
    void Play(std::string_view name, bool once) override {
        calls.push_back({std::string(name), once});
        playing = std::string(name);
        looping = !once;
    }
    void Stop() override {
        calls.push_back({});
        playing.clear();
        looping = false;
    }
    std::vector<Call> calls;
    std::string playing;  // the last sound started and not stopped (a jingle counts until replaced)
    bool looping = false;
};

}  // namespace veldane::ui
