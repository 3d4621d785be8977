// The monster's turn: after every hero action that sets Phase 1 the monster either
// falls or strikes once.

#include <array>
#include <cmath>
#include <string_view>

#include "battle/battle_screen.h"
#include "core/rules.h"

namespace veldane {

namespace {

enum class Effect { Shake, White, Red };

struct SpecialAttack {
    std::string_view text;  // a pattern: {0} is the monster's name
    Effect effect;
    int32_t fixedDamage;    // 0: by the formula; else this, whatever the armour
};

// The special attack of each monster kind.
constexpr std::array<SpecialAttack, 15> kSpecialAttacks{{
    {N_("{0}は粘液を飛ばした！"), Effect::Shake, 0},    // 0 slimes
    {N_("{0}は炎をはいた！"), Effect::Red, 0},          // 1 dragons
    {N_("{0}の急降下！"), Effect::Shake, 0},            // 2 gargoyle, Belphegor
    {N_("{0}は槍を投げた！"), Effect::Shake, 0},        // 3 goblins
    {N_("{0}はサンダーを唱えた！"), Effect::White, 0},  // 4 mages
    {N_("{0}の噛みつき！"), Effect::Shake, 0},          // 5 serpents
    {N_("{0}の怨霊攻撃！"), Effect::Shake, 0},          // 6 shadows
    {N_("{0}はナイフで刺した！"), Effect::Shake, 0},    // 7 thieves
    {N_("{0}は骨を投げた！"), Effect::Shake, 0},        // 8 skeletons
    {N_("{0}のいてつく波動！"), Effect::White, 50},     // 9 Diabolos
    {N_("{0}の波動砲！"), Effect::White, 40},           // 10 Bahamut
    {N_("{0}の毒攻撃！"), Effect::Shake, 0},            // 11 ogres
    {N_("{0}に喰われた！"), Effect::Shake, 0},          // 12 demons
    {N_("{0}の地獄の炎！"), Effect::Red, 20},           // 13 Ifrit
    {N_("{0}のパンチ攻撃！"), Effect::Shake, 0},        // 14 golem
}};

}  // namespace

void BattleScreen::EnemyTurn() {
    GameState& s = State();
    BattleValues& v = Values();
    // The monster's HP is looked at only now, so the hero's last blow stays readable.
    if (s.Enemy.HitPoints < 1) {
        Pic2.SetVisible(false);
        Label3.SetText(game_.Tr("{0}を倒した！", game_.Tr(s.Enemy.Name)));
        v.Phase = 14;
        return;
    }
    const int32_t a = s.Enemy.Attack;
    const int32_t bonus = static_cast<int32_t>(std::floor(a * game_.Rng().Next() / 2));
    v.Damage = static_cast<int16_t>(BlowDamage(a, bonus, DefensePower(s)));
    v.AttackStyle = static_cast<int16_t>(game_.Rng().Below(3));

    const int kind = s.Enemy.Kind;
    if (v.AttackStyle != 2 || kind < 0 || kind >= static_cast<int>(kSpecialAttacks.size())) {
        Label3.SetText(game_.Tr("{0}の攻撃！", game_.Tr(s.Enemy.Name)));
        StartWindowShake();
    } else {
        const SpecialAttack& special = kSpecialAttacks[kind];
        Label3.SetText(game_.Tr(special.text, game_.Tr(s.Enemy.Name)));
        switch (special.effect) {
            case Effect::Shake: StartWindowShake(); break;
            case Effect::White: StartWhiteFlash(); break;
            case Effect::Red: StartRedFlash(); break;
        }
        if (special.fixedDamage != 0) v.Damage = static_cast<int16_t>(special.fixedDamage);
    }
    Label4.SetText(game_.Tr("{0}のダメージを受けた！", v.Damage));
    s.HP -= v.Damage;
    if (s.HP < 0) s.HP = 0;
    ShowHP();
    v.Phase = s.HP == 0 ? 4 : 2;
}

void BattleScreen::BackToCommands() {
    BattleValues& v = Values();
    Frame1.SetVisible(true);
    Shape2.SetVisible(true);
    v.Phase = 0;
    Label1.SetText(game_.Tr("コマンドを選択してください"));
    ClearLines(2);
}

}  // namespace veldane
