#pragma once
// Where the player's settings are kept: a service passed in from outside, like the save
// store. The real one is a file on disk (platform/os/settings_file.h); tests use a fake
// (tests/support).

#include <optional>
#include <string>

#include "core/settings_format.h"

namespace veldane {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    struct Loaded {
        Settings settings;                  // the defaults when there are none or they are unusable
        std::string problem;                // why existing settings could not be used ("" when they could)
        std::optional<std::string> keptAs;  // where unusable settings were moved
    };
    // Reads the settings once, at start.
    virtual Loaded Load() = 0;

    // Remembers a change: the settings as kept at this moment are read again (another copy
    // of the game may have changed some since this one read them), the change is made to
    // them, and they are written back atomically, keeping what a later version added. The
    // store's own lock is held from the reading to the writing, so two copies changing
    // settings at once each keep their change. False with a reason when they could not be
    // written (or must not be: unusable settings that could not be moved aside at the start
    // are never written over, nor is a file another program has since spoilt).
    virtual bool Change(const SettingsChange& change, std::string& error) = 0;

    // Where the settings are, for messages.
    virtual std::string Where() const = 0;
};

}  // namespace veldane
