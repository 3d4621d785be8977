// The end of a fight: rewards, the level-up told one line per Space, the way back to
// the field, the fallen hero waking in the town, and the final boss.
//
// Every way out of a battle sets Floor back to 0. Floor names the fixed battle under
// way, and its rules (no flight, no warp door, the boss's cell turned into floor, the
// ending) belong to that battle alone: kept after it, they would hold every later
// random battle to them and turn the cell under the hero into floor at each victory.

#include "battle/battle_screen.h"
#include "core/amounts.h"
#include "core/map.h"
#include "core/rules.h"
#include "core/sounds.h"
#include "core/world.h"
#include "field/field_panel.h"

namespace veldane {

// ---- Victory ---------------------------------------------------------------------

void BattleScreen::GiveRewards() {
    GameState& s = State();
    BattleValues& v = Values();
    Label1.SetText(game_.Tr("{0}の経験値と", s.Enemy.ExpReward));
    Label2.SetText(game_.Tr("{0}ギルを手に入れた！", s.Enemy.GilReward));
    ClearLines(3);
    s.Exp += s.Enemy.ExpReward;
    s.Gil += s.Enemy.GilReward;
    FieldPanel* field = game_.Panel();
    if (field) field->ShowGil(s.Gil);
    if (s.Floor != 0) {
        // The hero stands on the boss's cell: it becomes plain floor.
        ClearCell(s, s.Hero().X, s.Hero().Y);
        if (field) field->ViewMoved();
    }
    if (s.Floor == kFinalBossFloor) {
        EndGame();
        return;
    }
    v.Phase = (s.Level != kMaxLevel && s.Exp >= s.ExpTable[s.Level]) ? BattlePhase::LevelUpDue : BattlePhase::FightOver;
}

void BattleScreen::EndGame() {
    State().Floor = 0;
    Values().Phase = BattlePhase::Commands;
    game_.App().Close(*this);
    // The field's unload step stops all sound.
    game_.CloseField();
    game_.ShowEnding();
}

// ---- Level-up --------------------------------------------------------------------

void BattleScreen::LevelUpJingle() {
    game_.PlaySound(kLevelUpJingle, true);
    Label1.SetText(game_.Tr("あなたのレベルが上がった！"));
    ClearLines(2);
    Values().Phase = BattlePhase::LevelUpTold;
}

void BattleScreen::RaiseMaxHP() {
    GameState& s = State();
    BattleValues& v = Values();
    Random& rng = game_.Rng();
    v.HPGain = MaxHPGainAt(s.Level).Draw(rng);
    v.MPGain = MaxMPGainAt(s.Level).Draw(rng);
    s.Level += 1;
    Lb_LV.SetText(std::to_string(s.Level));
    v.StrengthGain = kStrengthGain.Draw(rng);
    v.StaminaGain = static_cast<int16_t>(kStaminaGain.Draw(rng));
    Label1.SetText(game_.Tr("最大ＨＰが{0}ポイント", v.HPGain));
    s.MaxHP += v.HPGain;
    v.Phase = BattlePhase::MaxHPTold;
}

void BattleScreen::ShowMaxMP() {
    GameState& s = State();
    BattleValues& v = Values();
    ShowHP();
    Label2.SetText(game_.Tr("最大ＭＰが{0}ポイント", v.MPGain));
    s.MaxMP += v.MPGain;
    v.Phase = BattlePhase::MaxMPTold;
}

void BattleScreen::ShowStrength() {
    GameState& s = State();
    BattleValues& v = Values();
    ShowMP();
    Label3.SetText(game_.Tr("力が{0}ポイント", v.StrengthGain));
    s.Strength += v.StrengthGain;
    v.Phase = BattlePhase::StrengthTold;
}

void BattleScreen::ShowStamina() {
    GameState& s = State();
    BattleValues& v = Values();
    Label4.SetText(game_.Tr("体力が{0}ポイント上がった！", v.StaminaGain));
    s.Stamina += v.StaminaGain;
    v.Phase = SpellLearnedAt(s.Level) ? BattlePhase::SpellToLearn : BattlePhase::FightOver;
}

void BattleScreen::LearnSpell() {
    GameState& s = State();
    ClearLines(2);
    if (const auto spell = SpellLearnedAt(s.Level)) {
        SpellEntry& entry = s.SpellTable[Number(*spell)];
        Label1.SetText(game_.Tr("{0}を覚えた", game_.Tr(entry.Name)));
        entry.Learned = 1;
    }
    Values().Phase = BattlePhase::FightOver;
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
    Values().Phase = BattlePhase::Commands;
    s.Floor = 0;
    // The dungeon music follows every battle, wherever it was fought.
    game_.PlaySound(kDungeonMusic, false);
}

// ---- Defeat ----------------------------------------------------------------------

void BattleScreen::ShowDeath() {
    Label1.SetText(game_.Tr("あなたは死んでしまいました・・・"));
    ClearLines(2);
    Values().Phase = BattlePhase::DeathTold;
}

void BattleScreen::WakeInTown() {
    GameState& s = State();
    FieldPanel* field = game_.Panel();
    RestoreFully(s);
    s.Gil = s.Gil / 2;  // Gil is never negative: this rounds down
    if (field) {
        field->ShowHP(s.HP);
        field->ShowMP(s.MP);
        field->ShowGil(s.Gil);
    }
    game_.App().Close(*this);
    PutHero(s, kWakeCell);
    if (field) {
        CentreView(s);
        field->ViewMoved();
    }
    game_.PlaySound(kTownMusic, false);
    Values().Phase = BattlePhase::Commands;
    s.Floor = 0;
    game_.ShowField();
    if (FieldPanel* shown = game_.Panel()) shown->ShowMessage(game_.Tr("死んでしまうとはなにごとじゃ！しかたない、もう一度だけチャンスをやろう"), kMessageMs);
}

}  // namespace veldane
