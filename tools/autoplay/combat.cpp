#include "combat.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace veldane::autoplay {

namespace {

// A small generator of our own, so that the bot's guesses never draw from the game's.
class Draws {
public:
    explicit Draws(uint64_t seed) : state_(seed) {}
    double Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }
    int Below(int n) { return static_cast<int>(std::floor(Next() * n)); }

private:
    uint64_t state_;
};

// Damage of the special attack some kinds deal whatever the armour, or 0.
int FixedBlowOf(int kind) {
    if (kind < 0 || kind >= static_cast<int>(kSpecialAttacks.size())) return 0;
    return kSpecialAttacks[static_cast<size_t>(kind)].fixedDamage;
}

// The largest bonus BlowBonus gives for r below 1.
int MaxBonus(int power) { return power >= 1 ? (power - 1) / 2 : 0; }

double AverageBlow(int power, int defence) {
    double sum = 0;
    constexpr int kSteps = 64;
    for (int i = 0; i < kSteps; ++i) sum += BlowDamage(power, BlowBonus(power, (i + 0.5) / kSteps), defence);
    return sum / kSteps;
}

// The HP a healing spell gives back on average.
double MeanHealing(Spell spell) { return HealingOf(spell)->Mean(); }

// The healing spell the hero would turn to in a long fight.
int HealSpellCost(const Hero& h) {
    if (!h.Knows(Spell::Cure)) return 0;
    if (h.Knows(Spell::Curaga)) return MPCostOf(Spell::Curaga);
    if (h.Knows(Spell::Cura)) return MPCostOf(Spell::Cura);
    return MPCostOf(Spell::Cure);
}

// HP that one MP buys back with the best healing spell known, healing from within reach
// of a deadly blow; 0 without any.
double HealPerMp(const Hero& h, const Matchup& m) {
    if (!h.Knows(Spell::Cure)) return 0;
    double best = MeanHealing(Spell::Cure) / MPCostOf(Spell::Cure);
    if (h.Knows(Spell::Cura)) best = std::max(best, MeanHealing(Spell::Cura) / MPCostOf(Spell::Cura));
    if (h.Knows(Spell::Curaga))
        best = std::max(best, std::min(MeanHealing(Spell::Curaga), double(h.maxHp - m.hitMax)) /
                                  MPCostOf(Spell::Curaga));
    return best;
}

struct HealOption {
    Action action;
    int gain;  // least HP it gives back, as far as the maximum allows
    int cost;  // how dear it is to us
};

// The cheapest heal that lifts the hero out of reach of the next blow and is worth a
// turn; else the biggest one at hand. None when there is nothing to heal with.
bool ChooseHeal(const Hero& h, const Matchup& m, Action& out) {
    std::vector<HealOption> options;
    const int room = h.maxHp - h.hp;
    auto add = [&](Action a, int minGain, int cost) { options.push_back({a, std::min(minGain, room), cost}); };
    // Spells cost their MP; the items are weighed by how hard they are to come by.
    for (Spell spell : {Spell::Cure, Spell::Cura, Spell::Curaga})
        if (h.CanCast(spell)) add(Action::Cast(spell), HealingOf(spell)->Min(), MPCostOf(spell));
    if (int s = h.SlotOf(kPotion)) add({Act::Item, s}, kPotionHeal.Min(), 4);
    if (int s = h.SlotOf(kHiPotion)) add({Act::Item, s}, kHiPotionHeal.Min(), 8);
    if (int s = h.SlotOf(kElixir)) add({Act::Item, s}, h.maxHp, 30);
    if (options.empty() || room <= 0) return false;
    const HealOption* best = nullptr;
    for (const HealOption& o : options) {
        const bool lifts = h.hp + o.gain > m.hitMax;
        const bool worth = o.gain >= 2 * m.hitAvg || h.hp + o.gain >= h.maxHp;
        if (lifts && worth && (!best || o.cost < best->cost)) best = &o;
    }
    if (!best)
        for (const HealOption& o : options)
            if (!best || o.gain > best->gain) best = &o;
    if (best->gain <= 0) return false;
    out = best->action;
    return true;
}

}  // namespace

int Hero::Count(int item) const {
    int n = 0;
    for (int i = 1; i <= 5; ++i) n += items[i] == item;
    return n;
}

int Hero::SlotOf(int item) const {
    for (int i = 1; i <= 5; ++i)
        if (items[i] == item) return i;
    return 0;
}

int Hero::FreeSlots() const {
    int n = 0;
    for (int i = 1; i <= 5; ++i) n += items[i] == 0;
    return n;
}

void Hero::UseSlot(int n) {
    for (int i = n; i < 5; ++i) items[i] = items[i + 1];
    items[5] = 0;
}

Matchup::Matchup(const Hero& h, const Foe& f) {
    const int p = h.Attack();
    meleeMin = BlowDamage(p, 0, f.defence);
    meleeMax = BlowDamage(p, MaxBonus(p), f.defence);
    meleeAvg = AverageBlow(p, f.defence);
    const int fixedBlow = FixedBlowOf(f.kind);
    const int formulaMax = BlowDamage(f.attack, MaxBonus(f.attack), h.Defence());
    const double formulaAvg = AverageBlow(f.attack, h.Defence());
    hitMax = std::max(formulaMax, fixedBlow);
    hitAvg = fixedBlow ? (2 * formulaAvg + fixedBlow) / 3 : formulaAvg;
}

