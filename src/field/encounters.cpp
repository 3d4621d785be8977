// Random encounters in the dungeon, the stairs between the town and the five floors,
// and the hand-over to the battle screen.

#include "field/field_screen.h"

#include <algorithm>
#include <array>

#include "battle/battle_screen.h"

namespace veldane {

namespace {

// The dungeon's areas each have five monsters of their own: the row of the first one,
// less one, by the hero's place.
int MonsterBandOffset(int x, int y) {
    if (y > 61 && y < 88) return 5;
    if (y > 91 && y < 111) return 10;
    if (y > 114 && x < 8) return 20;
    if (y > 114) return 15;
    return 0;
}

struct Stairs {
    int fromX, fromY;
    int toX, toY;
    const char* music;  // the music that starts, or none
    int opens;          // the FloorOpen entry set on arrival, or 0
};

// Each staircase leads to the staircase back.
constexpr std::array<Stairs, 10> kStairs{{
    {14, 16, 14, 46, "sound\\dungeon", 0},  // town down to B1F
    {14, 46, 14, 16, "sound\\machi", 0},    // B1F up to the town
    {25, 57, 25, 87, nullptr, 1},           // B1F down to B2F
    {25, 87, 25, 57, nullptr, 0},
    {4, 76, 4, 106, nullptr, 2},            // B2F down to B3F
    {4, 106, 4, 76, nullptr, 0},
    {14, 107, 14, 124, nullptr, 3},         // B3F down to B4F
    {14, 124, 14, 107, nullptr, 0},
    {19, 119, 5, 130, nullptr, 4},          // B4F down to B5F
    {5, 130, 19, 119, nullptr, 0},
}};

// Farthest view origin that still shows seven cells of the map.
constexpr int kLastViewOrigin = kMapSize - 6;

}  // namespace

// A step in the dungeon: the battle roll, and the monster met if it comes to a fight.
// Enemy is refilled on every such step, battle or not.
void FieldScreen::DungeonStep() {
    GameState& s = game_.State();
    Random& random = game_.Rng();
    s.EncounterRoll = random.Below(14);
    if (s.Level == 1) {
        // A beginner meets slimes only, wherever he walks.
        s.Enemy = s.MonsterTable[1];
        return;
    }
    int16_t& monsterNo = game_.fieldValues.MonsterNo;
    monsterNo = static_cast<int16_t>(1 + random.Below(5));
    monsterNo = static_cast<int16_t>(monsterNo + MonsterBandOffset(s.Hero().X, s.Hero().Y));
    s.Enemy = s.MonsterTable[monsterNo];
}

void FieldScreen::StairsEvent() {
    GameState& s = game_.State();
    s.EncounterRoll = 0;
    Actor& hero = s.Hero();
    auto it = std::find_if(kStairs.begin(), kStairs.end(),
                           [&](const Stairs& st) { return st.fromX == hero.X && st.fromY == hero.Y; });
    const bool listed = it != kStairs.end();
    if (listed) {
        hero.X = static_cast<int16_t>(it->toX);
        hero.Y = static_cast<int16_t>(it->toY);
        if (it->music) game_.PlaySound(it->music, false);
        if (it->opens) s.FloorOpen[it->opens] = 1;
    }
    s.NoEncounter = 0;
    CentreView();
    if (!listed) {
        // Stairs that lead nowhere leave the hero where he is; near an edge of the map
        // the centred view would reach past it, so it stops at the edge instead.
        s.ViewX = static_cast<int16_t>(std::clamp<int>(s.ViewX, 1, kLastViewOrigin));
        s.ViewY = static_cast<int16_t>(std::clamp<int>(s.ViewY, 1, kLastViewOrigin));
    }
    DrawView();
}

// Runs after every completed step. It looks at the roll alone, not at the row.
void FieldScreen::RandomBattleTest() {
    const GameState& s = game_.State();
    if (s.NoEncounter == 0 && s.EncounterRoll == 7) StartBattle();
}

// Enemy already holds the monster; the battle screen brings the field back when the
// fight ends.
void FieldScreen::StartBattle() {
    game_.ShowBattle();
    game_.App().Hide(*this);
}

}  // namespace veldane
