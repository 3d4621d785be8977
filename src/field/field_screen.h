#pragma once
// The field screen "Map": the program's main window with the 7 x 7 view, the side
// panel, the status line and the menu bar. It stays open for the whole run.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "field/field_panel.h"
#include "field/field_values.h"
#include "game/game.h"
#include "ui/image.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace veldane {

class FieldScreen : public ui::Screen, public FieldPanel {
public:
    explicit FieldScreen(Game& game);

    void OnLoad() override;
    void OnUnload() override;
    void OnKeyDown(int vk) override;
    void OnPaint(ui::Painter& painter) override;
    // The menu bar in the new language; the labels follow by themselves.
    void OnLanguageChanged() override;

    // View: the whole view composed and shown.
    void DrawView();

    // Status line: text for ms milliseconds (the countdown restarts).
    void ShowMessage(const ui::Translated& text, int ms) override;
    void ViewMoved() override { DrawView(); }
    // The status line empty, its countdown stopped.
    void ClearMessage() override;
    // A new game's greeting on the status line.
    void GreetNewGame() override;
    // The game as it stands: the side panel's values and the view.
    void ShowGame() override;
    // Panel names of the current weapon and armour (an unknown power leaves the label).
    void ShowWeaponName();
    void ShowArmorName();

    // The side panel, for the other screens.
    void ShowHP(int32_t hp) override;
    void ShowMP(int32_t mp) override;
    void ShowGil(int32_t gil) override;
    void ShowWeapon(const ui::Translated& name) override;
    void ShowArmor(const ui::Translated& name) override;
    ui::Translated WeaponShown() const override { return lblWeapon.TranslatedText(); }
    ui::Translated ArmorShown() const override { return lblArmor.TranslatedText(); }

    // Shows the battle screen against Enemy and hides the field.
    void StartBattle();

    // The view composed off screen, as last drawn.
    const ui::Image& Canvas() const { return picMapCanvas; }

    // Controls, places in twips.
    ui::PictureBox Picture1{*this, 180, 120, 3360, 3360};
    ui::Label lblFrame{*this, 3600, 120, 2835, 3375};
    ui::Label Label2{*this, 3720, 240, 855, 255, N_("ＨＰ:")};
    ui::Label lblHP{*this, 4320, 240, 615, 255};
    ui::Label Label4{*this, 3720, 600, 855, 375, N_("ＭＰ:")};
    ui::Label lblMP{*this, 4320, 600, 615, 255};
    ui::Label Label3{*this, 3720, 960, 615, 315, N_("武器:")};
    ui::Label lblWeapon{*this, 4320, 960, 1935, 315};
    ui::Label Label1{*this, 3720, 1320, 615, 255, N_("防具:")};
    ui::Label lblArmor{*this, 4320, 1320, 1935, 255};
    ui::Label Label7{*this, 3720, 1680, 735, 255, N_("ギル:")};
    ui::Label lblMoney{*this, 4320, 1680, 1695, 255};
    ui::Label lblStatus{*this, 3720, 2160, 2415, 1155};
    ui::Timer Tmr1;

    // The menu bar's entries, each naming the player's key for its command (built again
    // when the keys change).
    void BuildMenu();

private:
    // The menu bar's entries: how to play, about, settings.
    std::vector<ui::MenuEntry> MenuEntries();
    ui::MenuEntry KeyedEntry(const std::string& marked, std::function<void()> onClick, ui::Command command,
                             GameAction action) const;

    // Key press (field_keys.cpp): an arrow moves the hero one cell, "B" opens the status
    // screen; the view follows the hero near the middle of the view.
    void MoveHero(int vk);
    void FollowView();
    // Step 9: the event of the cell just entered, chosen by its tile code.
    void RunTileEvent(int16_t code);

    // Encounters and floors (encounters.cpp).
    void DungeonStep();
    void StairsEvent();
    void RandomBattleTest();

    // Events bound to tiles and places (field_events.cpp).
    void ChestEvent();
    void TakeChestItem();
    void PositionEvent();
    void SwitchEvent();
    void KeyDoorEvent();
    void OpenShop(ShopKind kind);
    void QuestGiverEvent();
    void DrunkardEvent();
    void GuardianEvent();
    void FinalBossEvent();
    // An OK/Cancel box; its answer is kept in Answer and returned.
    int Ask(const std::string& text, const std::string& title);

    Game& game_;
    ui::Image picMapCanvas{224, 224};
};

}  // namespace veldane
