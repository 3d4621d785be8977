// The warp door screen, opened the way the player opens it: the item used on the status
// screen.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/catalogues.h"
#include "screens/warp_door_screen.h"
#include "status/status_helpers.h"
#include "ui/keys.h"

namespace veldane {
namespace {

using testing::GiveItems;
using testing::OpenStatus;
using testing::TestGame;
namespace keys = ui::keys;

// The hero is given the warp door. The status screen is opened, the item's confirmation is set to
// be answered 1, and the two Space presses go through the status screen to the door.
WarpDoorScreen& UseWarpDoor(TestGame& t) {
    GiveItems(t.state(), {kWarpDoor});
    OpenStatus(t);
    t.Answer(1, "どこでもドアを使ってもよろしいですか？");
    t.Press({keys::kSpace, keys::kSpace});
    WarpDoorScreen* door = t.Open<WarpDoorScreen>();
    // A helper that returns a reference cannot use ASSERT, so it throws instead, which fails the
    // calling test.
    if (!door) throw std::logic_error("the warp door screen did not open");
    return *door;
}

TEST(WarpDoor, OpensBesideTheTownWithSixDestinations) {
    TestGame t;
    WarpDoorScreen& door = UseWarpDoor(t);
    EXPECT_EQ(t.Active(), &door);
    EXPECT_EQ(door.Caption(), "どこでもドア");
    EXPECT_EQ(door.BackColor(), ui::colours::kBlack);
    EXPECT_EQ(door.Width(), 2790);
    EXPECT_EQ(door.Height(), 3000);
    // The window is centred on a 1920 by 1080 pixel desktop at 15 per pixel: Left (28800 − 2790) /
    // 2 = 13005 and Top (16200 − 3000) / 2 = 6600.
    EXPECT_EQ(door.Left(), (1920 * 15 - 2790) / 2);
    EXPECT_EQ(door.Top(), (1080 * 15 - 3000) / 2);
    EXPECT_EQ(door.Label1.Text(), "何階に行きますか？");

    // There are six rows 360 apart, starting at top 720: the town first, then B1F to B5F.
    struct Row {
        const ui::Label& label;
        const char* text;
        int top;
    } rows[] = {{door.Label7, "町", 720},   {door.Label2, "B1F", 1080}, {door.Label3, "B2F", 1440},
                {door.Label4, "B3F", 1800}, {door.Label5, "B4F", 2160}, {door.Label6, "B5F", 2520}};
    for (const Row& r : rows) {
        EXPECT_EQ(r.label.Text(), r.text);
        EXPECT_EQ(r.label.Left(), 960);
        EXPECT_EQ(r.label.Top(), r.top);
    }
    EXPECT_EQ(door.pic1.Left(), 240);
    EXPECT_EQ(door.pic1.Top(), 720);
    // The cursor picture starts at the first row's top, 720, at left 240.
    EXPECT_EQ(door.pic1.Picture().Pixels(), t.pictures().cursorArrow.Pixels());

    const ui::Font font{ui::FontFace::PGothic, 12, true};
    // Every label among the children is checked, whatever its number.
    for (ui::Widget* w : door.Children()) {
        if (auto* label = dynamic_cast<ui::Label*>(w)) {
            EXPECT_EQ(label->GetFont(), font) << label->Text();
            EXPECT_EQ(label->ForeColor(), ui::colours::kWhite) << label->Text();
            EXPECT_EQ(label->BackColor(), ui::colours::kBlack) << label->Text();
        }
    }
}

// Up from the first row wraps to the last (2520), and Down from the last wraps back to 720. Then
// each step of 360 is walked down to 2520 and up again to 720.
TEST(WarpDoor, CursorWrapsAtBothEnds) {
    TestGame t;
    WarpDoorScreen& door = UseWarpDoor(t);
    t.Press(keys::kUp);
    EXPECT_EQ(door.pic1.Top(), 2520);
    t.Press(keys::kDown);
    EXPECT_EQ(door.pic1.Top(), 720);
    for (int top = 1080; top <= 2520; top += 360) {
        t.Press(keys::kDown);
        EXPECT_EQ(door.pic1.Top(), top);
    }
    for (int top = 2160; top >= 720; top -= 360) {
        t.Press(keys::kUp);
        EXPECT_EQ(door.pic1.Top(), top);
    }
    // No way back and no other keys.
    for (int key : {keys::kV, keys::kEscape, keys::kB, keys::kLeft, keys::kRight})
        t.Press(key);
    EXPECT_EQ(t.Active(), &door);
    EXPECT_EQ(door.pic1.Top(), 720);
}

TEST(WarpDoor, AFloorNotYetReachedIsRefused) {
    // A floor of 1 to 4 is the index of B2F to B5F; B1F needs no flag.
    for (int floor = 1; floor <= 4; ++floor) {
        // Both answers to the refusal box give the same result, and state().Answer records which
        // one was given.
        for (int answer : {1, 2}) {
            SCOPED_TRACE("B" + std::to_string(floor + 1) + "F answer " + std::to_string(answer));
            TestGame t;
            t.Place(20, 30);
            WarpDoorScreen& door = UseWarpDoor(t);
            // Every other floor is open: only this one's flag matters.
            for (int f = 1; f <= 4; ++f) t.state().FloorOpen[f] = f == floor ? 0 : 1;
            t.state().NoEncounter = 1;
            // The sound record is cleared so that any sound made after the refusal would show.
            t.sound().calls.clear();
            // There are floor + 1 Down presses from the town row, so floor 1 lands on B2F at top
            // 1440, which is 1080 + 360 × 1.
            for (int i = 0; i <= floor; ++i) t.Press(keys::kDown);
            t.Answer(answer, "まだその階には行けません！");
            t.Press(keys::kSpace);

            EXPECT_EQ(t.boxes().Asked().back().title, "どこでもドア");
            EXPECT_EQ(t.state().Answer, answer);
            EXPECT_EQ(t.Active(), &door);
            EXPECT_EQ(door.pic1.Top(), 1080 + 360 * floor);
            EXPECT_EQ(t.state().Hero().X, 20);
            EXPECT_EQ(t.state().Hero().Y, 30);
            EXPECT_EQ(t.state().NoEncounter, 1);
            EXPECT_TRUE(t.sound().calls.empty());
            // The field stays hidden while the door window is open.
            EXPECT_FALSE(t.game().Field()->Visible());
        }
    }
}

// downs selects the row, and floorOpen is the flag index that row needs (0 for the town and B1F).
// x and y are where the hero lands.
TEST(WarpDoor, AnOpenDestinationTakesTheHeroThereWithItsMusic) {
    struct Case {
        int downs;
        int floorOpen;  // the flag set for this row, 0 for none needed
        int x, y;
        const char* music;
    } cases[] = {
        {0, 0, 14, 16, "sound\\machi"},
        {1, 0, 14, 46, "sound\\dungeon"},
        {2, 1, 25, 87, "sound\\dungeon"},
        {3, 2, 4, 106, "sound\\dungeon"},
        {4, 3, 14, 124, "sound\\dungeon"},
        {5, 4, 5, 130, "sound\\dungeon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.music) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        TestGame t;
        t.Place(100, 150);
        WarpDoorScreen& door = UseWarpDoor(t);
        GameState& s = t.state();
        if (c.floorOpen) s.FloorOpen[c.floorOpen] = 1;
        s.NoEncounter = 1;
        // EncounterRoll and Floor are given marked values to show the jump leaves them as they
        // are, while NoEncounter is reset to 0.
        s.EncounterRoll = 7;
        s.Floor = 3;
        for (int i = 0; i < c.downs; ++i) t.Press(keys::kDown);
        ASSERT_EQ(t.Active(), &door);
        t.Press(keys::kSpace);

        EXPECT_EQ(s.Hero().X, c.x);
        EXPECT_EQ(s.Hero().Y, c.y);
        // The view's corner is three tiles up and to the left of the hero.
        EXPECT_EQ(s.ViewX, c.x - 3);
        EXPECT_EQ(s.ViewY, c.y - 3);
        // The last sound call is the destination's music with false, and the music keeps looping.
        EXPECT_EQ(t.sound().calls.back(), (ui::RecordingSound::Call{c.music, false}));
        EXPECT_TRUE(t.sound().looping);
        EXPECT_EQ(s.NoEncounter, 0);
        EXPECT_EQ(s.EncounterRoll, 7);
        EXPECT_EQ(s.Floor, 3);
        // Only one box is ever asked: the item's own question.
        EXPECT_TRUE(t.boxes().Asked().size() == 1);  // only the item's own question
        EXPECT_EQ(t.Open<WarpDoorScreen>(), nullptr);
        EXPECT_EQ(t.Open<StatusScreen>(), nullptr);
        EXPECT_EQ(t.Active(), t.game().Field());
        // The hero stands in the middle of the redrawn view.
        const ui::Image& view = t.game().Field()->Canvas();
        // The hero's tile, three tiles in from the view's corner, starts at canvas pixel (96, 96).
        EXPECT_EQ(view.At(96, 96), t.pictures().actors[0].At(0, 0));
    }
}

TEST(WarpDoor, TheStatusScreenOpensAfreshAfterAJump) {
    TestGame t;
    t.state().MaxHP = 60;
    t.state().HP = 60;
    UseWarpDoor(t);
    // One Down and Space jump to B1F, which needs no flag.
    t.Press({keys::kDown, keys::kSpace});  // B1F
    ASSERT_EQ(t.Active(), t.game().Field());

    // HP and Gil are changed after the jump, so the status screen must show the new values rather
    // than old ones.
    t.state().HP = 33;
    t.state().Gil = 777;
    StatusScreen& st = OpenStatus(t);
    // The status screen opens at its main menu with the cursor at 480.
    EXPECT_EQ(t.game().statusValues.ListMode, ListMode::MainMenu);
    EXPECT_EQ(st.Label19.Text(), "");
    EXPECT_EQ(st.Label20.Text(), "アイテム");
    EXPECT_EQ(st.Label21.Text(), "魔法");
    EXPECT_EQ(st.Pic1.Top(), 480);
    EXPECT_EQ(st.Label4.Text(), "33 / 60");
    EXPECT_EQ(st.Label30.Text(), "777");
    // The door is gone from the item list.
    t.Press(keys::kSpace);
    // The item list is now empty because the door was used up.
    EXPECT_EQ(st.Label20.Text(), "");
}

TEST(WarpDoor, ClosingTheWindowEndsTheProgram) {
    TestGame t;
    WarpDoorScreen& door = UseWarpDoor(t);
    t.app().RequestClose(door);
    t.app().Collect();
    // Closing the door window ends the program: no screens remain and the sound is stopped, with
    // an empty Call as the last call.
    EXPECT_FALSE(t.app().Running());
    EXPECT_TRUE(t.app().Screens().empty());
    EXPECT_EQ(t.sound().playing, "");
    EXPECT_EQ(t.sound().calls.back(), ui::RecordingSound::Call{});
}

}  // namespace
}  // namespace veldane
