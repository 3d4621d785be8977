#pragma once
// The settings file on disk: settings.json in $XDG_CONFIG_HOME/veldane (~/.config/veldane).
// It is replaced atomically like the save. A file that is there but cannot be used is moved
// aside in its folder as unreadable-settings-<time>.json (never deleted), and the run goes
// on with the default settings; where it cannot be moved, this run never writes over it.
// A change is read, made and written under the settings' lock (settings.lock beside the
// file, taken without waiting and tried again for a while when another copy holds it).

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "core/settings_format.h"
#include "game/settings_store.h"

namespace veldane::platform {

class SettingsFile : public SettingsStore {
public:
    // lockPatience: how long a change waits for another copy's to end.
    explicit SettingsFile(std::filesystem::path folder,
                          std::chrono::milliseconds lockPatience = std::chrono::seconds(2));

    // The file's settings, the defaults when it is missing or unusable.
    Loaded Load() override;

    // Changes the settings as the file holds them now, keeping the members this version
    // does not know. False with a reason when it could not, when an unusable file could not
    // be moved aside at the start, or when the file has since become one the game cannot
    // read: neither is written over.
    bool Change(const SettingsChange& change, std::string& error) override;

    std::string Where() const override;
    std::filesystem::path Path() const { return folder_ / "settings.json"; }

private:
    static constexpr std::chrono::milliseconds kLockRetry{10};
    std::filesystem::path folder_;
    std::chrono::milliseconds lockPatience_;
    bool mayWrite_ = true;
};

}  // namespace veldane::platform
