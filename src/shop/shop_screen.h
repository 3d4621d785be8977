#pragma once
// The shop screen "お店": the weapon and armour shop, the item shop and the inn on one
// screen, chosen by ShopKind. An arrow picks a row of goods, Space buys, "V" leaves.
// The screen counts money on its own running amount, ShopGil, and hands it to Gil when
// the player leaves (at the inn, at once when the stay is paid). The field screen stays
// hidden while it is up.

#include <cstdint>

#include "game/game.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace veldane {

class ShopScreen : public ui::Screen {
public:
    explicit ShopScreen(Game& game);
    void OnLoad() override;
    void OnKeyDown(int vk) override;
    // A held Space (or Enter) never buys twice nor books the inn again: only a fresh press
    // does. Held arrows move the cursor on.
    void OnKeyRepeat(int vk) override;

    // Puts a bought item into the first free inventory slot and pays for it; with all
    // five slots held nothing is bought.
    void BuyItem(int32_t item);

    int32_t ShopGil() const { return shopGil_; }
    bool InnResting() const { return innResting_; }

    // The menu's rows: the four goods, then "店を出る" (row 4) in both shops; "泊まる"
    // and "やめとく" (row 1) at the inn.
    static constexpr int kShopRows = 5;
    static constexpr int kExitRow = 4;
    static constexpr int kInnRows = 2;
    static constexpr int kInnLeaveRow = 1;
    const ui::Menu& Menu() const { return menu_; }

    // Message line, goods rows and their prices.
    ui::Label lb1{*this, 240, 120, 5775, 375};
    ui::Label lb2{*this, 600, 720, 1900, 400};
    ui::Label lb3{*this, 600, 1320, 1900, 400};
    ui::Label lb5{*this, 600, 1920, 1905, 405};
    ui::Label lb6{*this, 600, 2520, 1905, 405};
    ui::Label Label3{*this, 600, 3120, 1905, 405};
    ui::Label Label1{*this, 2520, 720, 1335, 405};
    ui::Label Label2{*this, 2520, 1320, 1335, 405};
    ui::Label Label4{*this, 2520, 1920, 1335, 405};
    ui::Label Label5{*this, 2520, 2520, 1335, 405};
    // Right column: its title, five rows, and the money.
    ui::Label lb7{*this, 4080, 720, 1575, 375};
    ui::Label Label11{*this, 4440, 1200, 1905, 345};
    ui::Label Label6{*this, 4440, 1560, 1905, 345};
    ui::Label Label12{*this, 4440, 1920, 1905, 345};
    ui::Label Label8{*this, 4440, 2280, 1905, 345};
    ui::Label Label13{*this, 4440, 2640, 1905, 345};
    ui::Label Label7{*this, 4080, 3000, 1095, 375, N_("所持金")};
    ui::Label Label9{*this, 4080, 3360, 1695, 375};
    ui::Label Label10{*this, 5880, 3360, 615, 375, N_("ギル")};
    ui::PictureBox Pic1{*this, 0, 600, 510, 510};
    ui::Timer Tmr1;

private:
    void FillWeaponShop();
    void FillItemShop();
    void FillInn();
    void PlaceCursor();  // Pic1 beside the selected row
    // Space, by shop.
    void BuyEquipment(int row);
    void ChooseItem(int row);
    void ChooseAtInn();
    void StayAtInn();
    // The right-column label of inventory slot 1..5.
    ui::Label& SlotLabel(int slot);
    void ShowShopGil();
    // The money goes to Gil and the field panel, then the shop closes.
    void PayOutAndLeave();
    // Back to the field; the shop is closed, so its next opening starts afresh.
    void Leave();

    Game& game_;
    ui::Menu menu_{kShopRows};
    int32_t shopGil_ = 0;
    bool innResting_ = false;  // the night at the inn is paid and under way
};

}  // namespace veldane
