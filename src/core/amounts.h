#pragma once
// How much the spells, the items, a blow and a level-up give or take. Each amount is
// written here once and read by the battle, by the field use of the status screen and by
// the player bot's model of a fight.

#include <array>
#include <cstdint>
#include <optional>

#include "core/catalogues.h"

namespace veldane {

// A random amount: base plus the whole part of r * span, for one draw r in [0, 1); a span
// of 0 draws nothing.
struct Amount {
    int32_t base = 0;
    int32_t span = 0;

    constexpr int32_t Min() const { return base; }
    constexpr int32_t Max() const { return span > 0 ? base + span - 1 : base; }
    constexpr double Mean() const { return span > 0 ? base + (span - 1) / 2.0 : base; }
    // rng: anything whose Below(n) is the whole part of r * n (the game's Random).
    template <class Rng>
    int32_t Draw(Rng& rng) const {
        return span > 0 ? base + static_cast<int32_t>(rng.Below(span)) : base;
    }
};

// ---- Spells ----------------------------------------------------------------------

struct SpellAmount {
    Spell spell;
    Amount amount;
};
// HP the healing spells give back, in battle and outside it alike.
inline constexpr std::array<SpellAmount, 3> kHealingSpells{{
    {Spell::Cure, {25, 11}},
    {Spell::Cura, {70, 21}},
    {Spell::Curaga, {500, 0}},
}};
// Damage the attack spells deal in battle; the monster's defence does not count.
inline constexpr std::array<SpellAmount, 5> kAttackSpells{{
    {Spell::Fire, {15, 11}},
    {Spell::Fira, {50, 21}},
    {Spell::Firaga, {100, 21}},
    {Spell::Meteor, {200, 21}},
    {Spell::Ultima, {500, 500}},
}};
std::optional<Amount> HealingOf(Spell spell);
std::optional<Amount> DamageOf(Spell spell);
// MP a spell costs.
inline int32_t MPCostOf(Spell spell) { return kSpellTable[static_cast<size_t>(Number(spell))].mpCost; }

// ---- Items -----------------------------------------------------------------------

// HP the potions give back, in battle and outside it alike.
inline constexpr Amount kPotionHeal{40, 5};
inline constexpr Amount kHiPotionHeal{120, 11};
// HP a healing item gives back (the potions), or none.
std::optional<Amount> HealingOfItem(int32_t item);
// The ether: outside battle it gives back 50 MP; in battle the current MP plus 50.
inline constexpr int32_t kEtherMP = 50;
constexpr int32_t EtherGainInBattle(int32_t mp) { return mp + kEtherMP; }
// Damage the dragon's tail deals in battle, the monster's defence aside.
inline constexpr Amount kDragonTailDamage{50, 11};
// What the dragon's tail chest adds to both strength and stamina.
inline constexpr int32_t kDragonTailBoost = 15;

// ---- Blows -----------------------------------------------------------------------

// The random bonus of a blow: the whole part of power * r / 2.
int32_t BlowBonus(int32_t power, double r);
// Damage of a blow, the hero's or the monster's: power + bonus less one fifth of the
// defence rounded up, and at least 1.
int32_t BlowDamage(int32_t power, int32_t bonus, int32_t defence);

// Flight: FleeRoll is the whole part of r * 5 and gets away below 3 (three chances in
// five). While a fixed battle is under way the roll is set to 4 and always fails.
inline constexpr int32_t kFleeRollSpan = 5;
inline constexpr int16_t kFleeRollCaught = 4;
constexpr bool FleeSucceeds(int32_t roll) { return roll < 3; }

// The monster's turn: AttackStyle is the whole part of r * 3; style 2 is the special
// attack of the monster's kind (kSpecialAttacks).
inline constexpr int32_t kAttackStyleSpan = 3;
inline constexpr int32_t kSpecialAttackStyle = 2;

// ---- Level-up --------------------------------------------------------------------

// The gains of a level-up, by the level before the rise.
Amount MaxHPGainAt(int32_t level);
Amount MaxMPGainAt(int32_t level);
inline constexpr Amount kStrengthGain{4, 3};
inline constexpr Amount kStaminaGain{3, 3};

// The spell learned on reaching each level; other levels teach nothing.
struct SpellLesson {
    int32_t level;
    Spell spell;
};
inline constexpr std::array<SpellLesson, 10> kSpellLessons{{
    {3, Spell::Fire},
    {4, Spell::Cure},
    {7, Spell::Fira},
    {8, Spell::Return},
    {9, Spell::Cura},
    {10, Spell::Firaga},
    {12, Spell::Repel},
    {15, Spell::Meteor},
    {16, Spell::Curaga},
    {20, Spell::Ultima},
}};
std::optional<Spell> SpellLearnedAt(int32_t level);

}  // namespace veldane
