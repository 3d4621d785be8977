#include "core/settings_format.h"

#include <nlohmann/json.hpp>

namespace veldane {

using nlohmann::ordered_json;

namespace {
constexpr const char* kFormat = "veldane-settings";
constexpr int kVersion = 1;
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
    r.ok = true;
    return r;
}

std::string SettingsText(const Settings& settings, std::string_view previous) {
    ordered_json doc = ordered_json::object();
    if (!previous.empty() && ReadSettings(previous).ok) doc = ordered_json::parse(previous.begin(), previous.end());
    doc["format"] = kFormat;
    // A later version's file keeps its version: this one only writes members it knows.
    if (!doc.contains("version")) doc["version"] = kVersion;
    if (settings.language.empty()) doc.erase("language");
    else doc["language"] = settings.language;
    return doc.dump(2) + "\n";
}

}  // namespace veldane
