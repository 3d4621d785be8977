// The player's folders on Linux and other XDG desktops (player_folders.h).

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/os/player_folders.h"

namespace veldane::platform {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> ProcessVariable(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return fs::path(value);
}

}  // namespace

SystemFolders::SystemFolders(Environment environment)
    : environment_(environment ? std::move(environment) : Environment(ProcessVariable)) {}

namespace {

// The one lookup of the XDG base folders: $variable/veldane when it names an
// absolute path, else $HOME/underHome/veldane.
std::optional<fs::path> XdgFolder(const SystemFolders::Environment& environment, std::string_view variable,
                                  const fs::path& underHome) {
    if (std::optional<fs::path> xdg = environment(variable); xdg && xdg->is_absolute()) return *xdg / "veldane";
    if (std::optional<fs::path> home = environment("HOME"); home && home->is_absolute())
        return *home / underHome / "veldane";
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> SystemFolders::SaveFolder() const {
    return XdgFolder(environment_, "XDG_DATA_HOME", fs::path(".local") / "share");
}

std::optional<fs::path> SystemFolders::SettingsFolder() const {
    return XdgFolder(environment_, "XDG_CONFIG_HOME", ".config");
}

std::optional<fs::path> SystemFolders::StateFolder() const {
    return XdgFolder(environment_, "XDG_STATE_HOME", fs::path(".local") / "state");
}

}  // namespace veldane::platform
