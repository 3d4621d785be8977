// The player's folders on Windows (player_folders.h): saves and settings together in the
// roaming application-data folder, %APPDATA%\veldane; the game's own state in the local
// one, %LOCALAPPDATA%\veldane. Each variable is asked first (so a test can point it
// elsewhere), then the shell; both answer in UTF-16, so a user name in Japanese letters
// is kept whole.

#include <shlobj.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/os/player_folders.h"

namespace veldane::platform {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> ProcessVariable(std::string_view name) {
    const std::wstring wide(name.begin(), name.end());  // the names are plain ASCII
    const wchar_t* value = _wgetenv(wide.c_str());
    if (!value) return std::nullopt;
    return fs::path(value);
}

// $variable\veldane when the variable names an absolute path, else the shell's known folder.
std::optional<fs::path> KnownFolder(const SystemFolders::Environment& environment, std::string_view variable,
                                    REFKNOWNFOLDERID id) {
    if (std::optional<fs::path> folder = environment(variable); folder && folder->is_absolute())
        return *folder / L"veldane";
    PWSTR known = nullptr;
    std::optional<fs::path> folder;
    if (SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &known) == S_OK && known)
        folder = fs::path(known) / L"veldane";
    CoTaskMemFree(known);
    return folder;
}

}  // namespace

SystemFolders::SystemFolders(Environment environment)
    : environment_(environment ? std::move(environment) : Environment(ProcessVariable)) {}

std::optional<fs::path> SystemFolders::SaveFolder() const {
    return KnownFolder(environment_, "APPDATA", FOLDERID_RoamingAppData);
}

std::optional<fs::path> SystemFolders::SettingsFolder() const {
    return KnownFolder(environment_, "APPDATA", FOLDERID_RoamingAppData);
}

std::optional<fs::path> SystemFolders::StateFolder() const {
    return KnownFolder(environment_, "LOCALAPPDATA", FOLDERID_LocalAppData);
}

}  // namespace veldane::platform
