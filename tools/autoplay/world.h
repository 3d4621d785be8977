#pragma once
// What a player knows of the world: the game's own tables of places (core/world.h) seen
// floor by floor, how the tiles let him pass, and the way from one cell to another,
// stairs included.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/world.h"

namespace veldane::autoplay {

std::string ToString(Cell c);

// The doors themselves, one row above the cells that ask for the key.
inline constexpr Cell kLeftDoor = DoorAbove(kKeyDoors[0]);
inline constexpr Cell kRightDoor = DoorAbove(kKeyDoors[1]);

// Floors 1..5 are B1F..B5F; 0 is the town. A floor is entered where the warp door
// lands, and its guardian stands where the game's table says.
Cell EntranceOf(int floor);
Cell GuardianCellOf(int floor);

// The floor a cell lies on: 0 the town, else the floor whose monsters the game picks
// there.
int FloorOf(Cell c);
const char* FloorName(int floor);

// Where a staircase leads, if it is one of the linked ones.
std::optional<Cell> StairsTarget(Cell c);

// A walkable cell without any event: safe to walk to and fro on.
bool IsPlain(const GameState& s, Cell c);

// The cell of the final boss (the one map cell of code 16), if any is left.
std::optional<Cell> FindBoss(const GameState& s);

// Arrow keys from one cell to another along the cheapest way. extraCost(cell) is added
// for stepping onto a cell; a negative value forbids it. Stairs carry the hero on.
std::optional<std::vector<int>> FindPath(const GameState& s, Cell from, Cell to,
                                         const std::function<int(Cell)>& extraCost);

// Where the arrow key vk leads from c (before stairs).
Cell StepOf(Cell c, int vk);

}  // namespace veldane::autoplay
