// Using spells and items outside battle, from the lists of the status screen. Each use
// asks first; the values it changes are written at once both here and on the field's
// side panel.

#include <algorithm>
#include <string>

#include "core/amounts.h"
#include "core/catalogues.h"
#include "core/rules.h"
#include "core/sounds.h"
#include "core/world.h"
#include "field/field_panel.h"
#include "field/field_screen.h"
#include "status/status_screen.h"

namespace veldane {

void StatusScreen::ShowHP() {
    const GameState& s = game_.State();
    Label4.SetText(Fraction(s.HP, s.MaxHP));
    if (FieldPanel* panel = game_.Panel()) panel->ShowHP(s.HP);
}

void StatusScreen::ShowMP() {
    const GameState& s = game_.State();
    Label6.SetText(Fraction(s.MP, s.MaxMP));
    if (FieldPanel* panel = game_.Panel()) panel->ShowMP(s.MP);
}

void StatusScreen::PlayStatusSound(std::string_view name) { game_.PlaySound(name, true); }

void StatusScreen::CastFieldSpell(Spell spell) {
    GameState& s = game_.State();
    if (Number(spell) < Number(Spell::Cure) || Number(spell) > Number(Spell::Repel)) return;
    const SpellEntry& entry = s.SpellTable[Number(spell)];
    if (s.MP < entry.MPCost) return;  // not enough MP: nothing at all, not even a box

    s.Answer = static_cast<int16_t>(game_.App().MsgBox(entry.Name + "を使いますか？", "魔法の使用"));
    if (s.Answer != ui::kOk) return;

    switch (spell) {
        case Spell::Cure:
        case Spell::Cura:
        case Spell::Curaga: {
            const int32_t gain = HealingOf(spell)->Draw(game_.Rng());
            s.HP = std::min(s.HP + gain, s.MaxHP);
            ShowHP();
            s.MP -= entry.MPCost;
            ShowMP();
            break;
        }
        case Spell::Return:
            s.MP -= entry.MPCost;
            ShowMP();
            // Back to the town's starting square; the encounter ward and the floor stay.
            PutHero(s, kStartCell);
            if (FieldScreen* field = game_.Field()) {
                field->CentreView();
                field->DrawView();
            }
            // The town music plays through once, then the town stays quiet.
            PlayStatusSound(kTownMusic);
            CloseStatus();
            break;
        case Spell::Repel:
            s.MP -= entry.MPCost;
            ShowMP();
            s.NoEncounter = 1;
            break;
        default:
            break;
    }
}

void StatusScreen::UseFieldItem(int slot) {
    GameState& s = game_.State();
    if (slot < 1 || slot > kSlots) return;
    const int32_t item = s.Inventory[slot].ItemId;
    auto ask = [&](const std::string& text) {
        s.Answer = static_cast<int16_t>(game_.App().MsgBox(text, "アイテム使用"));
        return s.Answer == ui::kOk;
    };

    bool warped = false;
    switch (item) {
        case kPotion:
        case kHiPotion:
        case kEther:
        case kWarpDoor:
        case kElixir:
            if (!ask(ItemName(s, item) + "を使ってもよろしいですか？")) break;
            // The item is spent even when the value it restores is already full.
            switch (item) {
                case kPotion:
                    s.HP = std::min(s.HP + kPotionHeal.Draw(game_.Rng()), s.MaxHP);
                    ShowHP();
                    break;
                case kHiPotion:
                    s.HP = std::min(s.HP + kHiPotionHeal.Draw(game_.Rng()), s.MaxHP);
                    ShowHP();
                    break;
                case kEther:
                    s.MP = std::min(s.MP + kEtherMP, s.MaxMP);
                    ShowMP();
                    break;
                case kElixir:
                    s.HP = s.MaxHP;
                    s.MP = s.MaxMP;
                    ShowHP();
                    ShowMP();
                    break;
                default:
                    break;
            }
            EmptySlot(s, slot);
            if (item == kWarpDoor) {
                // The field stays hidden until the warp door screen shows it.
                game_.statusValues.ListMode = 0;
                game_.ShowWarpDoor();
                game_.App().Close(*this);
                warped = true;
            }
            break;
        case kKey:
        case kDragonTail:
            // Either button only closes the refusal; the item is kept.
            ask("そのアイテムはここでは使えません");
            break;
        default:
            break;
    }

    // Whatever the answer: close the gap, then show the list as it now stands. The
    // cursor stays, so it points at the item that moved up into its row.
    CompactInventory(s);
    if (!warped) WriteItemList();
}

}  // namespace veldane
