/*
 * Shared game-state rules: inventory slots numbered 1 to kSlots, equipment names looked up by
 * power in the catalogues, derived attack, defence and experience values, and healing capped at
 * the maxima.
 */
#include "core/rules.h"

#include <algorithm>

#include "core/catalogues.h"

namespace veldane {

std::optional<int> FirstFreeSlot(const GameState& s) {
    for (int i = 1; i <= kSlots; ++i)
        if (s.Inventory[i].Held == 0) return i;
    return std::nullopt;
}

void CompactInventory(GameState& s) {
    // An empty slot takes the held slot after it, which leaves that slot empty for the next step,
    // so one pass closes a single gap: A, empty, B, C becomes A, B, C, empty.
    for (int i = 1; i <= kSlots - 1; ++i) {
        if (s.Inventory[i].Held == 0 && s.Inventory[i + 1].Held == 1) {
            s.Inventory[i] = {1, s.Inventory[i + 1].ItemId};
            s.Inventory[i + 1] = {0, 0};
        }
    }
}

void EmptySlot(GameState& s, int n) {
    if (n >= 1 && n <= kSlots) s.Inventory[n] = {0, 0};
}

namespace {
std::optional<std::string_view> Lookup(const std::array<EquipmentDef, 5>& table, int32_t power) {
    // The first entry with a matching power wins.
    for (const auto& e : table)
        if (e.power == power) return e.name;
    return std::nullopt;
}
}  // namespace

std::optional<std::string_view> WeaponName(int32_t power) { return Lookup(kWeapons, power); }
std::optional<std::string_view> ArmorName(int32_t power) { return Lookup(kArmours, power); }

std::string EquipmentName(const ShopEquipment& e) {
    auto name = e.weapon ? WeaponName(e.power) : ArmorName(e.power);
    return std::string(name.value_or(""));
}

int32_t AttackPower(const GameState& s) { return s.WeaponPower + s.Strength; }
int32_t DefensePower(const GameState& s) { return s.ArmorPower + s.Stamina; }

int32_t ExpToNext(const GameState& s) {
    // Outside 1..kMaxLevel the target reads 0, so the result is -Exp.
    int32_t next = (s.Level >= 1 && s.Level <= kMaxLevel) ? s.ExpTable[s.Level] : 0;
    return next - s.Exp;
}

std::string ItemName(const GameState& s, int32_t itemId) {
    if (itemId < 1 || itemId > kItems) return {};
    return s.ItemTable[itemId].Name;
}

std::string SlotName(const GameState& s, int slot) {
    // A slot counts as held only when Held is exactly 1, the same test CompactInventory uses.
    if (slot < 1 || slot > kSlots || s.Inventory[slot].Held != 1) return {};
    return ItemName(s, s.Inventory[slot].ItemId);
}

// Capped with min: HP 30, gain 40 and MaxHP 50 give 50.
void HealHP(GameState& s, int32_t gain) { s.HP = std::min(s.HP + gain, s.MaxHP); }

void HealMP(GameState& s, int32_t gain) { s.MP = std::min(s.MP + gain, s.MaxMP); }

void RestoreFully(GameState& s) {
    s.HP = s.MaxHP;
    s.MP = s.MaxMP;
}

std::string Fraction(int32_t value, int32_t max) {
    return std::to_string(value) + " / " + std::to_string(max);
}

}  // namespace veldane
