#pragma once

#include <filesystem>
#include <optional>

namespace veldane {

// The folder that holds MAP.TXT, sound/ and pictures/: the program's own folder (a build
// tree), or ../share/veldane beside an installed program. None when neither has the map.
std::optional<std::filesystem::path> FindDataDir(const std::filesystem::path& programDir);

}  // namespace veldane
