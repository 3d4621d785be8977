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

// Hero start cell, view origin and places the game sends him to.
constexpr int kStartX = 14, kStartY = 8;
constexpr int kStartViewX = 11, kStartViewY = 5;
constexpr int kWakeX = 14, kWakeY = 4;  // where a fallen hero wakes

}  // namespace veldane
