// Everything bound to a cell of the map besides walking and random battles: chests,
// the switch, the key doors, the shops, the townspeople and the drunkard's errand, the
// floor guardians and the final boss.

#include "field/field_screen.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/map.h"
#include "core/rules.h"

namespace veldane {

namespace {

struct Place {
    int x, y;
    bool Is(const Actor& a) const { return a.X == x && a.Y == y; }
};

template <class Row, size_t N>
const Row* RowAt(const std::array<Row, N>& table, const Actor& hero) {
    auto it = std::find_if(table.begin(), table.end(), [&](const Row& r) { return r.at.Is(hero); });
    return it == table.end() ? nullptr : &*it;
}

// Chests that hold a weapon or an armour: worn at once, no slot needed.
struct EquipmentChest {
    Place at;
    const char* text;
    int32_t weaponPower;  // 0: not a weapon
    int32_t armorPower;   // 0: not an armour
};
constexpr std::array<EquipmentChest, 4> kEquipmentChests{{
    {{4, 7}, N_("エクスカリバーを手に入れた！"), 55, 0},
    {{6, 7}, N_("聖騎士の鎧を手に入れた！"), 0, 70},
    {{22, 7}, N_("ラグナロクを手に入れた！"), 99, 0},
    {{24, 7}, N_("デモンズアーマーを手に入れた！"), 0, 45},
}};

constexpr int32_t kKeyItem = 6;
constexpr int32_t kDragonTailItem = 7;

// Chests that hold an item for the inventory.
struct ItemChest {
    Place at;
    const char* text;
    int32_t item;
};
constexpr std::array<ItemChest, 9> kItemChests{{
    {{2, 33}, N_("ポーションを手に入れた！"), 1},
    {{3, 52}, N_("ポーションを手に入れた！"), 1},
    {{13, 68}, N_("ハイポーションを手に入れた！"), 2},
    {{2, 79}, N_("どこでもドアを手に入れた！"), 4},
    {{16, 92}, N_("ドラゴンのしっぽを手に入れた！"), kDragonTailItem},
    {{4, 110}, N_("エーテルを手に入れた！"), 3},
    {{24, 121}, N_("エーテルを手に入れた！"), 3},
    {{20, 126}, N_("エリクサーを手に入れた！"), 5},
    {{2, 118}, N_("カギを手に入れた！"), kKeyItem},
}};

// Townspeople who say one line when the hero steps up to them.
struct Speaker {
    Place at;
    const char* text;
    int ms;
};
constexpr std::array<Speaker, 7> kSpeakers{{
    {{13, 26}, N_("こんにちは！"), 2000},
    {{14, 27}, N_("こんにちは！"), 2000},
    {{18, 26}, N_("ここはどこ？私は誰？・・・"), 2000},
    {{17, 27}, N_("ここはどこ？私は誰？・・・"), 2000},
    {{24, 25}, N_("主人公のパーティは一人だから教会は失敗だったかな・・・"), 3000},
    {{25, 18}, N_("なんでも分からないことがあったら聞いてくれよな。"), 3000},
    {{24, 17}, N_("なんでも分からないことがあったら聞いてくれよな。"), 3000},
}};

struct Shop {
    Place at;
    int32_t kind;  // ShopKind: 0 weapons and armour, 1 items, 2 the inn
};
constexpr std::array<Shop, 3> kShops{{{{3, 25}, 0}, {{8, 25}, 1}, {{3, 18}, 2}}};

constexpr Place kSwitch{19, 92};
constexpr std::array<Place, 2> kKeyDoors{{{5, 11}, {23, 11}}};
constexpr Place kQuestGiver{22, 15};
constexpr std::array<Place, 2> kDrunkard{{{20, 18}, {21, 20}}};

// The guardian of each floor, B1F..B5F; Floor names the fight.
struct Guardian {
    Place at;
    int32_t floor;
};
constexpr std::array<Guardian, 5> kGuardians{{
    {{25, 55}, 1}, {{3, 75}, 2}, {{14, 105}, 3}, {{14, 118}, 4}, {{4, 121}, 5},
}};
constexpr int32_t kFinalBossFloor = 6;
// A fixed battle fights monster row Floor + 25.
constexpr int32_t kFixedBattleRow = 25;

bool AnyIs(const auto& places, const Actor& hero) {
    return std::any_of(places.begin(), places.end(), [&](const Place& p) { return p.Is(hero); });
}

}  // namespace

int FieldScreen::Ask(const std::string& text, const std::string& title) {
    GameState& s = game_.State();
    s.Answer = static_cast<int16_t>(game_.App().MsgBox(text, title));
    return s.Answer;
}

void FieldScreen::ClearCell(int x, int y) {
    GameState& s = game_.State();
    if (y < 1 || y > kMapSize || x < 1) return;
    OverwriteAt(s.MapLines[y], "3", x);
}

// A closed chest: asked first; equipment is worn at once, an item needs a free slot.
// The opened chest turns into floor under the hero and shows so at the next redraw.
void FieldScreen::ChestEvent() {
    GameState& s = game_.State();
    const Actor& hero = s.Hero();
    s.EncounterRoll = 0;
    if (Ask(game_.Tr("宝箱がある。取りますか？"), game_.Tr("宝箱")) != ui::kOk) return;

    if (const EquipmentChest* chest = RowAt(kEquipmentChests, hero)) {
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
    ClearCell(hero.X, hero.Y);
}

void FieldScreen::TakeChestItem() {
    GameState& s = game_.State();
    const ItemChest* chest = RowAt(kItemChests, s.Hero());
    if (!chest) {
        // A chest the map holds at no known place: empty, so that no slot ever holds
        // an item outside the catalogue.
        ShowMessage(game_.Tr("宝箱は空っぽだった。"), 3000);
        return;
    }
    lblStatus.SetText(game_.Tr(chest->text));
    if (chest->item == kDragonTailItem) {
        s.Strength += 15;
        s.Stamina += 15;
        Ask(game_.Tr("ドラゴンのしっぽを手に入れた！力と体力がそれぞれ15ポイントずつ上がった！"), game_.Tr("ドラゴンのしっぽ"));
    } else if (chest->item == kKeyItem) {
        game_.fieldValues.KeyHeld = 1;
    }
    Tmr1.SetInterval(3000);
    if (auto slot = FirstFreeSlot(s)) {
        s.Inventory[*slot].Held = 1;
        s.Inventory[*slot].ItemId = chest->item;
    }
}

void FieldScreen::PositionEvent() {
    const Actor& hero = game_.State().Hero();
    if (kSwitch.Is(hero)) {
        SwitchEvent();
    } else if (AnyIs(kKeyDoors, hero)) {
        KeyDoorEvent();
    } else if (const Shop* shop = RowAt(kShops, hero)) {
        OpenShop(shop->kind);
    } else if (const Speaker* speaker = RowAt(kSpeakers, hero)) {
        ShowMessage(game_.Tr(speaker->text), speaker->ms);
    } else if (kQuestGiver.Is(hero)) {
        QuestGiverEvent();
    } else if (AnyIs(kDrunkard, hero)) {
        DrunkardEvent();
    }
}

// Opens the wall to the left of the switch. It leaves the battle roll alone, so a
// random battle may follow on the same step.
void FieldScreen::SwitchEvent() {
    const Actor& hero = game_.State().Hero();
    if (Ask(game_.Tr("スイッチがある。押しますか？"), game_.Tr("スイッチ")) != ui::kOk) return;
    ClearCell(hero.X - 1, hero.Y);
    DrawView();
}

// The door above either cell opens with the one key, which is then given up.
void FieldScreen::KeyDoorEvent() {
    GameState& s = game_.State();
    FieldValues& v = game_.fieldValues;
    if (v.KeyHeld != 1) return;
    if (Ask(game_.Tr("カギを使いますか？"), game_.Tr("カギイベント")) != ui::kOk) return;
    for (int i = 1; i <= kSlots; ++i)
        if (s.Inventory[i].ItemId == kKeyItem) EmptySlot(s, i);
    CompactInventory(s);
    v.KeyHeld = 0;
    ClearCell(s.Hero().X, s.Hero().Y - 1);
    DrawView();
}

// The shop screen hides the field when it loads and brings it back when it closes.
void FieldScreen::OpenShop(int32_t kind) {
    game_.State().ShopKind = kind;
    game_.ShowShop();
}

// Asks every time, also once the errand is done.
void FieldScreen::QuestGiverEvent() {
    lblStatus.SetText(game_.Tr("あそこの酔っぱらいにお酒を持っていってくれないか？"));
    if (Ask(game_.Tr("お酒を持っていきますか？"), game_.Tr("酔っぱらいイベント")) == ui::kOk) game_.fieldValues.SakeCarried = 1;
    Tmr1.SetInterval(3000);
}

// Asks for sake; thanks the hero who brings it; and gives himself away to one who
// brings it a second time.
void FieldScreen::DrunkardEvent() {
    FieldValues& v = game_.fieldValues;
    if (v.SakeCarried == 0) {
        ShowMessage(game_.Tr("酒だー酒を持って来い～～～！！"), 3000);
    } else if (v.DrunkardThanked == 1) {
        lblStatus.SetText(game_.Tr("俺が最後のボスだぜ！"));
    } else {
        ShowMessage(game_.Tr("ありがとよ！お礼にいい事教えてやる"), 3000);
        v.SakeCarried = 0;
        v.DrunkardThanked = 1;
    }
}

// A floor's guardian: Floor names the fight. At a place no floor lists, Floor keeps the
// number of the last fixed battle.
void FieldScreen::GuardianEvent() {
    GameState& s = game_.State();
    s.EncounterRoll = 0;
    if (const Guardian* g = RowAt(kGuardians, s.Hero())) s.Floor = g->floor;
    s.Enemy = s.MonsterTable[s.Floor + kFixedBattleRow];
    StartBattle();
}

void FieldScreen::FinalBossEvent() {
    GameState& s = game_.State();
    s.EncounterRoll = 0;
    s.Floor = kFinalBossFloor;
    s.Enemy = s.MonsterTable[kFinalBossFloor + kFixedBattleRow];
    StartBattle();
}

}  // namespace veldane
