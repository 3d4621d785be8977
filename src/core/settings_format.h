#pragma once
// The player's settings file: what the game remembers between runs apart from the
// adventure itself (the language, the sound, the window and the key bindings). A small
// JSON object, written one member a line (and one action a line in "keys"):
//   {
//     "format": "veldane-settings",
//     "version": 3,
//     "language": "en",
//     "volume": 80,
//     "mute": false,
//     "scale": 2,
//     "fullscreen": false,
//     "keys": {
//       "up": ["Up","Pad:DPadUp","Pad:StickUp"],
//       "confirm": ["Keypad Enter","Pad:A","Return","Space"], ...
//     }
//   }
// Version 1 had no "keys": such a file is read with the default keys; versions before 3
// had no sound or window members: such a file is read with their defaults. Members this version
// does not know (also an action in "keys" it does not know) are kept when the file is
// written again, so a later version's settings survive a run of this one. The file is at
// most kSettingsMaxBytes, and every file the game reads it can write back changed within
// that size: one whose other members leave no room for the game's own at their longest
// (every key bound) is refused.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/key_bindings.h"

namespace veldane {

inline constexpr size_t kSettingsMaxBytes = 64 * 1024;

// A language code as catalogues are named: two or three small letters, optionally "_"
// and a two-letter region ("en", "pt_BR").
bool IsLanguageCode(const std::string& code);

inline constexpr int kMaxVolume = 100;
inline constexpr int kMaxScale = 8;

struct Settings {
    std::string language;  // empty: none chosen yet
    KeyBindings keys = KeyBindings::Defaults();
    int volume = kMaxVolume;  // 0 to kMaxVolume
    bool mute = false;
    int scale = 0;  // 0: the largest that fits the desktop; else 1 to kMaxScale
    bool fullScreen = false;
    friend bool operator==(const Settings&, const Settings&) = default;
};

// The values the command line gives for one run only (--scale, --volume, --mute,
// --fullscreen): they hold over the remembered settings for that run and are never written
// to the settings file. None: the remembered value holds.
struct SettingsOverrides {
    std::optional<int> scale;
    std::optional<int> volume;
    std::optional<bool> mute;
    std::optional<bool> fullScreen;

    // The settings a run uses: remembered, with each value given here written over it.
    Settings AppliedTo(Settings remembered) const;
    friend bool operator==(const SettingsOverrides&, const SettingsOverrides&) = default;
};

// A change of remembered settings: the values it sets, and only those.
using SettingsChange = std::function<void(Settings&)>;

struct SettingsReadResult {
    bool ok = false;
    Settings settings;
    std::string error;  // why the text is not a settings file of ours
};

// Reads the text of a settings file; anything that is not one (empty, not JSON, another
// program's file, a language that is no language code, a volume or scale out of its range,
// a sound or full-screen switch that is no true or false, spoilt keys) is refused with a
// reason. Keys are spoilt when "keys" is no object of lists of input names, or names an
// unknown input, a key the desktop keeps, one input twice, or leaves an action without
// any input (or one the game needs from the keyboard without a keyboard key). A file that
// the game could not write back within kSettingsMaxBytes is refused too.
SettingsReadResult ReadSettings(std::string_view text);

// The text of a settings file holding settings: the members of previous (the file's text
// as last read, when it was ours) with this version's members written over them.
std::string SettingsText(const Settings& settings, std::string_view previous = {});

}  // namespace veldane
