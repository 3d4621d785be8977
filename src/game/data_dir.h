#pragma once

#include <filesystem>
#include <optional>

namespace veldane {

// The folder that holds MAP.TXT, sound/ and pictures/: the program's own folder (a build
// tree), ../share/veldane beside an installed program's bin/, or ../share/games/veldane
// beside the packaged program's games/ folder, in that order. None when none has the map.
std::optional<std::filesystem::path> FindDataDir(const std::filesystem::path& programDir);

}  // namespace veldane
