#pragma once
// The bot's seat at the headless game: message boxes are answered by whoever plays, and
// every key press is followed by some of the player's time.

#include <cstdint>
#include <filesystem>
#include <functional>

#include "game/game.h"
#include "support/headless_game.h"
#include "ui/app.h"

namespace veldane::autoplay {

// Message boxes go to a function of the player's.
class PlayerDialogs : public ui::Dialogs {
public:
    std::function<int(const ui::BoxRequest&)> answer;
    int Ask(const ui::BoxRequest& request) override { return answer ? answer(request) : ui::kOk; }
};

class Harness {
public:
    Harness(const std::filesystem::path& dataDir, uint64_t seed);
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Game& game() { return headless_.game(); }
    GameState& state() { return headless_.state(); }
    ui::App& app() { return headless_.app(); }
    PlayerDialogs& dialogs() { return dialogs_; }
    int64_t NowMs() const { return headless_.NowMs(); }

    // A key press on the screen that takes the keyboard, then ms of the player's time.
    void Press(int vk, int64_t ms);
    // Time passes without a key (timers run).
    void Wait(int64_t ms);

private:
    PlayerDialogs dialogs_;
    headless::HeadlessGame headless_;
};

}  // namespace veldane::autoplay
