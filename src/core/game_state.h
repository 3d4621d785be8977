#pragma once
// The one record of a running game. Every screen reads and writes it directly;
// Game owns the single instance.

#include <array>
#include <cstdint>
#include <string>

namespace veldane {

// A position on the map with a picture number. Actors[0] is the hero.
struct Actor {
    int16_t X = 0;       // column, 1..200
    int16_t Y = 0;       // row, 1..200
    int16_t Sprite = 0;  // actor picture: 0 the hero, 1 the winged demon
};

// One of the five inventory slots. Held slots always form an unbroken run from slot 1.
struct InventorySlot {
    int32_t Held = 0;    // 1 when the slot holds an item
    int32_t ItemId = 0;  // ItemTable index, 0 when empty
};

struct ItemEntry {
    std::string Name;
    int32_t Price = 0;  // 0 for items that are never sold
};

// A monster catalogue row; Enemy is a copy of one.
struct MonsterRow {
    std::string Name;
    int32_t HitPoints = 0;
    int32_t Attack = 0;
    int32_t Defense = 0;
    int32_t ExpReward = 0;
    int32_t GilReward = 0;
    int32_t Kind = 0;  // 0..14: battle picture and special attack
};

struct SpellEntry {
    int32_t Learned = 0;  // 1 once the hero knows the spell
    std::string Name;
    int32_t MPCost = 0;
};

constexpr int kMapSize = 200;
constexpr int kViewSize = 7;  // the field shows 7 x 7 cells of the map
constexpr int kSlots = 5;
constexpr int kItems = 10;
constexpr int kMonsters = 31;
constexpr int kSpells = 10;
constexpr int kMaxLevel = 20;

// Which shop the shop screen is: one screen serves all three.
enum class ShopKind : int32_t {
    Weapons = 0,  // weapons and armour
    Items = 1,
    Inn = 2,
};
inline constexpr ShopKind kLastShopKind = ShopKind::Inn;

// Tables count from 1; index 0 of each stays empty.
struct GameState {
    int16_t ViewX = 0;  // map column of the view's top-left cell
    int16_t ViewY = 0;  // map row of the view's top-left cell
    std::array<std::string, kMapSize + 1> MapLines{};  // rows 1..200
    int16_t ActorLast = 0;
    std::array<Actor, 51> Actors{};
    veldane::ShopKind ShopKind = veldane::ShopKind::Weapons;
    int32_t MaxHP = 0;
    int32_t MaxMP = 0;
    int32_t HP = 0;
    int32_t MP = 0;
    int32_t Gil = 0;
    int32_t Level = 0;
    int32_t Exp = 0;
    int32_t Strength = 0;
    int32_t Stamina = 0;
    int32_t WeaponPower = 0;
    int32_t ArmorPower = 0;
    std::array<InventorySlot, kSlots + 1> Inventory{};
    std::array<ItemEntry, kItems + 1> ItemTable{};
    std::array<MonsterRow, kMonsters + 1> MonsterTable{};
    MonsterRow Enemy{};
    std::array<int32_t, kMaxLevel + 1> ExpTable{};
    std::array<SpellEntry, kSpells + 1> SpellTable{};
    int32_t Floor = 0;        // last fixed battle: 0 none, 1..5 guardians, 6 the final boss
    int16_t NoEncounter = 0;  // 1 while the encounter ward holds
    std::array<int32_t, 5> FloorOpen{};  // [1..4]: B2F..B5F reached by the stairs
    int32_t EncounterRoll = 0;           // 0..13; 7 starts a random battle
    int16_t Answer = 0;                  // last message box answer: 1 OK, 2 Cancel

    Actor& Hero() { return Actors[0]; }
    const Actor& Hero() const { return Actors[0]; }
};

}  // namespace veldane
