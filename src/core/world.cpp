/*
 * Implements the map lookups declared in world.h: the hero's cell and view origin, where stairs
 * lead, the monster band of a dungeon cell, and the searches of the guardian, chest, shop, speaker
 * and special-cell tables. Each search scans its constant table from the front and returns the
 * first match, or null or nullopt when none matches.
 */
#include "core/world.h"

#include <algorithm>

namespace veldane {

namespace {
// With two rows on the same cell, only the earlier one is ever found.
template <class Row, size_t N>
const Row* RowAt(const std::array<Row, N>& table, Cell c) {
    auto it = std::find_if(table.begin(), table.end(), [&](const Row& r) { return r.at == c; });
    return it == table.end() ? nullptr : &*it;
}

template <size_t N>
bool AnyIs(const std::array<Cell, N>& cells, Cell c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}
}  // namespace

Cell HeroCell(const GameState& s) { return {s.Hero().X, s.Hero().Y}; }

void PutHero(GameState& s, Cell c) {
    s.Hero().X = static_cast<int16_t>(c.x);
    s.Hero().Y = static_cast<int16_t>(c.y);
}

// No clamping is done here, so near a map edge the origin may fall outside the map.
void CentreView(GameState& s) {
    s.ViewX = static_cast<int16_t>(s.Hero().X - kViewSize / 2);
    s.ViewY = static_cast<int16_t>(s.Hero().Y - kViewSize / 2);
}

std::optional<StairsStep> StairsAt(Cell c) {
    for (const StairsLink& link : kStairs) {
        // A staircase down also returns its opens entry; the way up always returns 0, so climbing
        // never unlocks a warp destination.
        if (link.down == c) return StairsStep{link.up, link.downMusic, link.opens};
        if (link.up == c) return StairsStep{link.down, link.upMusic, 0};
    }
    return std::nullopt;
}

// The bands are tested top to bottom: y=100 gives offset 10, so DungeonStep meets rows 11..15, and
// rows below 115 split by column, x<8 giving B5F's offset.
int32_t MonsterBandOffset(int x, int y) {
    if (y > 61 && y < 88) return kFloorMonsterOffset[2];
    if (y > 91 && y < 111) return kFloorMonsterOffset[3];
    if (y > 114 && x < 8) return kFloorMonsterOffset[5];
    if (y > 114) return kFloorMonsterOffset[4];
    return kFloorMonsterOffset[1];  // B1F and the rows between the floors
}

const Guardian* GuardianOf(int32_t floor) {
    for (const Guardian& g : kGuardians)
        if (g.floor == floor) return &g;
    return nullptr;
}

const Guardian* GuardianAt(Cell c) { return RowAt(kGuardians, c); }

const EquipmentChest* EquipmentChestAt(Cell c) { return RowAt(kEquipmentChests, c); }
const ItemChest* ItemChestAt(Cell c) { return RowAt(kItemChests, c); }

const ItemChest* ChestHolding(int32_t item) {
    for (const ItemChest& chest : kItemChests)
        if (chest.item == item) return &chest;
    return nullptr;
}

bool IsKeyDoor(Cell c) { return AnyIs(kKeyDoors, c); }
const ShopPlace* ShopAt(Cell c) { return RowAt(kShops, c); }
const Speaker* SpeakerAt(Cell c) { return RowAt(kSpeakers, c); }
bool IsDrunkard(Cell c) { return AnyIs(kDrunkard, c); }

// Covers the same cells PositionEvent dispatches on.
bool HasPlaceEvent(Cell c) {
    return c == kSwitch || IsKeyDoor(c) || ShopAt(c) || SpeakerAt(c) || c == kQuestGiver || IsDrunkard(c);
}

}  // namespace veldane
