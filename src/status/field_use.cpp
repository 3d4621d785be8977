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

    s.Answer = static_cast<int16_t>(game_.App().MsgBox(game_.Tr("{0}を使いますか？", game_.Tr(entry.Name)), game_.Tr("魔法の使用")));
    if (s.Answer != ui::kOk) return;

    switch (spell) {
        case Spell::Cure:
        case Spell::Cura:
        case Spell::Curaga: {
            const int32_t gain = HealingOf(spell)->Draw(game_.Rng());
            HealHP(s, gain);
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
            if (FieldPanel* field = game_.Panel()) {
                CentreView(s);
                field->ViewMoved();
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
        s.Answer = static_cast<int16_t>(game_.App().MsgBox(text, game_.Tr("アイテム使用")));
        return s.Answer == ui::kOk;
    };

    bool warped = false;
    switch (item) {
        case kPotion:
        case kHiPotion:
        case kEther:
        case kWarpDoor:
        case kElixir:
            if (!ask(game_.Tr("{0}を使ってもよろしいですか？", game_.Tr(ItemName(s, item))))) break;
            // The item is spent even when the value it restores is already full.
            switch (item) {
                case kPotion:
                    HealHP(s, kPotionHeal.Draw(game_.Rng()));
                    ShowHP();
                    break;
                case kHiPotion:
                    HealHP(s, kHiPotionHeal.Draw(game_.Rng()));
                    ShowHP();
                    break;
                case kEther:
                    HealMP(s, kEtherMP);
                    ShowMP();
                    break;
                case kElixir:
                    RestoreFully(s);
                    ShowHP();
                    ShowMP();
                    break;
                default:
                    break;
            }
            EmptySlot(s, slot);
            if (item == kWarpDoor) {
                // The field stays hidden until the warp door screen shows it.
                game_.statusValues.ListMode = ListMode::MainMenu;
                game_.ShowWarpDoor();
                game_.App().Close(*this);
                warped = true;
            }
            break;
        case kKey:
        case kDragonTail:
            // Either button only closes the refusal; the item is kept.
            ask(game_.Tr("そのアイテムはここでは使えません"));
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
