#pragma once
// Saves in a folder on disk, normally $XDG_DATA_HOME/veldane (~/.local/share/veldane);
// on Windows %APPDATA%\veldane.
//
// save.json is replaced atomically: the new text goes to a temporary file in the same
// folder, is flushed to disk, and is renamed over the old one. A kill or a power cut at
// any moment leaves the old save or the new one. The writing happens on a thread of the
// store's own (platform/os/background_writer.h): the game hands the text over and plays
// on, however slow the disk. A lock file in the folder, locked for the whole run
// (folder_lock.h), keeps a second copy of the game from writing over the first
// one's progress.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/save_store.h"
#include "platform/os/background_writer.h"

namespace veldane::platform {

class FileSaveStore : public SaveStore {
public:
    // How a text becomes the file at path: WriteFileAtomically (platform/os/atomic_file.h),
    // or a slow or failing stand-in in tests.
    using FileWriter = std::function<bool(const std::filesystem::path& path, std::string_view text, std::string& error)>;

    explicit FileSaveStore(std::filesystem::path folder, FileWriter writeFile = {});
    // Finishes the last write before the lock is let go.
    ~FileSaveStore() override;
    FileSaveStore(const FileSaveStore&) = delete;
    FileSaveStore& operator=(const FileSaveStore&) = delete;

    ClaimResult Claim() override;
    ReadResult Read() override;
    void Write(std::string text) override;
    std::optional<std::string> TakeWriteFailure() override;
    bool WaitForWrites(std::string& error) override;
    std::optional<std::string> SetAside(std::string_view prefix, std::string& error) override;
    std::string SavePath() const override;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    int lockFd_ = -1;
    BackgroundWriter writer_;
};

}  // namespace veldane::platform
