// A game closed during a battle continues where the fight can be had again: a fixed
// battle (a floor's guardian, the demon) is met again with the next step onto its cell;
// a random battle leaves the field as it stood when the battle began.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "core/map.h"
#include "core/world.h"
#include "field/field_screen.h"
#include "save/save_fixture.h"
#include "ui/keys.h"

namespace veldane {
namespace {

namespace keys = ui::keys;
using testing::Describe;
using testing::MemoryStore;
using testing::SavingGame;

constexpr const char* kContinue = "前回の冒険の続きから始めますか？";

// The hero on a cell, with the view as the field keeps it there: centred on him, but
// stopped at the map's edges.
void Place(SavingGame& g, Cell c) {
    GameState& s = g.state();
    PutHero(s, c);
    s.ViewX = static_cast<int16_t>(std::clamp(c.x - kViewSize / 2, 1, kLastViewOrigin));
    s.ViewY = static_cast<int16_t>(std::clamp(c.y - kViewSize / 2, 1, kLastViewOrigin));
    g.game().Field()->DrawView();
}

struct FixedBattle {
    std::string name;
    Cell at;
    int32_t floor;
};

// Every fixed battle of the shipped map: the five guardians and the demon on his cell.
std::vector<FixedBattle> FixedBattles() {
    std::vector<FixedBattle> battles;
    for (const Guardian& g : kGuardians) battles.push_back({"B" + std::to_string(g.floor) + "F", g.at, g.floor});
    SavingGame plain(nullptr);
    plain.Start();
    for (int y = 1; y <= kMapSize; ++y)
        for (int x = 1; x <= kMapSize; ++x)
            if (TileAt(plain.state(), x, y) == kFinalBoss) battles.push_back({"demon", {x, y}, kFinalBossFloor});
    return battles;
}

// A cell beside c with no event of its own, and the key that steps from it onto c.
struct Approach {
    Cell from;
    int key = 0;
};
Approach ApproachTo(const GameState& s, Cell c) {
    const Approach ways[] = {{{c.x, c.y - 1}, keys::kDown},
                             {{c.x, c.y + 1}, keys::kUp},
                             {{c.x - 1, c.y}, keys::kRight},
                             {{c.x + 1, c.y}, keys::kLeft}};
    for (const Approach& a : ways) {
        const int16_t code = TileAt(s, a.from.x, a.from.y);
        const bool quiet = code != kChest && code != kStairsDown && code != kStairsUp && code != kGuardian &&
                           code != kFinalBoss && !HasPlaceEvent(a.from);
        if (!BlocksMovement(code) && code != kBlack && quiet) return a;
    }
    return {};
}

TEST(BattleClose, AFixedBattleClosedMidFightIsMetAgainAfterContinuing) {
    const std::vector<FixedBattle> battles = FixedBattles();
    ASSERT_EQ(battles.size(), kGuardians.size() + 1) << "the demon's cell is not on the map";
    for (const FixedBattle& b : battles) {
        SCOPED_TRACE(b.name);
        MemoryStore store;
        std::string monster;
        Approach way;
        {
            SavingGame first(&store);
            first.Start();
            way = ApproachTo(first.state(), b.at);
            ASSERT_NE(way.key, 0) << "no quiet cell beside the fight's cell";
            Place(first, way.from);
            first.Press(way.key);
            ASSERT_EQ(first.app().MainScreen(), first.game().Battle()) << "the step started no battle";
            monster = first.state().Enemy.Name;
            ASSERT_EQ(monster, first.state().MonsterTable[FixedBattleRow(b.floor)].Name);
            first.Press(keys::kSpace);  // the fight under way
            ASSERT_EQ(first.app().MainScreen(), first.game().Battle());
            first.Close();
        }
        ASSERT_TRUE(store.text);
        SavingGame second(&store);
        second.boxes().Answer(ui::kOk, kContinue);
        second.Start();
        ASSERT_EQ(second.app().MainScreen(), second.game().Field());
        EXPECT_EQ(HeroCell(second.state()), way.from) << "the field as it was before the step onto the cell";
        second.Press(way.key);
        if (second.app().MainScreen() != second.game().Battle()) {
            ADD_FAILURE() << "the continued game walked past the fight";
            continue;
        }
        EXPECT_EQ(second.state().Enemy.Name, monster);
        EXPECT_EQ(second.state().Floor, b.floor);
    }
}

TEST(BattleClose, ARandomBattleClosedMidFightContinuesOnTheFieldItBeganOn) {
    MemoryStore store;
    std::string field;
    Cell where;
    {
        SavingGame first(&store);
        first.Start();
        Place(first, {14, 47});  // B1F, a step below its stairs up
        first.game().Rng().Script({7.5 / kEncounterRollSpan});  // the roll that meets a monster
        first.Press(keys::kDown);
        ASSERT_EQ(first.app().MainScreen(), first.game().Battle());
        field = Describe(first.game());
        where = HeroCell(first.state());
        first.Press(keys::kSpace);  // the fight under way
        first.Close();
    }
    SavingGame second(&store);
    second.boxes().Answer(ui::kOk, kContinue);
    second.Start();
    ASSERT_EQ(second.app().MainScreen(), second.game().Field());
    EXPECT_EQ(HeroCell(second.state()), where);
    EXPECT_EQ(Describe(second.game()), field);
}

}  // namespace
}  // namespace veldane
