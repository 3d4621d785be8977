#pragma once
// Settings kept in memory as the file's text: Change writes the text a settings file would
// hold, Load reads it back, so a round trip goes through the real format. It can be told
// to fail its writes.

#include <optional>
#include <string>

#include "core/settings_format.h"
#include "game/settings_store.h"

namespace veldane::testing {

// Makes a change to the settings a file's text holds (none: no file yet, the defaults), as
// the settings file does: false with the reason, and text untouched, when it holds no
// settings of ours.
inline bool ChangeSettingsText(std::optional<std::string>& text, const SettingsChange& change, std::string& error) {
    Settings settings;
    if (text) {
        SettingsReadResult read = ReadSettings(*text);
        if (!read.ok) {
            error = read.error;
            return false;
        }
        settings = std::move(read.settings);
    }
    change(settings);
    text = SettingsText(settings, text.value_or(""));
    return true;
}

class MemorySettingsStore : public SettingsStore {
public:
    Loaded Load() override {
        Loaded loaded;
        if (!text) return loaded;
        SettingsReadResult read = ReadSettings(*text);
        if (read.ok) loaded.settings = std::move(read.settings);
        else loaded.problem = read.error;
        return loaded;
    }
    // Like the file: the change is made to the settings kept now.
    bool Change(const SettingsChange& change, std::string& error) override {
        if (failWrites) {
            error = "the disk is full";
            return false;
        }
        return ChangeSettingsText(text, change, error);
    }
    std::string Where() const override { return "memory"; }

    std::optional<std::string> text;  // the file's text; none: no file yet
    bool failWrites = false;
};

}  // namespace veldane::testing
