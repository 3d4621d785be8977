#pragma once
// A game on a small map of plain floor, with helpers to open a battle and press keys
// on it. Two cells are special: a guardian at (25, 55) and grass at (30, 60).

#include <gtest/gtest.h>

#include <initializer_list>

#include "battle/battle_screen.h"
#include "field/field_screen.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace veldane::testing {

class BattleTest : public ::testing::Test {
protected:
    static constexpr int kGuardianX = 25, kGuardianY = 55;
    static constexpr int kGrassX = 30, kGrassY = 60;

    BattleTest()
        : map_(MapFolder::Filled('3', {{kGuardianX, kGuardianY, 'D'}, {kGrassX, kGrassY, 'F'}})),
          t(map_.Path()) {}

    GameState& s() { return t.state(); }
    BattleValues& v() { return t.game().battleValues; }
    BattleScreen& b() { return *t.game().Battle(); }
    FieldScreen& field() { return *t.game().Field(); }

    // Fills Enemy with monster row `row` and opens the battle the way the field does.
    BattleScreen& Fight(int row) {
        s().Enemy = s().MonsterTable[row];
        field().StartBattle();
        t.app().Collect();
        return b();
    }
    // Drops the battle where it stands, without any of its ways out, and brings the
    // field back, so that a table of cases can open the next one.
    void Abandon() {
        t.app().Close(b());
        t.app().Show(field());
        t.app().Collect();
        v().Phase = BattlePhase::Commands;
        v().MenuPage = 0;
    }
    // A hero who survives any blow.
    void Sturdy() {
        s().HP = 999;
        s().MaxHP = 999;
    }
    void Space() { t.Press(ui::keys::kSpace); }
    void Press(std::initializer_list<int> keys) { t.Press(keys); }
    void Script(std::initializer_list<double> draws) { t.game().Rng().Script(draws); }

    // From the command menu: attack with this draw for the bonus.
    void Attack(double draw) {
        Script({draw});
        Space();
    }
    // From HeroActed: the monster strikes with these two draws (bonus, style).
    void MonsterStrikes(double bonusDraw, double styleDraw) {
        Script({bonusDraw, styleDraw});
        Space();
    }
    // Moves the command cursor down to the command of this index (0 attack, 1 magic,
    // 2 item, 3 flee) and confirms.
    void Command(int index) {
        for (int i = 0; i < 4 && b().Command() != static_cast<BattleCommand>(index); ++i) t.Press(ui::keys::kDown);
        Space();
    }
    // The four message lines and which of them carry the mark.
    std::vector<std::string> Lines() {
        return {b().Label1.Text(), b().Label2.Text(), b().Label3.Text(), b().Label4.Text()};
    }
    std::vector<bool> Marks() {
        return {b().Label1.Border(), b().Label2.Border(), b().Label3.Border(), b().Label4.Border()};
    }
    void Give(std::initializer_list<int> items) {
        int slot = 1;
        for (int item : items) s().Inventory[slot++] = {1, item};
    }

    MapFolder map_;
    TestGame t;
};

}  // namespace veldane::testing
