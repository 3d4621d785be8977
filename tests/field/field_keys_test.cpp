// Keys on the field screen: steps, refused steps, the king, the status screen and how
// the view follows the hero.

#include <gtest/gtest.h>

#include "field/field_fixture.h"
#include "status/status_screen.h"

namespace veldane::testing {
namespace {

using ui::keys::kDown;
using ui::keys::kLeft;
using ui::keys::kRight;
using ui::keys::kUp;

// What a key press must leave alone when it makes no step.
struct Snapshot {
    Actor hero;
    int16_t viewX, viewY;
    int32_t roll;
    std::string enemy;
    uint32_t changedCell;  // what the view box shows where the map changed unseen
    size_t draws, boxes, sounds;

    static Snapshot Of(FieldGame& g) {
        const GameState& s = g.state();
        return {s.Hero(), s.ViewX, s.ViewY, s.EncounterRoll, s.Enemy.Name, g.ViewCell(0, 0),
                g.rng().ScriptedLeft(), g.t().boxes().Asked().size(), g.t().sound().calls.size()};
    }
    void ExpectSame(const Snapshot& o, const std::string& what) const {
        EXPECT_EQ(hero.X, o.hero.X) << what;
        EXPECT_EQ(hero.Y, o.hero.Y) << what;
        EXPECT_EQ(viewX, o.viewX) << what;
        EXPECT_EQ(viewY, o.viewY) << what;
        EXPECT_EQ(roll, o.roll) << what << ": the battle roll";
        EXPECT_EQ(enemy, o.enemy) << what;
        EXPECT_EQ(changedCell, o.changedCell) << what << ": the view was redrawn";
        EXPECT_EQ(draws, o.draws) << what << ": a random number was drawn";
        EXPECT_EQ(boxes, o.boxes) << what << ": an event asked";
        EXPECT_EQ(sounds, o.sounds) << what;
    }
};

// The hero stands on a chest, so an event that ran would ask (and an unscripted box
// fails the test); a view cell is changed in the map without a redraw, so a redraw
// would show; two draws are queued, so a roll would take one.
void ArmTheTraps(FieldGame& g) {
    GameState& s = g.state();
    OverwriteAt(s.MapLines[s.Hero().Y], "7", s.Hero().X);
    OverwriteAt(s.MapLines[s.ViewY], "K", s.ViewX);
    s.EncounterRoll = 3;
    s.Level = 2;
    g.rng().Script({0.5, 0.5});
}

TEST(FieldKeys, KeysThatMakeNoStepDoNothingAtAll) {
    struct Case {
        int x, y, key;
        const char* what;
    };
    for (const Case& c : {Case{1, 100, kLeft, "left at column 1"},
                          {100, 1, kUp, "up at row 1"},
                          {200, 100, kRight, "right at column 200"},
                          {100, 200, kDown, "down at row 200"},
                          {100, 100, ui::keys::kSpace, "Space"},
                          {100, 100, ui::keys::kV, "V"},
                          {100, 100, 65, "A"}}) {
        FieldGame g;
        g.Advance(3000);  // the greeting is gone
        g.t().Place(c.x, c.y);
        ArmTheTraps(g);
        const Snapshot before = Snapshot::Of(g);
        const uint64_t changes = g.field().Changes();
        g.Press(c.key);
        Snapshot::Of(g).ExpectSame(before, c.what);
        EXPECT_EQ(g.field().Changes(), changes) << c.what << ": the window changed";
        EXPECT_EQ(g.field().lblStatus.Text(), "") << c.what;
        EXPECT_FALSE(g.t().game().Battle()) << c.what;
    }
}

TEST(FieldKeys, BlockingCellsRefuseTheStepAndOnlyTheKingSpeaks) {
    struct Case {
        char code;
        int key;
        const char* what;
    };
    for (const Case& c : {Case{'2', kRight, "weapon shop sign"},
                          {'4', kLeft, "wall"},
                          {'6', kUp, "counter"},
                          {'8', kDown, "townsperson"},
                          {'9', kRight, "barrel"},
                          {'B', kLeft, "item shop sign"},
                          {'C', kUp, "door"},
                          {'J', kDown, "bed"},
                          {'A', kRight, "king"}}) {
        // Deep in the dungeon, where a step would roll, walled in on all four sides.
        FieldGame g({{99, 100, c.code}, {101, 100, c.code}, {100, 99, c.code}, {100, 101, c.code}});
        g.Advance(3000);
        g.t().Place(100, 100);
        ArmTheTraps(g);
        const Snapshot before = Snapshot::Of(g);
        g.Press(c.key);
        Snapshot::Of(g).ExpectSame(before, c.what);
        if (c.code == 'A') {
            EXPECT_EQ(g.field().lblStatus.Text(), "勇者よよくぞ来てくれた！魔王を倒してくれ！");
            EXPECT_EQ(g.field().Tmr1.Interval(), 3000);
        } else {
            EXPECT_EQ(g.field().lblStatus.Text(), "") << c.what;
            EXPECT_FALSE(g.field().Tmr1.Enabled()) << c.what;
        }
    }
}

TEST(FieldKeys, CellsWithoutEventsAndCharactersWithoutPicturesAreWalkedOn) {
    for (char code : {'0', '3', 'E', 'F', 'H', 'I', 'K', 'L', 'Z', 'a', '#'}) {
        FieldGame g({{101, 20, code}});
        g.t().Place(100, 20);
        g.Press(kRight);
        EXPECT_EQ(g.state().Hero().X, 101) << "code " << code;
        EXPECT_EQ(g.state().ViewX, 98) << "code " << code;
        EXPECT_EQ(g.ViewCell(3, 3), g.HeroColour()) << "code " << code;
        EXPECT_TRUE(g.t().boxes().Asked().empty());
    }
    // In the dungeon the same step rolls.
    FieldGame g({{101, 100, 'Z'}});
    g.t().Place(100, 100);
    g.rng().Script({0.0});
    g.Press(kRight);
    EXPECT_EQ(g.state().Hero().X, 101);
    EXPECT_EQ(g.rng().ScriptedLeft(), 0u);
}

TEST(FieldKeys, BOpensTheStatusScreenAndHidesTheFieldWithoutAStep) {
    FieldGame g;
    g.t().Place(100, 100);
    ArmTheTraps(g);
    const Snapshot before = Snapshot::Of(g);
    g.Press(ui::keys::kB);
    ASSERT_NE(g.t().game().Status(), nullptr);
    EXPECT_EQ(g.t().Active(), g.t().game().Status());
    EXPECT_FALSE(g.field().Visible());
    Snapshot::Of(g).ExpectSame(before, "B");
}

TEST(FieldKeys, TheViewFollowsInTheMiddleAndStopsNearTheEdges) {
    struct Case {
        int hero, origin, key;  // key along the axis: -1 towards 1, +1 towards 200
        int heroAfter, originAfter;
    };
    const Case cases[] = {
        {14, 11, -1, 13, 10},    // from the start position
        {100, 97, +1, 101, 98},  // the middle of the map
        {3, 1, +1, 4, 1},        // leaving the left or top edge
        {4, 1, +1, 5, 2},
        {5, 2, -1, 4, 1},        // walking into it
        {4, 1, -1, 3, 1},
        {2, 1, -1, 1, 1},
        {200, 194, -1, 199, 194},  // leaving the right or bottom edge
        {199, 194, -1, 198, 194},
        {198, 194, -1, 197, 194},
        {197, 194, -1, 196, 193},
        {196, 193, +1, 197, 194},  // walking into it
        {197, 194, +1, 198, 194},
        {199, 194, +1, 200, 194},
    };
    for (bool rows : {false, true}) {
        for (const Case& c : cases) {
            FieldGame g;
            GameState& s = g.state();
            s.NoEncounter = 1;  // rows down the dungeon roll; no battle may interrupt
            // The other axis stays at column or row 20.
            s.Hero().X = static_cast<int16_t>(rows ? 20 : c.hero);
            s.Hero().Y = static_cast<int16_t>(rows ? c.hero : 20);
            s.ViewX = static_cast<int16_t>(rows ? 17 : c.origin);
            s.ViewY = static_cast<int16_t>(rows ? c.origin : 17);
            int key = rows ? (c.key < 0 ? kUp : kDown) : (c.key < 0 ? kLeft : kRight);
            g.Press(key);
            const std::string what = std::string(rows ? "row " : "column ") + std::to_string(c.hero) +
                                     " origin " + std::to_string(c.origin);
            EXPECT_EQ(rows ? s.Hero().Y : s.Hero().X, c.heroAfter) << what;
            EXPECT_EQ(rows ? s.ViewY : s.ViewX, c.originAfter) << what;
            EXPECT_EQ(rows ? s.ViewX : s.ViewY, 17) << what;
            // The hero is drawn where the view has him.
            int i = s.Hero().X - s.ViewX, j = s.Hero().Y - s.ViewY;
            EXPECT_EQ(g.ViewCell(i, j), g.HeroColour()) << what;
        }
    }
}

}  // namespace
}  // namespace veldane::testing
