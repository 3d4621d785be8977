#pragma once
// The player's folders on the system the game runs on, found from the environment.
//   Linux and other XDG desktops (player_folders_xdg.cpp):
//     saves     $XDG_DATA_HOME/veldane    (default ~/.local/share/veldane)
//     settings  $XDG_CONFIG_HOME/veldane  (default ~/.config/veldane)
//     state     $XDG_STATE_HOME/veldane   (default ~/.local/state/veldane)
//   A variable counts only when it names an absolute path; without it, HOME (also
//   absolute) gives the default; without both there is no folder.
//   Windows (windows/player_folders_windows.cpp):
//     saves and settings together in %APPDATA%\veldane (roaming: they follow the player),
//     state in %LOCALAPPDATA%\veldane (recordings are large and belong to the machine);
//   each variable is asked first, then the shell's known folder.

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "game/player_folders.h"

namespace veldane::platform {

class SystemFolders : public PlayerFolders {
public:
    // The value of an environment variable, none when it is not set: the process's own by
    // default; tests pass one of their own instead of changing the process's.
    using Environment = std::function<std::optional<std::filesystem::path>(std::string_view name)>;

    explicit SystemFolders(Environment environment = {});

    std::optional<std::filesystem::path> SaveFolder() const override;
    std::optional<std::filesystem::path> SettingsFolder() const override;
    std::optional<std::filesystem::path> StateFolder() const override;

private:
    Environment environment_;
};

}  // namespace veldane::platform
