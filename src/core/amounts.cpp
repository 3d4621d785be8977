/*
 * Computes the amounts that amounts.h declares. Spells find their amounts by a search of the
 * constant tables, and the potions through a switch. Blows use integer arithmetic that rounds
 * down, and level-up gains are chosen by level band. Nothing here keeps any state between calls.
 */
#include "core/amounts.h"

#include <cmath>

namespace veldane {

namespace {
template <size_t N>
std::optional<Amount> Find(const std::array<SpellAmount, N>& table, Spell spell) {
    // Returns the first matching row. A spell that is absent gives nullopt, so a spell missing
    // from both tables neither heals nor harms.
    for (const SpellAmount& row : table)
        if (row.spell == spell) return row.amount;
    return std::nullopt;
}
}  // namespace

std::optional<Amount> HealingOf(Spell spell) { return Find(kHealingSpells, spell); }
std::optional<Amount> DamageOf(Spell spell) { return Find(kAttackSpells, spell); }

std::optional<Amount> HealingOfItem(int32_t item) {
    switch (item) {
        case kPotion: return kPotionHeal;
        case kHiPotion: return kHiPotionHeal;
        default: return std::nullopt;
    }
}

// With r in [0, 1), a power of 9 and r = 0.99 give floor(4.455) = 4.
int32_t BlowBonus(int32_t power, double r) { return static_cast<int32_t>(std::floor(power * r / 2)); }

int32_t BlowDamage(int32_t power, int32_t bonus, int32_t defence) {
    // The power is multiplied by 5 so that the defence divides out without losing its remainder.
    // For example, power plus bonus 10 against defence 7 gives n = 43, and 43 / 5 = 8.
    const int32_t n = 5 * (power + bonus) - defence;
    int32_t damage = n / 5;
    // Integer division cuts toward zero, so a negative n needs one less: n = -3 gives -1 rather
    // than 0, and the floor of 1 then applies.
    if (n % 5 != 0 && n < 0) --damage;  // rounds down below zero too
    return damage < 1 ? 1 : damage;
}

Amount MaxHPGainAt(int32_t level) {
    // Up to level 5 the gain is 10 plus a draw below 5, so from 10 to 14.
    if (level <= 5) return {10, 5};
    if (level <= 10) return {12, 5};
    if (level <= 15) return {15, 5};
    return {20, 5};
}

Amount MaxMPGainAt(int32_t level) {
    // Level 1 gives nothing, level 2 a fixed 3, levels 3 to 9 from 2 to 4, and level 10 and above
    // from 3 to 5.
    if (level <= 1) return {0, 0};
    if (level == 2) return {3, 0};
    if (level <= 9) return {2, 3};
    return {3, 3};
}

std::optional<Spell> SpellLearnedAt(int32_t level) {
    for (const SpellLesson& lesson : kSpellLessons)
        if (lesson.level == level) return lesson.spell;
    return std::nullopt;
}

}  // namespace veldane
