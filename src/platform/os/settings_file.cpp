#include "platform/os/settings_file.h"

#include "core/utf8_path.h"
#include "platform/os/atomic_file.h"

namespace veldane::platform {

namespace fs = std::filesystem;

SettingsFile::SettingsFile(fs::path folder) : folder_(std::move(folder)) {}

std::string SettingsFile::Where() const { return PathText(Path()); }

SettingsFile::Loaded SettingsFile::Load() {
    Loaded loaded;
    const FileRead file = ReadSmallFile(Path(), kSettingsMaxBytes);
    if (file.kind == FileRead::Kind::Missing) return loaded;
    if (file.kind == FileRead::Kind::Text) {
        SettingsReadResult read = ReadSettings(file.text);
        if (read.ok) {
            loaded.settings = std::move(read.settings);
            loadedText_ = file.text;
            return loaded;
        }
        loaded.problem = read.error;
    } else {
        loaded.problem = file.reason;
    }
    std::string error;
    loaded.keptAs = MoveAside(Path(), "unreadable-settings", error);
    if (!loaded.keptAs) {
        mayWrite_ = false;
        loaded.problem += "; it cannot be moved aside (" + error + ")";
    }
    return loaded;
}

bool SettingsFile::Save(const Settings& settings, std::string& error) {
    if (!mayWrite_) {
        error = PathText(Path()) + " could not be read nor moved aside, so it is left as it is";
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        error = PathText(folder_) + ": " + ec.message();
        return false;
    }
    const std::string text = SettingsText(settings, loadedText_);
    if (!WriteFileAtomically(Path(), text, error)) return false;
    loadedText_ = text;
    return true;
}

}  // namespace veldane::platform