Action Decide(const Hero& h, const Foe& f, const Matchup& m, bool canFlee, bool fixed) {
    const int healCost = HealSpellCost(h);
    const int reserve = fixed ? 2 * healCost : healCost + (h.Knows(Spell::Return) ? MPCostOf(Spell::Return) : 0);

    // A blow that surely fells the monster ends the fight before it can answer.
    if (m.meleeMin >= f.hp) return {Act::Attack, 0};
    {
        std::optional<Spell> cheapest;
        for (const SpellAmount& s : kAttackSpells)
            if (h.CanCast(s.spell) && s.amount.Min() >= f.hp && (fixed || h.mp - MPCostOf(s.spell) >= reserve) &&
                (!cheapest || MPCostOf(s.spell) < MPCostOf(*cheapest)))
                cheapest = s.spell;
        if (cheapest) return Action::Cast(*cheapest);
        if (int slot = h.SlotOf(kDragonTail); slot && kDragonTailDamage.Min() >= f.hp) return {Act::Item, slot};
    }

    // Within reach of a deadly blow: heal, or get away.
    if (h.hp <= m.hitMax) {
        Action heal;
        if (ChooseHeal(h, m, heal)) return heal;
        if (canFlee) {
            if (int slot = h.SlotOf(kWarpDoor); slot && h.hp <= m.hitAvg) return {Act::Item, slot};
            return {Act::Flee, 0};
        }
    }

    // The strongest blow at hand; spells only while enough MP stays for healing.
    Action strike{Act::Attack, 0};
    double strikeAvg = m.meleeAvg;
    if (int slot = h.SlotOf(kDragonTail); slot && kDragonTailDamage.Mean() > strikeAvg) {
        strike = {Act::Item, slot};
        strikeAvg = kDragonTailDamage.Mean();
    }
    // MP also buys healing: a turn costs the HP the monster deals, which a healing
    // spell gives back at some MP. A spell is worth casting only when its damage per MP,
    // that turn's share included, beats a plain blow's.
    const double hpPerMp = HealPerMp(h, m);
    const double turnMp = hpPerMp > 0 ? m.hitAvg / hpPerMp : 0;
    for (const SpellAmount& s : kAttackSpells) {
        const double avg = s.amount.Mean();
        if (!h.CanCast(s.spell) || h.mp - MPCostOf(s.spell) < reserve || avg <= strikeAvg) continue;
        const bool worth =
            hpPerMp <= 0 ? avg > 1.2 * strikeAvg : avg * turnMp > strikeAvg * (MPCostOf(s.spell) + turnMp);
        if (worth) {
            strike = Action::Cast(s.spell);
            strikeAvg = avg;
        }
    }

    if (canFlee && !fixed) {
        // A fight that would wear the hero down to within reach of a deadly blow, with
        // nothing to heal with, is not worth it; nor is one that never ends.
        const int turns = static_cast<int>(std::ceil(f.hp / std::max(1.0, strikeAvg)));
        const double loss = (turns - 1) * m.hitAvg;
        Action heal;
        const bool canHeal = h.hp < h.maxHp ? ChooseHeal(h, m, heal) : (healCost && h.mp >= healCost);
        if (turns > 40 || (h.hp - loss <= m.hitMax && !canHeal)) return {Act::Flee, 0};
    }

    // In a long fight, refill MP while the hero can take a blow or two.
    if (fixed && healCost && h.mp < healCost && h.hp > 2 * m.hitMax)
        if (int slot = h.SlotOf(kEther)) return {Act::Item, slot};

    return strike;
}

Outlook Simulate(const Hero& start, const Foe& foe, bool canFlee, bool fixed, int runs, uint64_t seed) {
    Draws rng(seed);
    Outlook o;
    std::vector<int> losses;
    losses.reserve(static_cast<size_t>(runs));
    const Matchup m(start, foe);
    for (int run = 0; run < runs; ++run) {
        Hero h = start;
        Foe f = foe;
        int turns = 0;
        enum { kGoing, kWon, kLost, kFled } end = kGoing;
        while (end == kGoing && turns < 400) {
            ++turns;
            const Action a = Decide(h, f, m, canFlee, fixed);
            if (HeroActs(h, f, a, canFlee, rng)) {
                end = kFled;
                break;
            }
            if (f.hp < 1) {
                end = kWon;
                break;
            }
            int damage = BlowDamage(f.attack, BlowBonus(f.attack, rng.Next()), h.Defence());
            if (rng.Below(kAttackStyleSpan) == kSpecialAttackStyle && FixedBlowOf(f.kind)) damage = FixedBlowOf(f.kind);
            h.hp = std::max(0, h.hp - damage);
            if (h.hp == 0) end = kLost;
        }
        if (end == kWon) o.win += 1;
        else if (end == kLost) o.death += 1;
        else if (end == kFled) o.fled += 1;
        else o.death += 1;  // a fight that never ends counts as lost
        losses.push_back(start.hp - h.hp);
        o.mpLossMean += start.mp - h.mp;
        o.turnsMean += turns;
    }
    const double n = std::max(1, runs);
    o.win /= n;
    o.death /= n;
    o.fled /= n;
    o.mpLossMean /= n;
    o.turnsMean /= n;
    double sum = 0;
    for (int l : losses) sum += l;
    o.hpLossMean = sum / n;
    std::sort(losses.begin(), losses.end());
    if (!losses.empty()) o.hpLossHigh = losses[static_cast<size_t>((losses.size() - 1) * 95 / 100)];
    return o;
}

}  // namespace veldane::autoplay
