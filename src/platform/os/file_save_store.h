#pragma once
// Saves in a folder on disk, normally $XDG_DATA_HOME/veldane (~/.local/share/veldane);
// on Windows %APPDATA%\veldane.
//
// save.json is replaced atomically: the new text goes to a temporary file in the same
// folder, is flushed to disk, and is renamed over the old one. A kill or a power cut at
// any moment leaves the old save or the new one. A lock file in the folder, locked for the
// whole run (folder_lock.h), keeps a second copy of the game from writing over the first
// one's progress.

#include <filesystem>
#include <optional>
#include <string>

#include "game/save_store.h"

namespace veldane::platform {

// $XDG_DATA_HOME/veldane when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/veldane; none when neither gives a place (player_folders_xdg.cpp).
// On Windows %APPDATA%\veldane (windows/player_folders_windows.cpp).
std::optional<std::filesystem::path> DefaultSaveFolder();

class FileSaveStore : public SaveStore {
public:
    explicit FileSaveStore(std::filesystem::path folder);
    ~FileSaveStore() override;
    FileSaveStore(const FileSaveStore&) = delete;
    FileSaveStore& operator=(const FileSaveStore&) = delete;

    ClaimResult Claim() override;
    ReadResult Read() override;
    bool Write(std::string_view text, std::string& error) override;
    std::optional<std::string> SetAside(std::string_view prefix, std::string& error) override;
    std::string SavePath() const override;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    int lockFd_ = -1;
};

}  // namespace veldane::platform
