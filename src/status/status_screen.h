#pragma once
// The status screen "ステータス": every hero value on one page, and a small menu from
// which items and the non-combat spells are used outside battle. It is built afresh
// from the game state at each opening; the field screen stays hidden while it is up.

#include <string_view>

#include "core/catalogues.h"
#include "game/game.h"
#include "status/status_values.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace veldane {

class StatusScreen : public ui::Screen {
public:
    explicit StatusScreen(Game& game);
    void OnLoad() override;
    void OnUnload() override;
    void OnKeyDown(int vk) override;

    // Field use of the spell (1..5) or of the item in the slot (1..5), each after its
    // confirmation box. Both may close this screen (return spell, warp door).
    void CastFieldSpell(Spell spell);
    void UseFieldItem(int slot);

    // The menu's rows: the five list rows 0..4, then "やめる". The main menu offers
    // "アイテム" (row 0), "魔法" (row 1) and "やめる" alone.
    static constexpr int kListRows = 5;
    static constexpr int kQuitRow = kListRows;
    static constexpr int kItemsRow = 0;
    static constexpr int kSpellsRow = 1;
    // The menu with the rows the shown list offers, and a row put under the cursor (any
    // of the six, also one the main menu leaves blank).
    ui::Menu Menu() const;
    void SelectRow(int row);

    // Left half: captions at left 120, values beside them.
    ui::Label Label1{*this, 120, 120, 1575, 255, N_("レベル")};
    ui::Label Label2{*this, 1800, 120, 1455, 255};
    ui::Label Label3{*this, 120, 480, 1575, 255, N_("ＨＰ")};
    ui::Label Label4{*this, 1800, 480, 1455, 255};
    ui::Label Label5{*this, 120, 840, 1575, 255, N_("ＭＰ")};
    ui::Label Label6{*this, 1800, 840, 1455, 255};
    ui::Label Label7{*this, 120, 1200, 1575, 255, N_("力")};
    ui::Label Label8{*this, 1800, 1200, 1455, 255};
    ui::Label Label9{*this, 120, 1560, 1575, 255, N_("体力")};
    ui::Label Label10{*this, 1800, 1560, 1455, 255};
    ui::Label Label11{*this, 120, 1920, 1575, 255, N_("攻撃力")};
    ui::Label Label12{*this, 1800, 1920, 1455, 255};
    ui::Label Label13{*this, 120, 2280, 1575, 255, N_("守備力")};
    ui::Label Label14{*this, 1800, 2280, 1455, 255};
    ui::Label Label15{*this, 120, 2640, 1575, 255, N_("武器")};
    ui::Label Label16{*this, 960, 2640, 2295, 255};
    ui::Label Label17{*this, 120, 3000, 1575, 255, N_("防具")};
    ui::Label Label18{*this, 960, 3000, 2295, 255};
    // Right half: the title of the open list, its five rows, experience and money.
    ui::Label Label19{*this, 3360, 120, 1215, 255};
    ui::Label Label20{*this, 4320, 480, 1935, 255};
    ui::Label Label21{*this, 4320, 840, 1935, 255};
    ui::Label Label22{*this, 4320, 1200, 1935, 255};
    ui::Label Label23{*this, 4320, 1560, 1935, 255};
    ui::Label Label24{*this, 4320, 1920, 1935, 255};
    ui::Label Label25{*this, 3360, 2640, 1815, 255, N_("現在の経験値")};
    ui::Label Label26{*this, 5280, 2640, 975, 255};
    ui::Label Label27{*this, 3360, 3000, 1815, 255, N_("次のレベルまで")};
    ui::Label Label28{*this, 5280, 3000, 975, 255};
    ui::Label Label29{*this, 3360, 3360, 1455, 255, N_("ギル")};
    ui::Label Label30{*this, 5280, 3360, 975, 255};
    ui::Label Label31{*this, 4320, 2280, 1935, 255, N_("やめる")};
    ui::PictureBox Pic1{*this, 3720, 480, 480, 240};

private:
    // The five list rows, Label20 to Label24.
    ui::Label* Row(int n);
    void PlaceCursor();  // Pic1 beside the selected row
    void Choose();
    void OpenItemList();
    void OpenSpellList();
    void WriteItemList();
    void ShowMainMenu();
    // Back to the field: the next opening starts in the main menu.
    void CloseStatus();

    // Values shown both here and on the field's side panel.
    void ShowHP();
    void ShowMP();
    // The status screen's own sound start: once, in the background, never looped.
    void PlayStatusSound(std::string_view name);

    Game& game_;
    ui::Menu menu_{kListRows + 1};
};

}  // namespace veldane
