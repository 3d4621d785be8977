#include "status/status_screen.h"

#include <string>

#include "core/rules.h"
#include "field/field_panel.h"
#include "ui/keys.h"

namespace veldane {

namespace {
const ui::Font kStatusFont{ui::FontFace::PGothic, 12, true};

enum ListMode : int16_t { kMainMenu = 0, kItemList = 1, kSpellList = 2 };
}  // namespace

StatusScreen::StatusScreen(Game& game) : ui::Screen(game.App(), ui::WindowKind::Main), game_(game) {
    SetCaption("ステータス");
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
    Label20.SetText("アイテム");
    Label21.SetText("魔法");
    // The top level has no next threshold: show 0 rather than a negative count.
    Label28.SetText(std::to_string(s.Level >= kMaxLevel ? 0 : ExpToNext(s)));
    Pic1.SetTop(kFirstRow);
    CentreOnDesktop();
}

void StatusScreen::OnUnload() {
    // Whatever closes the screen, its next opening starts in the main menu.
    game_.statusValues.ListMode = kMainMenu;
}

void StatusScreen::OnKeyDown(int vk) {
    switch (vk) {
        case ui::keys::kDown:
        case ui::keys::kUp:
            MoveCursor(vk);
            break;
        case ui::keys::kSpace:
            Choose();
            break;
        case ui::keys::kV:
            if (game_.statusValues.ListMode == kMainMenu) CloseStatus();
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

void StatusScreen::MoveCursor(int vk) {
    const int top = Pic1.Top();
    int next;
    if (game_.statusValues.ListMode == kMainMenu) {
        // Three rows: "アイテム", "魔法", "やめる". From a row that a list left blank,
        // Down goes to "アイテム" and Up to "魔法".
        const int items = kFirstRow, spells = kFirstRow + kRowStep;
        if (vk == ui::keys::kDown) next = top == items ? spells : top == spells ? kQuitRow : items;
        else next = top == items ? kQuitRow : top == spells ? items : spells;
    } else {
        // Six rows: the five list rows, then "やめる", wrapping at both ends.
        if (vk == ui::keys::kDown) next = top == kQuitRow ? kFirstRow : top + kRowStep;
        else next = top == kFirstRow ? kQuitRow : top - kRowStep;
    }
    Pic1.SetTop(next);
}

void StatusScreen::Choose() {
    GameState& s = game_.State();
    const int top = Pic1.Top();
    const bool onListRow = top >= kFirstRow && top <= kLastListRow && (top - kFirstRow) % kRowStep == 0;
    const int n = onListRow ? (top - kFirstRow) / kRowStep + 1 : 0;
    switch (game_.statusValues.ListMode) {
        case kItemList:
            if (top == kQuitRow) CloseStatus();
            else if (n != 0 && s.Inventory[n].Held == 1) UseFieldItem(n);
            break;
        case kSpellList:
            if (top == kQuitRow) CloseStatus();
            else if (n != 0 && s.SpellTable[n].Learned == 1) CastFieldSpell(static_cast<Spell>(n));
            break;
        default:
            if (top == kFirstRow) OpenItemList();
            else if (top == kFirstRow + kRowStep) OpenSpellList();
            else CloseStatus();
            break;
    }
}

void StatusScreen::OpenItemList() {
    Label19.SetText("アイテム");
    WriteItemList();
    game_.statusValues.ListMode = kItemList;
    Pic1.SetTop(kFirstRow);
}

void StatusScreen::WriteItemList() {
    for (int slot = 1; slot <= kSlots; ++slot) Row(slot)->SetText(SlotName(game_.State(), slot));
}

void StatusScreen::OpenSpellList() {
    const GameState& s = game_.State();
    Label19.SetText("魔法");
    // Row n shows spell n: the five spells from Cure to Repel.
    for (int spell = Number(Spell::Cure); spell <= Number(Spell::Repel); ++spell)
        Row(spell)->SetText(s.SpellTable[spell].Learned == 1 ? s.SpellTable[spell].Name : std::string());
    game_.statusValues.ListMode = kSpellList;
    // A list always opens on its first row, also when chosen from "魔法" one row lower.
    Pic1.SetTop(kFirstRow);
}

void StatusScreen::ShowMainMenu() {
    // The cursor stays where it is, even on a row that is blank in the main menu.
    Label19.SetText("");
    Label20.SetText("アイテム");
    Label21.SetText("魔法");
    Label22.SetText("");
    Label23.SetText("");
    Label24.SetText("");
    game_.statusValues.ListMode = kMainMenu;
}

void StatusScreen::CloseStatus() {
    game_.statusValues.ListMode = kMainMenu;
    game_.ShowField();
    game_.App().Close(*this);
}

}  // namespace veldane
