#pragma once
// The bot's idea of a fight: the game's own rules of blows, spells and items
// (core/amounts.h), the choice of action for one turn, and a quick simulation of whole
// fights to tell whether a monster is worth meeting yet.

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/amounts.h"
#include "core/catalogues.h"

namespace veldane::autoplay {

// What the hero brings to a fight.
struct Hero {
    int hp = 0, maxHp = 0, mp = 0, maxMp = 0;
    int strength = 0, stamina = 0, weapon = 0, armour = 0;
    std::array<bool, 11> spells{};  // [1..10] learned
    std::array<int, 6> items{};     // [1..5] item number per slot, 0 empty

    int Attack() const { return weapon + strength; }
    int Defence() const { return armour + stamina; }
    bool Knows(Spell spell) const { return spells[static_cast<size_t>(Number(spell))]; }
    int Count(int item) const;
    int SlotOf(int item) const;  // first slot holding it, or 0
    int FreeSlots() const;
    // The magic menu only takes a mark when "ケアル" is known: without it no spell can
    // be cast in battle.
    bool CanCast(Spell spell) const {
        return Knows(Spell::Cure) && Knows(spell) && mp >= MPCostOf(spell);
    }
    // Removes the item in slot n and closes the gap.
    void UseSlot(int n);
};

struct Foe {
    int hp = 0, attack = 0, defence = 0, kind = 0;
};

// Figures of one match-up that do not change during the fight.
struct Matchup {
    int meleeMin = 0, meleeMax = 0;
    double meleeAvg = 0;
    int hitMax = 0;     // the most the foe can deal in one turn
    double hitAvg = 0;  // what it deals on average
    Matchup(const Hero& h, const Foe& f);
};

enum class Act { Attack, Spell, Item, Flee };
struct Action {
    Act act = Act::Attack;
    int arg = 0;  // spell number or slot

    static Action Cast(Spell spell) { return {Act::Spell, Number(spell)}; }
    Spell SpellCast() const { return static_cast<Spell>(arg); }
};

// One turn's choice. canFlee: flight can succeed (no fixed battle under way); fixed:
// a guardian or the final boss, to be fought to the end.
Action Decide(const Hero& h, const Foe& f, const Matchup& m, bool canFlee, bool fixed);

// The hero's action in a simulated fight, by the game's rules and amounts. rng is
// anything with Next() and Below(n): the simulation's own draws, or the game's Random.
// True when the hero got away.
template <class Rng>
bool HeroActs(Hero& h, Foe& f, const Action& a, bool canFlee, Rng& rng) {
    switch (a.act) {
        case Act::Attack:
            f.hp -= BlowDamage(h.Attack(), BlowBonus(h.Attack(), rng.Next()), f.defence);
            return false;
        case Act::Spell: {
            const Spell s = a.SpellCast();
            h.mp -= MPCostOf(s);
            if (auto heal = HealingOf(s)) h.hp = std::min(h.maxHp, h.hp + heal->Draw(rng));
            else if (auto damage = DamageOf(s)) f.hp -= damage->Draw(rng);
            return false;
        }
        case Act::Item: {
            const int item = h.items[static_cast<size_t>(a.arg)];
            bool spent = true;
            bool fled = false;
            if (item == kPotion) h.hp = std::min(h.maxHp, h.hp + kPotionHeal.Draw(rng));
            else if (item == kHiPotion) h.hp = std::min(h.maxHp, h.hp + kHiPotionHeal.Draw(rng));
            else if (item == kEther) h.mp = std::min(h.maxMp, h.mp + EtherGainInBattle(h.mp));
            else if (item == kElixir) h.hp = h.maxHp, h.mp = h.maxMp;
            else if (item == kWarpDoor) fled = canFlee;  // spent either way
            else if (item == kDragonTail) {
                f.hp -= kDragonTailDamage.Draw(rng);
                spent = false;
            } else {
                spent = false;  // the key does nothing and stays
            }
            if (spent) h.UseSlot(a.arg);
            return fled;
        }
        case Act::Flee:
            return canFlee && FleeSucceeds(rng.Below(kFleeRollSpan));
    }
    return false;
}

struct Outlook {
    double win = 0, death = 0, fled = 0;
    double hpLossMean = 0;  // in HP
    double hpLossHigh = 0;  // 95th percentile
    double mpLossMean = 0;
    double turnsMean = 0;
};

// Plays the fight `runs` times with the same rules and choices as the real one.
Outlook Simulate(const Hero& h, const Foe& f, bool canFlee, bool fixed, int runs, uint64_t seed);

}  // namespace veldane::autoplay
