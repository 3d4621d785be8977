// The amounts of core/amounts.h are the one home of what the spells and items give back
// and deal: the battle, the field use of the status screen and the player bot's model
// of a fight all read them. With the same draw all three give the same amount, the
// table's least at r = 0 and its most as r nears 1; a change to a row of the table
// changes all of them together.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "autoplay/combat.h"
#include "battle/battle_screen.h"
#include "core/amounts.h"
#include "field/field_screen.h"
#include "status/status_screen.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace veldane {
namespace {

using testing::TestGame;

constexpr double kLowest = 0.0;
constexpr double kHighest = 0.9999999;

// A spell or an item in slot 1, with the amount the table gives it.
struct Use {
    std::string name;
    std::optional<Spell> spell;
    int32_t item = 0;
    Amount amount;
};

std::vector<Use> HealingUses() {
    std::vector<Use> uses;
    for (const SpellAmount& row : kHealingSpells)
        uses.push_back({std::string(kSpellTable[static_cast<size_t>(Number(row.spell))].name), row.spell, 0, row.amount});
    uses.push_back({"potion", std::nullopt, kPotion, kPotionHeal});
    uses.push_back({"high potion", std::nullopt, kHiPotion, kHiPotionHeal});
    return uses;
}

std::vector<Use> DamageUses() {
    std::vector<Use> uses;
    for (const SpellAmount& row : kAttackSpells)
        uses.push_back({std::string(kSpellTable[static_cast<size_t>(Number(row.spell))].name), row.spell, 0, row.amount});
    uses.push_back({"dragon's tail", std::nullopt, kDragonTail, kDragonTailDamage});
    return uses;
}

// A hero far below his maximum, with the spell learned or the item in slot 1.
void Prepare(GameState& s, const Use& use) {
    s.HP = 1;
    s.MaxHP = 9999;
    s.MP = 99;
    s.MaxMP = 99;
    if (use.spell) s.SpellTable[static_cast<size_t>(Number(*use.spell))].Learned = 1;
    if (use.item) s.Inventory[1] = {1, use.item};
}

void Script(TestGame& t, const Use& use, double draw) {
    if (use.amount.span > 0) t.game().Rng().Script({draw});
}

// What the battle gives back or deals: HP gained, and the monster's HP lost.
struct Effect {
    int32_t healed = 0;
    int32_t dealt = 0;
};

Effect InBattle(const Use& use, double draw) {
    TestGame t;
    GameState& s = t.state();
    Prepare(s, use);
    s.Enemy = s.MonsterTable[31];  // the final boss outlives every amount
    t.game().Field()->StartBattle();
    t.app().Collect();
    BattleScreen& battle = *t.game().Battle();
    Script(t, use, draw);
    if (use.spell) battle.CastBattleSpell(*use.spell);
    else battle.UseBattleItem(1);
    EXPECT_EQ(t.game().Rng().ScriptedLeft(), 0u);
    return {s.HP - 1, s.MonsterTable[31].HitPoints - s.Enemy.HitPoints};
}

int32_t HealedOnTheField(const Use& use, double draw) {
    TestGame t;
    Prepare(t.state(), use);
    t.Press(ui::keys::kB);
    StatusScreen& status = *t.Open<StatusScreen>();
    Script(t, use, draw);
    t.Answer(ui::kOk);
    if (use.spell) status.CastFieldSpell(*use.spell);
    else status.UseFieldItem(1);
    EXPECT_EQ(t.game().Rng().ScriptedLeft(), 0u);
    return t.state().HP - 1;
}

Effect InTheBotsModel(const Use& use, double draw) {
    autoplay::Hero h;
    h.hp = 1;
    h.maxHp = 9999;
    h.mp = 99;
    h.maxMp = 99;
    h.spells[static_cast<size_t>(Number(Spell::Cure))] = true;  // the magic menu needs it
    autoplay::Action action{autoplay::Act::Item, 1};
    if (use.spell) {
        h.spells[static_cast<size_t>(Number(*use.spell))] = true;
        action = autoplay::Action::Cast(*use.spell);
    } else {
        h.items[1] = use.item;
    }
    autoplay::Foe foe{7999, 80, 300, 9};
    Random r;
    if (use.amount.span > 0) r.Script({draw});
    autoplay::HeroActs(h, foe, action, false, r);
    EXPECT_EQ(r.ScriptedLeft(), 0u);
    return {h.hp - 1, 7999 - foe.hp};
}

TEST(Amounts, TheBattleTheFieldUseAndTheBotHealByTheSameTable) {
    for (const Use& use : HealingUses()) {
        for (double draw : {kLowest, kHighest}) {
            SCOPED_TRACE(use.name + " with r = " + std::to_string(draw));
            const int32_t expected = draw == kLowest ? use.amount.Min() : use.amount.Max();
            EXPECT_EQ(InBattle(use, draw).healed, expected);
            EXPECT_EQ(HealedOnTheField(use, draw), expected);
            EXPECT_EQ(InTheBotsModel(use, draw).healed, expected);
        }
    }
}

TEST(Amounts, TheBattleAndTheBotStrikeByTheSameTable) {
    for (const Use& use : DamageUses()) {
        for (double draw : {kLowest, kHighest}) {
            SCOPED_TRACE(use.name + " with r = " + std::to_string(draw));
            const int32_t expected = draw == kLowest ? use.amount.Min() : use.amount.Max();
            EXPECT_EQ(InBattle(use, draw).dealt, expected);
            EXPECT_EQ(InTheBotsModel(use, draw).dealt, expected);
        }
    }
}

TEST(Amounts, TheEtherGivesBackFiftyOnTheFieldAndTheCurrentMPPlusFiftyInBattle) {
    const Use ether{"ether", std::nullopt, kEther, {}};
    for (int32_t mp : {0, 10, 40}) {
        SCOPED_TRACE("MP " + std::to_string(mp));
        {
            TestGame t;
            Prepare(t.state(), ether);
            t.state().MP = mp;
            t.state().MaxMP = 999;
            t.Press(ui::keys::kB);
            t.Answer(ui::kOk);
            t.Open<StatusScreen>()->UseFieldItem(1);
            EXPECT_EQ(t.state().MP, mp + kEtherMP);
        }
        {
            TestGame t;
            Prepare(t.state(), ether);
            t.state().MP = mp;
            t.state().MaxMP = 999;
            t.state().Enemy = t.state().MonsterTable[1];
            t.game().Field()->StartBattle();
            t.app().Collect();
            t.game().Battle()->UseBattleItem(1);
            EXPECT_EQ(t.state().MP, mp + EtherGainInBattle(mp));
        }
        autoplay::Hero h;
        h.mp = mp;
        h.maxMp = 999;
        h.items[1] = kEther;
        autoplay::Foe foe{100, 1, 1, 0};
        Random r;
        autoplay::HeroActs(h, foe, {autoplay::Act::Item, 1}, false, r);
        EXPECT_EQ(h.mp, mp + EtherGainInBattle(mp));
    }
}

}  // namespace
}  // namespace veldane
