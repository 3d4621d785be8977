#include "game/data_dir.h"

namespace veldane {

std::optional<std::filesystem::path> FindDataDir(const std::filesystem::path& programDir) {
    std::error_code ec;
    for (const auto& dir : {programDir, programDir / ".." / "share" / "veldane"}) {
        if (std::filesystem::is_regular_file(dir / "MAP.TXT", ec)) return dir.lexically_normal();
    }
    return std::nullopt;
}

}  // namespace veldane
