#pragma once
// The game's pictures from PNG files.

#include <filesystem>

#include "ui/pictures.h"

namespace veldane::platform {

// Loads every picture of ui::Pictures from dir; throws StartupError naming a file that is
// missing, unreadable or of the wrong size.
ui::Pictures LoadPictureFiles(const std::filesystem::path& dir);

}  // namespace veldane::platform
