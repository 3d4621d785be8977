/*
 * Runs the weapon shop, the item shop and the inn on one screen. OnLoad picks a fill routine by
 * ShopKind, and a Space press goes through OnKeyDown to the buy or inn handler for that kind.
 * Every price is taken from shopGil_, a copy of Gil made in OnLoad and shown in Label9. Gil only
 * gets the running amount back in PayOutAndLeave or, at the inn, as soon as the stay is paid. The
 * cursor row in menu_ picks the goods, and Tmr1 ends the inn night by leaving.
 */
#include "shop/shop_screen.h"

#include <array>
#include <string>

#include "core/catalogues.h"
#include "core/rules.h"
#include "field/field_panel.h"
#include "ui/keys.h"

namespace veldane {

namespace {
const ui::Font kShopFont{ui::FontFace::PGothic, 12, true};

const char* const kNotEnoughGil = N_("ギルが足りないようですが・・・");
const char* const kCannotCarry = N_("もう持てないようですが・・・");
const char* const kThankYou = N_("毎度あり！");
// How long the inn night lasts before Tmr1 leaves the screen; the interval is set only in
// StayAtInn.
constexpr int kInnStayMs = 1000;
// Pic1's Top beside the first row, and from one row to the next.
constexpr int kCursorFirst = 600;
// Example: the third row (Row() 2) puts Pic1 at 600 + 2 × 600 = 1800.
constexpr int kCursorStep = 600;

}  // namespace

ShopScreen::ShopScreen(Game& game)
    : ui::Screen(game.App(), ui::WindowKind::Main),
      Tmr1(*this, [this] {
          // The night is over: back to the field.
          innResting_ = false;
          // Leave does not write shopGil_ to Gil; at the inn that was already done when the stay
          // was paid.
          Leave();
      }),
      game_(game) {
    SetCaption(game_.Tr("お店"));
    SetBackColor(ui::colours::kBlack);
    for (ui::Widget* w : Children()) {
        if (auto* label = dynamic_cast<ui::Label*>(w)) {
            label->SetFont(kShopFont);
            label->SetForeColor(ui::colours::kWhite);
            label->SetBackColor(ui::colours::kBlack);
        }
    }
    // The four price labels and the money line, Label9, line up on their right edge.
    for (ui::Label* price : {&Label1, &Label2, &Label4, &Label5, &Label9}) price->SetAlignment(ui::Align::Right);
    Pic1.SetBackColor(ui::colours::kBlack);
    Pic1.SetPicture(game.Pictures().cursorFramed);
}

void ShopScreen::OnLoad() {
    game_.HideField();
    SetSize(6480, 3795);
    const GameState& s = game_.State();
    switch (s.ShopKind) {
        case ShopKind::Weapons: FillWeaponShop(); break;
        case ShopKind::Items: FillItemShop(); break;
        case ShopKind::Inn: FillInn(); break;
        default: break;
    }
    // At the inn Label6 and Label8 hold the HP and MP fractions. In the shops they hold names, so
    // there they keep to the left.
    const ui::Align valueAlign = s.ShopKind == ShopKind::Inn ? ui::Align::Right : ui::Align::Left;
    Label6.SetAlignment(valueAlign);
    Label8.SetAlignment(valueAlign);
    // All buying works on this copy until the player leaves, and each opening starts again from
    // Gil.
    shopGil_ = s.Gil;
    ShowShopGil();
    // The inn has two rows and the shops five; the new menu replaces the one from the last visit.
    menu_ = ui::Menu(s.ShopKind == ShopKind::Inn ? kInnRows : kShopRows);
    PlaceCursor();
    // Cleared here as well as in Tmr1's handler, so a fresh opening is never blocked by
    // ChooseAtInn.
    innResting_ = false;
    CentreOnDesktop();
}

void ShopScreen::FillWeaponShop() {
    lb1.SetText(game_.Tr("いらっしゃい！ここは武器と防具の店だ｡"));
    if (const FieldPanel* panel = game_.Panel()) {
        Label11.SetText(panel->WeaponShown());
        Label6.SetText(panel->ArmorShown());
    }
    lb7.SetText(game_.Tr("現在の装備"));
    // The goods and price arrays have four entries each, so kShopEquipment, like kShopItems below,
    // must not hold more than four.
    ui::Label* goods[] = {&lb2, &lb3, &lb5, &lb6};
    ui::Label* prices[] = {&Label1, &Label2, &Label4, &Label5};
    for (size_t i = 0; i < kShopEquipment.size(); ++i) {
        goods[i]->SetText(game_.Tr(EquipmentName(kShopEquipment[i])));
        prices[i]->SetText(game_.Tr("{0}ギル", kShopEquipment[i].price));
    }
    Label3.SetText(game_.Tr("店を出る"));
}

void ShopScreen::FillItemShop() {
    const GameState& s = game_.State();
    lb1.SetText(game_.Tr("ようこそ道具の店へ！安くしとくよ！"));
    lb7.SetText(game_.Tr("所持アイテム"));
    ui::Label* goods[] = {&lb2, &lb3, &lb5, &lb6};
    ui::Label* prices[] = {&Label1, &Label2, &Label4, &Label5};
    for (size_t i = 0; i < kShopItems.size(); ++i) {
        goods[i]->SetText(game_.Tr(ItemName(s, kShopItems[i])));
        prices[i]->SetText(game_.Tr("{0}ギル", s.ItemTable[kShopItems[i]].Price));
    }
    Label3.SetText(game_.Tr("店を出る"));
    // An empty slot has item number 0, whose name is the empty text.
    for (int slot = 1; slot <= kSlots; ++slot) SlotLabel(slot).SetText(game_.Tr(ItemName(s, s.Inventory[slot].ItemId)));
}

void ShopScreen::FillInn() {
    const GameState& s = game_.State();
    lb1.SetText(game_.Tr("ここは宿屋です。一晩10ギルになります。"));
    lb2.SetText(game_.Tr("泊まる"));
    lb3.SetText(game_.Tr("やめとく"));
    Label11.SetText(game_.Tr("ＨＰ"));
    Label6.SetText(Fraction(s.HP, s.MaxHP));
    Label12.SetText(game_.Tr("ＭＰ"));
    Label8.SetText(Fraction(s.MP, s.MaxMP));
}

void ShopScreen::OnKeyDown(int vk) {
    switch (vk) {
        case ui::keys::kDown:
        case ui::keys::kUp:
            menu_.Move(vk);
            PlaceCursor();
            break;
        case ui::keys::kSpace: {
            // Menu rows are zero-based and the goods one-based, so the exit row 4 becomes 5, which
            // is kExitRow + 1. The inn handler reads menu_.Row() itself.
            const int row = menu_.Row() + 1;
            switch (game_.State().ShopKind) {
                case ShopKind::Weapons: BuyEquipment(row); break;
                case ShopKind::Items: ChooseItem(row); break;
                case ShopKind::Inn: ChooseAtInn(); break;
                default: break;
            }
            break;
        }
        case ui::keys::kV:
            // Leaves every shop at any time, also in the middle of a paid stay.
            PayOutAndLeave();
            break;
        default:
            break;
    }
}

void ShopScreen::OnKeyRepeat(int vk) {
    if (vk == ui::keys::kSpace) return;
    OnKeyDown(vk);
}

void ShopScreen::PlaceCursor() { Pic1.SetTop(kCursorFirst + menu_.Row() * kCursorStep); }

void ShopScreen::BuyEquipment(int row) {
    if (row == kExitRow + 1) {
        PayOutAndLeave();
        return;
    }
    // Rows outside 1..4 do nothing; the rows that pass index kShopEquipment below.
    if (row < 1 || row > 4) return;
    const ShopEquipment& e = kShopEquipment[static_cast<size_t>(row - 1)];
    if (shopGil_ < e.price) {
        lb1.SetText(game_.Tr(kNotEnoughGil));
        return;
    }
    // Example: with 100 in shopGil_, a piece at 80 leaves 20 in Label9, while Gil keeps 100 until
    // the shop is left.
    shopGil_ -= e.price;
    ShowShopGil();
    // No trade-in and no comparison: the new piece replaces the old one, whatever it was.
    GameState& s = game_.State();
    const ui::Translated name = game_.Tr(EquipmentName(e));
    FieldPanel* panel = game_.Panel();
    if (e.weapon) {
        s.WeaponPower = e.power;
        Label11.SetText(name);
        if (panel) panel->ShowWeapon(name);
    } else {
        s.ArmorPower = e.power;
        Label6.SetText(name);
        if (panel) panel->ShowArmor(name);
    }
    lb1.SetText(game_.Tr(kThankYou));
}

void ShopScreen::ChooseItem(int row) {
    if (row == kExitRow + 1) {
        PayOutAndLeave();
        return;
    }
    if (row < 1 || row > 4) return;
    const int32_t item = kShopItems[static_cast<size_t>(row - 1)];
    // The money is asked about first, before the room in the bag.
    if (shopGil_ < game_.State().ItemTable[item].Price) {
        lb1.SetText(game_.Tr(kNotEnoughGil));
        return;
    }
    // BuyItem does not compare the price with shopGil_ itself, so the check above must come first.
    BuyItem(item);
}

void ShopScreen::BuyItem(int32_t item) {
    GameState& s = game_.State();
    std::optional<int> slot = FirstFreeSlot(s);
    if (!slot) {
        lb1.SetText(game_.Tr(kCannotCarry));
        return;
    }
    // Held = 1 marks the slot as taken; the status screen checks it before using the item.
    s.Inventory[*slot].Held = 1;
    shopGil_ -= s.ItemTable[item].Price;
    ShowShopGil();
    s.Inventory[*slot].ItemId = item;
    SlotLabel(*slot).SetText(game_.Tr(ItemName(s, item)));
    lb1.SetText(game_.Tr(kThankYou));
}

void ShopScreen::ChooseAtInn() {
    // While the paid night runs, Space does nothing, so the stay cannot be paid twice.
    if (innResting_) return;
    if (menu_.Row() == kInnLeaveRow) {
        // "やめとく": nothing was paid.
        Leave();
        return;
    }
    // Any row other than 0 and kInnLeaveRow is ignored.
    if (menu_.Row() == 0) StayAtInn();
}

void ShopScreen::StayAtInn() {
    if (shopGil_ < kInnPrice) {
        lb1.SetText(game_.Tr(kNotEnoughGil));
        return;
    }
    GameState& s = game_.State();
    shopGil_ -= kInnPrice;
    RestoreFully(s);
    // The panel gets the new HP, MP and money at once, since the field stays hidden until Tmr1
    // leaves.
    if (FieldPanel* panel = game_.Panel()) {
        panel->ShowHP(s.HP);
        panel->ShowMP(s.MP);
        panel->ShowGil(shopGil_);
    }
    // The stay is paid at once, so leaving early with "V" keeps both the rest and the bill.
    s.Gil = shopGil_;
    // Tmr1 fires after kInnStayMs, and its handler clears innResting_ and leaves.
    Tmr1.SetInterval(kInnStayMs);
    innResting_ = true;
    lb1.SetText(game_.Tr("ごゆっくりお休みください・・・"));
    // Only the message and the arrow stay on the screen for the night.
    for (ui::Label* l : {&lb2, &lb3, &Label11, &Label6, &Label12, &Label8, &Label9, &Label7, &Label10})
        l->SetText("");
}

ui::Label& ShopScreen::SlotLabel(int slot) {
    ui::Label* labels[] = {&Label11, &Label6, &Label12, &Label8, &Label13};
    // slot must be 1 to 5: slot 1 is Label11 and slot 5 is Label13. The same labels show the
    // equipment and the HP and MP at the other shops.
    return *labels[slot - 1];
}

// Shows the running amount, not Gil.
void ShopScreen::ShowShopGil() { Label9.SetText(std::to_string(shopGil_)); }

void ShopScreen::PayOutAndLeave() {
    if (FieldPanel* panel = game_.Panel()) panel->ShowGil(shopGil_);
    // Written also after an inn stay, where it already equals Gil.
    game_.State().Gil = shopGil_;
    Leave();
}

void ShopScreen::Leave() {
    // Shows the field first, then hands the screen to App::Close, which keeps the screen object
    // alive until App::Collect. This matters because Leave runs from this screen's own key and
    // timer handlers.
    game_.ShowField();
    game_.App().Close(*this);
}

}  // namespace veldane
