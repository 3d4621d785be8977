#pragma once
// The game's fixed data: items, monsters, spells, experience, equipment names.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/texts.h"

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

// Item numbers (ItemId).
enum Item : int32_t {
    kPotion = 1,
    kHiPotion = 2,
    kEther = 3,
    kWarpDoor = 4,
    kElixir = 5,
    kKey = 6,
    kDragonTail = 7,
};
// The last item number with a name: the only ones a slot can hold.
inline constexpr int32_t kLastNamedItem = kDragonTail;

// Spell numbers, the index of each spell in SpellTable.
enum class Spell : int32_t {
    Cure = 1,     // ケアル
    Cura = 2,     // ケアルラ
    Curaga = 3,   // ケアルガ
    Return = 4,   // リレミト: back to the town, outside battle
    Repel = 5,    // トヘロス: no random battles, outside battle
    Fire = 6,     // ファイア
    Fira = 7,     // ファイラ
    Firaga = 8,   // ファイガ
    Meteor = 9,   // メテオ
    Ultima = 10,  // アルテマ
};
constexpr int Number(Spell spell) { return static_cast<int>(spell); }

// What a monster does when it uses its special attack, by its Kind (0..14).
enum class AttackEffect { Shake, WhiteFlash, RedFlash };
struct SpecialAttack {
    std::string_view text;  // a pattern: {0} is the monster's name
    AttackEffect effect;
    int32_t fixedDamage;    // 0: by the blow formula; else this, whatever the armour
};
inline constexpr std::array<SpecialAttack, 15> kSpecialAttacks{{
    {N_("{0}は粘液を飛ばした！"), AttackEffect::Shake, 0},         // 0 slimes
    {N_("{0}は炎をはいた！"), AttackEffect::RedFlash, 0},          // 1 dragons
    {N_("{0}の急降下！"), AttackEffect::Shake, 0},                 // 2 gargoyle, Belphegor
    {N_("{0}は槍を投げた！"), AttackEffect::Shake, 0},             // 3 goblins
    {N_("{0}はサンダーを唱えた！"), AttackEffect::WhiteFlash, 0},  // 4 mages
    {N_("{0}の噛みつき！"), AttackEffect::Shake, 0},               // 5 serpents
    {N_("{0}の怨霊攻撃！"), AttackEffect::Shake, 0},               // 6 shadows
    {N_("{0}はナイフで刺した！"), AttackEffect::Shake, 0},         // 7 thieves
    {N_("{0}は骨を投げた！"), AttackEffect::Shake, 0},             // 8 skeletons
    {N_("{0}のいてつく波動！"), AttackEffect::WhiteFlash, 50},     // 9 Diabolos
    {N_("{0}の波動砲！"), AttackEffect::WhiteFlash, 40},           // 10 Bahamut
    {N_("{0}の毒攻撃！"), AttackEffect::Shake, 0},                 // 11 ogres
    {N_("{0}に喰われた！"), AttackEffect::Shake, 0},               // 12 demons
    {N_("{0}の地獄の炎！"), AttackEffect::RedFlash, 20},           // 13 Ifrit
    {N_("{0}のパンチ攻撃！"), AttackEffect::Shake, 0},             // 14 golem
}};

// The weapon and armour shop's goods, rows 1 to 4. A piece is known by its power; its
// name is the one kWeapons or kArmours gives that power.
struct ShopEquipment {
    bool weapon;
    int32_t power;
    int32_t price;
};
inline constexpr std::array<ShopEquipment, 4> kShopEquipment{{
    {true, 10, 100},    // ブロードソード
    {true, 30, 1000},   // ミスリルソード
    {false, 8, 150},    // ブロードアーマー
    {false, 20, 1200},  // ミスリルアーマー
}};
// The item shop's goods, rows 1 to 4; names and prices come from the item catalogue.
inline constexpr std::array<int32_t, 4> kShopItems{kPotion, kHiPotion, kEther, kWarpDoor};
// A night at the inn.
inline constexpr int32_t kInnPrice = 10;

}  // namespace veldane
