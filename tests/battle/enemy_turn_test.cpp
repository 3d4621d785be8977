// The monster's turn: it falls, or strikes with its plain or its special attack.

#include "battle_fixture.h"

namespace veldane::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(BattleTest, MonsterDamageAtItsEdges) {
    // The hero of a new game: armour 2 + stamina 2, defence 4.
    const struct {
        int row;
        int armour;
        double bonusDraw, styleDraw;
        int damage;
        std::string attack;
    } cases[] = {
        {1, 2, 0.99, 0.0, 1, "スライムの攻撃！"},            // 2 less 4/5 rounded up
        {2, 2, 0.0, 0.0, 3, "ゴブリンの攻撃！"},
        {2, 2, 0.99, 0.5, 4, "ゴブリンの攻撃！"},            // bonus 1
        {2, 70, 0.0, 0.0, 1, "ゴブリンの攻撃！"},            // formula below 1
        {31, 2, 0.0, 0.0, 79, "ディアボロスの攻撃！"},        // the plain attack by the formula
        {31, 2, 0.99, 0.67, 50, "ディアボロスのいてつく波動！"},  // fixed, whatever the armour
        {31, 70, 0.0, 0.67, 50, "ディアボロスのいてつく波動！"},
        {30, 70, 0.5, 0.67, 40, "バハムートの波動砲！"},
        {27, 45, 0.5, 0.99, 20, "イフリートの地獄の炎！"},
        {27, 2, 0.0, 0.0, 27, "イフリートの攻撃！"},          // 28 less 1
    };
    for (const auto& c : cases) {
        s().ArmorPower = c.armour;
        // Sturdy comes after the armour so 999 HP absorbs every case, and HP reads as 999 less the
        // damage.
        Sturdy();
        Fight(c.row);
        // The hero attacks first with draw 0 so that the next Space is the monster's turn. That
        // turn takes the bonus draw, then the style draw.
        Attack(0.0);
        MonsterStrikes(c.bonusDraw, c.styleDraw);
        SCOPED_TRACE(c.attack);
        EXPECT_EQ(v().Damage, c.damage);
        EXPECT_EQ(b().Label3.Text(), c.attack);
        EXPECT_EQ(b().Label4.Text(), std::to_string(c.damage) + "のダメージを受けた！");
        EXPECT_EQ(s().HP, 999 - c.damage);
        EXPECT_EQ(b().Lb_HP.Text(), std::to_string(999 - c.damage) + " / 999");
        EXPECT_EQ(v().Phase, BattlePhase::MonsterStruck);
        // Abandon resets the phase and page left at MonsterStruck, so the next Fight opens on the
        // command menu.
        Abandon();
    }
}

// A style draw of 0.7 makes every kind use its special attack, style 2, named in Label3. Each
// special starts exactly one effect timer: Tmr1 shakes, tmr3 flashes white, tmr4 flashes red.
TEST_F(BattleTest, EachKindHasItsSpecialAttackAndEffect) {
    enum Effect { Shake, White, Red };
    const struct {
        int row;
        std::string text;
        Effect effect;
    } cases[] = {
        {1, "スライムは粘液を飛ばした！", Shake},    {13, "ドラゴンは炎をはいた！", Red},
        {10, "ガーゴイルの急降下！", Shake},         {2, "ゴブリンは槍を投げた！", Shake},
        {5, "プチマージはサンダーを唱えた！", White}, {6, "ウォームの噛みつき！", Shake},
        {9, "シャドーの怨霊攻撃！", Shake},          {8, "シーフはナイフで刺した！", Shake},
        {4, "スケルトンJrは骨を投げた！", Shake},     {31, "ディアボロスのいてつく波動！", White},
        {30, "バハムートの波動砲！", White},         {3, "オーガの毒攻撃！", Shake},
        {15, "デーモンに喰われた！", Shake},          {27, "イフリートの地獄の炎！", Red},
        {26, "ゴーレムのパンチ攻撃！", Shake},
    };
    for (const auto& c : cases) {
        Sturdy();
        BattleScreen& battle = Fight(c.row);
        // A monster with 10000 hit points outlives the hero's attack, so every kind gets its turn.
        s().Enemy.HitPoints = 10000;
        Attack(0.0);
        MonsterStrikes(0.0, 0.7);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(v().AttackStyle, 2);
        EXPECT_EQ(battle.Label3.Text(), c.text);
        EXPECT_EQ(battle.Tmr1.Enabled(), c.effect == Shake);
        EXPECT_EQ(battle.tmr3.Enabled(), c.effect == White);
        EXPECT_EQ(battle.tmr4.Enabled(), c.effect == Red);
        Abandon();
    }
    // The plain attack shakes the window, whatever the kind.
    Sturdy();
    BattleScreen& battle = Fight(27);
    Attack(0.0);
    // A style draw of 0.66 gives style 1 here, while 0.67 already gives the special in the damage
    // cases. The split lies between the two.
    MonsterStrikes(0.0, 0.66);
    EXPECT_EQ(v().AttackStyle, 1);
    EXPECT_EQ(battle.Label3.Text(), "イフリートの攻撃！");
    EXPECT_TRUE(battle.Tmr1.Enabled());
    EXPECT_FALSE(battle.tmr4.Enabled());
}

