#pragma once
// Stand-ins for the game's services around the player's files, for the headless game and
// the tests: a log that keeps its lines, settings kept in memory, player folders named by
// the test, and a recording file on a disk that may fill up.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/recording_format.h"
#include "core/settings_format.h"
#include "game/log.h"
#include "game/player_folders.h"
#include "game/settings_store.h"

namespace veldane::testing {

// Keeps every line written, in order.
class CapturingLog : public Log {
public:
    void Write(std::string_view line) override { lines.emplace_back(line); }
    // The lines joined, each after "veldane: " and with its line end, as on stderr.
    std::string Text() const;
    std::vector<std::string> lines;
};

// Settings in memory: the text of a settings file, read and written as the file is (the
// same format, the same reasons for refusing one), without a disk.
class MemorySettings : public SettingsStore {
public:
    std::optional<std::string> text;          // the "file", if there is one
    std::optional<std::string> unreadable;    // Load cannot read it, for this reason
    std::optional<std::string> writeFailure;  // Change fails with this reason
    bool mayMoveAside = true;                 // whether a spoilt "file" can be set aside
    std::vector<std::string> keptAside;       // the texts set aside, in order
    int loads = 0;
    int saves = 0;

    Loaded Load() override;
    bool Change(const SettingsChange& change, std::string& error) override;
    std::string Where() const override { return "/memory/settings.json"; }

private:
    bool mayWrite_ = true;
};

// Folders named by the test; none where it gives none.
struct FixedFolders : PlayerFolders {
    std::optional<std::filesystem::path> saves, settings, state;
    std::optional<std::filesystem::path> SaveFolder() const override { return saves; }
    std::optional<std::filesystem::path> SettingsFolder() const override { return settings; }
    std::optional<std::filesystem::path> StateFolder() const override { return state; }
};

// A recording's file whose lines go to a string of the test's, until the disk is full: the
// first lines it refuses (full(lines) true) are lost, and so is everything after them, as
// with a write that fails; Failure then says so as the file would ("<where>: No space left
// on device").
class FillingRecording : public RecordingSink {
public:
    FillingRecording(std::string& to, std::string where, std::function<bool(std::string_view lines)> full)
        : to_(to), where_(std::move(where)), full_(std::move(full)) {}
    void Append(std::string_view lines) override {
        if (failure_.empty() && full_ && full_(lines)) failure_ = where_ + ": No space left on device";
        if (failure_.empty()) to_.append(lines);
    }
    std::string Failure() const override { return failure_; }

private:
    std::string& to_;
    std::string where_;
    std::function<bool(std::string_view)> full_;
    std::string failure_;
};

}  // namespace veldane::testing
