#pragma once
// A whole game without a window: a manual clock, silent sound, plain pictures, and
// message boxes answered by whoever plays. Keys go in through App::KeyDown, the way
// the platform hands over a player's key presses.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "game/game.h"
#include "ui/app.h"
#include "ui/clock.h"
#include "ui/pictures.h"
#include "ui/sound.h"

namespace veldane::autoplay {

// Message boxes go to a function of the player's.
class PlayerDialogs : public ui::Dialogs {
public:
    std::function<int(const ui::BoxRequest&)> answer;
    int Ask(const ui::BoxRequest& request) override { return answer ? answer(request) : ui::kOk; }
};

class Harness {
public:
    Harness(const std::filesystem::path& dataDir, uint64_t seed,
            const ui::Translator& translator = Game::JapaneseTexts());
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Game& game() { return *game_; }
    GameState& state() { return game_->State(); }
    ui::App& app() { return app_; }
    PlayerDialogs& dialogs() { return dialogs_; }
    int64_t NowMs() const { return clock_.NowMs(); }

    // A key press on the screen that takes the keyboard, then ms of the player's time.
    void Press(int vk, int64_t ms);
    // Time passes without a key (timers run).
    void Wait(int64_t ms);

private:
    ui::ManualClock clock_;
    PlayerDialogs dialogs_;
    ui::SilentSound sound_;
    ui::Pictures pictures_;
    ui::App app_;
    std::unique_ptr<Game> game_;
};

}  // namespace veldane::autoplay