// With default strength and weapon, 6 hit points and 5 both fall. 7 is left with 1 and strikes
// back.
TEST_F(BattleTest, TheMonsterFallsAtZeroHitPointsOnly) {
    // Slime, defence 6: an attack with draw 0 deals 6.
    const struct {
        int hitPoints;
        bool falls;
    } cases[] = {{6, true}, {5, true}, {7, false}};
    for (const auto& c : cases) {
        Sturdy();
        Fight(1);
        s().Enemy.HitPoints = c.hitPoints;
        Attack(0.0);
        // Two draws are scripted as a striking monster would take them.
        Script({0.0, 0.0});
        Space();
        SCOPED_TRACE("hit points " + std::to_string(c.hitPoints));
        if (c.falls) {
            EXPECT_EQ(v().Phase, BattlePhase::MonsterFell);
            EXPECT_FALSE(b().Pic2.Visible());
            EXPECT_EQ(Lines(), (Strings{"あなたの攻撃！", "6のダメージを与えた！", "スライムを倒した！", ""}));
            EXPECT_EQ(t.game().Rng().ScriptedLeft(), 2u) << "a fallen monster draws nothing";
            EXPECT_FALSE(b().Frame1.Visible()) << "the menu stays hidden to the end";
            // The two unused draws are drawn off so they do not feed the next case.
            t.game().Rng().Next();
            t.game().Rng().Next();
        } else {
            EXPECT_EQ(v().Phase, BattlePhase::MonsterStruck);
            EXPECT_TRUE(b().Pic2.Visible());
            EXPECT_EQ(s().Enemy.HitPoints, 1);
        }
        Abandon();
    }
}

// HP 2 and HP 3 both end at 0, and the phase becomes HeroFell. HP 4 is left with 1 and the fight
// goes on.
TEST_F(BattleTest, TheHeroFallsWhenTheBlowReachesHisHP) {
    // A goblin's blow with draw 0 deals 3.
    const struct {
        int hp;
        BattlePhase phase;
        int hpAfter;
    } cases[] = {{2, BattlePhase::HeroFell, 0}, {3, BattlePhase::HeroFell, 0}, {4, BattlePhase::MonsterStruck, 1}};
    for (const auto& c : cases) {
        s().HP = c.hp;
        s().MaxHP = 40;
        Fight(2);
        // 1000 hit points let the goblin survive the hero's attack and strike.
        s().Enemy.HitPoints = 1000;
        Attack(0.0);
        MonsterStrikes(0.0, 0.0);
        SCOPED_TRACE("HP " + std::to_string(c.hp));
        EXPECT_EQ(s().HP, c.hpAfter);
        EXPECT_EQ(b().Lb_HP.Text(), std::to_string(c.hpAfter) + " / 40");
        EXPECT_EQ(v().Phase, c.phase);
        Abandon();
    }
}

}  // namespace
}  // namespace veldane::testing
