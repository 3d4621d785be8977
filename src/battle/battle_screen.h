#pragma once
// The battle screen "Battle": one fight of the hero against the monster in
// GameState::Enemy. Every Space moves game.battleValues.Phase on; the four effect
// timers shake the picture or the window and flash the background.
//
// Files by concern:
//   battle_screen.cpp  layout, load step, key dispatch by Phase
//   hero_actions.cpp   command menu, magic and item menus, HeroAttack, flight,
//                      CastBattleSpell, UseBattleItem
//   enemy_turn.cpp     the monster falls or strikes
//   battle_end.cpp     rewards, level-up, back to the field, defeat, the final boss
//   battle_effects.cpp the four 50 ms effects

#include <array>
#include <cstdint>
#include <string>

#include "battle/battle_phase.h"
#include "battle/battle_values.h"
#include "core/catalogues.h"
#include "game/game.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace veldane {

class BattleScreen : public ui::Screen {
public:
    explicit BattleScreen(Game& game);
    void OnLoad() override;
    void OnKeyDown(int vk) override;

    // Hero actions.
    void HeroAttack();
    void CastBattleSpell(Spell spell);
    void UseBattleItem(int slot);

    // The four effects: each gives its timer 50 ms unless it already runs.
    void StartPictureShake();
    void StartWindowShake();
    void StartWhiteFlash();
    void StartRedFlash();

    // Step counters of the white and red flashes (the window shake counts in
    // battleValues.ScreenFxStep, the picture shake in battleValues.PictureFxStep).
    int16_t WhiteFlashStep() const { return whiteFlashStep_; }
    int16_t RedFlashStep() const { return redFlashStep_; }

    // The spells on the four lines of each page of the magic menu. The field spells (the
    // return and the repel) are never offered in battle.
    static constexpr std::array<std::array<Spell, 4>, 2> kMagicPages{{
        {Spell::Cure, Spell::Cura, Spell::Curaga, Spell::Fire},
        {Spell::Fira, Spell::Firaga, Spell::Meteor, Spell::Ultima},
    }};

    // Message and menu lines 1..4.
    ui::Label& MessageLine(int line);

    // The command under the cursor (Pic1 stands beside it), and the menu it is a row of.
    BattleCommand Command() const { return static_cast<BattleCommand>(commands_.Row()); }
    const ui::Menu& CommandMenu() const { return commands_; }

    // Controls, places in twips.
    ui::Shape Shape3{*this, 120, 120, 2535, 1455, ui::colours::kWhite, 3};
    ui::Label Label5{*this, 360, 240, 375, 255, N_("ＬＶ")};
    ui::Label Lb_LV{*this, 840, 240, 615, 255};
    ui::Label lbl_hp{*this, 360, 720, 375, 255, N_("HP")};
    ui::Label Lb_HP{*this, 840, 720, 1575, 255};
    ui::Label lbl_mp{*this, 360, 1200, 375, 255, N_("MP")};
    ui::Label Lb_MP{*this, 840, 1200, 1575, 255};
    // The monster picture and the slash over it share a holder, so that the slash
    // moves with the picture when it shakes.
    ui::Frame Pic2Holder{*this, 3000, 240, 2400, 1440};
    ui::PictureBox Pic2{Pic2Holder, 0, 0, 2400, 1440};
    ui::Line Line1{Pic2Holder, 2400, 0, 0, 1440, ui::colours::kRed, 3};
    ui::Shape Shape2{*this, 120, 1800, 1935, 1815, ui::colours::kWhite, 3};
    ui::Frame Frame1{*this, 240, 1920, 1695, 1575};
    ui::PictureBox Pic1{Frame1, 120, 120, 480, 240};
    ui::Label lb1{Frame1, 720, 120, 975, 255, N_("攻撃")};
    ui::Label lb2{Frame1, 720, 480, 975, 255, N_("魔法")};
    ui::Label lb3{Frame1, 720, 840, 975, 255, N_("アイテム")};
    ui::Label lb4{Frame1, 720, 1200, 975, 255, N_("逃げる")};
    ui::Shape Shape1{*this, 2160, 1800, 4215, 1815, ui::colours::kWhite, 3};
    ui::Label Label1{*this, 2280, 2040, 3975, 255};
    ui::Label Label2{*this, 2280, 2400, 3975, 255};
    ui::Label Label3{*this, 2280, 2760, 3975, 255};
    ui::Label Label4{*this, 2280, 3120, 3975, 255};
    ui::Timer Tmr1;  // window shake
    ui::Timer tmr2;  // monster picture shake with the slash
    ui::Timer tmr3;  // white flash
    ui::Timer tmr4;  // red flash

    // Where the picture holder sits when it is not shaking.
    static constexpr int kPic2Left = 3000;

private:
    BattleValues& Values() { return game_.battleValues; }
    GameState& State() { return game_.State(); }
    void ShowHeroValues();  // Lb_LV, Lb_HP, Lb_MP
    void ShowHP();
    void ShowMP();
    void ClearLines(int from);  // empties lines from..4

    // Command menu and sub-menus (hero_actions.cpp).
    void CommandMenuKey(int vk);
    void PlaceCommandCursor();  // Pic1 beside the selected command
    void CarryOutCommand();
    void Flee();
    void OpenMagicMenu();
    void WriteMagicPage(int page);
    void MagicMenuKey(int vk);
    void OpenItemMenu();
    void WriteItemPage(int page);
    void SubMenuUp(int line, void (BattleScreen::*writePage)(int));
    void ItemMenuKey(int vk);
    void CancelSubMenu();
    int MarkedLine();       // 1..4, or 0 when no line is marked
    void Mark(int line);    // marks this line alone; 0 takes every mark off

    // The monster's turn (enemy_turn.cpp).
    void EnemyTurn();
    void BackToCommands();

    // The end of a fight (battle_end.cpp).
    void GiveRewards();
    void LevelUpJingle();
    void RaiseMaxHP();
    void ShowMaxMP();
    void ShowStrength();
    void ShowStamina();
    void LearnSpell();
    void ReturnToField();
    void ShowDeath();
    void WakeInTown();
    void EndGame();

    // Effect ticks (battle_effects.cpp).
    void PictureShakeTick();
    void WindowShakeTick();
    void WhiteFlashTick();
    void RedFlashTick();

    Game& game_;
    ui::Menu commands_{kBattleCommands};
    int16_t whiteFlashStep_ = 0;
    int16_t redFlashStep_ = 0;
    int windowShakeOrigin_ = 0;  // the window's Left when its shake began
};

}  // namespace veldane
