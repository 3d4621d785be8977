#pragma once
// Saving, headless: a temporary save folder, an in-memory store, and a whole game that
// keeps its progress in a store of the test's choosing.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/game_state.h"
#include "game/game.h"
#include "game/save_store.h"
#include "ui/app.h"
#include "ui/clock.h"
#include "ui/pictures.h"
#include "ui/sound.h"
#include "support/headless_game.h"

namespace veldane::testing {

// The whole of a file's bytes ("" when it cannot be read).
std::string Slurp(const std::filesystem::path& path);

// A folder of its own under the system's temporary folder, removed at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A store in memory: what was written, and what it answers.
class MemoryStore : public SaveStore {
public:
    ClaimResult claim{ClaimKind::Ours, {}};
    std::optional<std::string> text;           // the save, if any
    std::optional<std::string> unreadable;     // Read fails with this reason
    std::optional<std::string> writeFailure;   // Write fails with this reason
    std::vector<std::string> asideNames;       // prefixes of saves set aside, in order
    std::vector<std::string> asideTexts;
    int writes = 0;
    // Writes happen at once, in the game's thread; a failure waits to be taken.
    std::optional<std::string> failureToTake;
    std::optional<std::string> lastFailure;    // the last write's, if it failed

    ClaimResult Claim() override { return claim; }
    ReadResult Read() override;
    void Write(std::string t) override;
    std::optional<std::string> TakeWriteFailure() override;
    bool WaitForWrites(std::string& error) override;
    std::optional<std::string> SetAside(std::string_view prefix, std::string& error) override;
    std::string SavePath() const override { return "/memory/save.json"; }
};

// The shipped data folder.
std::filesystem::path ShippedDataFolder();

// The headless game with saves kept in store. Boxes are scripted before Start(), which
// runs the field's load step and the question whether to continue.
class SavingGame {
public:
    // data: the folder of the map the game reads (empty: the shipped data folder).
    SavingGame(SaveStore* store, bool freshStart = false, uint64_t seed = 12345, std::filesystem::path data = {});

    void Start();
    Game& game() { return h_->game(); }
    GameState& state() { return h_->state(); }
    ui::App& app() { return h_->app(); }
    ui::ScriptedDialogs& boxes() { return dialogs_; }
    ui::RecordingSound& sound() { return h_->sound(); }
    void Press(int vk) { h_->Press(vk); }
    void Advance(int64_t ms) { h_->Advance(ms); }
    // The main window's close button.
    void Close();

private:
    ui::ScriptedDialogs dialogs_;
    SaveStore* store_;
    bool freshStart_;
    uint64_t seed_;
    std::filesystem::path data_;
    std::unique_ptr<headless::HeadlessGame> h_;
};

// Every value two games may differ in, as text, for comparing and for failure messages.
std::string Describe(Game& game);

}  // namespace veldane::testing
