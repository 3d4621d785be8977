#pragma once
// A game on a small purpose-made map, and the few looks at the field screen that the
// field tests share.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/map.h"
#include "field/field_screen.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace veldane::testing {

// A 200 x 200 map of one code (grass unless told) with the given cells, and a game on it.
class FieldGame {
public:
    explicit FieldGame(const std::vector<MapFolder::Cell>& cells = {}, char fill = 'F')
        : folder_(MapFolder::Filled(fill, cells)), game_(folder_.Path()) {}

    TestGame& t() { return game_; }
    GameState& state() { return game_.state(); }
    FieldScreen& field() { return *game_.game().Field(); }
    FieldValues& values() { return game_.game().fieldValues; }
    Random& rng() { return game_.game().Rng(); }
    void Press(int vk) { game_.Press(vk); }
    void Answer(int answer, std::string text = {}) { game_.Answer(answer, std::move(text)); }
    void Advance(int64_t ms) { game_.Advance(ms); }

    // Puts the hero beside (x, y) and steps onto it: from below with the up arrow, or from
    // above at the bottom row.
    void Enter(int x, int y) {
        if (y < kMapSize) {
            game_.Place(x, y + 1);
            Press(ui::keys::kUp);
        } else {
            game_.Place(x, y - 1);
            Press(ui::keys::kDown);
        }
    }
    // Steps onto (x, y) from the cell to its right, with the left arrow.
    void EnterFromRight(int x, int y) {
        game_.Place(x + 1, y);
        Press(ui::keys::kLeft);
    }

    // The colour view cell (i, j) of the view box shows, at its middle.
    uint32_t ViewCell(int i, int j) { return field().Picture1.Picture().At(32 * i + 16, 32 * j + 16); }
    uint32_t TileColour(int code) const { return game_.pictures().tiles[code].At(0, 0); }
    uint32_t HeroColour() const { return game_.pictures().actors[0].At(0, 0); }

    // A battle is up and the field is hidden.
    bool InBattle() { return game_.game().Battle() != nullptr && !field().Visible(); }

private:
    MapFolder folder_;
    TestGame game_;
};

// All seven columns of a monster row.
inline void ExpectSameMonster(const MonsterRow& actual, const MonsterRow& expected) {
    EXPECT_EQ(actual.Name, expected.Name);
    EXPECT_EQ(actual.HitPoints, expected.HitPoints);
    EXPECT_EQ(actual.Attack, expected.Attack);
    EXPECT_EQ(actual.Defense, expected.Defense);
    EXPECT_EQ(actual.ExpReward, expected.ExpReward);
    EXPECT_EQ(actual.GilReward, expected.GilReward);
    EXPECT_EQ(actual.Kind, expected.Kind);
}

}  // namespace veldane::testing
