// Spells and items used from the status screen's lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogues.h"
#include "screens/warp_door_screen.h"
#include "status/status_helpers.h"
#include "ui/keys.h"

namespace veldane {
namespace {

using testing::GiveItems;
using testing::LearnSpells;
using testing::MapFolder;
using testing::OpenStatus;
using testing::Rows;
using testing::TestGame;
namespace keys = ui::keys;

// Hero values, with the field's side panel showing them as the game would.
void SetValues(TestGame& t, int hp, int maxHP, int mp, int maxMP) {
    // Sets the panel as well as the state so the field's HP and MP labels match the state before
    // any use. Any later mismatch that ExpectShown finds then comes from the use itself.
    GameState& s = t.state();
    s.HP = hp;
    s.MaxHP = maxHP;
    s.MP = mp;
    s.MaxMP = maxMP;
    t.game().Panel()->ShowHP(hp);
    t.game().Panel()->ShowMP(mp);
}

// Opens the spell list and puts the cursor on the spell's row.
void PointAtSpell(TestGame& t, int spell) {
    // Down moves the main-menu cursor to 魔法 and Space opens the spell list on row 1. Spell rows
    // follow the spell number whether learned or not, so spell n needs n-1 more Downs. Spell 4,
    // for example, ends at top 480 + 3 * 360 = 1560.
    t.Press({keys::kDown, keys::kSpace});
    for (int i = 1; i < spell; ++i) t.Press(keys::kDown);
}

// Opens the item list and puts the cursor on the slot's row.
void PointAtSlot(TestGame& t, int slot) {
    // The cursor starts on アイテム, so Space alone opens the item list on row 1. Slot n needs n-1
    // Downs.
    t.Press(keys::kSpace);
    for (int i = 1; i < slot; ++i) t.Press(keys::kDown);
}

// HP and MP as shown on both screens.
void ExpectShown(TestGame& t, const StatusScreen& st) {
    // The status screen shows "value / maximum" while the field panel shows the bare value. Both
    // must follow the state after a use.
    const GameState& s = t.state();
    EXPECT_EQ(st.Label4.Text(), std::to_string(s.HP) + " / " + std::to_string(s.MaxHP));
    EXPECT_EQ(st.Label6.Text(), std::to_string(s.MP) + " / " + std::to_string(s.MaxMP));
    EXPECT_EQ(t.game().Field()->lblHP.Text(), std::to_string(s.HP));
    EXPECT_EQ(t.game().Field()->lblMP.Text(), std::to_string(s.MP));
}

TEST(FieldSpells, HealingSpellsAskThenHealUpToTheMaximumAndPay) {
    // draw is the one scripted random value in [0, 1) that the heal takes. The table shows spell 1
    // adding 0 to 10 on top of 25 for 2 MP, spell 2 adding 0 to 20 on top of 70 for 5 MP, and
    // spell 3 a flat 500 for 10 MP. Every heal stops at MaxHP. Answer 1 is OK and answer 2 is
    // Cancel.
    struct Case {
        int spell;
        int hp, maxHP, mp;
        double draw;  // -1: the spell draws nothing
        int answer;
        int hpAfter, mpAfter;
    } cases[] = {
        {1, 10, 100, 10, 0.0, 1, 35, 8},       // 25 + 0
        {1, 10, 100, 10, 0.999, 1, 45, 8},     // 25 + 10
        {1, 90, 100, 10, 0.0, 1, 100, 8},      // capped, still costs 2
        {1, 10, 100, 2, 0.5, 1, 40, 0},        // exactly enough MP
        {1, 10, 100, 10, -1, 2, 10, 10},       // Cancel
        {2, 10, 200, 20, 0.0, 1, 80, 15},      // 70 + 0
        {2, 10, 200, 20, 0.999, 1, 100, 15},   // 70 + 20
        {2, 150, 200, 20, 0.5, 1, 200, 15},
        {2, 10, 200, 20, -1, 2, 10, 20},
        {3, 10, 600, 30, -1, 1, 510, 20},      // a flat 500
        {3, 10, 100, 10, -1, 1, 100, 0},
        {3, 10, 600, 30, -1, 2, 10, 30},
    };
    // Indexed by spell number. Entry 0 is never used, so texts[c.spell] lines up with the case.
    const char* texts[] = {"", "ケアルを使いますか？", "ケアルラを使いますか？", "ケアルガを使いますか？"};
    for (const Case& c : cases) {
        SCOPED_TRACE("spell " + std::to_string(c.spell) + " hp " + std::to_string(c.hp) + " answer " +
                     std::to_string(c.answer));
        TestGame t;
        SetValues(t, c.hp, c.maxHP, c.mp, 50);
        LearnSpells(t.state(), {1, 2, 3});
        StatusScreen& st = OpenStatus(t);
        PointAtSpell(t, c.spell);
        // Scripted before the Space so the heal consumes exactly this value. ScriptedLeft() == 0
        // below then shows the spell drew it.
        if (c.draw >= 0) t.game().Rng().Script({c.draw});
        // Sets the answer for the box the coming Space raises, along with the text that box is
        // expected to carry.
        t.Answer(c.answer, texts[c.spell]);
        t.Press(keys::kSpace);

        // A cancelled box is still asked, so back() is valid in every case, Cancel included.
        EXPECT_EQ(t.boxes().Asked().back().title, "魔法の使用");
        EXPECT_EQ(t.state().Answer, c.answer);
        EXPECT_EQ(t.state().HP, c.hpAfter);
        EXPECT_EQ(t.state().MP, c.mpAfter);
        EXPECT_EQ(t.game().Rng().ScriptedLeft(), 0u);
        ExpectShown(t, st);
        // Whether the spell healed or was cancelled, the screen stays active in spell-list mode so
        // another spell can be cast at once.
        EXPECT_EQ(t.Active(), &st);  // the spell list stays open
        EXPECT_EQ(t.game().statusValues.ListMode, ListMode::SpellList);
    }
}

// Each case has MP one short of the spell's cost, or zero: 2 for spells 1, 4 and 5, 5 for spell 2
// and 10 for spell 3.
TEST(FieldSpells, TooLittleMPDoesNothingWithoutABox) {
    struct Case {
        int spell, mp;
    } cases[] = {{1, 1}, {2, 4}, {3, 9}, {4, 1}, {5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("spell " + std::to_string(c.spell));
        TestGame t;
        SetValues(t, 5, 100, c.mp, 50);
        // The hero is placed away from the return point and NoEncounter starts at 0. An unchanged
        // X and NoEncounter then show that neither spell 4 nor spell 5 acted.
        t.Place(30, 60);
        LearnSpells(t.state(), {1, 2, 3, 4, 5});
        StatusScreen& st = OpenStatus(t);
        PointAtSpell(t, c.spell);
        t.Press(keys::kSpace);  // a box here would fail the test
        EXPECT_TRUE(t.boxes().Asked().empty());
        EXPECT_EQ(t.state().HP, 5);
        EXPECT_EQ(t.state().MP, c.mp);
        EXPECT_EQ(t.state().Hero().X, 30);
        EXPECT_EQ(t.state().NoEncounter, 0);
        EXPECT_EQ(t.Active(), &st);
    }
}

TEST(FieldSpells, ReturnTakesTheHeroToTheTownAndPlaysTheTownMusicOnce) {
    // Town tiles around the start square, dungeon floor elsewhere, so the redrawn view shows.
    MapFolder map(MapFolder::Filled('3', {{11, 5, 'E'}}));
    // Ward and floor are checked unchanged after the spell, so return moves the hero without
    // clearing an active repel or the floor value.
    for (int ward : {0, 1}) {
        SCOPED_TRACE("ward " + std::to_string(ward));
        TestGame t(map.Path());
        t.Place(14, 46);
        t.state().NoEncounter = static_cast<int16_t>(ward);
        t.state().Floor = 2;
        SetValues(t, 7, 40, 10, 12);
        LearnSpells(t.state(), {4});
        // Cleared before the screen opens, so the single call counted below comes from the return
        // alone.
        t.sound().calls.clear();
        StatusScreen& st = OpenStatus(t);
        PointAtSpell(t, 4);
        t.Answer(1, "リレミトを使いますか？");
        // Watch the labels at the moment of change, before the screen goes.
        ui::Label& label6 = st.Label6;
        // KeyDown without Collect lets the label be read while the status screen still exists. The
        // MP has already dropped by the cost of 2 (10 to 8) at that moment.
        t.app().KeyDown(keys::kSpace);
        EXPECT_EQ(label6.Text(), "8 / 12");
        // Collect lets the app remove the closed status screen and bring the field forward.
        t.app().Collect();

        const GameState& s = t.state();
        EXPECT_EQ(s.Answer, 1);
        EXPECT_EQ(t.boxes().Asked().back().title, "魔法の使用");
        EXPECT_EQ(s.MP, 8);
        EXPECT_EQ(t.game().Field()->lblMP.Text(), "8");
        EXPECT_EQ(s.Hero().X, 14);
        EXPECT_EQ(s.Hero().Y, 8);
        // The view's corner lands three cells up and left of the hero: 14 - 11 and 8 - 5.
        EXPECT_EQ(s.ViewX, 11);
        EXPECT_EQ(s.ViewY, 5);
        EXPECT_EQ(s.NoEncounter, ward);
        EXPECT_EQ(s.Floor, 2);
        const ui::Image& view = t.game().Field()->Canvas();
        // The canvas's first two 32-pixel cells are compared with tile pictures, which shows the
        // view was redrawn at the new place.
        EXPECT_EQ(view.At(0, 0), t.pictures().tiles[14].At(0, 0));
        EXPECT_EQ(view.At(32, 0), t.pictures().tiles[3].At(0, 0));
        // Exactly one sound call, the town music, is made, and looping ends false.
        ASSERT_EQ(t.sound().calls.size(), 1u);
        EXPECT_EQ(t.sound().calls[0], (ui::RecordingSound::Call{"sound\\machi", true}));
        EXPECT_FALSE(t.sound().looping);
        EXPECT_EQ(t.Open<StatusScreen>(), nullptr);
        EXPECT_EQ(t.Active(), t.game().Field());
        EXPECT_EQ(t.game().statusValues.ListMode, ListMode::MainMenu);
    }
}

TEST(FieldSpells, RepelWardsOffEncountersAndKeepsTheListOpen) {
    TestGame t;
    SetValues(t, 5, 20, 3, 9);
    LearnSpells(t.state(), {5});
    StatusScreen& st = OpenStatus(t);
    PointAtSpell(t, 5);
    t.Answer(2, "トヘロスを使いますか？");
    // Cancelled first: nothing is spent and no ward is set, yet Answer still records the 2.
    t.Press(keys::kSpace);
    EXPECT_EQ(t.state().NoEncounter, 0);
    EXPECT_EQ(t.state().MP, 3);
    EXPECT_EQ(t.state().Answer, 2);

    t.Answer(1, "トヘロスを使いますか？");
    t.Press(keys::kSpace);
    // Accepted: the ward is on and MP drops by 2, from 3 to 1.
    EXPECT_EQ(t.state().NoEncounter, 1);
    EXPECT_EQ(t.state().MP, 1);
    EXPECT_EQ(t.state().Answer, 1);
    ExpectShown(t, st);
    EXPECT_EQ(t.Active(), &st);
    EXPECT_EQ(t.game().statusValues.ListMode, ListMode::SpellList);
    // Row 5 still names the spell, so the list is not rebuilt away after a cast.
    EXPECT_EQ(st.Label24.Text(), "トヘロス");
}

TEST(FieldItems, EachItemAsksThenRestoresUpToTheMaximumAndIsSpent) {
    // Per the table, kPotion gives 40 plus 0 to 4 HP and kHiPotion 120 plus 0 to 10. kEther gives
    // 50 MP and kElixir fills both. Every result stops at the maximum, and an accepted item is
    // spent even when nothing was missing.
    struct Case {
        int item;
        int hp, maxHP, mp, maxMP;
        double draw;  // -1: nothing drawn
        int answer;
        int hpAfter, mpAfter;
        bool spent;
    } cases[] = {
        {kPotion, 10, 100, 0, 0, 0.0, 1, 50, 0, true},         // 40 + 0
        {kPotion, 10, 100, 0, 0, 0.999, 1, 54, 0, true},       // 40 + 4
        {kPotion, 90, 100, 0, 0, 0.5, 1, 100, 0, true},        // capped
        {kPotion, 100, 100, 0, 0, 0.5, 1, 100, 0, true},       // full: still spent
        {kPotion, 10, 100, 0, 0, -1, 2, 10, 0, false},
        {kHiPotion, 10, 300, 0, 0, 0.0, 1, 130, 0, true},      // 120 + 0
        {kHiPotion, 10, 300, 0, 0, 0.999, 1, 140, 0, true},    // 120 + 10
        {kHiPotion, 250, 300, 0, 0, 0.5, 1, 300, 0, true},
        {kHiPotion, 10, 300, 0, 0, -1, 2, 10, 0, false},
        {kEther, 10, 10, 10, 100, -1, 1, 10, 60, true},
        {kEther, 10, 10, 10, 30, -1, 1, 10, 30, true},         // capped
        {kEther, 10, 10, 30, 30, -1, 1, 10, 30, true},         // full: still spent
        {kEther, 10, 10, 10, 30, -1, 2, 10, 10, false},
        {kElixir, 3, 50, 1, 20, -1, 1, 50, 20, true},
        {kElixir, 50, 50, 20, 20, -1, 1, 50, 20, true},        // full: still spent
        {kElixir, 3, 50, 1, 20, -1, 2, 3, 1, false},
    };
    for (const Case& c : cases) {
        // The catalogue name feeds both the trace and the expected box text, so a renamed item
        // changes both together.
        const std::string name = std::string(kItemTable[c.item].name);
        SCOPED_TRACE(name + " hp " + std::to_string(c.hp) + " mp " + std::to_string(c.mp) + " answer " +
                     std::to_string(c.answer));
        TestGame t;
        SetValues(t, c.hp, c.maxHP, c.mp, c.maxMP);
        // The key after the tested item shows the gap closing: once the item is spent, the key
        // moves to slot 1.
        GiveItems(t.state(), {c.item, kKey});
        StatusScreen& st = OpenStatus(t);
        PointAtSlot(t, 1);
        if (c.draw >= 0) t.game().Rng().Script({c.draw});
        t.Answer(c.answer, name + "を使ってもよろしいですか？");
        t.Press(keys::kSpace);

        const GameState& s = t.state();
        EXPECT_EQ(t.boxes().Asked().back().title, "アイテム使用");
        EXPECT_EQ(s.Answer, c.answer);
        EXPECT_EQ(s.HP, c.hpAfter);
        EXPECT_EQ(s.MP, c.mpAfter);
        EXPECT_EQ(t.game().Rng().ScriptedLeft(), 0u);
        ExpectShown(t, st);
        if (c.spent) {
            EXPECT_EQ(s.Inventory[1].ItemId, kKey);
            // Slot 2 is emptied after the key moves up, and the rows show the key first.
            EXPECT_EQ(s.Inventory[2].Held, 0);
            EXPECT_EQ(Rows(st), (std::vector<std::string>{"カギ", "", "", "", ""}));
        } else {
            EXPECT_EQ(s.Inventory[1].ItemId, c.item);
            EXPECT_EQ(Rows(st), (std::vector<std::string>{name, "カギ", "", "", ""}));
        }
        // The cursor stays on row 1, now on the key.
        EXPECT_EQ(st.Pic1.Top(), 480);
        EXPECT_EQ(t.Active(), &st);
        EXPECT_EQ(t.game().statusValues.ListMode, ListMode::ItemList);
    }
}

TEST(FieldItems, KeyAndDragonTailAreRefusedAndKept) {
    for (int item : {kKey, kDragonTail}) {
        for (int answer : {1, 2}) {
            TestGame t;
            GiveItems(t.state(), {kPotion, item});
            StatusScreen& st = OpenStatus(t);
            PointAtSlot(t, 2);
            // Both items get the same refusal box, and either answer leaves them in slot 2. HP 10
            // is the new game's value, untouched.
            t.Answer(answer, "そのアイテムはここでは使えません");
            t.Press(keys::kSpace);
            EXPECT_EQ(t.boxes().Asked().back().title, "アイテム使用");
            EXPECT_EQ(t.state().Answer, answer);
            EXPECT_EQ(t.state().Inventory[2].Held, 1);
            EXPECT_EQ(t.state().Inventory[2].ItemId, item);
            EXPECT_EQ(st.Label21.Text(), std::string(kItemTable[item].name));
            EXPECT_EQ(t.state().HP, 10);
        }
    }
}

// Item 8 has no field use: Space raises no box and both slots keep their items.
TEST(FieldItems, AnItemWithoutAFieldUseShowsNoBox) {
    TestGame t;
    GiveItems(t.state(), {8, kPotion});
    OpenStatus(t);
    PointAtSlot(t, 1);
    t.Press(keys::kSpace);
    EXPECT_TRUE(t.boxes().Asked().empty());
    EXPECT_EQ(t.state().Inventory[1].ItemId, 8);
    EXPECT_EQ(t.state().Inventory[2].ItemId, kPotion);
}

TEST(FieldItems, UseFromTheMiddleClosesTheGapAndTheCursorPointsAtTheNextItem) {
    TestGame t;
    SetValues(t, 1, 100, 0, 0);
    GiveItems(t.state(), {kHiPotion, kPotion, kEther, kElixir});
    StatusScreen& st = OpenStatus(t);
    PointAtSlot(t, 2);
    // With draw 0 the potion heals 40, so HP goes from 1 to 41.
    t.game().Rng().Script({0.0});
    t.Answer(1, "ポーションを使ってもよろしいですか？");
    t.Press(keys::kSpace);

    const GameState& s = t.state();
    EXPECT_EQ(s.HP, 41);
    EXPECT_EQ(s.Inventory[1].ItemId, kHiPotion);
    EXPECT_EQ(s.Inventory[2].ItemId, kEther);
    EXPECT_EQ(s.Inventory[3].ItemId, kElixir);
    // The freed last slot is cleared in both fields, not just Held.
    EXPECT_EQ(s.Inventory[4].Held, 0);
    EXPECT_EQ(s.Inventory[4].ItemId, 0);
    EXPECT_EQ(Rows(st), (std::vector<std::string>{"ハイポーション", "エーテル", "エリクサー", "", ""}));
    // Top 840 is row 2, the row just used, which now holds kEther.
    EXPECT_EQ(st.Pic1.Top(), 840);

    // The next Space on the same row asks about the item that moved up.
    t.Answer(2, "エーテルを使ってもよろしいですか？");
    t.Press(keys::kSpace);
    EXPECT_EQ(s.Inventory[2].ItemId, kEther);
}

TEST(FieldItems, WarpDoorOpensTheWarpDoorScreenInsteadOfTheField) {
    TestGame t;
    GiveItems(t.state(), {kPotion, kWarpDoor, kEther});
    OpenStatus(t);
    PointAtSlot(t, 2);
    t.Answer(1, "どこでもドアを使ってもよろしいですか？");
    t.Press(keys::kSpace);

    // Accepting spends the door and closes the gap like any item. The status screen closes without
    // showing the field, and the menu mode is reset for the next opening.
    const GameState& s = t.state();
    EXPECT_EQ(s.Answer, 1);
    EXPECT_EQ(s.Inventory[1].ItemId, kPotion);
    EXPECT_EQ(s.Inventory[2].ItemId, kEther);
    EXPECT_EQ(s.Inventory[3].Held, 0);
    EXPECT_EQ(t.Open<StatusScreen>(), nullptr);
    ASSERT_NE(t.Open<WarpDoorScreen>(), nullptr);
    EXPECT_EQ(t.Active(), t.Open<WarpDoorScreen>());
    EXPECT_FALSE(t.game().Field()->Visible());
    EXPECT_EQ(t.game().statusValues.ListMode, ListMode::MainMenu);
}

TEST(FieldItems, WarpDoorCancelledStaysInTheList) {
    TestGame t;
    GiveItems(t.state(), {kWarpDoor});
    StatusScreen& st = OpenStatus(t);
    PointAtSlot(t, 1);
    t.Answer(2, "どこでもドアを使ってもよろしいですか？");
    t.Press(keys::kSpace);
    // Cancel keeps the door in slot 1 and the list open.
    EXPECT_EQ(t.state().Answer, 2);
    EXPECT_EQ(t.state().Inventory[1].ItemId, kWarpDoor);
    EXPECT_EQ(t.Active(), &st);
    EXPECT_EQ(t.Open<WarpDoorScreen>(), nullptr);
    EXPECT_EQ(st.Label20.Text(), "どこでもドア");
}

}  // namespace
}  // namespace veldane
