// The player's folders on Windows: saves and settings together in the roaming
// application-data folder, %APPDATA%\veldane. The APPDATA variable is asked first (so a
// test can point it elsewhere), then the shell; both answer in UTF-16, so a user name in
// Japanese letters is kept whole.

#include <shlobj.h>
#include <windows.h>

#include <cstdlib>

#include "platform/os/file_save_store.h"
#include "platform/os/settings_file.h"

namespace veldane::platform {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> ApplicationDataFolder() {
    if (const wchar_t* appData = _wgetenv(L"APPDATA"); appData && *appData) {
        fs::path folder(appData);
        if (folder.is_absolute()) return folder / L"veldane";
    }
    PWSTR known = nullptr;
    std::optional<fs::path> folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &known) == S_OK && known)
        folder = fs::path(known) / L"veldane";
    CoTaskMemFree(known);
    return folder;
}

}  // namespace

std::optional<fs::path> DefaultSaveFolder() { return ApplicationDataFolder(); }

std::optional<fs::path> DefaultSettingsFolder() { return ApplicationDataFolder(); }

}  // namespace veldane::platform
