// Chests, the switch, the key doors, shops, townspeople, the drunkard, the guardians
// and the final boss.

#include <gtest/gtest.h>

#include "core/rules.h"
#include "field/field_fixture.h"
#include "shop/shop_screen.h"

namespace veldane::testing {
namespace {

// The answer scripts match the box text, so these strings must equal what the game asks.
constexpr const char* kChestQuestion = "宝箱がある。取りますか？";
constexpr const char* kFull = "アイテムがいっぱいです！";
// floor(0.5 * 14) = 7, the roll that starts a battle.
constexpr double kRoll7 = 0.5;

// Fills slots from 1 upward, marking each held; the slots after the list are left as they were.
void FillInventory(GameState& s, std::initializer_list<int32_t> items) {
    int slot = 1;
    for (int32_t item : items) s.Inventory[slot++] = {1, item};
}

// The five slots as text: the item number of a held slot, "-" for an empty one.
std::string Slots(const GameState& s) {
    // Joins the five slots with single spaces, e.g. "1 4 - - -" for items 1 and 4.
    std::string out;
    for (int i = 1; i <= kSlots; ++i) {
        if (i > 1) out += ' ';
        out += s.Inventory[i].Held ? std::to_string(s.Inventory[i].ItemId) : "-";
    }
    return out;
}

TEST(FieldChest, CancelLeavesItAndOkOpensIt) {
    FieldGame g({{2, 33, '7'}});
    GameState& s = g.state();
    g.rng().Script({kRoll7});  // the step onto the chest rolls a seven
    // The answer is scripted before the step, since the box is asked during it.
    g.Answer(ui::kCancel, kChestQuestion);
    g.EnterFromRight(2, 33);
    EXPECT_EQ(g.t().boxes().Asked().back().title, "宝箱");
    EXPECT_EQ(s.Answer, ui::kCancel);
    EXPECT_EQ(TileAt(s, 2, 33), kChest);
    EXPECT_EQ(Slots(s), "- - - - -");
    // The seven drawn on the chest step is cleared, so no battle follows.
    EXPECT_EQ(s.EncounterRoll, 0);
    EXPECT_FALSE(g.InBattle()) << "a chest step never becomes a random battle";

    // Stepping off and on again asks again.
    s.NoEncounter = 1;  // no battle on the steps off and on
    g.Advance(3000);
    // A step right to (3, 33) and back left onto the chest.
    g.Press(ui::keys::kRight);
    g.Answer(ui::kOk, kChestQuestion);
    g.Press(ui::keys::kLeft);
    EXPECT_EQ(s.Answer, ui::kOk);
    EXPECT_EQ(Slots(s), "1 - - - -");
    EXPECT_EQ(g.field().lblStatus.Text(), "ポーションを手に入れた！");
    // The found message runs a 3000 ms countdown.
    EXPECT_EQ(g.field().Tmr1.Interval(), 3000);
    EXPECT_EQ(TileAt(s, 2, 33), kFloor);

    // The opened chest shows as floor once the hero has left it.
    g.Press(ui::keys::kRight);
    // While the hero stood on it his picture covered the cell; after he moves right the opened
    // chest shows as floor.
    EXPECT_EQ(g.ViewCell(2 - s.ViewX, 33 - s.ViewY), g.TileColour(kFloor));
}

// Slots 1 and 2 are held beforehand, so each found item must land in slot 3.
TEST(FieldChest, EveryItemChestFillsTheFirstFreeSlot) {
    struct Case {
        int x, y;
        const char* text;
        int32_t item;
    };
    const Case cases[] = {
        {2, 33, "ポーションを手に入れた！", 1},        {3, 52, "ポーションを手に入れた！", 1},
        {13, 68, "ハイポーションを手に入れた！", 2},   {2, 79, "どこでもドアを手に入れた！", 4},
        {16, 92, "ドラゴンのしっぽを手に入れた！", 7}, {4, 110, "エーテルを手に入れた！", 3},
        {24, 121, "エーテルを手に入れた！", 3},        {20, 126, "エリクサーを手に入れた！", 5},
        {2, 118, "カギを手に入れた！", 6},
    };
    for (const Case& c : cases) {
        FieldGame g({{c.x, c.y, '7'}});
        GameState& s = g.state();
        FillInventory(s, {1, 4});
        g.Advance(3000);
        g.Answer(ui::kOk, kChestQuestion);
        // The dragon's tail asks one more box and raises strength from 5 to 20 and stamina from 2
        // to 17.
        if (c.item == 7)
            g.Answer(ui::kOk, "ドラゴンのしっぽを手に入れた！力と体力がそれぞれ15ポイントずつ上がった！");
        g.EnterFromRight(c.x, c.y);
        const std::string what = c.text;
        EXPECT_EQ(Slots(s), "1 4 " + std::to_string(c.item) + " - -") << what;
        EXPECT_EQ(g.field().lblStatus.Text(), c.text);
        EXPECT_EQ(g.field().Tmr1.Interval(), 3000) << what;
        EXPECT_EQ(TileAt(s, c.x, c.y), kFloor) << what;
        // Only the key, item 6, sets KeyHeld.
        EXPECT_EQ(g.values().KeyHeld, c.item == 6 ? 1 : 0) << what;
        EXPECT_EQ(s.Strength, c.item == 7 ? 20 : 5) << what;
        EXPECT_EQ(s.Stamina, c.item == 7 ? 17 : 2) << what;
        // Every scripted answer was used, so no expected box went unasked.
        EXPECT_EQ(g.t().boxes().Left(), 0u) << what;
        if (c.item == 7) {
            EXPECT_EQ(g.t().boxes().Asked().back().title, "ドラゴンのしっぽ");
        }
        // Item chests leave the default weapon power 3 and armor power 2 alone.
        EXPECT_EQ(s.WeaponPower, 3) << what;
        EXPECT_EQ(s.ArmorPower, 2) << what;
    }
}

// Equipment found in row 7 is worn at once and changes the powers and names shown, not the slots.
TEST(FieldChest, EquipmentChestsAreWornAtOnceAndTheirWordsStay) {
    struct Case {
        int x, y;
        const char* text;
        int32_t weapon, armor;
        const char* weaponName;
        const char* armorName;
    };
    const Case cases[] = {
        {4, 7, "エクスカリバーを手に入れた！", 55, 2, "エクスカリバー", "皮の服"},
        {6, 7, "聖騎士の鎧を手に入れた！", 3, 70, "ナイフ", "聖騎士の鎧"},
        {22, 7, "ラグナロクを手に入れた！", 99, 2, "ラグナロク", "皮の服"},
        {24, 7, "デモンズアーマーを手に入れた！", 3, 45, "ナイフ", "デモンズアーマー"},
    };
    for (const Case& c : cases) {
        FieldGame g({{c.x, c.y, '7'}});
        GameState& s = g.state();
        FillInventory(s, {1, 2, 3, 4, 5});  // a full inventory does not matter here
        g.Advance(3000);
        g.Answer(ui::kOk, kChestQuestion);
        g.EnterFromRight(c.x, c.y);
        FieldScreen& f = g.field();
        EXPECT_EQ(s.WeaponPower, c.weapon) << c.text;
        EXPECT_EQ(s.ArmorPower, c.armor) << c.text;
        EXPECT_EQ(f.lblWeapon.Text(), c.weaponName);
        EXPECT_EQ(f.lblArmor.Text(), c.armorName);
        EXPECT_EQ(Slots(s), "1 2 3 4 5") << c.text;
        EXPECT_EQ(TileAt(s, c.x, c.y), kFloor) << c.text;
        EXPECT_EQ(f.lblStatus.Text(), c.text);
        // Without a countdown the message is still shown after 60 seconds.
        EXPECT_FALSE(f.Tmr1.Enabled()) << c.text << ": no countdown";
        g.Advance(60000);
        EXPECT_EQ(f.lblStatus.Text(), c.text);
    }
}

TEST(FieldChest, AFullInventoryLeavesAnItemChestClosedUntilASlotIsFree) {
    FieldGame g({{2, 33, '7'}});
    GameState& s = g.state();
    FillInventory(s, {1, 2, 3, 4, 5});
    g.Answer(ui::kOk, kChestQuestion);
    // The second box says the inventory is full; the chest stays closed.
    g.Answer(ui::kOk, kFull);
    g.EnterFromRight(2, 33);
    EXPECT_EQ(g.t().boxes().Asked().back().title, "宝箱");
    EXPECT_EQ(s.Answer, ui::kOk);
    EXPECT_EQ(Slots(s), "1 2 3 4 5");
    EXPECT_EQ(TileAt(s, 2, 33), kChest);

    // With slot 5 freed, the next visit puts the potion in it, giving "1 2 3 4 1".
    EmptySlot(s, 5);
    s.NoEncounter = 1;  // no battle on the steps off and on
    g.Press(ui::keys::kRight);
    g.Answer(ui::kOk, kChestQuestion);
    g.Press(ui::keys::kLeft);
    EXPECT_EQ(Slots(s), "1 2 3 4 1");
    EXPECT_EQ(TileAt(s, 2, 33), kFloor);
}

// A chest at a place no table lists gives nothing but still turns to floor with a 3000 ms message.
TEST(FieldChest, AChestAtAPlaceNoTableListsIsEmpty) {
    for (int y : {10, 50}) {  // in the town and in the dungeon
        FieldGame g({{10, y, '7'}});
        GameState& s = g.state();
        g.Answer(ui::kOk, kChestQuestion);
        g.EnterFromRight(10, y);
        EXPECT_EQ(Slots(s), "- - - - -") << "row " << y;
        EXPECT_EQ(TileAt(s, 10, y), kFloor) << "row " << y;
        EXPECT_EQ(g.field().lblStatus.Text(), "宝箱は空っぽだった。");
        EXPECT_EQ(g.field().Tmr1.Interval(), 3000);
    }
}

TEST(FieldKeyDoors, TheKeyOpensOneDoorAndIsGivenUp) {
    // Doors above (5, 11) and (23, 11); the key chest in the dungeon.
    FieldGame g({{5, 10, 'C'}, {23, 10, 'C'}, {2, 118, '7'}});
    GameState& s = g.state();
    FieldValues& v = g.values();

    // Without the key the door cell is just floor: no question.
    g.Enter(5, 11);
    EXPECT_TRUE(g.t().boxes().Asked().empty());
    EXPECT_EQ(TileAt(s, 5, 10), kDoor);

    // Slot 1 is held, so the key from the chest at (2, 118) lands in slot 2.
    FillInventory(s, {1});
    g.Answer(ui::kOk, kChestQuestion);
    g.EnterFromRight(2, 118);
    EXPECT_EQ(v.KeyHeld, 1);
    // A held slot after the key shows that giving the key up moves later slots forward.
    s.Inventory[3] = {1, 3};
    ASSERT_EQ(Slots(s), "1 6 3 - -");

    g.Answer(ui::kCancel, "カギを使いますか？");
    // Stepping on (5, 11), below the door, asks to use the key once it is held.
    g.Enter(5, 11);
    EXPECT_EQ(g.t().boxes().Asked().back().title, "カギイベント");
    EXPECT_EQ(s.Answer, ui::kCancel);
    EXPECT_EQ(v.KeyHeld, 1);
    EXPECT_EQ(Slots(s), "1 6 3 - -");
    EXPECT_EQ(TileAt(s, 5, 10), kDoor);

    g.Answer(ui::kOk, "カギを使いますか？");
    g.Enter(5, 11);
    EXPECT_EQ(s.Answer, ui::kOk);
    EXPECT_EQ(v.KeyHeld, 0);
    EXPECT_EQ(Slots(s), "1 3 - - -");
    EXPECT_EQ(TileAt(s, 5, 10), kFloor);
    // The hero is at view cell (3, 3), so the door above him is view cell (3, 2).
    EXPECT_EQ(g.ViewCell(3, 2), g.TileColour(kFloor)) << "the open door is drawn at once";
    g.Press(ui::keys::kUp);
    EXPECT_EQ(s.Hero().Y, 10) << "and can be walked through";

    // The other door no longer asks.
    g.Enter(23, 11);
    EXPECT_EQ(TileAt(s, 23, 10), kDoor);
    EXPECT_EQ(g.t().boxes().Left(), 0u);
}

// The switch belongs to (19, 92) and opens the wall at (18, 92) only on OK; the seven drawn on the
// step then fights a slime, the only monster at level 1, with either answer.
TEST(FieldSwitch, OpensTheWallToItsLeftAndARandomBattleMayFollow) {
    for (int answer : {ui::kOk, ui::kCancel}) {
        FieldGame g({{18, 92, '4'}});
        GameState& s = g.state();
        g.rng().Script({kRoll7});
        g.Answer(answer, "スイッチがある。押しますか？");
        g.EnterFromRight(19, 92);
        EXPECT_EQ(g.t().boxes().Asked().back().title, "スイッチ");
        EXPECT_EQ(s.Answer, answer);
        const int16_t expected = answer == ui::kOk ? kFloor : kWall;
        EXPECT_EQ(TileAt(s, 18, 92), expected);
        EXPECT_EQ(g.ViewCell(18 - s.ViewX, 92 - s.ViewY), g.TileColour(expected)) << "answer " << answer;
        EXPECT_TRUE(g.InBattle()) << "answer " << answer;
        EXPECT_EQ(s.Enemy.Name, "スライム");
    }
}

TEST(FieldShops, EachShopCellSetsTheKindAndOpensTheShop) {
    struct Case {
        int x, y;
        ShopKind kind;
    };
    for (const Case& c : {Case{3, 25, ShopKind::Weapons}, {8, 25, ShopKind::Items}, {3, 18, ShopKind::Inn}}) {
        FieldGame g;
        // An out-of-range kind shows that the step overwrites it.
        g.state().ShopKind = static_cast<ShopKind>(9);
        g.Enter(c.x, c.y);
        EXPECT_EQ(g.state().ShopKind, c.kind);
        EXPECT_NE(g.t().game().Shop(), nullptr) << "kind " << static_cast<int>(c.kind);
    }
}

// Each line stays for its time and is cleared on the last millisecond: still shown after ms - 1,
// empty after ms.
TEST(FieldTownspeople, EachSaysTheirLineForTheirTime) {
    struct Case {
        int x, y;
        const char* text;
        int ms;
    };
    const Case cases[] = {
        {13, 26, "こんにちは！", 2000},
        {14, 27, "こんにちは！", 2000},
        {18, 26, "ここはどこ？私は誰？・・・", 2000},
        {17, 27, "ここはどこ？私は誰？・・・", 2000},
        {24, 25, "主人公のパーティは一人だから教会は失敗だったかな・・・", 3000},
        {25, 18, "なんでも分からないことがあったら聞いてくれよな。", 3000},
        {24, 17, "なんでも分からないことがあったら聞いてくれよな。", 3000},
    };
    for (const Case& c : cases) {
        FieldGame g;
        g.Enter(c.x, c.y);
        FieldScreen& f = g.field();
        EXPECT_EQ(f.lblStatus.Text(), c.text);
        g.Advance(c.ms - 1);
        EXPECT_EQ(f.lblStatus.Text(), c.text);
        g.Advance(1);
        EXPECT_EQ(f.lblStatus.Text(), "") << c.text;
    }
}

// The sake is taken at (22, 15) and brought to the drunkard at (20, 18) or (21, 20).
TEST(FieldDrunkard, TheErrandAndItsThreeAnswers) {
    FieldGame g;
    FieldScreen& f = g.field();
    FieldValues& v = g.values();
    const std::string askSake = "酒だー酒を持って来い～～～！！";
    const std::string request = "あそこの酔っぱらいにお酒を持っていってくれないか？";
    const std::string question = "お酒を持っていきますか？";

    g.Enter(20, 18);
    EXPECT_EQ(f.lblStatus.Text(), askSake);
    EXPECT_EQ(f.Tmr1.Interval(), 3000);

    // Waiting 3000 ms clears the drunkard's line before the next event.
    g.Advance(3000);
    g.Answer(ui::kCancel, question);
    g.Enter(22, 15);
    EXPECT_EQ(g.t().boxes().Asked().back().title, "酔っぱらいイベント");
    EXPECT_EQ(g.state().Answer, ui::kCancel);
    EXPECT_EQ(f.lblStatus.Text(), request);
    EXPECT_EQ(f.Tmr1.Interval(), 3000) << "the countdown runs whatever the answer";
    EXPECT_EQ(v.SakeCarried, 0);
    g.Enter(21, 20);
    EXPECT_EQ(f.lblStatus.Text(), askSake);

    // After an OK he thanks once, and SakeCarried goes back to 0.
    g.Answer(ui::kOk, question);
    g.Enter(22, 15);
    EXPECT_EQ(v.SakeCarried, 1);
    g.Enter(21, 20);
    EXPECT_EQ(f.lblStatus.Text(), "ありがとよ！お礼にいい事教えてやる");
    EXPECT_EQ(f.Tmr1.Interval(), 3000);
    EXPECT_EQ(v.SakeCarried, 0);
    EXPECT_EQ(v.DrunkardThanked, 1);

    g.Enter(20, 18);
    EXPECT_EQ(f.lblStatus.Text(), askSake) << "after his thanks he wants more";

    // Carrying sake after his thanks gives a line that never clears, at both places.
    g.Answer(ui::kOk, question);
    g.Enter(22, 15);
    g.Advance(3000);
    for (std::pair<int, int> at : {std::pair{20, 18}, {21, 20}}) {
        g.Enter(at.first, at.second);
        EXPECT_EQ(f.lblStatus.Text(), "俺が最後のボスだぜ！");
        EXPECT_FALSE(f.Tmr1.Enabled()) << "no countdown";
        g.Advance(10000);
        EXPECT_EQ(f.lblStatus.Text(), "俺が最後のボスだぜ！");
    }
}

// After the step the monster is row 25 plus the floor, e.g. floor 3 gives row 28; a guardian at an
// unlisted place keeps the floor as it was.
TEST(FieldFixedBattles, EachGuardianSetsTheFloorAndFightsItsMonster) {
    struct Case {
        int x, y;
        int32_t floorBefore, floor;
        int row;
        const char* name;
    };
    const Case cases[] = {
        {25, 55, 0, 1, 26, "ゴーレム"},
        {3, 75, 1, 2, 27, "イフリート"},
        {14, 105, 0, 3, 28, "ドッペルゲンガー"},
        {14, 118, 3, 4, 29, "リヴァイアサン"},
        {4, 121, 4, 5, 30, "バハムート"},
        {40, 60, 0, 0, 25, "大魔道士"},  // a guardian at a place no floor lists
        {40, 60, 3, 3, 28, "ドッペルゲンガー"},
    };
    for (const Case& c : cases) {
        FieldGame g({{c.x, c.y, 'D'}});
        GameState& s = g.state();
        s.Floor = c.floorBefore;
        // The seven is drawn but cleared, so the fixed battle, not a random one, is what starts.
        g.rng().Script({kRoll7});
        g.EnterFromRight(c.x, c.y);
        EXPECT_EQ(s.Floor, c.floor) << c.name;
        EXPECT_EQ(s.Enemy.Name, c.name);
        ExpectSameMonster(s.Enemy, s.MonsterTable[c.row]);
        EXPECT_EQ(s.EncounterRoll, 0) << c.name;
        EXPECT_TRUE(g.InBattle()) << c.name;
        EXPECT_EQ(s.Hero().X, c.x) << "the hero stands on the guardian's cell";
    }
}

// The final boss sets floor 6, so its row is 25 + 6 = 31.
TEST(FieldFixedBattles, TheFinalBoss) {
    FieldGame g({{10, 150, 'G'}});
    GameState& s = g.state();
    s.Floor = 2;
    g.rng().Script({kRoll7});
    g.EnterFromRight(10, 150);
    EXPECT_EQ(s.Floor, 6);
    ExpectSameMonster(s.Enemy, s.MonsterTable[31]);
    EXPECT_EQ(s.Enemy.Name, "ディアボロス");
    EXPECT_EQ(s.EncounterRoll, 0);
    EXPECT_TRUE(g.InBattle());
}

}  // namespace
}  // namespace veldane::testing
