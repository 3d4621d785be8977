#pragma once
// The settings file on disk: settings.json in $XDG_CONFIG_HOME/veldane (~/.config/veldane).
// It is replaced atomically like the save. A file that is there but cannot be used is moved
// aside in its folder as unreadable-settings-<time>.json (never deleted), and the run goes
// on with the default settings; where it cannot be moved, this run never writes over it.

#include <filesystem>
#include <optional>
#include <string>

#include "core/settings_format.h"
#include "game/settings_store.h"

namespace veldane::platform {

class SettingsFile : public SettingsStore {
public:
    explicit SettingsFile(std::filesystem::path folder);

    // The file's settings, the defaults when it is missing or unusable.
    Loaded Load() override;

    // Writes settings, keeping the members of the file as loaded that this version does not
    // know. False with a reason when it could not, or when an unusable file could not be
    // moved aside and must not be written over.
    bool Save(const Settings& settings, std::string& error) override;

    std::string Where() const override;
    std::filesystem::path Path() const { return folder_ / "settings.json"; }

private:
    std::filesystem::path folder_;
    std::string loadedText_;
    bool mayWrite_ = true;
};

}  // namespace veldane::platform
