#include "status/status_screen.h"

#include <string>
#include <vector>

#include "core/rules.h"
#include "field/field_panel.h"
#include "ui/keys.h"

namespace veldane {

namespace {
const ui::Font kStatusFont{ui::FontFace::PGothic, 12, true};

// Pic1's Top beside the first row, and from one row to the next.
constexpr int kCursorFirst = 480;
constexpr int kCursorStep = 360;

const std::vector<int> kMainMenuRows{StatusScreen::kItemsRow, StatusScreen::kSpellsRow, StatusScreen::kQuitRow};
}  // namespace

StatusScreen::StatusScreen(Game& game) : ui::Screen(game.App(), ui::WindowKind::Main), game_(game) {
    SetCaption(game_.Tr("ステータス"));
    SetBackColor(ui::colours::kBlack);
    for (ui::Widget* w : Children()) {
        if (auto* label = dynamic_cast<ui::Label*>(w)) {
            label->SetFont(kStatusFont);
            label->SetForeColor(ui::colours::kWhite);
            label->SetBackColor(ui::colours::kBlack);
        }
    }
    Pic1.SetBackColor(ui::colours::kBlack);
    Pic1.SetPicture(game.Pictures().cursorArrow);
}

void StatusScreen::OnLoad() {
    const GameState& s = game_.State();
    SetSize(6480, 3795);
    Label2.SetText(std::to_string(s.Level));
    Label4.SetText(Fraction(s.HP, s.MaxHP));
    Label6.SetText(Fraction(s.MP, s.MaxMP));
    Label8.SetText(std::to_string(s.Strength));
    Label10.SetText(std::to_string(s.Stamina));
    Label12.SetText(std::to_string(AttackPower(s)));
    Label14.SetText(std::to_string(DefensePower(s)));
    if (const FieldPanel* panel = game_.Panel()) {
        Label16.SetText(panel->WeaponShown());
        Label18.SetText(panel->ArmorShown());
    }
    Label26.SetText(std::to_string(s.Exp));
    Label30.SetText(std::to_string(s.Gil));
    Label20.SetText(game_.Tr("アイテム"));
    Label21.SetText(game_.Tr("魔法"));
    // The top level has no next threshold: show 0 rather than a negative count.
    Label28.SetText(std::to_string(s.Level >= kMaxLevel ? 0 : ExpToNext(s)));
    menu_.Select(kItemsRow);
    PlaceCursor();
    CentreOnDesktop();
}

void StatusScreen::OnUnload() {
    // Whatever closes the screen, its next opening starts in the main menu.
    game_.statusValues.ListMode = ListMode::MainMenu;
}

void StatusScreen::OnKeyDown(int vk) {
    switch (vk) {
        case ui::keys::kDown:
        case ui::keys::kUp:
            menu_ = Menu();
            menu_.Move(vk);
            PlaceCursor();
            break;
        case ui::keys::kSpace:
            Choose();
            break;
        case ui::keys::kV:
            if (game_.statusValues.ListMode == ListMode::MainMenu) CloseStatus();
            else ShowMainMenu();
            break;
        default:
            break;
    }
}

ui::Label* StatusScreen::Row(int n) {
    ui::Label* rows[] = {&Label20, &Label21, &Label22, &Label23, &Label24};
    return (n >= 1 && n <= 5) ? rows[n - 1] : nullptr;
}

ui::Menu StatusScreen::Menu() const {
    // The main menu stops at its three rows: from a row that a list left blank, Down goes
    // to "アイテム" and Up to "魔法", as from "やめる". Both lists wrap over all six rows.
    ui::Menu menu = menu_;
    if (game_.statusValues.ListMode == ListMode::MainMenu) menu.Offer(kMainMenuRows);
    else menu.OfferAll();
    return menu;
}

void StatusScreen::SelectRow(int row) {
    menu_.Select(row);
    PlaceCursor();
}

void StatusScreen::PlaceCursor() { Pic1.SetTop(kCursorFirst + menu_.Row() * kCursorStep); }

void StatusScreen::Choose() {
    GameState& s = game_.State();
    const int row = menu_.Row();
    const int n = row < kListRows ? row + 1 : 0;  // slot or spell number of a list row
    switch (game_.statusValues.ListMode) {
        case ListMode::ItemList:
            if (row == kQuitRow) CloseStatus();
            else if (n != 0 && s.Inventory[n].Held == 1) UseFieldItem(n);
            break;
        case ListMode::SpellList:
            if (row == kQuitRow) CloseStatus();
            else if (n != 0 && s.SpellTable[n].Learned == 1) CastFieldSpell(static_cast<Spell>(n));
            break;
        case ListMode::MainMenu:
            if (row == kItemsRow) OpenItemList();
            else if (row == kSpellsRow) OpenSpellList();
            else CloseStatus();
            break;
    }
}

void StatusScreen::OpenItemList() {
    Label19.SetText(game_.Tr("アイテム"));
    WriteItemList();
    game_.statusValues.ListMode = ListMode::ItemList;
    menu_.Select(0);
    PlaceCursor();
}

void StatusScreen::WriteItemList() {
    for (int slot = 1; slot <= kSlots; ++slot) Row(slot)->SetText(game_.Tr(SlotName(game_.State(), slot)));
}

void StatusScreen::OpenSpellList() {
    const GameState& s = game_.State();
    Label19.SetText(game_.Tr("魔法"));
    // Row n shows spell n: the five spells from Cure to Repel.
    for (int spell = Number(Spell::Cure); spell <= Number(Spell::Repel); ++spell)
        Row(spell)->SetText(s.SpellTable[spell].Learned == 1 ? game_.Tr(s.SpellTable[spell].Name) : ui::Translated());
    game_.statusValues.ListMode = ListMode::SpellList;
    // A list always opens on its first row, also when chosen from "魔法" one row lower.
    menu_.Select(0);
    PlaceCursor();
}

void StatusScreen::ShowMainMenu() {
    // The cursor stays where it is, even on a row that is blank in the main menu.
    Label19.SetText("");
    Label20.SetText(game_.Tr("アイテム"));
    Label21.SetText(game_.Tr("魔法"));
    Label22.SetText("");
    Label23.SetText("");
    Label24.SetText("");
    game_.statusValues.ListMode = ListMode::MainMenu;
}

void StatusScreen::CloseStatus() {
    game_.statusValues.ListMode = ListMode::MainMenu;
    game_.ShowField();
    game_.App().Close(*this);
}

}  // namespace veldane
