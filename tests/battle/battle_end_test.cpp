// The end of a fight: rewards, level-ups, the way back to the field, defeat, the final
// boss, and Floor set back by every way out.

#include <algorithm>

#include "battle_fixture.h"
#include "core/catalogues.h"
#include "core/map.h"

namespace veldane::testing {
namespace {

using Strings = std::vector<std::string>;

// Adds Fell to the battle fixture, which most tests here use to reach the rewards through a
// one-blow victory.
class BattleEndTest : public BattleTest {
protected:
    // Fells monster `row` with one blow and stops at the rewards (MonsterFell).
    void Fell(int row) {
        Fight(row);
        // One hit point lets Attack(0.0) fell the monster; the Space then moves past the blow's
        // message to MonsterFell.
        s().Enemy.HitPoints = 1;
        Attack(0.0);
        Space();
        ASSERT_EQ(v().Phase, BattlePhase::MonsterFell);
    }
};

TEST_F(BattleEndTest, AVictoryWithoutLevelUpPaysAndReturnsToTheField) {
    s().Gil = 50;
    Fell(1);
    // Monster 1 pays one experience point and 2 gil: 50 + 2 = 52.
    Space();
    EXPECT_EQ(Lines(), (Strings{"1の経験値と", "2ギルを手に入れた！", "", ""}));
    EXPECT_EQ(s().Exp, 1);
    EXPECT_EQ(s().Gil, 52);
    EXPECT_EQ(field().lblMoney.Text(), "52") << "paid at once";
    EXPECT_EQ(v().Phase, BattlePhase::FightOver);
    // Changed after the fight is won, these values must still reach the field's labels on the way
    // back, so the labels are refreshed as the fight closes.
    s().HP = 7;
    s().MP = 3;
    Space();
    EXPECT_EQ(t.game().Battle(), nullptr);
    EXPECT_EQ(t.Active(), &field());
    EXPECT_EQ(field().lblHP.Text(), "7");
    EXPECT_EQ(field().lblMP.Text(), "3");
    EXPECT_EQ(v().Phase, BattlePhase::Commands);
    EXPECT_EQ(t.sound().playing, "sound\\dungeon");
    EXPECT_TRUE(t.sound().looping);
}

TEST_F(BattleEndTest, LevelUpSequenceShowsEachGainOnItsOwnSpace) {
    // Exp 17 plus monster 1's single point is enough for level 3, so the rewards lead to
    // LevelUpDue.
    s().Level = 2;
    s().Exp = 17;
    s().HP = 12;
    s().MaxHP = 20;
    s().MP = 5;
    s().MaxMP = 5;
    s().Strength = 10;
    s().Stamina = 8;
    Fell(1);
    Space();
    ASSERT_EQ(v().Phase, BattlePhase::LevelUpDue);

    Space();
    EXPECT_EQ(Lines(), (Strings{"あなたのレベルが上がった！", "", "", ""}));
    EXPECT_EQ(t.sound().calls.back(), (ui::RecordingSound::Call{"sound\\LevelUp", true}));
    EXPECT_EQ(v().Phase, BattlePhase::LevelUpTold);

    Script({0.2, 0.99, 0.0});  // HP 11; at level 2 MP draws nothing; strength 6, stamina 3
    Space();
    EXPECT_EQ(s().Level, 3);
    EXPECT_EQ(b().Lb_LV.Text(), "3");
    EXPECT_EQ(b().Label1.Text(), "最大ＨＰが11ポイント");
    // The state takes the new maximum at once: 20 + 11 = 31.
    EXPECT_EQ(s().MaxHP, 31);
    EXPECT_EQ(b().Lb_HP.Text(), "12 / 20") << "the panel shows the new maximum on the next Space";
    EXPECT_EQ(v().Phase, BattlePhase::MaxHPTold);

    Space();
    EXPECT_EQ(b().Lb_HP.Text(), "12 / 31") << "HP itself does not rise";
    EXPECT_EQ(b().Label2.Text(), "最大ＭＰが3ポイント");
    // The fixed 3 at level 2 lifts MaxMP from 5 to 8.
    EXPECT_EQ(s().MaxMP, 8);
    EXPECT_EQ(v().Phase, BattlePhase::MaxMPTold);

    Space();
    EXPECT_EQ(b().Lb_MP.Text(), "5 / 8");
    EXPECT_EQ(b().Label3.Text(), "力が6ポイント");
    EXPECT_EQ(s().Strength, 16);
    EXPECT_EQ(v().Phase, BattlePhase::StrengthTold);

    Space();
    EXPECT_EQ(Lines(), (Strings{"最大ＨＰが11ポイント", "最大ＭＰが3ポイント", "力が6ポイント", "体力が3ポイント上がった！"}));
    // Stamina 8 + 3 = 11; the fourth line closes the list of gains.
    EXPECT_EQ(s().Stamina, 11);
    EXPECT_EQ(v().Phase, BattlePhase::SpellToLearn);

    Space();
    EXPECT_EQ(Lines(), (Strings{"ファイアを覚えた", "", "", ""}));
    // SpellTable[6] is the spell learned on reaching level 3, shown as ファイア.
    EXPECT_EQ(s().SpellTable[6].Learned, 1);
    EXPECT_EQ(v().Phase, BattlePhase::FightOver);
    // Exactly three draws were taken: HP, strength and stamina.
    EXPECT_EQ(t.game().Rng().ScriptedLeft(), 0u);

    Space();
    EXPECT_EQ(t.game().Battle(), nullptr);
    // The field shows HP and MP unchanged by the rise: maximums grow, current values do not.
    EXPECT_EQ(field().lblHP.Text(), "12");
    EXPECT_EQ(field().lblMP.Text(), "5");
    EXPECT_EQ(t.sound().playing, "sound\\dungeon");
}

TEST_F(BattleEndTest, GainsAndSpellsByLevel) {
    // Every draw 0.99: the top of each range; a gain that draws nothing shows its fixed value.
    const struct {
        int level;
        int hpGain, mpGain;
        int draws;
        std::string spell;  // learned at level + 1
    } cases[] = {
        {1, 14, 0, 3, ""},          {2, 14, 3, 3, "ファイア"}, {3, 14, 4, 4, "ケアル"},
        {5, 14, 4, 4, ""},          {6, 16, 4, 4, "ファイラ"}, {7, 16, 4, 4, "リレミト"},
        {8, 16, 4, 4, "ケアルラ"},  {9, 16, 4, 4, "ファイガ"}, {10, 16, 5, 4, ""},
        {11, 19, 5, 4, "トヘロス"}, {14, 19, 5, 4, "メテオ"},  {15, 19, 5, 4, "ケアルガ"},
        {16, 24, 5, 4, ""},         {19, 24, 5, 4, "アルテマ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("from level " + std::to_string(c.level));
        // Clearing every spell first lets the count below prove that exactly one spell is learned.
        for (int i = 1; i <= kSpells; ++i) s().SpellTable[i].Learned = 0;
        s().Level = c.level;
        // One point short of ExpTable at this level; monster 1's single point completes it.
        s().Exp = s().ExpTable[c.level] - 1;
        s().MaxHP = 100;
        s().MaxMP = 10;
        s().Strength = 10;
        s().Stamina = 10;
        Fell(1);
        Space();
        ASSERT_EQ(v().Phase, BattlePhase::LevelUpDue);
        Space();
        // One 0.99 per draw the level takes: three at levels 1 and 2, where MP draws nothing, four
        // from level 3 on.
        for (int i = 0; i < c.draws; ++i) Script({0.99});
        // These four Spaces tell MaxHP, MaxMP, strength and stamina in turn.
        Space();
        Space();
        Space();
        Space();
        EXPECT_EQ(t.game().Rng().ScriptedLeft(), 0u);
        EXPECT_EQ(s().Level, c.level + 1);
        EXPECT_EQ(s().MaxHP, 100 + c.hpGain);
        EXPECT_EQ(s().MaxMP, 10 + c.mpGain);
        // With 0.99 strength gains 6 and stamina 5 in every case of the table: 10 + 6 and 10 + 5.
        EXPECT_EQ(s().Strength, 16);
        EXPECT_EQ(s().Stamina, 15);
        if (c.spell.empty()) {
            EXPECT_EQ(v().Phase, BattlePhase::FightOver);
        } else {
            ASSERT_EQ(v().Phase, BattlePhase::SpellToLearn);
            Space();
            EXPECT_EQ(b().Label1.Text(), c.spell + "を覚えた");
            int learned = 0;
            for (int i = 1; i <= kSpells; ++i) learned += s().SpellTable[i].Learned;
            EXPECT_EQ(learned, 1);
            EXPECT_EQ(v().Phase, BattlePhase::FightOver);
        }
        Space();
        ASSERT_EQ(t.game().Battle(), nullptr);
    }
}

TEST_F(BattleEndTest, NoLevelUpAtLevelTwenty) {
    // Level 20 is the top: a large Exp does not start the level-up steps.
    s().Level = 20;
    s().Exp = 900000;
    Fell(1);
    Space();
    EXPECT_EQ(v().Phase, BattlePhase::FightOver);
    EXPECT_EQ(s().Level, 20);
}

TEST_F(BattleEndTest, OneLevelPerVictory) {
    s().Level = 5;
    s().Exp = 300;  // enough for levels 6 and 7
    Fell(1);
    Space();
    ASSERT_EQ(v().Phase, BattlePhase::LevelUpDue);
    // Four 0.0 draws, one each for HP, MP, strength and stamina at level 5.
    Script({0.0, 0.0, 0.0, 0.0});
    Space();
    Space();
    Space();
    Space();
    Space();
    EXPECT_EQ(s().Level, 6);
    EXPECT_EQ(v().Phase, BattlePhase::FightOver) << "level 6 teaches nothing, and no second rise follows";
    Space();
    ASSERT_EQ(t.game().Battle(), nullptr);

    // A second victory with the leftover experience goes on to level 7, which teaches ファイラ.
    Fell(1);
    Space();
    ASSERT_EQ(v().Phase, BattlePhase::LevelUpDue) << "the next victory raises the next level";
    Script({0.0, 0.0, 0.0, 0.0});
    Space();
    Space();
    Space();
    Space();
    Space();
    EXPECT_EQ(s().Level, 7);
    ASSERT_EQ(v().Phase, BattlePhase::SpellToLearn);
    Space();
    EXPECT_EQ(b().Label1.Text(), "ファイラを覚えた");
}

TEST_F(BattleEndTest, DefeatWakesTheHeroInTownWithHalfHisGil) {
    const struct {
        int gil, gilAfter;
        int floor;
    } cases[] = {{51, 25, 0}, {1, 0, 0}, {50, 25, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("gil " + std::to_string(c.gil));
        // The hero stands away from town so the move back is seen.
        t.Place(60, 100);
        s().Gil = c.gil;
        s().Level = 4;
        s().Exp = 50;
        s().HP = 1;
        s().MaxHP = 40;
        s().MP = 0;
        s().MaxMP = 9;
        s().Floor = c.floor;
        // Monster 27 is fought on floor 2, monster 2 on floor 0.
        Fight(c.floor == 0 ? 2 : 27);
        // The monster survives the blow, and with 1 HP the hero falls to its strike.
        s().Enemy.HitPoints = 5000;
        Attack(0.0);
        MonsterStrikes(0.0, 0.0);
        ASSERT_EQ(v().Phase, BattlePhase::HeroFell);
        Space();
        EXPECT_EQ(Lines(), (Strings{"あなたは死んでしまいました・・・", "", "", ""}));
        EXPECT_EQ(v().Phase, BattlePhase::DeathTold);
        Space();

        EXPECT_EQ(t.game().Battle(), nullptr);
        EXPECT_EQ(t.Active(), &field());
        // HP and MP come back full, 40 and 9, from MaxHP and MaxMP.
        EXPECT_EQ(s().HP, 40);
        EXPECT_EQ(s().MP, 9);
        EXPECT_EQ(s().Gil, c.gilAfter);
        EXPECT_EQ(field().lblHP.Text(), "40");
        EXPECT_EQ(field().lblMP.Text(), "9");
        EXPECT_EQ(field().lblMoney.Text(), std::to_string(c.gilAfter));
        // Whatever the place of the fight, the hero wakes at (14, 4) with the view at (11, 1).
        EXPECT_EQ(s().Hero().X, 14);
        EXPECT_EQ(s().Hero().Y, 4);
        EXPECT_EQ(s().ViewX, 11);
        EXPECT_EQ(s().ViewY, 1);
        EXPECT_EQ(t.sound().playing, "sound\\machi");
        EXPECT_TRUE(t.sound().looping);
        EXPECT_EQ(field().lblStatus.Text(), "死んでしまうとはなにごとじゃ！しかたない、もう一度だけチャンスをやろう");
        EXPECT_EQ(v().Phase, BattlePhase::Commands);
        // Floor is 0 again even after dying on floor 2.
        EXPECT_EQ(s().Floor, 0);
        EXPECT_EQ(s().Level, 4) << "defeat keeps the hero's level and experience";
        EXPECT_EQ(s().Exp, 50);
        // The town greeting clears itself after 3000 ms.
        t.Advance(3000);
        EXPECT_EQ(field().lblStatus.Text(), "");
    }
}

TEST_F(BattleEndTest, BeatingTheFinalBossOpensTheEnding) {
    t.Place(kGrassX, kGrassY);  // where the boss stands
    // Floor 6 and monster 31 make this the final boss fight.
    s().Floor = 6;
    s().Level = 1;
    Fell(31);
    Space();
    EXPECT_EQ(t.game().Battle(), nullptr);
    EXPECT_EQ(t.game().Field(), nullptr) << "the field is closed too";
    EXPECT_NE(t.game().Ending(), nullptr);
    EXPECT_EQ(s().Exp, 60000);
    EXPECT_EQ(s().Level, 1) << "no level-up follows";
    // The boss's cell turns to floor, as a guardian's does.
    EXPECT_EQ(TileAt(s(), kGrassX, kGrassY), kFloor);
    const auto& calls = t.sound().calls;
    // Searching for the empty Call only from the battle music on ensures the stop came at the end
    // of this fight.
    auto battleMusic = std::find(calls.begin(), calls.end(), ui::RecordingSound::Call{"sound\\battle", false});
    ASSERT_NE(battleMusic, calls.end());
    EXPECT_NE(std::find(battleMusic, calls.end(), ui::RecordingSound::Call{}), calls.end())
        << "the field's unload step stopped the sound";
}

TEST_F(BattleEndTest, EveryWayOutOfAFixedBattleSetsFloorBack) {
    // A guardian: no flight, and the victory turns its cell into floor.
    Sturdy();
    // At level 20 no level-up steps come between the victory and FightOver.
    s().Level = 20;
    t.Place(kGuardianX, kGuardianY);
    s().Floor = 1;
    Fight(26);
    // A 0.0 draw still fails to flee the guardian, unlike the random fight below with the same
    // draw.
    Script({0.0});
    Command(3);
    EXPECT_EQ(b().Label2.Text(), "しかし追いつかれてしまった！");
    MonsterStrikes(0.0, 0.0);
    Space();
    // One hit point so Command(0) fells the guardian; the two Spaces reach the rewards and then
    // FightOver.
    s().Enemy.HitPoints = 1;
    Script({0.0});
    Command(0);
    Space();
    Space();
    EXPECT_EQ(TileAt(s(), kGuardianX, kGuardianY), kFloor);
    EXPECT_EQ(v().Phase, BattlePhase::FightOver);
    Space();
    // Leaving the guardian fight sets Floor from 1 back to 0.
    EXPECT_EQ(s().Floor, 0);

    // A random battle after it can be fled ...
    t.Place(kGrassX, kGrassY);
    // The same 0.0 draw that failed against the guardian lets the hero flee here.
    Fight(1);
    Script({0.0});
    Command(3);
    EXPECT_EQ(b().Label1.Text(), "あなたは逃げ出した・・・");
    Space();
    ASSERT_EQ(t.game().Battle(), nullptr);

    // ... left through the warp door ...
    Give({kWarpDoor});
    // With the warp door given, command 2 takes the hero out of the fight.
    Fight(1);
    Command(2);
    Space();
    EXPECT_EQ(b().Label2.Text(), "戦闘から逃げ出した！");
    Space();
    ASSERT_EQ(t.game().Battle(), nullptr);

    // ... and won without touching the cell under the hero.
    Fell(1);
    Space();
    Space();
    ASSERT_EQ(t.game().Battle(), nullptr);
    // The random win leaves the grass under the hero as it was, unlike the guardian's cell.
    EXPECT_EQ(TileAt(s(), kGrassX, kGrassY), kGrass);
    EXPECT_EQ(s().Floor, 0);
}

}  // namespace
}  // namespace veldane::testing
