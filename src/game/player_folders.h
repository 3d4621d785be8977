#pragma once
// Where the player's own files live: the save, the settings, and the state the game keeps
// for itself (recordings of games). A service passed in from outside: each operating
// system has its own places (platform/os/player_folders.h); tests name folders of their
// own (tests/support).

#include <filesystem>
#include <optional>

namespace veldane {

class PlayerFolders {
public:
    virtual ~PlayerFolders() = default;
    // Each is none when the system gives no place for it (no home folder): the game then
    // plays on without keeping those files, and says so.
    virtual std::optional<std::filesystem::path> SaveFolder() const = 0;
    virtual std::optional<std::filesystem::path> SettingsFolder() const = 0;
    virtual std::optional<std::filesystem::path> StateFolder() const = 0;
};

}  // namespace veldane
