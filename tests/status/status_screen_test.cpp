// The status screen: the values it shows, its menus and cursor, and every way out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogues.h"
#include "status/status_helpers.h"
#include "ui/keys.h"

namespace veldane {
namespace {

using testing::GiveItems;
using testing::LearnSpells;
using testing::OpenStatus;
using testing::Rows;
using testing::TestGame;
namespace keys = ui::keys;

// Label19 is the list header and is blank in the main menu. Only rows 1 and 2 carry entries.
void ExpectMainMenu(const StatusScreen& st) {
    EXPECT_EQ(st.Label19.Text(), "");
    EXPECT_EQ(Rows(st), (std::vector<std::string>{"アイテム", "魔法", "", "", ""}));
}

// Back on the field with the status screen closed and the next opening in the main menu.
void ExpectBackOnField(TestGame& t) {
    // ASSERT before Field() is dereferenced by the later checks.
    EXPECT_EQ(t.Open<StatusScreen>(), nullptr);
    ASSERT_NE(t.game().Field(), nullptr);
    EXPECT_EQ(t.Active(), t.game().Field());
    EXPECT_EQ(t.game().statusValues.ListMode, ListMode::MainMenu);
}

TEST(StatusScreen, OpensOnTheMainMenuWithEveryValueOfANewGame) {
    TestGame t;
    StatusScreen& st = OpenStatus(t);
    FieldScreen& field = *t.game().Field();

    EXPECT_EQ(t.Active(), &st);
    EXPECT_FALSE(field.Visible());
    EXPECT_EQ(st.Caption(), "ステータス");
    EXPECT_EQ(st.BackColor(), ui::colours::kBlack);
    // Size and place are in units of 15 a pixel. The window is centred on a 1920 by 1080 screen:
    // (28800 - 6480) / 2 = 11160 across and (16200 - 3795) / 2 = 6202 down after integer division.
    EXPECT_EQ(st.Width(), 6480);
    EXPECT_EQ(st.Height(), 3795);
    EXPECT_EQ(st.Left(), (1920 * 15 - 6480) / 2);
    EXPECT_EQ(st.Top(), (1080 * 15 - 3795) / 2);

    EXPECT_EQ(st.Label2.Text(), "1");
    EXPECT_EQ(st.Label4.Text(), "10 / 10");
    EXPECT_EQ(st.Label6.Text(), "0 / 0");
    EXPECT_EQ(st.Label8.Text(), "5");
    EXPECT_EQ(st.Label10.Text(), "2");
    EXPECT_EQ(st.Label12.Text(), "8");  // weapon 3 + strength 5
    EXPECT_EQ(st.Label14.Text(), "4");  // armour 2 + stamina 2
    EXPECT_FALSE(field.lblWeapon.Text().empty());
    EXPECT_EQ(st.Label16.Text(), field.lblWeapon.Text());
    EXPECT_EQ(st.Label18.Text(), field.lblArmor.Text());
    // Label28 shows the experience still needed. A new game has 0 and needs 5.
    EXPECT_EQ(st.Label26.Text(), "0");
    EXPECT_EQ(st.Label28.Text(), "5");
    EXPECT_EQ(st.Label30.Text(), "50");
    ExpectMainMenu(st);
    EXPECT_EQ(st.Label31.Text(), "やめる");
    EXPECT_EQ(st.Pic1.Top(), 480);
    EXPECT_EQ(st.Pic1.Left(), 3720);
    // The cursor picture is checked by width only, against the arrow picture.
    EXPECT_EQ(st.Pic1.Picture().Width(), t.pictures().cursorArrow.Width());
    EXPECT_EQ(t.game().statusValues.ListMode, ListMode::MainMenu);

    // Every label on the screen must share one font and white-on-black opaque colours.
    const ui::Font font{ui::FontFace::PGothic, 12, true};
    for (ui::Widget* w : st.Children()) {
        if (auto* label = dynamic_cast<ui::Label*>(w)) {
            EXPECT_EQ(label->GetFont(), font) << label->Text();
            EXPECT_EQ(label->ForeColor(), ui::colours::kWhite) << label->Text();
            EXPECT_EQ(label->BackColor(), ui::colours::kBlack) << label->Text();
            EXPECT_FALSE(label->Transparent()) << label->Text();
        }
    }
}

TEST(StatusScreen, ShowsTheValuesOfTheMomentItOpens) {
    struct Case {
        int level, exp, gil;
        const char* toNext;
    } cases[] = {
        {1, 0, 50, "5"},
        {5, 100, 1234, "28"},     // 128 - 100
        {19, 33000, 7, "535"},    // 33535 - 33000
        {20, 40000, 0, "0"},      // no higher level: 0, never a negative count
    };
    // The expected attack and defence are 30 + 40 = 70 and 20 + 21 = 41. Weapon and armour names
    // are set through the panel, since the screen copies them from the field's labels.
    for (const Case& c : cases) {
        TestGame t;
        GameState& s = t.state();
        s.Level = c.level;
        s.Exp = c.exp;
        s.Gil = c.gil;
        s.HP = 37;
        s.MaxHP = 120;
        s.MP = 4;
        s.MaxMP = 18;
        s.Strength = 40;
        s.Stamina = 21;
        s.WeaponPower = 30;
        s.ArmorPower = 20;
        t.game().Panel()->ShowWeapon(ui::Translated::AsIs("テスト剣"));
        t.game().Panel()->ShowArmor(ui::Translated::AsIs("テスト鎧"));
        StatusScreen& st = OpenStatus(t);
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(st.Label2.Text(), std::to_string(c.level));
        EXPECT_EQ(st.Label4.Text(), "37 / 120");
        EXPECT_EQ(st.Label6.Text(), "4 / 18");
        EXPECT_EQ(st.Label8.Text(), "40");
        EXPECT_EQ(st.Label10.Text(), "21");
        EXPECT_EQ(st.Label12.Text(), "70");
        EXPECT_EQ(st.Label14.Text(), "41");
        EXPECT_EQ(st.Label16.Text(), "テスト剣");
        EXPECT_EQ(st.Label18.Text(), "テスト鎧");
        EXPECT_EQ(st.Label26.Text(), std::to_string(c.exp));
        EXPECT_EQ(st.Label28.Text(), c.toNext);
        EXPECT_EQ(st.Label30.Text(), std::to_string(c.gil));
    }
}

// Mode 0 reached through a list and "V", so that blank rows can hold the cursor.
enum class Mode { Main, Items, Spells };

// The menu row whose cursor stands at this top (480 + 360 per row).
int RowOf(int top) { return (top - 480) / 360; }

void EnterMode(TestGame& t, Mode mode) {
    // Down first so Space opens 魔法, not アイテム.
    if (mode == Mode::Spells) t.Press({keys::kDown, keys::kSpace});
    else t.Press(keys::kSpace);
    if (mode == Mode::Main) t.Press(keys::kV);
}

// The main menu cursor has three stops, tops 480, 840 and 2280, with 2280 being やめる on the sixth
// row. From a blank row left by V, Down goes to the first entry and Up to the second.
TEST(StatusScreen, CursorMovesByTheRowsOfEachMode) {
    struct Case {
        Mode mode;
        int from, key, to;
    } cases[] = {
        // Main menu: "アイテム", "魔法" and "やめる" only.
        {Mode::Main, 480, keys::kDown, 840},
        {Mode::Main, 840, keys::kDown, 2280},
        {Mode::Main, 2280, keys::kDown, 480},
        {Mode::Main, 480, keys::kUp, 2280},
        {Mode::Main, 840, keys::kUp, 480},
        {Mode::Main, 2280, keys::kUp, 840},
        // Rows left blank after "V" from a list.
        {Mode::Main, 1200, keys::kDown, 480},
        {Mode::Main, 1560, keys::kDown, 480},
        {Mode::Main, 1920, keys::kDown, 480},
        {Mode::Main, 1200, keys::kUp, 840},
        {Mode::Main, 1560, keys::kUp, 840},
        {Mode::Main, 1920, keys::kUp, 840},
    };
    for (const Case& c : cases) {
        TestGame t;
        StatusScreen& st = OpenStatus(t);
        EnterMode(t, c.mode);
        // SelectRow sets the cursor directly, so blank rows can be started from without walking
        // keys there.
        st.SelectRow(RowOf(c.from));
        t.Press(c.key);
        EXPECT_EQ(st.Pic1.Top(), c.to) << "from " << c.from << " key " << c.key;
    }
    // Both lists: six rows, wrapping at both ends.
    for (Mode mode : {Mode::Items, Mode::Spells}) {
        for (int from = 480; from <= 2280; from += 360) {
            for (int key : {keys::kDown, keys::kUp}) {
                TestGame t;
                StatusScreen& st = OpenStatus(t);
                EnterMode(t, mode);
                st.SelectRow(RowOf(from));
                t.Press(key);
                // Six rows from 480 to 2280 in steps of 360. For example, Down from 2280 wraps to
                // 480 and Up from 480 wraps to 2280.
                int to = key == keys::kDown ? (from == 2280 ? 480 : from + 360) : (from == 480 ? 2280 : from - 360);
                EXPECT_EQ(st.Pic1.Top(), to) << "list " << int(mode) << " from " << from << " key " << key;
            }
        }
    }
}

TEST(StatusScreen, VFromAListKeepsTheCursorOnItsBlankRow) {
    TestGame t;
    StatusScreen& st = OpenStatus(t);
    t.Press({keys::kSpace, keys::kDown, keys::kDown});  // item list, row 3
    ASSERT_EQ(st.Pic1.Top(), 1200);
    t.Press(keys::kV);
    ExpectMainMenu(st);
    // V changes the rows but leaves the cursor on row 3 (1200), which is blank in the main menu.
    // Down from there goes to 480.
    EXPECT_EQ(st.Pic1.Top(), 1200);
    EXPECT_EQ(t.game().statusValues.ListMode, ListMode::MainMenu);
    t.Press(keys::kDown);
    EXPECT_EQ(st.Pic1.Top(), 480);

    // Space on a blank main-menu row leaves the screen.
    st.SelectRow(RowOf(1560));
    t.Press(keys::kSpace);
    ExpectBackOnField(t);
}

TEST(StatusScreen, ListsShowHeldItemsAndLearnedSpellsOnly) {
    TestGame t;
    GiveItems(t.state(), {kPotion, kKey, kWarpDoor});
    LearnSpells(t.state(), {1, 4, 7});  // 7 is a battle spell and never listed here
    StatusScreen& st = OpenStatus(t);

    t.Press(keys::kSpace);
    EXPECT_EQ(st.Label19.Text(), "アイテム");
    EXPECT_EQ(Rows(st), (std::vector<std::string>{"ポーション", "カギ", "どこでもドア", "", ""}));
    EXPECT_EQ(st.Pic1.Top(), 480);
    EXPECT_EQ(t.game().statusValues.ListMode, ListMode::ItemList);

    t.Press(keys::kV);
    ExpectMainMenu(st);
    t.Press({keys::kDown, keys::kSpace});
    EXPECT_EQ(st.Label19.Text(), "魔法");
    // Rows follow spell numbers, so unlearned spells 2 and 3 leave gaps before リレミト.
    EXPECT_EQ(Rows(st), (std::vector<std::string>{"ケアル", "", "", "リレミト", ""}));
    EXPECT_EQ(st.Pic1.Top(), 480);
    EXPECT_EQ(t.game().statusValues.ListMode, ListMode::SpellList);
}

TEST(StatusScreen, BlankRowsDoNothing) {
    // Empty inventory, no spell learned: every list row is blank and Space on it shows
    // no box (an unexpected box fails the test) and changes nothing.
    for (Mode mode : {Mode::Items, Mode::Spells}) {
        TestGame t;
        // Plenty of MP, so a blank row doing nothing cannot be put down to a lack of MP.
        t.state().MP = t.state().MaxMP = 99;
        StatusScreen& st = OpenStatus(t);
        EnterMode(t, mode);
        EXPECT_EQ(Rows(st), (std::vector<std::string>(5, "")));
        for (int row = 0; row < 5; ++row) {
            t.Press(keys::kSpace);
            EXPECT_EQ(t.Active(), &st);
            // Space on a blank row keeps the screen and the cursor where they were. The Down that
            // follows moves to the next blank row.
            EXPECT_EQ(st.Pic1.Top(), 480 + 360 * row);
            t.Press(keys::kDown);
        }
        EXPECT_EQ(t.state().MP, 99);
        EXPECT_TRUE(t.boxes().Asked().empty());
    }
}

TEST(StatusScreen, OtherKeysDoNothing) {
    TestGame t;
    StatusScreen& st = OpenStatus(t);
    for (int key : {keys::kLeft, keys::kRight, keys::kB, keys::kS, keys::kF1, keys::kBack})
        t.Press(key);
    EXPECT_EQ(t.Active(), &st);
    EXPECT_EQ(st.Pic1.Top(), 480);
    ExpectMainMenu(st);
}

TEST(StatusScreen, EveryWayOutShowsTheFieldAndResetsTheMenu) {
    struct Case {
        const char* name;
        std::vector<int> keys;
    } cases[] = {
        {"V in the main menu", {keys::kV}},
        {"Space on やめる in the main menu", {keys::kUp, keys::kSpace}},
        {"Space on やめる in the item list", {keys::kSpace, keys::kUp, keys::kSpace}},
        {"Space on やめる in the spell list", {keys::kDown, keys::kSpace, keys::kUp, keys::kSpace}},
        {"Space on a blank row after V", {keys::kSpace, keys::kDown, keys::kDown, keys::kDown, keys::kV, keys::kSpace}},
        {"Esc and Enter as V and Space", {keys::kSpace, keys::kEscape, keys::kUp, keys::kEnter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        GiveItems(t.state(), {kPotion});
        OpenStatus(t);
        for (int k : c.keys) t.Press(k);
        ExpectBackOnField(t);
        EXPECT_TRUE(t.game().Field()->Visible());

        // The next opening is built afresh in the main menu.
        StatusScreen& again = OpenStatus(t);
        ExpectMainMenu(again);
        EXPECT_EQ(again.Pic1.Top(), 480);
    }
}

TEST(StatusScreen, ListModeOutlivesTheScreenUntilAWayOutSetsItBack) {
    // ListMode lives in the game's statusValues rather than the screen, and each mode change
    // writes it at once.
    TestGame t;
    OpenStatus(t);
    t.Press(keys::kSpace);
    EXPECT_EQ(t.game().statusValues.ListMode, ListMode::ItemList);
    t.Press(keys::kV);
    EXPECT_EQ(t.game().statusValues.ListMode, ListMode::MainMenu);
    t.Press({keys::kDown, keys::kSpace});
    EXPECT_EQ(t.game().statusValues.ListMode, ListMode::SpellList);
    t.Press({keys::kUp, keys::kSpace});
    EXPECT_EQ(t.game().statusValues.ListMode, ListMode::MainMenu);
}

TEST(StatusScreen, ClosingTheWindowEndsTheProgram) {
    // Closing the window in any mode stops the app and removes every screen. It stops the sound
    // with a final empty call and resets ListMode.
    for (Mode mode : {Mode::Main, Mode::Items, Mode::Spells}) {
        TestGame t;
        StatusScreen& st = OpenStatus(t);
        EnterMode(t, mode);
        t.app().RequestClose(st);
        t.app().Collect();
        EXPECT_FALSE(t.app().Running());
        EXPECT_TRUE(t.app().Screens().empty());
        EXPECT_EQ(t.sound().playing, "");
        EXPECT_EQ(t.sound().calls.back(), ui::RecordingSound::Call{});
        EXPECT_EQ(t.game().statusValues.ListMode, ListMode::MainMenu);
    }
}

}  // namespace
}  // namespace veldane
