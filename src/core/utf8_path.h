#pragma once
// Paths and UTF-8 text. Every path the game shows, stores or hands to SDL is UTF-8 text, on
// every system: a path is turned into text with PathText and back with TextPath, never with
// path::string() or path(const char*), which use the system's narrow code page where that
// is not UTF-8 (Windows), and would garble a folder named in Japanese.

#include <filesystem>
#include <string>
#include <string_view>

namespace veldane {

inline std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

inline std::filesystem::path TextPath(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace veldane
