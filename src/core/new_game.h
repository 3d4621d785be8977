#pragma once

#include <cstdint>
#include <filesystem>

#include "core/game_state.h"
#include "core/random.h"

namespace veldane {

// Where a game begins: seeds the generator, reads the map, puts the hero on his
// start cell with his start values and fills the catalogues.
void NewGame(GameState& state, Random& random, uint64_t seed, const std::filesystem::path& mapFile);

// The catalogues alone (used by NewGame).
void FillCatalogues(GameState& state);

// The view origin of a new game: the start cell (kStartCell) in the middle of the view.
constexpr int kStartViewX = 11, kStartViewY = 5;

}  // namespace veldane
