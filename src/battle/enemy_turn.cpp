// The monster's turn: after every hero action that ends in HeroActed the monster
// either falls or strikes once.

#include <string>

#include "battle/battle_screen.h"
#include "core/amounts.h"
#include "core/catalogues.h"
#include "core/rules.h"

namespace veldane {

// Runs on Space in HeroActed. If the monster has fallen, the fight ends here. Otherwise the
// monster strikes once: a bonus is drawn, damage comes from BlowDamage against the hero's
// DefensePower, and a style from 0 to 2 is rolled.
void BattleScreen::EnemyTurn() {
    GameState& s = State();
    BattleValues& v = Values();
    // The monster's HP is looked at only now, so the hero's last blow stays readable.
    if (s.Enemy.HitPoints < 1) {
        Pic2.SetVisible(false);
        Label3.SetText(s.Enemy.Name + "を倒した！");
        v.Phase = BattlePhase::MonsterFell;
        return;
    }
    const int32_t a = s.Enemy.Attack;
    // For example, an Attack of 20 and a draw of 0.5 give floor(20 * 0.5 / 2) = 5.
    const int32_t bonus = BlowBonus(a, game_.Rng().Next());
    v.Damage = static_cast<int16_t>(BlowDamage(a, bonus, DefensePower(s)));
    v.AttackStyle = static_cast<int16_t>(game_.Rng().Below(kAttackStyleSpan));

    const int kind = s.Enemy.Kind;
    // A Kind with no row in kSpecialAttacks falls back to the plain attack, even on style 2.
    if (v.AttackStyle != kSpecialAttackStyle || kind < 0 || kind >= static_cast<int>(kSpecialAttacks.size())) {
        Label3.SetText(s.Enemy.Name + "の攻撃！");
        StartWindowShake();
    } else {
        const SpecialAttack& special = kSpecialAttacks[kind];
        Label3.SetText(s.Enemy.Name + std::string(special.text));
        switch (special.effect) {
            case AttackEffect::Shake: StartWindowShake(); break;
            case AttackEffect::WhiteFlash: StartWhiteFlash(); break;
            case AttackEffect::RedFlash: StartRedFlash(); break;
        }
        // A nonzero fixedDamage replaces the blow formula outright, so the hero's defence plays no
        // part.
        if (special.fixedDamage != 0) v.Damage = static_cast<int16_t>(special.fixedDamage);
    }
    Label4.SetText(std::to_string(v.Damage) + "のダメージを受けた！");
    s.HP -= v.Damage;
    // HP is kept at 0 rather than below it, so the test for HeroFell can compare it with 0
    // exactly.
    if (s.HP < 0) s.HP = 0;
    ShowHP();
    v.Phase = s.HP == 0 ? BattlePhase::HeroFell : BattlePhase::MonsterStruck;
}

void BattleScreen::BackToCommands() {
    BattleValues& v = Values();
    Frame1.SetVisible(true);
    Shape2.SetVisible(true);
    v.Phase = BattlePhase::Commands;
    Label1.SetText("コマンドを選択してください");
    ClearLines(2);
}

}  // namespace veldane
