#include "support/service_doubles.h"

#include "support/memory_settings_store.h"

namespace veldane::testing {

std::string CapturingLog::Text() const {
    std::string text;
    for (const std::string& line : lines) text += "veldane: " + line + "\n";
    return text;
}

SettingsStore::Loaded MemorySettings::Load() {
    ++loads;
    Loaded loaded;
    if (!text && !unreadable) return loaded;
    if (text && !unreadable) {
        SettingsReadResult read = ReadSettings(*text);
        if (read.ok) {
            loaded.settings = std::move(read.settings);
            return loaded;
        }
        loaded.problem = read.error;
    } else {
        loaded.problem = *unreadable;
    }
    if (!mayMoveAside) {
        mayWrite_ = false;
        loaded.problem += "; it cannot be moved aside (no room)";
        return loaded;
    }
    keptAside.push_back(text.value_or(""));
    loaded.keptAs = "/memory/unreadable-settings-" + std::to_string(keptAside.size()) + ".json";
    text.reset();
    unreadable.reset();
    return loaded;
}

bool MemorySettings::Change(const SettingsChange& change, std::string& error) {
    if (!mayWrite_) {
        error = Where() + " could not be read nor moved aside, so it is left as it is";
        return false;
    }
    if (writeFailure) {
        error = *writeFailure;
        return false;
    }
    if (!ChangeSettingsText(text, change, error)) return false;
    ++saves;
    return true;
}

}  // namespace veldane::testing
