#pragma once
// The shop screen "お店": the weapon and armour shop, the item shop and the inn on one
// screen, chosen by ShopKind. An arrow picks a row of goods, Space buys, "V" leaves.
// The screen counts money on its own running amount, ShopGil, and hands it to Gil when
// the player leaves (at the inn, at once when the stay is paid). The field screen stays
// hidden while it is up.

#include <cstdint>

#include "game/game.h"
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

    // Cursor rows (tops of Pic1).
    static constexpr int kFirstRow = 600;
    static constexpr int kRowStep = 600;
    static constexpr int kExitRow = 3000;     // "店を出る" in both shops
    static constexpr int kInnLastRow = 1200;  // "やめとく" at the inn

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
    ui::PictureBox Pic1{*this, 0, kFirstRow, 510, 510};
    ui::Timer Tmr1;

private:
    enum Kind : int32_t { kWeaponShop = 0, kItemShop = 1, kInn = 2 };

    void FillWeaponShop();
    void FillItemShop();
    void FillInn();
    int LastRow() const;
    void MoveCursor(int vk);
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
    int32_t shopGil_ = 0;
    bool innResting_ = false;  // the night at the inn is paid and under way
};

}  // namespace veldane
