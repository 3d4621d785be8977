#pragma once
// A whole game without a window: a manual clock, silent sound, plain pictures, and
// message boxes answered by whoever plays. Keys go in through App::KeyDown, the way
// the platform hands over a player's key presses.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "game/game.h"
#include "game/save_store.h"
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

// The save of a harness game, kept in memory.
class KeptSave : public SaveStore {
public:
    std::optional<std::string> text;
    ClaimResult Claim() override { return {ClaimKind::Ours, {}}; }
    ReadResult Read() override;
    bool Write(std::string_view t, std::string&) override;
    std::optional<std::string> SetAside(std::string_view prefix, std::string& error) override;
    std::string SavePath() const override { return "(memory)"; }
};

class Harness {
public:
    // keepSaves: the game keeps its progress in Save(), as the real game does on disk;
    // a save given here is continued at start (the question answered with OK).
    Harness(const std::filesystem::path& dataDir, uint64_t seed, bool keepSaves = false,
            std::optional<std::string> save = std::nullopt);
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

    // With saves kept: the game is saved and closed, and a fresh game continues the
    // save, as a player who closes the window and starts again. Only from the field;
    // false (nothing done) elsewhere.
    bool SaveAndContinue();
    KeptSave& Save() { return save_; }
    // With saves kept: saves and continues at random moments on the field, on average
    // once in `keys` key presses (0: never).
    void SaveAndContinueEvery(int keys, uint64_t seed);
    int Restarts() const { return restarts_; }

    // Seen before each key press and each wait, for recording a game.
    std::function<void(int vk, int64_t ms)> onPress;
    std::function<void(int64_t ms)> onWait;

private:
    ui::ManualClock clock_;
    PlayerDialogs dialogs_;
    ui::SilentSound sound_;
    ui::Pictures pictures_;
    ui::App app_;
    std::filesystem::path dataDir_;
    uint64_t seed_;
    bool keepSaves_;
    KeptSave save_;
    int restarts_ = 0;
    int restartEvery_ = 0;
    std::mt19937_64 restartDraws_;
    std::unique_ptr<Game> game_;

    void StartGame(uint64_t seed);
};

}  // namespace veldane::autoplay
