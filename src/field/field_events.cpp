// Everything bound to a cell of the map besides walking and random battles: chests,
// the switch, the key doors, the shops, the townspeople and the drunkard's errand, the
// floor guardians and the final boss.

#include "field/field_screen.h"

#include <string>

#include "core/amounts.h"
#include "core/map.h"
#include "core/rules.h"
#include "core/world.h"

namespace veldane {

int FieldScreen::Ask(const std::string& text, const std::string& title) {
    GameState& s = game_.State();
    s.Answer = static_cast<int16_t>(game_.App().MsgBox(text, title));
    return s.Answer;
}

// A closed chest: asked first; equipment is worn at once, an item needs a free slot.
// The opened chest turns into floor under the hero and shows so at the next redraw.
void FieldScreen::ChestEvent() {
    GameState& s = game_.State();
    const Actor& hero = s.Hero();
    s.EncounterRoll = 0;
    if (Ask(game_.Tr("宝箱がある。取りますか？"), game_.Tr("宝箱")) != ui::kOk) return;

    if (const EquipmentChest* chest = EquipmentChestAt(HeroCell(s))) {
        lblStatus.SetText(game_.Tr(chest->text));
        if (chest->weaponPower) {
            s.WeaponPower = chest->weaponPower;
            ShowWeaponName();
        } else {
            s.ArmorPower = chest->armorPower;
            ShowArmorName();
        }
    } else {
        // Held slots run unbroken from slot 1, so a held slot 5 means no room.
        if (s.Inventory[kSlots].Held == 1) {
            Ask(game_.Tr("アイテムがいっぱいです！"), game_.Tr("宝箱"));
            return;
        }
        TakeChestItem();
    }
    ClearCell(s, hero.X, hero.Y);
}

void FieldScreen::TakeChestItem() {
    GameState& s = game_.State();
    const ItemChest* chest = ItemChestAt(HeroCell(s));
    if (!chest) {
        // A chest the map holds at no known place: empty, so that no slot ever holds
        // an item outside the catalogue.
        ShowMessage(game_.Tr("宝箱は空っぽだった。"), kMessageMs);
        return;
    }
    lblStatus.SetText(game_.Tr(chest->text));
    if (chest->item == kDragonTail) {
        s.Strength += kDragonTailBoost;
        s.Stamina += kDragonTailBoost;
        Ask(game_.Tr("ドラゴンのしっぽを手に入れた！力と体力がそれぞれ15ポイントずつ上がった！"), game_.Tr("ドラゴンのしっぽ"));
    } else if (chest->item == kKey) {
        game_.fieldValues.KeyHeld = 1;
    }
    Tmr1.SetInterval(kMessageMs);
    if (auto slot = FirstFreeSlot(s)) {
        s.Inventory[*slot].Held = 1;
        s.Inventory[*slot].ItemId = chest->item;
    }
}

void FieldScreen::PositionEvent() {
    const Cell here = HeroCell(game_.State());
    if (here == kSwitch) {
        SwitchEvent();
    } else if (IsKeyDoor(here)) {
        KeyDoorEvent();
    } else if (const ShopPlace* shop = ShopAt(here)) {
        OpenShop(shop->kind);
    } else if (const Speaker* speaker = SpeakerAt(here)) {
        ShowMessage(game_.Tr(speaker->text), speaker->ms);
    } else if (here == kQuestGiver) {
        QuestGiverEvent();
    } else if (IsDrunkard(here)) {
        DrunkardEvent();
    }
}

// Opens the wall to the left of the switch. It leaves the battle roll alone, so a
// random battle may follow on the same step.
void FieldScreen::SwitchEvent() {
    if (Ask(game_.Tr("スイッチがある。押しますか？"), game_.Tr("スイッチ")) != ui::kOk) return;
    ClearCell(game_.State(), kSwitchWall.x, kSwitchWall.y);
    DrawView();
}

// The door above either cell opens with the one key, which is then given up.
void FieldScreen::KeyDoorEvent() {
    GameState& s = game_.State();
    FieldValues& v = game_.fieldValues;
    if (v.KeyHeld != 1) return;
    if (Ask(game_.Tr("カギを使いますか？"), game_.Tr("カギイベント")) != ui::kOk) return;
    for (int i = 1; i <= kSlots; ++i)
        if (s.Inventory[i].ItemId == kKey) EmptySlot(s, i);
    CompactInventory(s);
    v.KeyHeld = 0;
    const Cell door = DoorAbove(HeroCell(s));
    ClearCell(s, door.x, door.y);
    DrawView();
}

// The shop screen hides the field when it loads and brings it back when it closes.
void FieldScreen::OpenShop(ShopKind kind) {
    game_.State().ShopKind = kind;
    game_.ShowShop();
}

// Asks every time, also once the errand is done.
void FieldScreen::QuestGiverEvent() {
    lblStatus.SetText(game_.Tr("あそこの酔っぱらいにお酒を持っていってくれないか？"));
    if (Ask(game_.Tr("お酒を持っていきますか？"), game_.Tr("酔っぱらいイベント")) == ui::kOk) game_.fieldValues.SakeCarried = 1;
    Tmr1.SetInterval(kMessageMs);
}

// Asks for sake; thanks the hero who brings it; and gives himself away to one who
// brings it a second time.
void FieldScreen::DrunkardEvent() {
    FieldValues& v = game_.fieldValues;
    if (v.SakeCarried == 0) {
        ShowMessage(game_.Tr("酒だー酒を持って来い～～～！！"), kMessageMs);
    } else if (v.DrunkardThanked == 1) {
        lblStatus.SetText(game_.Tr("俺が最後のボスだぜ！"));
    } else {
        ShowMessage(game_.Tr("ありがとよ！お礼にいい事教えてやる"), kMessageMs);
        v.SakeCarried = 0;
        v.DrunkardThanked = 1;
    }
}

// A floor's guardian: Floor names the fight. At a place no floor lists, Floor keeps the
// number of the last fixed battle.
void FieldScreen::GuardianEvent() {
    GameState& s = game_.State();
    s.EncounterRoll = 0;
    if (const Guardian* g = GuardianAt(HeroCell(s))) s.Floor = g->floor;
    s.Enemy = s.MonsterTable[FixedBattleRow(s.Floor)];
    StartBattle();
}

void FieldScreen::FinalBossEvent() {
    GameState& s = game_.State();
    s.EncounterRoll = 0;
    s.Floor = kFinalBossFloor;
    s.Enemy = s.MonsterTable[FixedBattleRow(kFinalBossFloor)];
    StartBattle();
}

}  // namespace veldane
