#include "game/data_dir.h"

namespace veldane {

std::optional<std::filesystem::path> FindDataDir(const std::filesystem::path& programDir) {
    std::error_code ec;
    // Fixed places only, relative to the program: beside it (a build tree), share/veldane
    // beside bin/ (cmake --install), share/games/veldane beside games/ (the Debian package).
    for (const auto& dir : {programDir, programDir / ".." / "share" / "veldane",
                            programDir / ".." / "share" / "games" / "veldane"}) {
        if (std::filesystem::is_regular_file(dir / "MAP.TXT", ec)) return dir.lexically_normal();
    }
    return std::nullopt;
}

}  // namespace veldane
