#pragma once
// Where things are on the map and what happens there: the town, the stairs and where
// they lead, the warp door's destinations, the monsters of each part of the dungeon,
// the chests and what they hold, the guardians and the final boss, and the cells with
// an event of their own. The field screen, the warp door screen, the map check and the
// player bot all read these tables.

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/catalogues.h"
#include "core/game_state.h"
#include "core/sounds.h"
#include "core/texts.h"

namespace veldane {

// A map cell: column x, row y, both from 1.
struct Cell {
    int x = 0;
    int y = 0;
    friend constexpr auto operator<=>(const Cell&, const Cell&) = default;
};

// The hero's cell, and putting him on one (the view is left to the caller).
Cell HeroCell(const GameState& s);
void PutHero(GameState& s, Cell c);
// The view's origin with the hero in its middle cell, near an edge of the map too.
void CentreView(GameState& s);
// The farthest view origin that still shows seven cells of the map. As the hero walks, the
// view stops at the map's edges (origins 1 to this), and the places he is put on (the start,
// the stairs, the warp door's destinations, waking in the town) lie far enough inside the
// map for CentreView to keep there too; stairs the map puts elsewhere stop it at the edge.
inline constexpr int kLastViewOrigin = kMapSize - (kViewSize - 1);

// ---- Town and start -----------------------------------------------------------------

// Rows 1..31 are the town; the dungeon's floors lie below.
inline constexpr int kLastTownRow = 31;
// Where a new game starts, where the return spell leads, and where a fallen hero wakes.
inline constexpr Cell kStartCell{14, 8};
inline constexpr Cell kWakeCell{14, 4};

// ---- Stairs and the warp door ------------------------------------------------------

// The five flights of stairs, each from a staircase down to the staircase up on the floor
// below; each staircase leads to the other. Only the stairs between the town and B1F
// change the music; going down unlocks the warp door's destination of the floor below.
struct StairsLink {
    Cell down;
    Cell up;
    std::string_view downMusic;  // the music that starts on the way down, or empty
    std::string_view upMusic;    // ... and on the way up
    int opens;                   // the FloorOpen entry set on the way down, or 0
};
inline constexpr std::array<StairsLink, 5> kStairs{{
    {{14, 16}, {14, 46}, kDungeonMusic, kTownMusic, 0},  // town - B1F
    {{25, 57}, {25, 87}, {}, {}, 1},                     // B1F - B2F
    {{4, 76}, {4, 106}, {}, {}, 2},                      // B2F - B3F
    {{14, 107}, {14, 124}, {}, {}, 3},                   // B3F - B4F
    {{19, 119}, {5, 130}, {}, {}, 4},                    // B4F - B5F
}};
// Where the staircase at a cell leads.
struct StairsStep {
    Cell to;
    std::string_view music;  // empty: the music goes on
    int opens;               // FloorOpen entry to set, or 0
};
std::optional<StairsStep> StairsAt(Cell c);

// The warp door's destinations, in the order of its rows: the town, then B1F..B5F. The
// hero lands where the stairs lead; for the town that is its stairs down.
struct WarpDestination {
    int floorOpen;  // FloorOpen entry that must be 1, or 0 for always open
    Cell to;
    std::string_view music;  // looped
};
inline constexpr std::array<WarpDestination, 6> kWarpDestinations{{
    {0, {14, 16}, kTownMusic},      // 町
    {0, {14, 46}, kDungeonMusic},   // B1F
    {1, {25, 87}, kDungeonMusic},   // B2F
    {2, {4, 106}, kDungeonMusic},   // B3F
    {3, {14, 124}, kDungeonMusic},  // B4F
    {4, {5, 130}, kDungeonMusic},   // B5F
}};

// ---- Monsters ----------------------------------------------------------------------

// Every step in the dungeon draws EncounterRoll, the whole part of r * 14; a roll of 7
// starts a random battle (one step in fourteen) unless the ward holds.
inline constexpr int32_t kEncounterRollSpan = 14;
constexpr bool RollMeetsMonster(int32_t roll) { return roll == 7; }

// Each of the floors B1F..B5F has five monsters of its own: rows offset + 1 to offset + 5.
inline constexpr int32_t kMonstersPerFloor = 5;
inline constexpr std::array<int32_t, 6> kFloorMonsterOffset{0, 0, 5, 10, 15, 20};  // [1..5]
// The highest monster row a dungeon step can meet.
inline constexpr int32_t kLastWanderingMonster = kFloorMonsterOffset.back() + kMonstersPerFloor;
// A hero of level 1 meets this monster alone, wherever he walks.
inline constexpr int32_t kBeginnersMonster = 1;
// The offset of the monsters met at a dungeon cell, by the part of the map it lies in.
int32_t MonsterBandOffset(int x, int y);

// ---- Guardians and the final boss ---------------------------------------------------

// The guardian of each floor B1F..B5F; Floor names the fight.
struct Guardian {
    Cell at;
    int32_t floor;
};
inline constexpr std::array<Guardian, 5> kGuardians{{
    {{25, 55}, 1}, {{3, 75}, 2}, {{14, 105}, 3}, {{14, 118}, 4}, {{4, 121}, 5},
}};
// The guardian of floor 1..5, or the one standing on a cell; null when there is none.
const Guardian* GuardianOf(int32_t floor);
const Guardian* GuardianAt(Cell c);
// Floor while the final boss is fought; he stands on the map's cell of tile code 16.
inline constexpr int32_t kFinalBossFloor = 6;
// A fixed battle fights monster row Floor + 25.
constexpr int32_t FixedBattleRow(int32_t floor) { return floor + 25; }

// ---- Chests ------------------------------------------------------------------------

// Chests that hold a weapon or an armour: worn at once, no slot needed.
struct EquipmentChest {
    Cell at;
    std::string_view text;
    int32_t weaponPower;  // 0: not a weapon
    int32_t armorPower;   // 0: not an armour
};
inline constexpr std::array<EquipmentChest, 4> kEquipmentChests{{
    {{4, 7}, N_("エクスカリバーを手に入れた！"), 55, 0},
    {{6, 7}, N_("聖騎士の鎧を手に入れた！"), 0, 70},
    {{22, 7}, N_("ラグナロクを手に入れた！"), 99, 0},
    {{24, 7}, N_("デモンズアーマーを手に入れた！"), 0, 45},
}};

// Chests that hold an item for the inventory.
struct ItemChest {
    Cell at;
    std::string_view text;
    int32_t item;
};
inline constexpr std::array<ItemChest, 9> kItemChests{{
    {{2, 33}, N_("ポーションを手に入れた！"), kPotion},
    {{3, 52}, N_("ポーションを手に入れた！"), kPotion},
    {{13, 68}, N_("ハイポーションを手に入れた！"), kHiPotion},
    {{2, 79}, N_("どこでもドアを手に入れた！"), kWarpDoor},
    {{16, 92}, N_("ドラゴンのしっぽを手に入れた！"), kDragonTail},
    {{4, 110}, N_("エーテルを手に入れた！"), kEther},
    {{24, 121}, N_("エーテルを手に入れた！"), kEther},
    {{20, 126}, N_("エリクサーを手に入れた！"), kElixir},
    {{2, 118}, N_("カギを手に入れた！"), kKey},
}};
const EquipmentChest* EquipmentChestAt(Cell c);
const ItemChest* ItemChestAt(Cell c);
// The first chest holding this item, or null.
const ItemChest* ChestHolding(int32_t item);

// ---- Cells with an event of their own ------------------------------------------------

// The switch opens the wall to its left.
inline constexpr Cell kSwitch{19, 92};
inline constexpr Cell kSwitchWall{kSwitch.x - 1, kSwitch.y};
// Either cell asks for the key; the door it opens is the cell above.
inline constexpr std::array<Cell, 2> kKeyDoors{{{5, 11}, {23, 11}}};
constexpr Cell DoorAbove(Cell c) { return {c.x, c.y - 1}; }

// The doors of the three shops.
struct ShopPlace {
    Cell at;
    ShopKind kind;
};
inline constexpr std::array<ShopPlace, 3> kShops{{
    {{3, 25}, ShopKind::Weapons}, {{8, 25}, ShopKind::Items}, {{3, 18}, ShopKind::Inn},
}};
inline constexpr Cell kWeaponShopCell = kShops[0].at;
inline constexpr Cell kItemShopCell = kShops[1].at;
inline constexpr Cell kInnCell = kShops[2].at;

// How long the field's status line shows a message before it clears.
inline constexpr int kMessageMs = 3000;

// Townspeople who say one line when the hero steps up to them, shown for ms.
struct Speaker {
    Cell at;
    std::string_view text;
    int ms;
};
inline constexpr std::array<Speaker, 7> kSpeakers{{
    {{13, 26}, N_("こんにちは！"), 2000},
    {{14, 27}, N_("こんにちは！"), 2000},
    {{18, 26}, N_("ここはどこ？私は誰？・・・"), 2000},
    {{17, 27}, N_("ここはどこ？私は誰？・・・"), 2000},
    {{24, 25}, N_("主人公のパーティは一人だから教会は失敗だったかな・・・"), 3000},
    {{25, 18}, N_("なんでも分からないことがあったら聞いてくれよな。"), 3000},
    {{24, 17}, N_("なんでも分からないことがあったら聞いてくれよな。"), 3000},
}};

// The drunkard's errand: who asks for it, and the drunkard's two cells.
inline constexpr Cell kQuestGiver{22, 15};
inline constexpr std::array<Cell, 2> kDrunkard{{{20, 18}, {21, 20}}};

// Lookups of the cells with an event of their own.
bool IsKeyDoor(Cell c);
const ShopPlace* ShopAt(Cell c);
const Speaker* SpeakerAt(Cell c);
bool IsDrunkard(Cell c);
// Does this cell have an event of its own place (switch, key doors, shops, people)?
bool HasPlaceEvent(Cell c);

}  // namespace veldane
