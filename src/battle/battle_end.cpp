// The end of a fight: rewards, the level-up told one line per Space, the way back to
// the field, the fallen hero waking in the town, and the final boss.
//
// Every way out of a battle sets Floor back to 0. Floor names the fixed battle under
// way, and its rules (no flight, no warp door, the boss's cell turned into floor, the
// ending) belong to that battle alone: kept after it, they would hold every later
// random battle to them and turn the cell under the hero into floor at each victory.

#include <array>

#include "battle/battle_screen.h"
#include "core/map.h"
#include "core/new_game.h"
#include "field/field_screen.h"

namespace veldane {

namespace {

constexpr int kFinalBossFloor = 6;

// The spell learned on reaching a level, or 0.
int SpellLearnedAt(int level) {
    switch (level) {
        case 3: return 6;
        case 4: return 1;
        case 7: return 7;
        case 8: return 4;
        case 9: return 2;
        case 10: return 8;
        case 12: return 5;
        case 15: return 9;
        case 16: return 3;
        case 20: return 10;
        default: return 0;
    }
}

// The level-up gains by the level before the rise.
int32_t MaxHPGain(int32_t level, Random& rng) {
    if (level <= 5) return 10 + rng.Below(5);
    if (level <= 10) return 12 + rng.Below(5);
    if (level <= 15) return 15 + rng.Below(5);
    return 20 + rng.Below(5);
}

int32_t MaxMPGain(int32_t level, Random& rng) {
    if (level <= 1) return 0;  // no draw
    if (level == 2) return 3;  // no draw
    if (level <= 9) return 2 + rng.Below(3);
    return 3 + rng.Below(3);
}

}  // namespace

// ---- Victory ---------------------------------------------------------------------

void BattleScreen::GiveRewards() {
    GameState& s = State();
    BattleValues& v = Values();
    Label1.SetText(std::to_string(s.Enemy.ExpReward) + "の経験値と");
    Label2.SetText(std::to_string(s.Enemy.GilReward) + "ギルを手に入れた！");
    ClearLines(3);
    s.Exp += s.Enemy.ExpReward;
    s.Gil += s.Enemy.GilReward;
    FieldScreen* field = Field();
    if (field) field->ShowGil(s.Gil);
    if (s.Floor != 0) {
        // The hero stands on the boss's cell: it becomes plain floor.
        Actor& hero = s.Hero();
        if (hero.Y >= 1 && hero.Y <= kMapSize) OverwriteAt(s.MapLines[hero.Y], "3", hero.X);
        if (field) field->DrawView();
    }
    if (s.Floor == kFinalBossFloor) {
        EndGame();
        return;
    }
    v.Phase = (s.Level != kMaxLevel && s.Exp >= s.ExpTable[s.Level]) ? 6 : 3;
}

void BattleScreen::EndGame() {
    State().Floor = 0;
    Values().Phase = 0;
    game_.App().Close(*this);
    // The field's unload step stops all sound.
    if (FieldScreen* field = Field()) game_.App().Close(*field);
    game_.ShowEnding();
}

// ---- Level-up --------------------------------------------------------------------

void BattleScreen::LevelUpJingle() {
    game_.PlaySound("sound\\LevelUp", true);
    Label1.SetText("あなたのレベルが上がった！");
    ClearLines(2);
    Values().Phase = 7;
}

void BattleScreen::RaiseMaxHP() {
    GameState& s = State();
    BattleValues& v = Values();
    Random& rng = game_.Rng();
    v.HPGain = MaxHPGain(s.Level, rng);
    v.MPGain = MaxMPGain(s.Level, rng);
    s.Level += 1;
    Lb_LV.SetText(std::to_string(s.Level));
    v.StrengthGain = 4 + rng.Below(3);
    v.StaminaGain = static_cast<int16_t>(3 + rng.Below(3));
    Label1.SetText("最大ＨＰが" + std::to_string(v.HPGain) + "ポイント");
    s.MaxHP += v.HPGain;
    v.Phase = 8;
}

void BattleScreen::ShowMaxMP() {
    GameState& s = State();
    BattleValues& v = Values();
    ShowHP();
    Label2.SetText("最大ＭＰが" + std::to_string(v.MPGain) + "ポイント");
    s.MaxMP += v.MPGain;
    v.Phase = 9;
}

void BattleScreen::ShowStrength() {
    GameState& s = State();
    BattleValues& v = Values();
    ShowMP();
    Label3.SetText("力が" + std::to_string(v.StrengthGain) + "ポイント");
    s.Strength += v.StrengthGain;
    v.Phase = 10;
}

void BattleScreen::ShowStamina() {
    GameState& s = State();
    BattleValues& v = Values();
    Label4.SetText("体力が" + std::to_string(v.StaminaGain) + "ポイント上がった！");
    s.Stamina += v.StaminaGain;
    v.Phase = SpellLearnedAt(s.Level) != 0 ? 13 : 3;
}

void BattleScreen::LearnSpell() {
    GameState& s = State();
    ClearLines(2);
    const int spell = SpellLearnedAt(s.Level);
    if (spell != 0) {
        Label1.SetText(s.SpellTable[spell].Name + "を覚えた");
        s.SpellTable[spell].Learned = 1;
    }
    Values().Phase = 3;
}

// ---- Back to the field -----------------------------------------------------------

void BattleScreen::ReturnToField() {
    GameState& s = State();
    game_.ShowField();
    game_.App().Close(*this);
    if (FieldPanel* panel = game_.Panel()) {
        panel->ShowHP(s.HP);
        panel->ShowMP(s.MP);
    }
    Values().Phase = 0;
    s.Floor = 0;
    // The dungeon music follows every battle, wherever it was fought.
    game_.PlaySound("sound\\dungeon", false);
}

// ---- Defeat ----------------------------------------------------------------------

void BattleScreen::ShowDeath() {
    Label1.SetText("あなたは死んでしまいました・・・");
    ClearLines(2);
    Values().Phase = 5;
}

void BattleScreen::WakeInTown() {
    GameState& s = State();
    FieldScreen* field = Field();
    s.HP = s.MaxHP;
    s.MP = s.MaxMP;
    s.Gil = s.Gil / 2;  // Gil is never negative: this rounds down
    if (field) {
        field->ShowHP(s.HP);
        field->ShowMP(s.MP);
        field->ShowGil(s.Gil);
    }
    game_.App().Close(*this);
    s.Hero().X = kWakeX;
    s.Hero().Y = kWakeY;
    if (field) {
        field->CentreView();
        field->DrawView();
    }
    game_.PlaySound("sound\\machi", false);
    Values().Phase = 0;
    s.Floor = 0;
    FieldScreen& shown = game_.ShowField();
    shown.ShowMessage("死んでしまうとはなにごとじゃ！しかたない、もう一度だけチャンスをやろう", 3000);
}

}  // namespace veldane
