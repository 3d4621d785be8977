/*
 * Builds the battle screen's controls, prepares each new fight when the screen loads, and sends
 * every key to the step that the stored phase calls for. The constructor ties the four timers to
 * their tick methods and gives all fourteen labels one font and white-on-black colours. OnLoad
 * reads the monster from GameState::Enemy, writes the opening messages and resets the values a
 * past fight may have left behind. Because the phase lives in game_.battleValues rather than in
 * the screen, each Space handler moves the fight on by writing the next phase there.
 */
#include "battle/battle_screen.h"

#include "core/rules.h"
#include "core/sounds.h"
#include "ui/keys.h"

namespace veldane {

namespace {
const ui::Font kLabelFont{ui::FontFace::PGothic, 12, true};
}  // namespace

BattleScreen::BattleScreen(Game& game)
    : ui::Screen(game.App(), ui::WindowKind::Main),
      Tmr1(*this, [this] { WindowShakeTick(); }),
      tmr2(*this, [this] { PictureShakeTick(); }),
      tmr3(*this, [this] { WhiteFlashTick(); }),
      tmr4(*this, [this] { RedFlashTick(); }),
      game_(game) {
    SetCaption("Form1");
    SetBackColor(ui::colours::kBlack);
    for (ui::Label* l : {&Label5, &Lb_LV, &lbl_hp, &Lb_HP, &lbl_mp, &Lb_MP, &lb1, &lb2, &lb3, &lb4, &Label1,
                         &Label2, &Label3, &Label4}) {
        l->SetFont(kLabelFont);
        l->SetForeColor(ui::colours::kWhite);
        l->SetBackColor(ui::colours::kBlack);
    }
    Lb_LV.SetAlignment(ui::Align::Right);
    Lb_HP.SetAlignment(ui::Align::Centre);
    Lb_MP.SetAlignment(ui::Align::Centre);
    Pic1.SetPicture(game_.Pictures().cursorArrow);
    // AutoSize lets Pic2 take the size of whatever picture it gets, which OnLoad then copies to
    // Pic2Holder.
    Pic2.SetAutoSize(true);
    Line1.SetVisible(false);
}

void BattleScreen::OnLoad() {
    GameState& s = State();
    BattleValues& v = Values();
    // The roll of 7 that started this fight must not start another on the field.
    s.EncounterRoll = 0;
    SetSize(6600, 4200);
    Pic2.SetVisible(true);
    const int kind = s.Enemy.Kind;
    const auto& monsters = game_.Pictures().monsters;
    // A Kind outside the picture list leaves Pic2 showing whatever picture it already had.
    if (kind >= 0 && kind < static_cast<int>(monsters.size())) Pic2.SetPicture(monsters[kind]);
    // The holder matches the picture, so that the slash drawn inside it lines up with the monster.
    Pic2Holder.SetSize(Pic2.Width(), Pic2.Height());
    game_.PlaySound(kBattleMusic, false);
    ShowHeroValues();
    Label1.SetText(game_.Tr("{0}が現れた！", game_.Tr(s.Enemy.Name)));
    Label2.SetText(game_.Tr("コマンドを選択してください"));
    ClearLines(3);
    // An effect cut off by the end of the last battle starts over from its first step.
    v.ScreenFxStep = 0;
    v.PictureFxStep = 0;
    CentreOnDesktop();
}

void BattleScreen::OnKeyDown(int vk) {
    namespace keys = ui::keys;
    const BattleValues& v = Values();
    // The three menu phases take any key and do their own filtering.
    switch (v.Phase) {
        case BattlePhase::Commands: CommandMenuKey(vk); return;
        case BattlePhase::ItemMenu: ItemMenuKey(vk); return;
        case BattlePhase::MagicMenu: MagicMenuKey(vk); return;
        default: break;
    }
    // In every other phase any key but Space is ignored, so arrow keys do nothing while a message
    // is being read.
    if (vk != keys::kSpace) return;
    switch (v.Phase) {
        case BattlePhase::HeroActed: EnemyTurn(); break;
        case BattlePhase::MonsterStruck: BackToCommands(); break;
        case BattlePhase::FightOver: ReturnToField(); break;
        case BattlePhase::HeroFell: ShowDeath(); break;
        case BattlePhase::DeathTold: WakeInTown(); break;
        case BattlePhase::LevelUpDue: LevelUpJingle(); break;
        case BattlePhase::LevelUpTold: RaiseMaxHP(); break;
        case BattlePhase::MaxHPTold: ShowMaxMP(); break;
        case BattlePhase::MaxMPTold: ShowStrength(); break;
        case BattlePhase::StrengthTold: ShowStamina(); break;
        case BattlePhase::SpellToLearn: LearnSpell(); break;
        case BattlePhase::MonsterFell: GiveRewards(); break;
        default: break;
    }
}

ui::Label& BattleScreen::MessageLine(int line) {
    // Any number other than 1, 2 or 3 gives Label4, including 0 and 5.
    switch (line) {
        case 1: return Label1;
        case 2: return Label2;
        case 3: return Label3;
        default: return Label4;
    }
}

void BattleScreen::ClearLines(int from) {
    // A start above 4 clears nothing; a start of 1 clears all four lines.
    for (int line = from; line <= 4; ++line) MessageLine(line).SetText("");
}

void BattleScreen::ShowHeroValues() {
    Lb_LV.SetText(std::to_string(State().Level));
    ShowHP();
    ShowMP();
}

void BattleScreen::ShowHP() { Lb_HP.SetText(Fraction(State().HP, State().MaxHP)); }
void BattleScreen::ShowMP() { Lb_MP.SetText(Fraction(State().MP, State().MaxMP)); }


}  // namespace veldane
