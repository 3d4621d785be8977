/*
 * Pins what a new game starts with and the small rules that read the game state: the start values
 * and the values derived from them, the catalogue rows, the seeding of the random source, how the
 * five inventory slots are packed, the search for a free slot and how equipment and item names are
 * looked up. Each test builds its own state, most of them through FreshGame, so no test depends on
 * another.
 */
#include <gtest/gtest.h>

#include "core/catalogues.h"
#include "core/new_game.h"
#include "core/rules.h"
#include "support/test_game.h"

namespace veldane {
namespace {

// Starts a game with seed 1 and a map path that does not exist, so the map stays empty and the
// values checked come from the start rules alone.
GameState FreshGame() {
    GameState s;
    Random r;
    NewGame(s, r, 1, "/nonexistent/MAP.TXT");
    return s;
}

TEST(NewGame, StartValuesAndDerivedValues) {
    GameState s = FreshGame();
    EXPECT_EQ(s.Hero().X, 14);
    EXPECT_EQ(s.Hero().Y, 8);
    EXPECT_EQ(s.ViewX, 11);
    EXPECT_EQ(s.ViewY, 5);
    EXPECT_EQ(s.HP, 10);
    EXPECT_EQ(s.MaxHP, 10);
    EXPECT_EQ(s.MP, 0);
    EXPECT_EQ(s.Gil, 50);
    EXPECT_EQ(s.Level, 1);
    EXPECT_EQ(AttackPower(s), 8);
    EXPECT_EQ(DefensePower(s), 4);
    EXPECT_EQ(ExpToNext(s), 5);
    EXPECT_EQ(FirstFreeSlot(s), 1);
    // Spells are numbered from 1 to kSpells, so slot 0 of SpellTable is left unchecked.
    for (int i = 1; i <= kSpells; ++i) EXPECT_EQ(s.SpellTable[i].Learned, 0);
    EXPECT_EQ(s.Floor, 0);
    EXPECT_EQ(s.NoEncounter, 0);
}

TEST(NewGame, CataloguesHoldTheirValues) {
    GameState s = FreshGame();
    const MonsterRow& boss = s.MonsterTable[31];
    EXPECT_EQ(boss.Name, "ディアボロス");
    EXPECT_EQ(boss.HitPoints, 7999);
    EXPECT_EQ(boss.ExpReward, 60000);  // more than 16 bits
    EXPECT_EQ(boss.GilReward, 60000);
    EXPECT_EQ(boss.Kind, 9);
    EXPECT_EQ(s.MonsterTable[1].Name, "スライム");
    EXPECT_EQ(s.MonsterTable[26].Name, "ゴーレム");
    EXPECT_EQ(s.ExpTable[19], 33535);
    // Row 19 holds the last threshold, and row 20 is expected to hold 0.
    EXPECT_EQ(s.ExpTable[20], 0);
    EXPECT_EQ(s.ItemTable[4].Name, "どこでもドア");
    EXPECT_EQ(s.ItemTable[4].Price, 100);
    // Items 5 to 10 all carry a price of 0.
    for (int i = 5; i <= 10; ++i) EXPECT_EQ(s.ItemTable[i].Price, 0) << "item " << i;
    EXPECT_EQ(s.SpellTable[10].Name, "アルテマ");
    EXPECT_EQ(s.SpellTable[10].MPCost, 15);
}

// The same seed must give the same first draw, and another seed a different one; SeedFromClock is
// only required to be nonzero.
TEST(NewGame, SeedsGiveTheirOwnSequences) {
    GameState a, b, c;
    Random ra, rb, rc;
    NewGame(a, ra, 7, "");
    NewGame(b, rb, 7, "");
    NewGame(c, rc, 8, "");
    double x = ra.Next(), y = rb.Next(), z = rc.Next();
    EXPECT_EQ(x, y);
    EXPECT_NE(x, z);
    EXPECT_NE(Random::SeedFromClock(), 0u);
}

struct SlotCase {
    std::vector<int> before;  // item ids of slots 1..5, 0 empty
    std::vector<int> after;
};

// Names a case in gtest's output by its before ids alone, so {1, 0, 2, 3, 4} prints as 10234.
void PrintTo(const SlotCase& c, std::ostream* os) {
    for (int id : c.before) *os << id;
}

class CompactInventoryTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(CompactInventoryTest, ClosesOneGapInOnePass) {
    GameState s;
    // Held is 1 for each slot with an item and 0 for each empty one, so the count and the id agree
    // before the call.
    for (int i = 1; i <= 5; ++i) s.Inventory[i] = {GetParam().before[i - 1] ? 1 : 0, GetParam().before[i - 1]};
    CompactInventory(s);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(s.Inventory[i].ItemId, GetParam().after[i - 1]) << "slot " << i;
        EXPECT_EQ(s.Inventory[i].Held, GetParam().after[i - 1] ? 1 : 0) << "slot " << i;
    }
}

// One pass moves each item behind the first empty slot up by exactly one slot, so one gap closes
// and any other stays: {1, 0, 0, 2, 3} becomes {1, 0, 2, 3, 0}, and {0, 0, 0, 0, 7} only moves the
// 7 from slot 5 to slot 4.
INSTANTIATE_TEST_SUITE_P(Cases, CompactInventoryTest,
                         ::testing::Values(SlotCase{{1, 0, 2, 3, 4}, {1, 2, 3, 4, 0}},
                                           SlotCase{{0, 1, 0, 0, 0}, {1, 0, 0, 0, 0}},
                                           SlotCase{{1, 0, 0, 2, 3}, {1, 0, 2, 3, 0}},
                                           SlotCase{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
                                           SlotCase{{0, 0, 0, 0, 7}, {0, 0, 0, 7, 0}}));

// With all five slots full there is no free slot; emptying slot 5 alone makes 5 the answer.
TEST(FirstFreeSlot, FindsTheLowestEmptySlotOrNone) {
    GameState s;
    for (int i = 1; i <= 5; ++i) s.Inventory[i] = {1, 1};
    EXPECT_EQ(FirstFreeSlot(s), std::nullopt);
    s.Inventory[5] = {0, 0};
    EXPECT_EQ(FirstFreeSlot(s), 5);
}

// Only the ids tested here have names; 11 and 3 give nullopt.
TEST(EquipmentNames, NameTheFivePiecesOnly) {
    EXPECT_EQ(WeaponName(55), "エクスカリバー");
    EXPECT_EQ(WeaponName(11), std::nullopt);
    EXPECT_EQ(ArmorName(70), "聖騎士の鎧");
    EXPECT_EQ(ArmorName(45), "デモンズアーマー");
    EXPECT_EQ(ArmorName(3), std::nullopt);
}

// Ids 0, -1 and 11, which is past the last item 10, give empty names, and an empty slot's name is
// empty too.
TEST(ItemNames, UnknownNumbersAreEmpty) {
    GameState s = FreshGame();
    EXPECT_EQ(ItemName(s, 0), "");
    EXPECT_EQ(ItemName(s, 11), "");
    EXPECT_EQ(ItemName(s, -1), "");
    s.Inventory[1] = {1, 7};
    EXPECT_EQ(SlotName(s, 1), "ドラゴンのしっぽ");
    EXPECT_EQ(SlotName(s, 2), "");
}

}  // namespace
}  // namespace veldane
