// The battle roll, the monster of each part of the dungeon, random battles and stairs.

#include <gtest/gtest.h>

#include <optional>

#include "field/field_fixture.h"

namespace veldane::testing {
namespace {

// Draws for floor(r * 14) and for 1 + floor(r * 5).
constexpr double kRoll0 = 0.0, kRoll7 = 0.5, kRoll13 = 0.9999;
// With five monsters per part, 0.0 gives 1 + floor(0) = 1 and 0.9999 gives 1 + floor(4.9995) = 5;
// likewise 0.9999 * 14 floors to 13 and 0.5 * 14 to 7.
constexpr double kFirstOfFive = 0.0, kLastOfFive = 0.9999;

// Each case scripts two draws, the battle roll and then the monster pick, and steps onto (x, y)
// from below; at level 2 the cases pin the edges of each part: rows 32 to 61 give rows 1 to 5,
// rows 62 to 87 give 6 to 10, rows 88 to 91 give 1 to 5 again, rows 92 to 110 give 11 to 15, and
// around (5, 115) to (8, 120) and at (150, 200) give 21 to 25, 16 to 20 or 20.
TEST(FieldEncounters, RollAndMonsterByLevelAndPlace) {
    struct Case {
        int level, x, y;
        double roll, pick;
        int expectedRoll, monster;
    };
    const Case cases[] = {
        // A beginner meets slimes only, wherever he is, and draws once.
        {1, 50, 40, kRoll13, kLastOfFive, 13, 1},
        {1, 8, 120, kRoll0, kLastOfFive, 0, 1},
        {1, 5, 130, kRoll0, kLastOfFive, 0, 1},
        // Later, five monsters to each part of the dungeon.
        {2, 50, 32, kRoll0, kFirstOfFive, 0, 1},
        {2, 50, 61, kRoll0, kLastOfFive, 0, 5},
        {2, 50, 62, kRoll0, kFirstOfFive, 0, 6},
        {2, 50, 87, kRoll13, kLastOfFive, 13, 10},
        {2, 50, 88, kRoll0, kLastOfFive, 0, 5},
        {2, 50, 89, kRoll0, kFirstOfFive, 0, 1},
        {2, 50, 91, kRoll0, kLastOfFive, 0, 5},
        {2, 50, 92, kRoll0, kFirstOfFive, 0, 11},
        {2, 1, 100, kRoll0, kFirstOfFive, 0, 11},
        {2, 199, 100, kRoll0, kLastOfFive, 0, 15},
        {2, 50, 110, kRoll0, kLastOfFive, 0, 15},
        {2, 50, 111, kRoll0, kFirstOfFive, 0, 1},
        {2, 5, 114, kRoll0, kLastOfFive, 0, 5},
        {2, 5, 115, kRoll0, kFirstOfFive, 0, 21},
        {2, 7, 120, kRoll0, kLastOfFive, 0, 25},
        {2, 8, 120, kRoll0, kFirstOfFive, 0, 16},
        {2, 150, 200, kRoll0, kLastOfFive, 0, 20},
        {20, 5, 120, kRoll7, kLastOfFive, 7, 25},
    };
    for (const Case& c : cases) {
        FieldGame g;
        GameState& s = g.state();
        s.Level = c.level;
        s.NoEncounter = 1;  // the roll is looked at here, not the battle
        // The roll is drawn before the pick, so the order of this list decides which draw is the
        // roll.
        g.rng().Script({c.roll, c.pick});
        g.Enter(c.x, c.y);
        const std::string what = "level " + std::to_string(c.level) + " at (" + std::to_string(c.x) + ", " +
                                 std::to_string(c.y) + ")";
        ASSERT_EQ(s.Hero().X, c.x) << what;
        ASSERT_EQ(s.Hero().Y, c.y) << what;
        EXPECT_EQ(s.EncounterRoll, c.expectedRoll) << what;
        // The enemy is loaded on every dungeon step even though the ward keeps the battle away.
        ExpectSameMonster(s.Enemy, s.MonsterTable[c.monster]);
        // At level 1 the pick is never drawn, so exactly one scripted draw remains.
        if (c.level == 1) {
            EXPECT_EQ(g.rng().ScriptedLeft(), 1u) << what << ": one draw at level 1";
        } else {
            EXPECT_EQ(g.rng().ScriptedLeft(), 0u) << what;
            // From level 2 the picked table row is also kept in MonsterNo.
            EXPECT_EQ(g.values().MonsterNo, c.monster) << what;
        }
        // Even the level 20 case, which rolls a seven, starts no battle while NoEncounter is set.
        EXPECT_FALSE(g.InBattle()) << what;
    }
}

TEST(FieldEncounters, TownStepsDrawNothingAndKeepRollAndEnemy) {
    FieldGame g;
    GameState& s = g.state();
    s.Level = 2;
    s.EncounterRoll = 5;
    // A stale roll and enemy that a town step must leave untouched.
    s.Enemy = s.MonsterTable[12];
    g.rng().Script({kRoll7, kFirstOfFive});
    g.Enter(50, 20);
    g.Enter(50, 31);  // from the dungeon's first row back into the town
    // Both scripted draws are still queued, so neither town step drew.
    EXPECT_EQ(g.rng().ScriptedLeft(), 2u);
    EXPECT_EQ(s.EncounterRoll, 5);
    EXPECT_EQ(s.Enemy.Name, s.MonsterTable[12].Name);
    EXPECT_FALSE(g.InBattle());
}

// Stepping right from (50, 50) lands on (51, 50), a dungeon cell, and the enemy is reloaded from
// the table at full strength whatever the last battle left.
TEST(FieldEncounters, EnemyIsRefilledOnEveryDungeonStep) {
    FieldGame g;
    GameState& s = g.state();
    s.NoEncounter = 1;
    g.t().Place(50, 50);
    for (int level : {1, 2}) {
        s.Level = level;
        for (double pick : {kFirstOfFive, 0.5, kLastOfFive}) {
            // A battle left the last monster beaten.
            s.Enemy.HitPoints = 0;
            g.rng().Script({kRoll0, pick});
            g.Press(ui::keys::kRight);
            // For example, a pick of 0.5 gives 1 + floor(2.5) = 3; a beginner always gets row 1.
            int expected = level == 1 ? 1 : 1 + static_cast<int>(pick * 5);
            ExpectSameMonster(s.Enemy, s.MonsterTable[expected]);
            g.rng().Seed(7);  // drop a draw a beginner left unused
        }
    }
}

// The draws 6.5/14 and 8.5/14 floor to rolls 6 and 8, either side of seven; only a roll of exactly
// seven fights.
TEST(FieldEncounters, ARollOfSevenStartsABattleWithThisStepsMonster) {
    struct Case {
        double roll;
        bool battle;
    };
    for (const Case& c : {Case{kRoll7, true}, {6.5 / 14, false}, {8.5 / 14, false}, {kRoll13, false}}) {
        FieldGame g;
        GameState& s = g.state();
        s.Level = 3;
        g.rng().Script({c.roll, kLastOfFive});
        g.Enter(50, 100);
        EXPECT_EQ(g.InBattle(), c.battle) << "draw " << c.roll;
        // The field screen is shown exactly when no battle is up.
        EXPECT_EQ(g.field().Visible(), !c.battle);
        // The pick 0.9999 at (50, 100) gives row 15 whether or not a battle starts.
        ExpectSameMonster(s.Enemy, s.MonsterTable[15]);
    }
}

TEST(FieldEncounters, TheWardKeepsASevenFromStartingABattleUntilItIsLifted) {
    FieldGame g;
    GameState& s = g.state();
    s.NoEncounter = 1;
    s.Level = 2;
    g.rng().Script({kRoll7, kFirstOfFive});
    // Row 70 lies in the part of rows 6 to 10, and the first-of-five pick gives row 6.
    g.Enter(50, 70);
    EXPECT_FALSE(g.InBattle());
    EXPECT_EQ(s.EncounterRoll, 7) << "the roll is kept";
    EXPECT_EQ(s.Enemy.Name, s.MonsterTable[6].Name);

    // Still warded, a town step leaves it so.
    g.Enter(50, 20);
    EXPECT_FALSE(g.InBattle());
    EXPECT_EQ(s.EncounterRoll, 7);

    // With the ward lifted (as the warp door does) the next step, even in the town, fights
    // the monster of that dungeon step.
    s.NoEncounter = 0;
    // No draw is left in the script, so this town step fights with the seven and the enemy kept
    // from the dungeon step.
    g.Enter(60, 20);
    EXPECT_TRUE(g.InBattle());
    EXPECT_EQ(s.Enemy.Name, s.MonsterTable[6].Name);
    EXPECT_EQ(g.rng().ScriptedLeft(), 0u);
}

// A staircase cell and the cell it leads to; codes '1' and '5' are the two ends of a pair.
struct StairsCase {
    int fromX, fromY, toX, toY;
    char code;
    std::optional<std::string> music;
    int opens;  // FloorOpen entry, or 0
};

TEST(FieldStairs, EveryStaircaseLeadsToItsPairWithMusicAndFloorsOpened) {
    const StairsCase cases[] = {
        {14, 16, 14, 46, '1', "sound\\dungeon", 0},
        {14, 46, 14, 16, '5', "sound\\machi", 0},
        {25, 57, 25, 87, '1', std::nullopt, 1},
        {25, 87, 25, 57, '5', std::nullopt, 0},
        {4, 76, 4, 106, '1', std::nullopt, 2},
        {4, 106, 4, 76, '5', std::nullopt, 0},
        {14, 107, 14, 124, '1', std::nullopt, 3},
        {14, 124, 14, 107, '5', std::nullopt, 0},
        {19, 119, 5, 130, '1', std::nullopt, 4},
        {5, 130, 19, 119, '5', std::nullopt, 0},
    };
    for (const StairsCase& c : cases) {
        // The arrival cell holds the other code of the pair, so the small map has both ends.
        const char back = c.code == '1' ? '5' : '1';
        FieldGame g({{c.fromX, c.fromY, c.code}, {c.toX, c.toY, back}});
        GameState& s = g.state();
        s.NoEncounter = 1;
        // A kept seven and the ward are set so the test can see both cleared on arrival.
        s.EncounterRoll = 7;
        g.rng().Script({kRoll7});  // a dungeon step would roll a seven
        // The number of sound calls before the step, to count only those the stairs make.
        const size_t sounds = g.t().sound().calls.size();
        g.EnterFromRight(c.fromX, c.fromY);

        const std::string what = "stairs at (" + std::to_string(c.fromX) + ", " + std::to_string(c.fromY) + ")";
        EXPECT_EQ(s.Hero().X, c.toX) << what;
        EXPECT_EQ(s.Hero().Y, c.toY) << what;
        // Every destination here is away from the map edges, so the view origin is the hero minus
        // 3 and the hero sits at view cell (3, 3).
        EXPECT_EQ(s.ViewX, c.toX - 3) << what;
        EXPECT_EQ(s.ViewY, c.toY - 3) << what;
        EXPECT_EQ(g.ViewCell(3, 3), g.HeroColour()) << what << ": the view is drawn there";
        EXPECT_EQ(s.EncounterRoll, 0) << what;
        EXPECT_EQ(s.NoEncounter, 0) << what;
        EXPECT_FALSE(g.InBattle()) << what;
        const auto& calls = g.t().sound().calls;
        if (c.music) {
            ASSERT_EQ(calls.size(), sounds + 1) << what;
            // Only the trip into the dungeon and the trip back to town change the music.
            EXPECT_EQ(calls.back(), (ui::RecordingSound::Call{*c.music, false})) << what;
        } else {
            EXPECT_EQ(calls.size(), sounds) << what << ": the music goes on";
        }
        // Only the floor that this staircase names is marked open; the way back opens none.
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(s.FloorOpen[k], k == c.opens ? 1 : 0) << what << " FloorOpen " << k;
        EXPECT_TRUE(g.t().boxes().Asked().empty()) << what << ": arriving runs no event";
    }
}

// Arriving on (25, 87), itself a staircase, does not send the hero back; he must step up to 86 and
// down again. Three zero rolls cover the dungeon steps without a battle.
TEST(FieldStairs, TheWayBackIsTakenBySteppingOffAndOnAgainAndLeavesTheFloorOpen) {
    FieldGame g({{25, 57, '1'}, {25, 87, '5'}});
    GameState& s = g.state();
    g.rng().Script({kRoll0, kRoll0, kRoll0});
    g.Enter(25, 57);
    ASSERT_EQ(s.Hero().Y, 87);
    EXPECT_EQ(s.FloorOpen[1], 1);
    g.Press(ui::keys::kUp);
    EXPECT_EQ(s.Hero().Y, 86);
    g.Press(ui::keys::kDown);
    EXPECT_EQ(s.Hero().X, 25);
    EXPECT_EQ(s.Hero().Y, 57);
    // The way back does not close the floor it opened.
    EXPECT_EQ(s.FloorOpen[1], 1);
}

// Stairs at a place no table lists leave the hero on the stair cell; the view origin is hero minus
// 3 held within 1 to 194, so the 7-cell view stays on the 200-cell map, e.g. (199, 199) gives 196,
// held to 194.
TEST(FieldStairs, StairsNoTableListsKeepTheHeroAndCentreTheViewInsideTheMap) {
    struct Case {
        int x, y;
        char code;
        int viewX, viewY;
    };
    for (const Case& c : {Case{2, 40, '1', 1, 37}, {50, 3, '5', 47, 1}, {1, 1, '1', 1, 1},
                          {199, 199, '5', 194, 194}, {100, 100, '1', 97, 97}, {150, 3, '1', 147, 1}}) {
        FieldGame g({{c.x, c.y, c.code}});
        GameState& s = g.state();
        s.NoEncounter = 1;
        g.rng().Script({kRoll7});
        g.EnterFromRight(c.x, c.y);
        const std::string what = "stairs at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
        EXPECT_EQ(s.Hero().X, c.x) << what;
        EXPECT_EQ(s.Hero().Y, c.y) << what;
        EXPECT_EQ(s.ViewX, c.viewX) << what;
        EXPECT_EQ(s.ViewY, c.viewY) << what;
        // The hero is drawn at his offset from the origin, e.g. (5, 5) for (199, 199).
        EXPECT_EQ(g.ViewCell(c.x - c.viewX, c.y - c.viewY), g.HeroColour()) << what;
        // The ward and the roll are cleared even where the stairs lead nowhere.
        EXPECT_EQ(s.NoEncounter, 0) << what;
        EXPECT_EQ(s.EncounterRoll, 0) << what;
        EXPECT_FALSE(g.InBattle()) << what;
    }
}

}  // namespace
}  // namespace veldane::testing
