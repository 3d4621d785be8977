// The hero's turn: the command menu, the magic and item menus on the four message
// lines, and what each action does.

#include "battle/battle_screen.h"
#include "core/amounts.h"
#include "core/catalogues.h"
#include "core/rules.h"
#include "ui/keys.h"

namespace veldane {

namespace {

namespace keys = ui::keys;

// Pic1's Top beside the first command, and from one command to the next.
constexpr int kCursorFirst = 120;
constexpr int kCursorStep = 360;

}  // namespace

// ---- Command menu ----------------------------------------------------------------

void BattleScreen::CommandMenuKey(int vk) {
    switch (vk) {
        case keys::kDown:
        case keys::kUp:
            // Both arrows go to one call, because Move reads the direction from vk itself.
            commands_.Move(vk);
            PlaceCommandCursor();
            break;
        case keys::kSpace:
            CarryOutCommand();
            break;
        default:
            break;
    }
}

// The command labels stand 360 twips apart, starting at 120, so row 2 (Item) puts Pic1 at 120 + 2
// * 360 = 840, level with lb3.
void BattleScreen::PlaceCommandCursor() { Pic1.SetTop(kCursorFirst + commands_.Row() * kCursorStep); }

void BattleScreen::CarryOutCommand() {
    switch (Command()) {
        case BattleCommand::Attack:
            // The menu stays hidden until the monster's turn is over.
            Frame1.SetVisible(false);
            Shape2.SetVisible(false);
            Values().Phase = BattlePhase::HeroActed;
            HeroAttack();
            break;
        // Magic and Item leave the command menu in view and write their sub-menu over the message
        // lines instead.
        case BattleCommand::Magic: OpenMagicMenu(); break;
        case BattleCommand::Item: OpenItemMenu(); break;
        case BattleCommand::Flee: Flee(); break;
    }
}

// For example, a power of 30 and a draw of 0.4 give a bonus of floor(30 * 0.4 / 2) = 6. Against a
// defence of 12 that makes 5 * 36 - 12 = 168, and 168 / 5 gives 33 damage.
void BattleScreen::HeroAttack() {
    GameState& s = State();
    BattleValues& v = Values();
    const int32_t p = AttackPower(s);
    const int32_t bonus = BlowBonus(p, game_.Rng().Next());
    v.Damage = static_cast<int16_t>(BlowDamage(p, bonus, s.Enemy.Defense));
    StartPictureShake();
    Label1.SetText(game_.Tr("あなたの攻撃！"));
    Label2.SetText(game_.Tr("{0}のダメージを与えた！", v.Damage));
    s.Enemy.HitPoints -= v.Damage;  // may fall below 0
    v.Phase = BattlePhase::HeroActed;
}

// The roll runs from 0 to 4 and the hero gets away below 3. On success the phase becomes
// FightOver, so the next Space returns to the field. On failure it becomes HeroActed, so the next
// Space lets the monster strike.
void BattleScreen::Flee() {
    BattleValues& v = Values();
    v.FleeRoll = static_cast<int16_t>(game_.Rng().Below(kFleeRollSpan));
    // A guardian or the final boss never lets the hero go.
    if (State().Floor != 0) v.FleeRoll = kFleeRollCaught;
    if (FleeSucceeds(v.FleeRoll)) {
        Label1.SetText(game_.Tr("あなたは逃げ出した・・・"));
        Label2.SetText("");
        v.Phase = BattlePhase::FightOver;
        v.FleeRoll = 0;
    } else {
        Label1.SetText(game_.Tr("あなたは逃げようとした！"));
        Label2.SetText(game_.Tr("しかし追いつかれてしまった！"));
        v.Phase = BattlePhase::HeroActed;
    }
}

// ---- Marks on the menu lines -----------------------------------------------------

int BattleScreen::MarkedLine() {
    // A line's border is its mark; if more than one line had a border, the topmost would win.
    for (int line = 1; line <= 4; ++line)
        if (MessageLine(line).Border()) return line;
    return 0;
}

void BattleScreen::Mark(int line) {
    // Every line is set on each call, so at most one line stays marked. Any number outside 1 to 4
    // removes every mark.
    for (int l = 1; l <= 4; ++l) MessageLine(l).SetBorder(l == line);
}

// Serves V in both sub-menus. MenuPage goes back to 0 so that the next menu opens in step with the
// first page it writes.
void BattleScreen::CancelSubMenu() {
    BattleValues& v = Values();
    Mark(0);
    Label1.SetText(game_.Tr("コマンドを選択してください"));
    ClearLines(2);
    v.MenuPage = 0;
    v.Phase = BattlePhase::Commands;
}

// ---- Magic menu ------------------------------------------------------------------

void BattleScreen::WriteMagicPage(int page) {
    const GameState& s = State();
    for (int line = 1; line <= 4; ++line) {
        // A spell that is not learned gets a default-built ui::Translated() in place of its name,
        // though Down can still mark its line.
        const SpellEntry& spell = s.SpellTable[Number(kMagicPages[page][line - 1])];
        MessageLine(line).SetText(spell.Learned == 1 ? game_.Tr(spell.Name) : ui::Translated());
    }
}

void BattleScreen::OpenMagicMenu() {
    Mark(State().SpellTable[Number(Spell::Cure)].Learned == 1 ? 1 : 0);
    WriteMagicPage(0);
    Values().Phase = BattlePhase::MagicMenu;
}

// Up in either sub-menu: line 1 of the second page turns back to the first page with the
// mark on line 4; line 1 of the first page stays; any other line moves the mark up.
void BattleScreen::SubMenuUp(int line, void (BattleScreen::*writePage)(int)) {
    if (line != 1) {
        Mark(line - 1);
        return;
    }
    BattleValues& v = Values();
    if (v.MenuPage == 1) {
        (this->*writePage)(0);
        Mark(4);
        v.MenuPage = 0;
    }
}

void BattleScreen::MagicMenuKey(int vk) {
    GameState& s = State();
    BattleValues& v = Values();
    if (vk == keys::kV) {
        CancelSubMenu();
        return;
    }
    const int line = MarkedLine();
    if (line == 0) return;  // only V leaves a menu without a mark
    switch (vk) {
        case keys::kDown:
            if (line == 4) {
                if (v.MenuPage == 0) {
                    WriteMagicPage(1);
                    Mark(1);
                    v.MenuPage = 1;
                }
            } else {
                Mark(line + 1);  // empty lines too
            }
            break;
        case keys::kUp:
            SubMenuUp(line, &BattleScreen::WriteMagicPage);
            break;
        case keys::kSpace: {
            // Any MenuPage other than 1 counts as page 0, which keeps the index inside
            // kMagicPages.
            const int page = v.MenuPage == 1 ? 1 : 0;
            const Spell spell = kMagicPages[page][line - 1];
            const SpellEntry& entry = s.SpellTable[Number(spell)];
            // The mark goes first: casting writes the action's messages on the lines.
            MessageLine(line).SetBorder(false);
            // If the spell is not learned or MP falls short, the mark is gone and the phase stays
            // MagicMenu, so from then on only V responds.
            if (entry.Learned == 1 && s.MP >= entry.MPCost) {
                CastBattleSpell(spell);
                // Page 0 is what the next OpenMagicMenu writes, so the stored page follows it.
                if (page == 1) v.MenuPage = 0;
            }
            break;
        }
        default:
            break;
    }
}

// The healing table is tried before the damage table; a spell found in neither only flashes and
// costs its MP. Either way the phase becomes HeroActed, so the next Space runs EnemyTurn.
void BattleScreen::CastBattleSpell(Spell spell) {
    GameState& s = State();
    BattleValues& v = Values();
    Random& rng = game_.Rng();
    ClearLines(2);
    const SpellEntry& entry = s.SpellTable[Number(spell)];
    Label1.SetText(game_.Tr("{0}を唱えた！", game_.Tr(entry.Name)));
    StartWhiteFlash();  // every spell flashes, healing ones too
    const auto heal = [&](int32_t gain) {
        v.HPGain = gain;
        HealHP(s, v.HPGain);
        // The amount drawn, even when less was needed.
        Label2.SetText(game_.Tr("ＨＰが{0}回復した", v.HPGain));
        ShowHP();
    };
    const auto strike = [&](int32_t damage) {
        v.Damage = static_cast<int16_t>(damage);
        Label2.SetText(game_.Tr("{0}のダメージを与えた！", v.Damage));
        s.Enemy.HitPoints -= v.Damage;  // the monster's defence does not count
    };
    if (auto gain = HealingOf(spell)) {
        // Cure's {25, 11}, for example, gives back between 25 and 35 HP.
        heal(gain->Draw(rng));
    } else if (auto damage = DamageOf(spell)) {
        strike(damage->Draw(rng));
    }
    // The MP is taken only after the effect; MagicMenuKey has already checked that MP covers the
    // cost.
    s.MP -= entry.MPCost;
    ShowMP();
    v.Phase = BattlePhase::HeroActed;
}

// ---- Item menu -------------------------------------------------------------------

void BattleScreen::WriteItemPage(int page) {
    const GameState& s = State();
    if (page == 0) {
        for (int line = 1; line <= 4; ++line) MessageLine(line).SetText(game_.Tr(SlotName(s, line)));
    } else {
        Label1.SetText(game_.Tr(SlotName(s, 5)));
        ClearLines(2);
    }
}

void BattleScreen::OpenItemMenu() {
    Mark(State().Inventory[1].Held == 1 ? 1 : 0);
    WriteItemPage(0);
    Values().Phase = BattlePhase::ItemMenu;
}

void BattleScreen::ItemMenuKey(int vk) {
    const GameState& s = State();
    BattleValues& v = Values();
    if (vk == keys::kV) {
        CancelSubMenu();
        return;
    }
    const int line = MarkedLine();
    if (line == 0) return;
    const auto held = [&](int slot) { return s.Inventory[slot].Held == 1; };
    switch (vk) {
        case keys::kDown:
            // The mark never rests on an empty slot.
            if (line == 4) {
                // The second page opens only if slot 5 holds something.
                if (v.MenuPage == 0 && held(5)) {
                    WriteItemPage(1);
                    Mark(1);
                    v.MenuPage = 1;
                }
            } else if (line == 1) {
                if (v.MenuPage == 0 && held(2)) Mark(2);
            } else if (held(line + 1)) {
                Mark(line + 1);
            }
            break;
        case keys::kUp:
            SubMenuUp(line, &BattleScreen::WriteItemPage);
            break;
        case keys::kSpace: {
            // On page 1 the only line is slot 5. The page returns to 0 because the next menu opens
            // on page 0.
            int slot = line;
            if (v.MenuPage == 1) {
                slot = 5;
                v.MenuPage = 0;
            }
            MessageLine(line).SetBorder(false);
            UseBattleItem(slot);
            break;
        }
        default:
            break;
    }
}

// The item's case sets the message and the effect, then decides whether the slot is emptied and
// which phase comes next. The Key and the dragon's tail stay in their slot. An unknown id leaves
// the phase at ItemMenu, but the mark has already been removed, so only V responds.
void BattleScreen::UseBattleItem(int slot) {
    GameState& s = State();
    BattleValues& v = Values();
    Random& rng = game_.Rng();
    const int32_t item = s.Inventory[slot].ItemId;
    ClearLines(2);
    Label1.SetText(game_.Tr("{0}を使った！", game_.Tr(ItemName(s, item))));
    bool usedUp = true;
    BattlePhase nextPhase = BattlePhase::HeroActed;
    switch (item) {
        case kPotion:
        case kHiPotion:
            // A Potion draws from 40 to 44 HP and a Hi-Potion from 120 to 130.
            v.HPGain = (item == kPotion ? kPotionHeal : kHiPotionHeal).Draw(rng);
            HealHP(s, v.HPGain);
            Label2.SetText(game_.Tr("ＨＰが{0}回復した", v.HPGain));
            ShowHP();
            break;
        case kEther:
            // In battle the ether gives back the current MP plus 50.
            v.MPGain = EtherGainInBattle(s.MP);
            HealMP(s, v.MPGain);
            Label2.SetText(game_.Tr("ＭＰが{0}回復した", v.MPGain));
            ShowMP();
            break;
        case kWarpDoor:
            // On a floor other than 0 the door does nothing, yet it is still used up, since usedUp
            // stays true.
            if (s.Floor != 0) {
                Label2.SetText(game_.Tr("しかし何も起こらなかった！"));
            } else {
                Label2.SetText(game_.Tr("戦闘から逃げ出した！"));
                nextPhase = BattlePhase::FightOver;
            }
            break;
        case kElixir:
            RestoreFully(s);
            Label2.SetText(game_.Tr("ＨＰとＭＰが全快した！"));
            ShowHP();
            ShowMP();
            break;
        case kKey:
            Label2.SetText(game_.Tr("しかしここでは何も起こらなかった"));
            usedUp = false;
            break;
        case kDragonTail:
            // The damage runs from 50 to 60 and ignores the monster's defence.
            v.Damage = static_cast<int16_t>(kDragonTailDamage.Draw(rng));
            Label2.SetText(game_.Tr("{0}のダメージを与えた！", v.Damage));
            s.Enemy.HitPoints -= v.Damage;
            usedUp = false;
            break;
        default:
            // No such item: nothing happens and the menu stays.
            usedUp = false;
            nextPhase = BattlePhase::ItemMenu;
            break;
    }
    if (usedUp) EmptySlot(s, slot);
    v.Phase = nextPhase;
    // Compacting runs after every item, whether or not a slot was emptied.
    CompactInventory(s);
}

}  // namespace veldane
