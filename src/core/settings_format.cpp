#include "core/settings_format.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

namespace veldane {

using nlohmann::ordered_json;

namespace {
constexpr const char* kFormat = "veldane-settings";
constexpr int kVersion = 3;  // 2: the key bindings; 3: sound and window

// The "keys" member as bindings, or a reason why it is spoilt. Actions the file does not
// list keep those of their default inputs that no listed action took.
std::optional<std::string> ReadKeys(const ordered_json& keys, KeyBindings& out) {
    if (!keys.is_object()) return "the key bindings are not an object";
    KeyBindings::Map byInput;
    for (const auto& [name, inputs] : keys.items()) {
        const std::optional<GameAction> action = ActionNamed(name);
        if (!action) continue;  // a later version's action: kept when written
        if (!inputs.is_array()) return "the keys of \"" + name + "\" are not a list";
        for (const ordered_json& input : inputs) {
            if (!input.is_string()) return "\"" + name + "\" holds something that is no key name";
            if (!byInput.emplace(input.get<std::string>(), *action).second)
                return input.get<std::string>() + " is bound twice";
        }
    }
    const KeyBindings defaults = KeyBindings::Defaults();
    for (const auto& [input, action] : defaults.All())
        if (!keys.contains(std::string(ActionName(action)))) byInput.emplace(input, action);
    std::string why;
    std::optional<KeyBindings> bindings = KeyBindings::Of(std::move(byInput), why);
    if (!bindings) return why;
    out = std::move(*bindings);
    return std::nullopt;
}

// previous (the members of a file as read) with this version's members written over them.
ordered_json Compose(const Settings& settings, ordered_json doc) {
    doc["format"] = kFormat;
    // A later version's file keeps its version: this one only writes members it knows.
    if (!doc.contains("version") || doc["version"].get<long long>() < kVersion) doc["version"] = kVersion;
    if (settings.language.empty()) doc.erase("language");
    else doc["language"] = settings.language;
    doc["volume"] = settings.volume;
    doc["mute"] = settings.mute;
    doc["scale"] = settings.scale;
    doc["fullscreen"] = settings.fullScreen;
    // Each action's inputs; a later version's actions stay as they were.
    ordered_json keys = doc.contains("keys") ? doc["keys"] : ordered_json::object();
    for (int i = 0; i < kGameActions; ++i) {
        const auto action = static_cast<GameAction>(i);
        keys[std::string(ActionName(action))] = settings.keys.InputsOf(action);
    }
    doc["keys"] = std::move(keys);
    return doc;
}

// The file's text: one member a line, and one action a line in "keys", each value written
// without spaces, so a player can read and edit it and the file takes no more room than the
// values need (an indented list of a later version's thousands of entries would not fit
// the size the game reads).
std::string Layout(const ordered_json& doc) {
    std::string text = "{";
    const char* between = "\n";
    for (const auto& [name, value] : doc.items()) {
        text += between;
        between = ",\n";
        text += "  " + ordered_json(name).dump() + ": ";
        if (name != "keys" || !value.is_object() || value.empty()) {
            text += value.dump();
            continue;
        }
        text += "{";
        const char* next = "\n";
        for (const auto& [action, inputs] : value.items()) {
            text += next;
            next = ",\n";
            text += "    " + ordered_json(action).dump() + ": " + inputs.dump();
        }
        text += "\n  }";
    }
    return text + "\n}\n";
}

// The settings that make the game's own members the longest it writes: every key and button
// bound, the longest language code, the widest numbers and switches.
const Settings& LongestOwnSettings() {
    static const Settings longest = [] {
        KeyBindings::Map byInput = KeyBindings::Defaults().All();
        for (const std::string& input : KnownInputs())
            if (!IsDesktopKey(input)) byInput.emplace(input, GameAction::Status);
        std::string why;
        Settings s;
        s.keys = *KeyBindings::Of(std::move(byInput), why);
        s.language = "abc_DE";
        s.volume = kMaxVolume;
        s.scale = kMaxScale;
        s.mute = false;
        s.fullScreen = false;
        return s;
    }();
    return longest;
}
}  // namespace

bool IsLanguageCode(const std::string& code) {
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    size_t n = 0;
    while (n < code.size() && lower(code[n])) ++n;
    if (n < 2 || n > 3) return false;
    if (n == code.size()) return true;
    return code.size() == n + 3 && code[n] == '_' && upper(code[n + 1]) && upper(code[n + 2]);
}

SettingsReadResult ReadSettings(std::string_view text) {
    SettingsReadResult r;
    if (text.empty()) {
        r.error = "the file is empty";
        return r;
    }
    if (text.size() > kSettingsMaxBytes) {
        r.error = "the file is far too large for the game's settings";
        return r;
    }
    const ordered_json doc = ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        r.error = "not readable as the game's settings";
        return r;
    }
    const auto format = doc.find("format");
    if (format == doc.end() || *format != kFormat) {
        r.error = "not the game's settings (no \"format\": \"veldane-settings\")";
        return r;
    }
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || version->get<long long>() < 1) {
        r.error = "the settings have no valid version";
        return r;
    }
    // A later version may add members; the language keeps its meaning in every version.
    if (const auto language = doc.find("language"); language != doc.end()) {
        if (!language->is_string() || !IsLanguageCode(language->get<std::string>())) {
            r.error = "the language is no language code";
            return r;
        }
        r.settings.language = language->get<std::string>();
    }
    // Numbers within their range and switches that are true or false; a member that is
    // absent keeps its default.
    auto readNumber = [&](const char* name, int low, int high, int& out) {
        const auto member = doc.find(name);
        if (member == doc.end()) return true;
        if (!member->is_number_integer() || member->get<long long>() < low || member->get<long long>() > high) {
            r.error = std::string("the ") + name + " is not a whole number from " + std::to_string(low) + " to " +
                      std::to_string(high);
            return false;
        }
        out = static_cast<int>(member->get<long long>());
        return true;
    };
    auto readSwitch = [&](const char* name, bool& out) {
        const auto member = doc.find(name);
        if (member == doc.end()) return true;
        if (!member->is_boolean()) {
            r.error = std::string("\"") + name + "\" is neither true nor false";
            return false;
        }
        out = member->get<bool>();
        return true;
    };
    if (!readNumber("volume", 0, kMaxVolume, r.settings.volume) || !readSwitch("mute", r.settings.mute) ||
        !readNumber("scale", 0, kMaxScale, r.settings.scale) || !readSwitch("fullscreen", r.settings.fullScreen))
        return r;
    if (const auto keys = doc.find("keys"); keys != doc.end()) {
        if (std::optional<std::string> spoilt = ReadKeys(*keys, r.settings.keys)) {
            r.error = "the key bindings are spoilt: " + *spoilt;
            return r;
        }
    }
    // Whatever the player changes, the game writes the file back within the size it reads:
    // a file whose other members leave no room for the game's own at their longest is not
    // one the game can keep.
    if (Layout(Compose(LongestOwnSettings(), doc)).size() > kSettingsMaxBytes) {
        r.error = "the file holds too much besides the game's settings to be written back within " +
                  std::to_string(kSettingsMaxBytes / 1024) + " KiB";
        return r;
    }
    r.ok = true;
    return r;
}

Settings SettingsOverrides::AppliedTo(Settings remembered) const {
    if (scale) remembered.scale = *scale;
    if (volume) remembered.volume = *volume;
    if (mute) remembered.mute = *mute;
    if (fullScreen) remembered.fullScreen = *fullScreen;
    return remembered;
}

std::string SettingsText(const Settings& settings, std::string_view previous) {
    ordered_json doc = ordered_json::object();
    if (!previous.empty() && ReadSettings(previous).ok) doc = ordered_json::parse(previous.begin(), previous.end());
    return Layout(Compose(settings, std::move(doc)));
}

}  // namespace veldane
