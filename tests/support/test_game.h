#pragma once
// The unit tests' game: the headless game on the shipped data (or a map folder of the
// test's own) with a fixed seed.

#include <cstdint>
#include <filesystem>

#include "support/headless_game.h"

namespace veldane::testing {

using headless::MapFolder;

// The folder of the shipped data (MAP.TXT, sound).
inline std::filesystem::path ShippedData() { return VELDANE_ASSET_DIR; }

class TestGame : public headless::HeadlessGame {
public:
    // Starts a game (the field screen's load step runs) on the map in dataDir.
    explicit TestGame(const std::filesystem::path& dataDir = ShippedData(), uint64_t seed = 12345)
        : HeadlessGame(dataDir, seed) {}
};

}  // namespace veldane::testing
