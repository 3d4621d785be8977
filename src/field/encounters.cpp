// Random encounters in the dungeon, the stairs between the town and the five floors,
// and the hand-over to the battle screen.

#include "field/field_screen.h"

#include <algorithm>

#include "battle/battle_screen.h"
#include "core/world.h"

namespace veldane {

// A step in the dungeon: the battle roll, and the monster met if it comes to a fight.
// Enemy is refilled on every such step, battle or not.
void FieldScreen::DungeonStep() {
    GameState& s = game_.State();
    Random& random = game_.Rng();
    s.EncounterRoll = random.Below(kEncounterRollSpan);
    if (s.Level == 1) {
        // A beginner meets slimes only, wherever he walks.
        s.Enemy = s.MonsterTable[kBeginnersMonster];
        return;
    }
    int16_t& monsterNo = game_.fieldValues.MonsterNo;
    monsterNo = static_cast<int16_t>(1 + random.Below(kMonstersPerFloor));
    monsterNo = static_cast<int16_t>(monsterNo + MonsterBandOffset(s.Hero().X, s.Hero().Y));
    s.Enemy = s.MonsterTable[monsterNo];
}

void FieldScreen::StairsEvent() {
    GameState& s = game_.State();
    s.EncounterRoll = 0;
    const std::optional<StairsStep> stairs = StairsAt(HeroCell(s));
    const bool listed = stairs.has_value();
    if (listed) {
        PutHero(s, stairs->to);
        if (!stairs->music.empty()) game_.PlaySound(stairs->music, false);
        if (stairs->opens) s.FloorOpen[stairs->opens] = 1;
    }
    s.NoEncounter = 0;
    CentreView(s);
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
    GameState& s = game_.State();
    if (s.NoEncounter == 0 && RollMeetsMonster(s.EncounterRoll)) {
        // The roll is spent on this fight, as the battle screen also makes sure. Spent
        // before the hand-over, it is spent in the field a close during the fight saves
        // too: a kept 7 would start a fight at the first step that draws no roll.
        s.EncounterRoll = 0;
        StartBattle();
    }
}

// Enemy already holds the monster; the battle screen brings the field back when the
// fight ends.
void FieldScreen::StartBattle() {
    game_.ShowBattle();
    game_.App().Hide(*this);
}

}  // namespace veldane
