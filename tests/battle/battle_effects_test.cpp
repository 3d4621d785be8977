// The four 50 ms effects: the picture shake with the slash, the window shake and the
// white and red flashes.

#include "battle_fixture.h"

namespace veldane::testing {
namespace {

// Background colours the effect tests compare BackColor against: white and red for the flash
// steps, black for every other step and for a plain shake.
constexpr ui::Rgb kWhite{255, 255, 255};
constexpr ui::Rgb kRed{255, 17, 17};
constexpr ui::Rgb kBlack{0, 0, 0};

TEST_F(BattleTest, PictureShakesUnderTheSlashAndComesBack) {
    Sturdy();
    BattleScreen& battle = Fight(13);
    Attack(0.0);
    EXPECT_TRUE(battle.Line1.Visible());
    // The slash starts tmr2 at 50 ms, so each Advance(50) below runs exactly one shake step.
    EXPECT_EQ(battle.tmr2.Interval(), 50);
    // Picture left after each tick: 200 to the left of its rest place 3000, back, 200 to the
    // right, back again.
    const int lefts[] = {2800, 3000, 3200, 3000};
    for (int left : lefts) {
        t.Advance(50);
        EXPECT_EQ(battle.Pic2.ScreenLeft(), left);
        EXPECT_EQ(battle.Line1.ScreenLeft(), left) << "the slash moves with the picture";
        EXPECT_FALSE(battle.Line1.Visible()) << "the slash shows for one interval";
    }
    // After the fourth step the timer is off and the step counter is back at 0, so further time
    // must not move the picture.
    EXPECT_FALSE(battle.tmr2.Enabled());
    EXPECT_EQ(v().PictureFxStep, 0);
    t.Advance(200);
    EXPECT_EQ(battle.Pic2.ScreenLeft(), 3000);
}

TEST_F(BattleTest, WindowEffectsRunFourStepsAndStop) {
    enum Which { Shake, WhiteFlash, RedFlash };
    const struct {
        int row;
        double styleDraw;
        Which which;
    } cases[] = {{1, 0.0, Shake}, {5, 0.7, WhiteFlash}, {13, 0.7, RedFlash}};
    for (const auto& c : cases) {
        SCOPED_TRACE("monster " + std::to_string(c.row));
        Sturdy();
        BattleScreen& battle = Fight(c.row);
        // High hit points keep the monster standing after the blow, so it can strike back.
        s().Enemy.HitPoints = 1000;
        Attack(0.0);
        t.Advance(200);  // the picture shake is over
        const int origin = battle.Left();
        MonsterStrikes(0.0, c.styleDraw);
        for (int step = 0; step < 4; ++step) {
            t.Advance(50);
            const int offsets[] = {-200, 0, 200, 0};
            // Only a shake moves the window, for example origin - 200 on step 0 and origin + 200
            // on step 2.
            EXPECT_EQ(battle.Left(), origin + (c.which == Shake ? offsets[step] : 0)) << "step " << step;
            const ui::Rgb flash = c.which == WhiteFlash ? kWhite : c.which == RedFlash ? kRed : kBlack;
            // Even steps show the flash colour and odd ones black; for a shake the flash colour is
            // black, so the background never changes.
            EXPECT_EQ(battle.BackColor(), step % 2 == 0 ? flash : kBlack) << "step " << step;
        }
        // Each of the four effect timers must be off after four steps, whichever effect ran.
        for (const ui::Timer* timer : {&battle.Tmr1, &battle.tmr2, &battle.tmr3, &battle.tmr4})
            EXPECT_FALSE(timer->Enabled());
        EXPECT_EQ(v().ScreenFxStep, 0);
        EXPECT_EQ(battle.WhiteFlashStep(), 0);
        EXPECT_EQ(battle.RedFlashStep(), 0);
        Abandon();
    }
}

TEST_F(BattleTest, OverlappingEffectsEachFinishTheirOwnSteps) {
    Sturdy();
    s().SpellTable[6].Learned = 1;
    s().MP = s().MaxMP = 10;
    BattleScreen& battle = Fight(13);
    const int origin = battle.Left();

    // A spell's white flash, and within it the monster's shake.
    Script({0.0});
    // The Fire spell's white flash runs on tmr3; the strike at 100 ms starts the shake on Tmr1
    // while two flash steps are still left.
    battle.CastBattleSpell(Spell::Fire);
    t.Advance(100);  // the flash is half way
    MonsterStrikes(0.0, 0.0);
    ASSERT_TRUE(battle.Tmr1.Enabled());
    // At 250 ms the flash has had its four steps and stopped, while the shake, started 150 ms ago,
    // sits on its third step at +200.
    t.Advance(150);
    EXPECT_FALSE(battle.tmr3.Enabled());
    EXPECT_EQ(battle.BackColor(), kBlack);
    EXPECT_EQ(battle.Left(), origin + 200) << "the shake is on its own third step";
    // The shake's fourth step at 300 ms brings the window home and stops Tmr1, so each effect
    // counts its own steps.
    t.Advance(50);
    EXPECT_FALSE(battle.Tmr1.Enabled());
    EXPECT_EQ(battle.Left(), origin);

    // A white flash, and within it the monster's red flash.
    Space();
    Script({0.0});
    battle.CastBattleSpell(Spell::Fire);
    t.Advance(100);
    MonsterStrikes(0.0, 0.7);  // the dragon breathes fire
    ASSERT_TRUE(battle.tmr4.Enabled());
    // At 200 ms the white flash has ended and the red one, 100 ms in, is on its black second step.
    t.Advance(100);
    EXPECT_FALSE(battle.tmr3.Enabled());
    EXPECT_EQ(battle.BackColor(), kBlack);
    t.Advance(50);
    EXPECT_EQ(battle.BackColor(), kRed) << "the red flash goes on with its own steps";
    t.Advance(50);
    EXPECT_EQ(battle.BackColor(), kBlack);
    EXPECT_FALSE(battle.tmr4.Enabled());
    EXPECT_EQ(battle.WhiteFlashStep(), 0);
    EXPECT_EQ(battle.RedFlashStep(), 0);
}

TEST_F(BattleTest, StartingARunningEffectRestartsNothing) {
    Sturdy();
    BattleScreen& battle = Fight(13);
    const int origin = battle.Left();
    // Attack and strike start both shakes together; after 100 ms each is at its second step, back
    // at rest.
    Attack(0.0);
    MonsterStrikes(0.0, 0.0);
    t.Advance(100);
    Space();
    Attack(0.0);               // the picture still shakes
    MonsterStrikes(0.0, 0.0);  // and so does the window
    EXPECT_EQ(battle.Left(), origin) << "half way: back at its place";
    // Had the second starts reset the steps, the timers would still run after these 100 ms; four
    // steps end at 200 ms in all.
    t.Advance(100);
    EXPECT_FALSE(battle.tmr2.Enabled());
    EXPECT_FALSE(battle.Tmr1.Enabled());
    EXPECT_EQ(battle.Pic2.ScreenLeft(), 3000);
    EXPECT_EQ(battle.Left(), origin);
}

TEST_F(BattleTest, ANewBattleStartsItsEffectsFromTheFirstStep) {
    Sturdy();
    Fight(13);
    Attack(0.0);
    t.Advance(100);
    MonsterStrikes(0.0, 0.0);
    t.Advance(50);
    // At 150 ms the picture shake is on step 3 and the window shake, started 50 ms ago, on step 1.
    ASSERT_EQ(v().PictureFxStep, 3);
    ASSERT_EQ(v().ScreenFxStep, 1);
    Space();
    Script({0.0});
    Command(3);  // flees while both effects run
    Space();
    ASSERT_EQ(t.game().Battle(), nullptr);
    EXPECT_EQ(v().PictureFxStep, 3) << "cut off with the screen";

    BattleScreen& battle = Fight(13);
    // The window centred across 1920 * 15: (28800 - 6600) / 2 = 11100.
    const int centred = (1920 * 15 - 6600) / 2;
    EXPECT_EQ(battle.Left(), centred);
    EXPECT_EQ(v().PictureFxStep, 0);
    EXPECT_EQ(v().ScreenFxStep, 0);
    EXPECT_EQ(battle.WhiteFlashStep(), 0);
    EXPECT_EQ(battle.RedFlashStep(), 0);
    Attack(0.0);
    t.Advance(50);
    // 2800 only appears on a shake's first step, so the counter did restart.
    EXPECT_EQ(battle.Pic2.ScreenLeft(), 2800) << "the first step";
    MonsterStrikes(0.0, 0.0);
    t.Advance(50);
    EXPECT_EQ(battle.Left(), centred - 200);
    // At 250 ms both shakes have run their four steps and are at rest again.
    t.Advance(150);
    EXPECT_EQ(battle.Pic2.ScreenLeft(), 3000);
    EXPECT_EQ(battle.Left(), centred);
}

}  // namespace
}  // namespace veldane::testing
