#pragma once
// The game's fixed data: items, monsters, spells, experience, equipment names.

#include <array>
#include <cstdint>
#include <string_view>

namespace veldane {

struct ItemDef {
    std::string_view name;
    int32_t price;
};

struct MonsterDef {
    std::string_view name;
    int32_t hitPoints, attack, defense, expReward, gilReward, kind;
};

struct SpellDef {
    std::string_view name;
    int32_t mpCost;
};

struct EquipmentDef {
    int32_t power;
    std::string_view name;
};

// Index 0 of each table is empty.
extern const std::array<int32_t, 20> kExpTable;      // [1..19]
extern const std::array<ItemDef, 11> kItemTable;     // [1..10]
extern const std::array<MonsterDef, 32> kMonsterTable;  // [1..31]
extern const std::array<SpellDef, 11> kSpellTable;   // [1..10]
extern const std::array<EquipmentDef, 5> kWeapons;
extern const std::array<EquipmentDef, 5> kArmours;

// Item numbers.
enum Item : int32_t {
    kPotion = 1,
    kHiPotion = 2,
    kEther = 3,
    kWarpDoor = 4,
    kElixir = 5,
    kKey = 6,
    kDragonTail = 7,
};

}  // namespace veldane
