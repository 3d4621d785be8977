#pragma once
// The player's settings file: what the game remembers between runs apart from the
// adventure itself (the language and the key bindings). A small JSON object:
//   {"format": "veldane-settings", "version": 2, "language": "en",
//    "keys": {"up": ["Up", "Pad:DPadUp", "Pad:StickUp"], "confirm": ["Space", "Return", "Pad:A"], ...}}
// Version 1 had no "keys": such a file is read with the default keys. Members this version
// does not know (also an action in "keys" it does not know) are kept when the file is
// written again, so a later version's settings survive a run of this one.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/key_bindings.h"

namespace veldane {

inline constexpr size_t kSettingsMaxBytes = 64 * 1024;

// A language code as catalogues are named: two or three small letters, optionally "_"
// and a two-letter region ("en", "pt_BR").
bool IsLanguageCode(const std::string& code);

struct Settings {
    std::string language;  // empty: none chosen yet
    KeyBindings keys = KeyBindings::Defaults();
};

struct SettingsReadResult {
    bool ok = false;
    Settings settings;
    std::string error;  // why the text is not a settings file of ours
};

// Reads the text of a settings file; anything that is not one (empty, not JSON, another
// program's file, a language that is no language code, spoilt keys) is refused with a
// reason. Keys are spoilt when "keys" is no object of lists of input names, or names an
// unknown input, a key the desktop keeps, one input twice, or leaves an action without
// any input.
SettingsReadResult ReadSettings(std::string_view text);

// The text of a settings file holding settings: the members of previous (the file's text
// as last read, when it was ours) with this version's members written over them.
std::string SettingsText(const Settings& settings, std::string_view previous = {});

}  // namespace veldane
