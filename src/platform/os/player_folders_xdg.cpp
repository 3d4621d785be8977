// The player's folders on Linux and other XDG desktops: saves in $XDG_DATA_HOME/veldane
// (~/.local/share/veldane), settings in $XDG_CONFIG_HOME/veldane (~/.config/veldane).

#include <cstdlib>

#include "platform/os/file_save_store.h"
#include "platform/os/settings_file.h"

namespace veldane::platform {

namespace fs = std::filesystem;

std::optional<fs::path> DefaultSaveFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return fs::path(xdg) / "veldane";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return fs::path(home) / ".local" / "share" / "veldane";
    return std::nullopt;
}

std::optional<fs::path> DefaultSettingsFolder() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') return fs::path(xdg) / "veldane";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return fs::path(home) / ".config" / "veldane";
    return std::nullopt;
}

}  // namespace veldane::platform
