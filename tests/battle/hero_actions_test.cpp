// The hero's turn: the attack, flight, spells, items, and the magic and item menus.

#include "battle_fixture.h"
#include "core/catalogues.h"

namespace veldane::testing {
namespace {

namespace keys = ui::keys;

using Strings = std::vector<std::string>;
using Flags = std::vector<bool>;

// ---- Attack --------------------------------------------------------------------

TEST_F(BattleTest, HeroAttackDamageAtItsEdges) {
    // The cases fit P = weapon + strength, bonus = floor(P × draw / 2), damage = P + bonus -
    // ceil(defence / 5), at least 1. Last row: P = 99 + 134 = 233, bonus floor(233 × 0.99 / 2) =
    // floor(115.3) = 115, defence 300 takes 60, so 233 + 115 - 60 = 288.
    const struct {
        int weapon, strength, defence;
        double draw;
        int damage;
    } cases[] = {
        {3, 5, 6, 0.0, 6},     // P 8, bonus 0: 8 less 6/5 rounded up
        {3, 5, 6, 0.99, 9},    // bonus floor(8 * 0.99 / 2) = 3
        {3, 5, 10, 0.0, 6},    // a defence of exactly 10 takes 2
        {3, 5, 11, 0.0, 5},    // 11 takes 3
        {3, 5, 40, 0.0, 1},    // the formula gives 0: at least 1
        {3, 5, 300, 0.99, 1},  // far below 0: still 1
        {99, 134, 300, 0.99, 288},  // 233 + 115 less 60
    };
    for (const auto& c : cases) {
        s().WeaponPower = c.weapon;
        s().Strength = c.strength;
        Sturdy();
        Fight(1);
        s().Enemy.Defense = c.defence;
        // Five hit points let most cases drive the monster below 0. The phase still stays
        // HeroActed, since whether the monster falls is judged on the next Space.
        s().Enemy.HitPoints = 5;
        Attack(c.draw);
        SCOPED_TRACE("defence " + std::to_string(c.defence));
        EXPECT_EQ(v().Damage, c.damage);
        EXPECT_EQ(Lines(), (Strings{"あなたの攻撃！", std::to_string(c.damage) + "のダメージを与えた！", "", ""}));
        EXPECT_EQ(s().Enemy.HitPoints, 5 - c.damage) << "not clamped at 0";
        EXPECT_EQ(v().Phase, BattlePhase::HeroActed);
        EXPECT_TRUE(b().Line1.Visible()) << "the slash shows";
        // The slash is drawn as Line1, and tmr2 moves it every 50.
        EXPECT_EQ(b().tmr2.Interval(), 50);
        Abandon();
    }
}

// ---- Flight --------------------------------------------------------------------

TEST_F(BattleTest, FlightByTheRollAndNeverFromAFixedBattle) {
    // Draws below 0.6 escape and leave FleeRoll at 0. 0.6 and 0.99 fail with rolls 3 and 4. On
    // floor 3 the fight is fixed, so even draw 0 fails, with roll 4.
    const struct {
        int floor;
        double draw;
        bool escapes;
        int roll;
    } cases[] = {
        {0, 0.0, true, 0}, {0, 0.59, true, 0}, {0, 0.6, false, 3}, {0, 0.99, false, 4},
        {3, 0.0, false, 4},  // a fixed battle: the roll becomes 4
    };
    for (const auto& c : cases) {
        Sturdy();
        s().Floor = c.floor;
        Fight(c.floor == 0 ? 1 : 28);
        Script({c.draw});
        // Command(3) moves the arrow to flee and confirms, taking the one scripted draw.
        Command(3);
        SCOPED_TRACE("floor " + std::to_string(c.floor) + ", draw " + std::to_string(c.draw));
        EXPECT_EQ(v().FleeRoll, c.roll);
        if (c.escapes) {
            EXPECT_EQ(Lines(), (Strings{"あなたは逃げ出した・・・", "", "", ""}));
            EXPECT_EQ(v().Phase, BattlePhase::FightOver);
            // After an escape, one Space destroys the battle and returns to the field with the
            // dungeon music looping.
            Space();
            EXPECT_EQ(t.game().Battle(), nullptr);
            EXPECT_EQ(t.Active(), &field());
            EXPECT_EQ(t.sound().playing, "sound\\dungeon");
        } else {
            EXPECT_EQ(Lines(), (Strings{"あなたは逃げようとした！", "しかし追いつかれてしまった！", "", ""}));
            EXPECT_EQ(v().Phase, BattlePhase::HeroActed);
            // A failed flight leaves the command menu visible, unlike an attack. The next Space
            // still hands the turn to the monster.
            EXPECT_TRUE(b().Frame1.Visible()) << "the menu stays after a flight";
            MonsterStrikes(0.0, 0.0);
            EXPECT_EQ(v().Phase, BattlePhase::MonsterStruck) << "the monster strikes after a failed flight";
            EXPECT_NE(b().Label3.Text(), "");
            Abandon();
        }
    }
}

// ---- Magic ---------------------------------------------------------------------

TEST_F(BattleTest, MagicMenuMarksAndTurnsItsPages) {
    // Six spells are learned, with MP enough for all of them, so both pages are filled from the
    // spell table.
    for (int spell : {1, 2, 3, 6, 7, 8}) s().SpellTable[spell].Learned = 1;
    s().MP = s().MaxMP = 100;
    Fight(1);
    Command(1);
    EXPECT_EQ(v().Phase, BattlePhase::MagicMenu);
    EXPECT_EQ(Lines(), (Strings{"ケアル", "ケアルラ", "ケアルガ", "ファイア"}));
    EXPECT_EQ(Marks(), (Flags{true, false, false, false}));

    Press({keys::kDown, keys::kDown, keys::kDown});
    EXPECT_EQ(Marks(), (Flags{false, false, false, true}));
    t.Press(keys::kDown);
    EXPECT_EQ(v().MenuPage, 1);
    EXPECT_EQ(Lines(), (Strings{"ファイラ", "ファイガ", "", ""}));
    EXPECT_EQ(Marks(), (Flags{true, false, false, false}));
    Press({keys::kDown, keys::kDown, keys::kDown, keys::kDown});
    EXPECT_EQ(Marks(), (Flags{false, false, false, true})) << "onto empty lines, and no further";
    EXPECT_EQ(v().MenuPage, 1);

    Press({keys::kUp, keys::kUp, keys::kUp});
    EXPECT_EQ(Marks(), (Flags{true, false, false, false}));
    t.Press(keys::kUp);
    EXPECT_EQ(v().MenuPage, 0);
    EXPECT_EQ(Lines(), (Strings{"ケアル", "ケアルラ", "ケアルガ", "ファイア"}));
    EXPECT_EQ(Marks(), (Flags{false, false, false, true}));
    Press({keys::kUp, keys::kUp, keys::kUp, keys::kUp});
    EXPECT_EQ(Marks(), (Flags{true, false, false, false}));
    EXPECT_EQ(v().MenuPage, 0);
    EXPECT_EQ(v().Phase, BattlePhase::MagicMenu);
}

// Spell 10 costs 15 MP, so 14 is refused. Unlearned, it is refused even with 99.
TEST_F(BattleTest, AnUnlearnedOrUnaffordableSpellIsNotCastAndOnlyVLeads) {
    const struct {
        int learned;  // Alteima learned?
        int mp;
        bool cast;
    } cases[] = {{0, 99, false}, {1, 14, false}, {1, 15, true}};
    for (const auto& c : cases) {
        for (int spell : {1, 7}) s().SpellTable[spell].Learned = 1;
        s().SpellTable[10].Learned = c.learned;
        s().MP = c.mp;
        s().MaxMP = 99;
        Fight(31);
        Command(1);
        Press({keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown});
        ASSERT_EQ(Marks(), (Flags{false, false, false, true}));
        ASSERT_EQ(v().MenuPage, 1);
        const Strings before = Lines();
        // A single draw is scripted. A cast takes it, and draw 0 gives 500 damage. A refused spell
        // leaves it unused.
        Script({0.0});
        Space();
        SCOPED_TRACE("MP " + std::to_string(c.mp));
        EXPECT_EQ(Marks(), (Flags{false, false, false, false})) << "the mark comes off either way";
        if (c.cast) {
            EXPECT_EQ(v().Phase, BattlePhase::HeroActed);
            EXPECT_EQ(v().MenuPage, 0) << "a spell of page 1 leaves the menu on page 0";
            EXPECT_EQ(s().MP, 0);
            EXPECT_EQ(b().Lb_MP.Text(), "0 / 99");
            EXPECT_EQ(Lines(), (Strings{"アルテマを唱えた！", "500のダメージを与えた！", "", ""}));
        } else {
            EXPECT_EQ(v().Phase, BattlePhase::MagicMenu);
            EXPECT_EQ(Lines(), before) << "nothing is said";
            EXPECT_EQ(s().MP, c.mp);
            EXPECT_EQ(t.game().Rng().ScriptedLeft(), 1u) << "nothing is drawn";
            // The unused draw is taken off so it cannot feed the next case.
            t.game().Rng().Next();
            // After a refusal has taken the mark off, Up, Down and Space do nothing. Only V
            // returns to the command menu, resetting the page to 0.
            Press({keys::kUp, keys::kDown, keys::kSpace});
            EXPECT_EQ(v().Phase, BattlePhase::MagicMenu) << "with no mark only V acts";
            t.Press(keys::kV);
            EXPECT_EQ(v().Phase, BattlePhase::Commands);
            EXPECT_EQ(v().MenuPage, 0);
            EXPECT_EQ(Lines(), (Strings{"コマンドを選択してください", "", "", ""}));
        }
        Abandon();
    }
}

TEST_F(BattleTest, AtLevelThreeTheMagicMenuHasNoMark) {
    s().Level = 3;
    s().SpellTable[6].Learned = 1;
    s().MP = s().MaxMP = 10;
    Fight(1);
    Command(1);
    EXPECT_EQ(Lines(), (Strings{"", "", "", "ファイア"}));
    EXPECT_EQ(Marks(), (Flags{false, false, false, false}));
    Press({keys::kDown, keys::kDown, keys::kDown, keys::kSpace, keys::kUp});
    EXPECT_EQ(Marks(), (Flags{false, false, false, false}));
    EXPECT_EQ(v().Phase, BattlePhase::MagicMenu);
    EXPECT_EQ(s().MP, 10);
    t.Press(keys::kV);
    EXPECT_EQ(v().Phase, BattlePhase::Commands);
}

TEST_F(BattleTest, CancellingOnPageOneReopensOnPageZero) {
    s().SpellTable[1].Learned = 1;
    s().MP = s().MaxMP = 20;
    s().HP = 1;
    s().MaxHP = 100;
    // Four potions fill page 0 and put the key alone on page 1. Using the potion of slot 1 moves
    // the key up from slot 5 to slot 4.
    Give({kPotion, kPotion, kPotion, kPotion, kKey});
    Fight(1);

    Command(1);
    Press({keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kV});
    EXPECT_EQ(v().MenuPage, 0);
    Command(1);
    EXPECT_EQ(Lines(), (Strings{"ケアル", "", "", ""}));
    // The one draw for Cure's amount.
    Script({0.0});
    Space();
    EXPECT_EQ(Lines()[0], "ケアルを唱えた！") << "line 1 is spell 1 again";

    Abandon();
    Fight(1);
    Command(2);
    Press({keys::kDown, keys::kDown, keys::kDown, keys::kDown});
    ASSERT_EQ(v().MenuPage, 1);
    t.Press(keys::kV);
    EXPECT_EQ(v().MenuPage, 0);
    Command(2);
    EXPECT_EQ(Lines(), (Strings{"ポーション", "ポーション", "ポーション", "ポーション"}));
    // The one draw for the potion's amount.
    Script({0.0});
    Space();
    EXPECT_EQ(Lines()[0], "ポーションを使った！") << "line 1 is slot 1 again";
    EXPECT_EQ(s().Inventory[4].ItemId, kKey);
}

// Calling CastBattleSpell directly skips the menu. Curaga draws nothing, so scripting a draw for
// it would leave one behind and fail the ScriptedLeft check. Curaga reports 500, but HP 50 stops
// at the maximum of 120. Ultima's 999 takes the dragon from 300 to -699, unclamped. Fire with draw
// 0 deals 15 and Firaga 100.
TEST_F(BattleTest, CastBattleSpellByItsTable) {
    const struct {
        Spell spell;
        double draw;
        int hp, maxHp;
        Strings lines;
        int hpAfter, enemyAfter;
    } cases[] = {
        {Spell::Cure, 0.99, 10, 100, {"ケアルを唱えた！", "ＨＰが35回復した", "", ""}, 45, 300},
        {Spell::Cura, 0.0, 10, 100, {"ケアルラを唱えた！", "ＨＰが70回復した", "", ""}, 80, 300},
        {Spell::Curaga, 0.5, 50, 120, {"ケアルガを唱えた！", "ＨＰが500回復した", "", ""}, 120, 300},
        {Spell::Fire, 0.0, 10, 100, {"ファイアを唱えた！", "15のダメージを与えた！", "", ""}, 10, 285},
        {Spell::Fira, 0.99, 10, 100, {"ファイラを唱えた！", "70のダメージを与えた！", "", ""}, 10, 230},
        {Spell::Firaga, 0.0, 10, 100, {"ファイガを唱えた！", "100のダメージを与えた！", "", ""}, 10, 200},
        {Spell::Meteor, 0.99, 10, 100, {"メテオを唱えた！", "220のダメージを与えた！", "", ""}, 10, 80},
        {Spell::Ultima, 0.999, 10, 100, {"アルテマを唱えた！", "999のダメージを与えた！", "", ""}, 10, -699},
    };
    for (const auto& c : cases) {
        const int spell = Number(c.spell);
        s().HP = c.hp;
        s().MaxHP = c.maxHp;
        s().MP = 40;
        s().MaxMP = 50;
        s().SpellTable[spell].Learned = 1;
        BattleScreen& battle = Fight(13);  // a dragon: 300 HP, defence 130 that spells ignore
        if (c.spell != Spell::Curaga) t.game().Rng().Script({c.draw});
        battle.CastBattleSpell(c.spell);
        SCOPED_TRACE("spell " + std::to_string(spell));
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(s().HP, c.hpAfter);
        EXPECT_EQ(battle.Lb_HP.Text(), std::to_string(c.hpAfter) + " / " + std::to_string(c.maxHp));
        EXPECT_EQ(s().Enemy.HitPoints, c.enemyAfter);
        // MP falls by the table's MPCost whatever the spell did.
        EXPECT_EQ(s().MP, 40 - s().SpellTable[spell].MPCost);
        EXPECT_EQ(battle.Lb_MP.Text(), std::to_string(s().MP) + " / 50");
        EXPECT_EQ(battle.tmr3.Interval(), 50) << "every spell flashes white";
        EXPECT_EQ(v().Phase, BattlePhase::HeroActed);
        EXPECT_EQ(t.game().Rng().ScriptedLeft(), 0u);
        Abandon();
    }
}

// ---- Items ---------------------------------------------------------------------

TEST_F(BattleTest, AnEmptyInventoryOpensFourEmptyLinesWithoutAMark) {
    // With no item held, no line carries a mark. Down, Space and Up change nothing, and V returns
    // to the command prompt.
    Fight(1);
    Command(2);
    EXPECT_EQ(v().Phase, BattlePhase::ItemMenu);
    EXPECT_EQ(Lines(), (Strings{"", "", "", ""}));
    EXPECT_EQ(Marks(), (Flags{false, false, false, false}));
    Press({keys::kDown, keys::kSpace, keys::kUp});
    EXPECT_EQ(v().Phase, BattlePhase::ItemMenu);
    EXPECT_EQ(Marks(), (Flags{false, false, false, false}));
    t.Press(keys::kV);
    EXPECT_EQ(v().Phase, BattlePhase::Commands);
    EXPECT_EQ(Lines(), (Strings{"コマンドを選択してください", "", "", ""}));
}

TEST_F(BattleTest, ItemMenuMarksOnlyHeldSlotsAndShowsSlotFiveAlone) {
    Sturdy();
    // Four items fill page 0 and the dragon tail sits alone on page 1, in slot 5.
    Give({kPotion, kHiPotion, kEther, kElixir, kDragonTail});
    Fight(13);  // a dragon outlives the tail
    Command(2);
    EXPECT_EQ(Lines(), (Strings{"ポーション", "ハイポーション", "エーテル", "エリクサー"}));
    EXPECT_EQ(Marks(), (Flags{true, false, false, false}));
    Press({keys::kDown, keys::kDown, keys::kDown, keys::kDown});
    EXPECT_EQ(v().MenuPage, 1);
    EXPECT_EQ(Lines(), (Strings{"ドラゴンのしっぽ", "", "", ""}));
    EXPECT_EQ(Marks(), (Flags{true, false, false, false}));
    t.Press(keys::kDown);
    EXPECT_EQ(Marks(), (Flags{true, false, false, false})) << "page 1 holds one slot";
    t.Press(keys::kUp);
    EXPECT_EQ(v().MenuPage, 0);
    EXPECT_EQ(Lines(), (Strings{"ポーション", "ハイポーション", "エーテル", "エリクサー"}));
    EXPECT_EQ(Marks(), (Flags{false, false, false, true}));
    t.Press(keys::kDown);
    Script({0.0});
    Space();
    EXPECT_EQ(Lines(), (Strings{"ドラゴンのしっぽを使った！", "50のダメージを与えた！", "", ""}));
    EXPECT_EQ(v().MenuPage, 0) << "using slot 5 turns the menu back";
    EXPECT_EQ(Marks(), (Flags{false, false, false, false}));

    // Two items: the mark stops at the last held slot.
    MonsterStrikes(0.0, 0.0);
    Space();
    s().Inventory = {};
    Give({kPotion, kEther});
    Command(2);
    Press({keys::kDown, keys::kDown, keys::kDown});
    EXPECT_EQ(Marks(), (Flags{false, true, false, false}));
}

TEST_F(BattleTest, TheItemOnLineThreeOrFourIsTheItemOfThatSlot) {
    const struct {
        int line;
        std::string used;
        std::vector<int> left;
    } cases[] = {
        {3, "エーテルを使った！", {kPotion, kHiPotion, kElixir, 0, 0}},
        {4, "エリクサーを使った！", {kPotion, kHiPotion, kEther, 0, 0}},
        {2, "ハイポーションを使った！", {kPotion, kEther, kElixir, 0, 0}},  // slots 1..3: the former 1, 3, 4
    };
    // Using line n removes slot n. The later slots move up one and the freed last slot is emptied,
    // with Held 0.
    for (const auto& c : cases) {
        s().Inventory = {};
        Give({kPotion, kHiPotion, kEther, kElixir});
        s().HP = 10;
        s().MaxHP = 500;
        s().MP = 0;
        s().MaxMP = 10;
        Fight(1);
        Command(2);
        for (int i = 1; i < c.line; ++i) t.Press(keys::kDown);
        if (c.line == 2) Script({0.0});  // the high potion draws its amount
        Space();
        SCOPED_TRACE("line " + std::to_string(c.line));
        EXPECT_EQ(Lines()[0], c.used);
        for (int slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(s().Inventory[slot].ItemId, c.left[slot - 1]) << "slot " << slot;
            EXPECT_EQ(s().Inventory[slot].Held, c.left[slot - 1] != 0 ? 1 : 0);
        }
        EXPECT_EQ(v().Phase, BattlePhase::HeroActed);
        Abandon();
    }
}

// Potion: draw 0.99 heals 44, draw 0 heals 40. From HP 90 the 40 is reported in full but HP stops
// at 100. Ether reports 50 plus the MP already held, so 10 gives 60. MP then becomes 10 + 60 = 70,
// or 30 when that is the maximum. The key does nothing and the dragon tail deals 60; both stay
// held.
TEST_F(BattleTest, UseBattleItemByItsTable) {
    const struct {
        int item;
        double draw;
        int hp, maxHp, mp, maxMp;
        std::string said;
        int hpAfter, mpAfter, enemyAfter;
        bool kept;
    } cases[] = {
        // draw -1: the item draws nothing. The monster is a dragon with 300 HP.
        {kPotion, 0.99, 10, 100, 0, 0, "ＨＰが44回復した", 54, 0, 300, false},
        {kPotion, 0.0, 90, 100, 0, 0, "ＨＰが40回復した", 100, 0, 300, false},
        {kHiPotion, 0.99, 10, 500, 0, 0, "ＨＰが130回復した", 140, 0, 300, false},
        {kEther, -1, 10, 10, 10, 100, "ＭＰが60回復した", 10, 70, 300, false},  // MP + 50 given back
        {kEther, -1, 10, 10, 10, 30, "ＭＰが60回復した", 10, 30, 300, false},
        {kEther, -1, 10, 10, 0, 100, "ＭＰが50回復した", 10, 50, 300, false},
        {kElixir, -1, 1, 77, 2, 33, "ＨＰとＭＰが全快した！", 77, 33, 300, false},
        {kKey, -1, 10, 10, 0, 0, "しかしここでは何も起こらなかった", 10, 0, 300, true},
        {kDragonTail, 0.99, 10, 10, 0, 0, "60のダメージを与えた！", 10, 0, 240, true},
    };
    for (const auto& c : cases) {
        s().Inventory = {};
        // The potion in slot 2 shows whether the used item is removed. Removed, the potion moves
        // to slot 1 and slot 2 empties. Kept, slot 1 keeps the item and slot 2 stays held.
        Give({c.item, kPotion});
        s().HP = c.hp;
        s().MaxHP = c.maxHp;
        s().MP = c.mp;
        s().MaxMP = c.maxMp;
        BattleScreen& battle = Fight(13);
        // The script can come before Command because opening the item menu draws nothing.
        if (c.draw >= 0) Script({c.draw});
        Command(2);
        Space();
        // Every scripted draw is used, so each item takes exactly the draws listed for it.
        EXPECT_EQ(t.game().Rng().ScriptedLeft(), 0u);
        SCOPED_TRACE("item " + std::to_string(c.item));
        EXPECT_EQ(Lines(), (Strings{s().ItemTable[c.item].Name + "を使った！", c.said, "", ""}));
        EXPECT_EQ(s().HP, c.hpAfter);
        EXPECT_EQ(s().MP, c.mpAfter);
        EXPECT_EQ(battle.Lb_HP.Text(), std::to_string(c.hpAfter) + " / " + std::to_string(c.maxHp));
        EXPECT_EQ(battle.Lb_MP.Text(), std::to_string(c.mpAfter) + " / " + std::to_string(c.maxMp));
        EXPECT_EQ(s().Enemy.HitPoints, c.enemyAfter);
        EXPECT_EQ(s().Inventory[1].ItemId, c.kept ? c.item : kPotion);
        EXPECT_EQ(s().Inventory[2].Held, c.kept ? 1 : 0);
        EXPECT_EQ(v().Phase, BattlePhase::HeroActed);
        for (const ui::Timer* timer : {&battle.Tmr1, &battle.tmr2, &battle.tmr3, &battle.tmr4})
            EXPECT_FALSE(timer->Enabled()) << "items start no effect";
        if (c.kept) {
            // The monster still strikes, and the item serves again next turn.
            Sturdy();
            MonsterStrikes(0.0, 0.0);
            EXPECT_EQ(v().Phase, BattlePhase::MonsterStruck);
            Space();
            // The same draw is scripted again, so a kept item repeats the same message.
            if (c.draw >= 0) Script({c.draw});
            Command(2);
            Space();
            EXPECT_EQ(Lines()[1], c.said);
            EXPECT_EQ(s().Inventory[1].ItemId, c.item);
            EXPECT_EQ(v().Phase, BattlePhase::HeroActed);
        }
        Abandon();
    }
}

// The warp door is used up either way. On floor 0 it ends the fight, and one Space leaves with HP
// still 999. On floor 2, against the Ifrit of row 27, nothing happens and the monster strikes.
TEST_F(BattleTest, WarpDoorEscapesARandomBattleOnly) {
    for (int floor : {0, 2}) {
        Sturdy();
        s().Inventory = {};
        Give({kWarpDoor, kPotion});
        s().Floor = floor;
        Fight(floor == 0 ? 1 : 27);
        Command(2);
        Space();
        SCOPED_TRACE("floor " + std::to_string(floor));
        EXPECT_EQ(s().Inventory[1].ItemId, kPotion) << "used up either way";
        EXPECT_EQ(s().Inventory[2].Held, 0);
        if (floor == 0) {
            EXPECT_EQ(Lines(), (Strings{"どこでもドアを使った！", "戦闘から逃げ出した！", "", ""}));
            EXPECT_EQ(v().Phase, BattlePhase::FightOver);
            Space();
            EXPECT_EQ(t.game().Battle(), nullptr) << "left without the monster striking";
            EXPECT_EQ(s().HP, 999);
            EXPECT_EQ(t.Active(), &field());
        } else {
            EXPECT_EQ(Lines(), (Strings{"どこでもドアを使った！", "しかし何も起こらなかった！", "", ""}));
            EXPECT_EQ(v().Phase, BattlePhase::HeroActed);
            MonsterStrikes(0.0, 0.0);
            EXPECT_EQ(b().Label3.Text(), "イフリートの攻撃！");
            EXPECT_LT(s().HP, 999);
        }
    }
}

}  // namespace
}  // namespace veldane::testing
