#pragma once
// Operations on the game state that several screens share: the inventory,
// equipment names and derived values.

#include <optional>
#include <string>
#include <string_view>

#include "core/catalogues.h"
#include "core/game_state.h"

namespace veldane {

// Lowest slot (1..5) whose Held is 0, or none when all five are held.
std::optional<int> FirstFreeSlot(const GameState& s);

// One forward pass over slots 1..4 that moves a held slot into an empty one before it.
void CompactInventory(GameState& s);

// Empties slot n (Held 0, ItemId 0); the caller compacts.
void EmptySlot(GameState& s, int n);

// Name of the weapon or armour with this power, or none.
std::optional<std::string_view> WeaponName(int32_t power);
std::optional<std::string_view> ArmorName(int32_t power);
// Name of a piece the weapon shop sells (empty for a power no catalogue knows).
std::string EquipmentName(const ShopEquipment& e);

int32_t AttackPower(const GameState& s);   // WeaponPower + Strength
int32_t DefensePower(const GameState& s);  // ArmorPower + Stamina
int32_t ExpToNext(const GameState& s);     // ExpTable(Level) - Exp; the table reads 0 at level 20

// Display name of an item number (empty for 0 or anything outside the catalogue).
std::string ItemName(const GameState& s, int32_t itemId);
// Display name of a slot: the item's name when held, else empty.
std::string SlotName(const GameState& s, int slot);

// HP or MP given back, never past its maximum (spells, potions, the ether).
void HealHP(GameState& s, int32_t gain);
void HealMP(GameState& s, int32_t gain);
// HP and MP back to their maxima: the elixir, a night at the inn, waking in town.
void RestoreFully(GameState& s);

// "HP / MaxHP" style text: the two numbers joined with " / ".
std::string Fraction(int32_t value, int32_t max);

}  // namespace veldane
