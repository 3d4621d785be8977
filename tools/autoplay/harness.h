#pragma once
// The bot's seat at the headless game: message boxes are answered by whoever plays, and
// every key press is followed by some of the player's time.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "game/game.h"
#include "game/recorder.h"
#include "game/save_store.h"
#include "support/headless_game.h"
#include "ui/app.h"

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
    // Written at once, never failing.
    void Write(std::string t) override { text = std::move(t); }
    std::optional<std::string> TakeWriteFailure() override { return std::nullopt; }
    bool WaitForWrites(std::string&) override { return true; }
    std::optional<std::string> SetAside(std::string_view prefix, std::string& error) override;
    std::string SavePath() const override { return "(memory)"; }
};

class Harness {
public:
    // keepSaves: the game keeps its progress in Save(), as the real game does on disk;
    // a save given here is continued at start (the question answered with OK). The texts
    // are in translator's language. With a recorder, the game is recorded from its start,
    // what the save store answers too.
    Harness(const std::filesystem::path& dataDir, uint64_t seed, bool keepSaves = false,
            std::optional<std::string> save = std::nullopt,
            const ui::Translator& translator = ui::JapaneseTexts(), Recorder* recorder = nullptr);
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
    // Answers the question whether to continue with OK while the game starts.
    class StartDialogs : public ui::Dialogs {
    public:
        explicit StartDialogs(PlayerDialogs& player) : player_(player) {}
        bool starting = true;
        int Ask(const ui::BoxRequest& request) override { return starting ? ui::kOk : player_.Ask(request); }

    private:
        PlayerDialogs& player_;
    };

    PlayerDialogs dialogs_;
    StartDialogs startDialogs_{dialogs_};
    KeptSave save_;
    std::optional<RecordingSaveStore> recordedSave_;
    uint64_t seed_;
    bool keepSaves_;
    int restarts_ = 0;
    int restartEvery_ = 0;
    std::mt19937_64 restartDraws_;
    headless::HeadlessGame headless_;
};

}  // namespace veldane::autoplay
