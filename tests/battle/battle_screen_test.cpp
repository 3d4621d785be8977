// Opening a battle: layout, the monster's picture, the first messages, and what the
// screen keeps or sets back from one battle to the next.

#include "battle_fixture.h"

namespace veldane::testing {
namespace {

namespace keys = ui::keys;

TEST_F(BattleTest, OpensOverTheFieldWithItsLayoutAndFirstMessages) {
    // HP 8 against the new game's maximum of 10 gives the "8 / 10" read below. An EncounterRoll of
    // 7, set before the fight, makes its reset to 0 visible.
    s().HP = 8;
    s().EncounterRoll = 7;
    BattleScreen& battle = Fight(2);

    EXPECT_EQ(t.Active(), &battle);
    EXPECT_FALSE(field().Visible()) << "the field hides behind the battle";
    EXPECT_EQ(battle.Caption(), "Form1");
    EXPECT_EQ(battle.BackColor(), ui::colours::kBlack);
    EXPECT_EQ(battle.Width(), 6600);
    EXPECT_EQ(battle.Height(), 4200);
    // The window is centred on a 1920 by 1080 screen counted at 15 twips per pixel. Across: (28800
    // - 6600) / 2 = 11100. Down: (16200 - 4200) / 2 = 6000.
    EXPECT_EQ(battle.Left(), (1920 * 15 - 6600) / 2);
    EXPECT_EQ(battle.Top(), (1080 * 15 - 4200) / 2);
    EXPECT_EQ(s().EncounterRoll, 0) << "the roll that started the fight cannot start another";
    EXPECT_EQ(t.sound().playing, "sound\\battle");
    EXPECT_TRUE(t.sound().looping);

    EXPECT_EQ(battle.Lb_LV.Text(), "1");
    EXPECT_EQ(battle.Lb_HP.Text(), "8 / 10");
    EXPECT_EQ(battle.Lb_MP.Text(), "0 / 0");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ゴブリンが現れた！", "コマンドを選択してください", "", ""}));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false, false}));

    // Labels: white PGothic 12 bold on black; the values aligned as the panel wants them.
    for (const ui::Label* l : {&battle.Label5, &battle.Lb_LV, &battle.lbl_hp, &battle.Lb_HP, &battle.lbl_mp,
                               &battle.Lb_MP, &battle.lb1, &battle.lb2, &battle.lb3, &battle.lb4, &battle.Label1,
                               &battle.Label2, &battle.Label3, &battle.Label4}) {
        EXPECT_EQ(l->GetFont(), (ui::Font{ui::FontFace::PGothic, 12, true}));
        EXPECT_EQ(l->ForeColor(), ui::colours::kWhite);
        EXPECT_EQ(l->BackColor(), ui::colours::kBlack);
        EXPECT_FALSE(l->Transparent());
    }
    EXPECT_EQ(battle.Lb_LV.Alignment(), ui::Align::Right);
    EXPECT_EQ(battle.Lb_HP.Alignment(), ui::Align::Centre);
    for (const ui::Shape* shape : {&battle.Shape1, &battle.Shape2, &battle.Shape3}) {
        EXPECT_EQ(shape->BorderColor(), ui::colours::kWhite);
        EXPECT_EQ(shape->BorderPixels(), 3);
    }

    // Places in twips, within the screen or within Frame1.
    EXPECT_EQ(battle.Pic2.ScreenLeft(), 3000);
    EXPECT_EQ(battle.Pic2.ScreenTop(), 240);
    EXPECT_EQ(battle.Pic1.ScreenLeft(), 240 + 120);
    EXPECT_EQ(battle.Pic1.Top(), 120);
    EXPECT_EQ(battle.lb4.ScreenTop(), 1920 + 1200);
    EXPECT_EQ(battle.Label4.ScreenTop(), 3120);
    EXPECT_EQ(battle.Line1.Colour(), (ui::Rgb{255, 0, 0}));
    EXPECT_EQ(battle.Line1.ScreenLeft(), 3000);
    EXPECT_EQ(battle.Line1.X1(), 2400);
    EXPECT_EQ(battle.Line1.Y2(), 1440);
    EXPECT_FALSE(battle.Line1.Visible());
    EXPECT_TRUE(battle.Pic2.Visible());
    EXPECT_EQ(battle.Pic1.Picture().Pixels(), t.pictures().cursorArrow.Pixels());
    // No effect timer runs until an attack or spell starts one.
    for (const ui::Timer* timer : {&battle.Tmr1, &battle.tmr2, &battle.tmr3, &battle.tmr4})
        EXPECT_FALSE(timer->Enabled());
}

TEST_F(BattleTest, ShowsThePictureOfTheMonstersKindAtItsSize) {
    // Rows: the slimes share kind 0, Diabolos is kind 9, the golem kind 14.
    const struct { int row, kind; } cases[] = {{1, 0}, {7, 0}, {16, 0}, {31, 9}, {26, 14}, {13, 1}};
    for (const auto& c : cases) {
        BattleScreen& battle = Fight(c.row);
        EXPECT_EQ(battle.Pic2.Picture().Pixels(), t.pictures().monsters[c.kind].Pixels()) << "row " << c.row;
        // 160 by 96 pixels at 15 twips each, whatever the kind.
        EXPECT_EQ(battle.Pic2.Width(), 160 * 15);
        EXPECT_EQ(battle.Pic2.Height(), 96 * 15);
        // Close, Show and Collect are enough here without Abandon, since no key has moved the
        // phase or the menu page.
        t.app().Close(battle);
        t.app().Show(field());
        t.app().Collect();
    }
}

TEST_F(BattleTest, OnlyUpDownSpaceAndVAct) {
    Fight(1);
    // In the command phase none of these keys changes the active screen, the phase or the arrow.
    // No status screen is created either.
    Press({keys::kB, keys::kLeft, keys::kRight, keys::kS, keys::kV});
    EXPECT_EQ(t.Active(), &b()) << "no status screen from a battle";
    EXPECT_EQ(v().Phase, BattlePhase::Commands);
    EXPECT_EQ(b().Pic1.Top(), 120);
    EXPECT_EQ(t.game().Status(), nullptr);
}

TEST_F(BattleTest, CursorWrapsAndStartsOnAttackInTheNextBattle) {
    Fight(1);
    // Each Down moves the arrow 360 twips: attack at 120, magic 480, item 840, flee 1200. The
    // fourth Down wraps from flee back to attack and the fifth reaches magic again.
    const int expected[] = {480, 840, 1200, 120, 480};
    for (int top : expected) {
        t.Press(keys::kDown);
        EXPECT_EQ(b().Pic1.Top(), top);
    }
    t.Press(keys::kUp);
    t.Press(keys::kUp);
    EXPECT_EQ(b().Pic1.Top(), 1200) << "Up from attack wraps to flee";
    // With the arrow on flee, a draw of 0.0 escapes. The first Space then ends the fight and the
    // second returns to the field, destroying the battle screen.
    Script({0.0});
    Space();  // flees
    Space();  // back to the field
    ASSERT_EQ(t.game().Battle(), nullptr);

    // The last battle ended with the arrow on flee, yet a new battle starts with it back on attack
    // in the command phase.
    Fight(1);
    EXPECT_EQ(b().Pic1.Top(), 120);
    EXPECT_EQ(v().Phase, BattlePhase::Commands);
}

TEST_F(BattleTest, ATurnRunsFromCommandsToTheMonsterAndBack) {
    // Sturdy keeps the hero alive through the slime's blow so the turn can come all the way round.
    Sturdy();
    Fight(1);
    Attack(0.0);
    EXPECT_EQ(v().Phase, BattlePhase::HeroActed);
    EXPECT_FALSE(b().Frame1.Visible()) << "the attack hides the command menu";
    EXPECT_FALSE(b().Shape2.Visible());
    MonsterStrikes(0.0, 0.0);
    EXPECT_EQ(v().Phase, BattlePhase::MonsterStruck);
    EXPECT_FALSE(b().Frame1.Visible());
    // The third Space closes the monster's message. It brings back the menu and its shape, a
    // single prompt line and the arrow on attack.
    Space();
    EXPECT_EQ(v().Phase, BattlePhase::Commands);
    EXPECT_TRUE(b().Frame1.Visible());
    EXPECT_TRUE(b().Shape2.Visible());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"コマンドを選択してください", "", "", ""}));
    EXPECT_EQ(b().Pic1.Top(), 120);
}

TEST_F(BattleTest, ClosingTheWindowDuringABattleEndsTheProgram) {
    BattleScreen& battle = Fight(1);
    // The attack starts the slash timer, so the window is closed while an effect is running.
    Attack(0.0);  // an effect runs
    t.app().RequestClose(battle);
    t.app().Collect();
    // Closing the battle's window ends more than the battle. It removes every screen, stops the
    // app and silences the music, and the last sound call recorded is an empty Call.
    EXPECT_TRUE(t.app().Screens().empty());
    EXPECT_FALSE(t.app().Running());
    EXPECT_EQ(t.sound().playing, "");
    ASSERT_FALSE(t.sound().calls.empty());
    EXPECT_EQ(t.sound().calls.back(), ui::RecordingSound::Call{});
    t.Advance(1000);  // no timer of a closed screen fires
}

}  // namespace
}  // namespace veldane::testing
