#pragma once
// What a player knows of the world: where the town's shops and the floors' stairs,
// chests and guardians are, how the tiles let him pass, and the way from one cell to
// another, stairs included.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace veldane::autoplay {

struct Cell {
    int x = 0, y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

std::string ToString(Cell c);

// Town and shops.
inline constexpr Cell kInn{3, 18};
inline constexpr Cell kWeaponShop{3, 25};
inline constexpr Cell kItemShop{8, 25};
inline constexpr Cell kQuestGiver{22, 15};
inline constexpr std::array<Cell, 2> kKeyDoors{{{5, 11}, {23, 11}}};
// The door itself, one row above the cell that asks for the key.
inline constexpr Cell kRightDoor{23, 10};
inline constexpr Cell kLeftDoor{5, 10};

// The switch on B3F and the wall it opens to the dragon's tail.
inline constexpr Cell kSwitch{19, 92};
inline constexpr Cell kSwitchWall{18, 92};

// Floors 1..5 are B1F..B5F; 0 is the town.
inline constexpr std::array<Cell, 6> kEntrances{{{14, 16}, {14, 46}, {25, 87}, {4, 106}, {14, 124}, {5, 130}}};
inline constexpr std::array<Cell, 6> kGuardians{{{0, 0}, {25, 55}, {3, 75}, {14, 105}, {14, 118}, {4, 121}}};

struct ItemChest {
    Cell at;
    int item;
};
inline constexpr std::array<ItemChest, 9> kItemChests{{
    {{2, 33}, 1}, {{3, 52}, 1}, {{13, 68}, 2}, {{2, 79}, 4}, {{16, 92}, 7},
    {{4, 110}, 3}, {{24, 121}, 3}, {{20, 126}, 5}, {{2, 118}, 6},
}};

struct GearChest {
    Cell at;
    int weapon;  // power, or 0
    int armour;  // power, or 0
};
inline constexpr std::array<GearChest, 4> kGearChests{{
    {{4, 7}, 55, 0}, {{6, 7}, 0, 70}, {{22, 7}, 99, 0}, {{24, 7}, 0, 45},
}};

// The floor a cell lies on: 0 the town, 1..5 B1F..B5F.
int FloorOf(Cell c);
const char* FloorName(int floor);

// Where a staircase leads, if it is one of the linked ones.
std::optional<Cell> StairsTarget(Cell c);

bool Blocks(int code);
// A cell whose entry runs an event of its own place (shops, doors, people, switch).
bool HasPlaceEvent(Cell c);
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
