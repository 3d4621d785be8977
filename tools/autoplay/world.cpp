/*
 * Answers questions about the map for the bot: the cells where floors begin and guardians stand,
 * which floor a cell lies on, which cells are free of events, and where the final boss stands.
 * FindPath runs Dijkstra over the tile grid with a caller's cost per cell and carries the hero
 * through linked stairs. It returns the arrow keys to press, and StepOf shows where each key
 * leads.
 */
#include "world.h"

#include <algorithm>
#include <queue>
#include <tuple>

#include "core/map.h"
#include "ui/keys.h"

namespace veldane::autoplay {

namespace {

// The order of the arrows settles ties in FindPath: among equal-cost ways, the neighbour reached
// first keeps its parent, because later ways must be strictly cheaper.
constexpr std::array<int, 4> kArrows{ui::keys::kLeft, ui::keys::kUp, ui::keys::kRight, ui::keys::kDown};

}  // namespace

std::string ToString(Cell c) { return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }

// A floor outside the warp table gives a default Cell rather than failing.
Cell EntranceOf(int floor) {
    return floor >= 0 && floor < static_cast<int>(kWarpDestinations.size())
               ? kWarpDestinations[static_cast<size_t>(floor)].to
               : Cell{};
}

Cell GuardianCellOf(int floor) {
    const Guardian* g = GuardianOf(floor);
    return g ? g->at : Cell{};
}

// Rows up to the last town row are the town. Further down, the floor is the one whose monster
// offset matches the cell's band. A cell matching no floor from 1 to 5 is counted as B1F.
int FloorOf(Cell c) {
    if (c.y <= kLastTownRow) return 0;
    const int32_t offset = MonsterBandOffset(c.x, c.y);
    for (int floor = 1; floor <= 5; ++floor)
        if (kFloorMonsterOffset[static_cast<size_t>(floor)] == offset) return floor;
    return 1;
}

const char* FloorName(int floor) {
    static constexpr std::array<const char*, 6> kNames{"town", "B1F", "B2F", "B3F", "B4F", "B5F"};
    return floor >= 0 && floor <= 5 ? kNames[static_cast<size_t>(floor)] : "?";
}

std::optional<Cell> StairsTarget(Cell c) {
    if (const auto stairs = StairsAt(c)) return stairs->to;
    return std::nullopt;
}

// A cell counts as plain only when it is on the map, is not blocking, has none of the tile-event
// codes, has no position event, and is not linked stairs.
bool IsPlain(const GameState& s, Cell c) {
    if (c.x < 1 || c.y < 1 || c.x > kMapSize || c.y > kMapSize) return false;
    const int16_t code = TileAt(s, c.x, c.y);
    if (BlocksMovement(code)) return false;
    switch (code) {
        case kStairsDown: case kStairsUp: case kChest: case kGuardian: case kFinalBoss: return false;
        default: break;
    }
    return !HasPlaceEvent(c) && !StairsTarget(c);
}

// Scans row by row, so with several boss cells the topmost, then leftmost, one is returned.
std::optional<Cell> FindBoss(const GameState& s) {
    for (int y = 1; y <= kMapSize; ++y)
        for (int x = 1; x <= kMapSize; ++x)
            if (TileAt(s, x, y) == kFinalBoss) return Cell{x, y};
    return std::nullopt;
}

// Any key other than the first three is treated as Down.
Cell StepOf(Cell c, int vk) {
    switch (vk) {
        case ui::keys::kLeft: return {c.x - 1, c.y};
        case ui::keys::kUp: return {c.x, c.y - 1};
        case ui::keys::kRight: return {c.x + 1, c.y};
        default: return {c.x, c.y + 1};
    }
}

std::optional<std::vector<int>> FindPath(const GameState& s, Cell from, Cell to,
                                         const std::function<int(Cell)>& extraCost) {
    // Two extra rows and columns let 1-based coordinates index the arrays directly.
    constexpr int kN = kMapSize + 2;
    constexpr int kUnseen = 1 << 30;
    std::vector<int> cost(kN * kN, kUnseen);
    std::vector<int> parent(kN * kN, -1);  // index of the cell before
    std::vector<int> keyTo(kN * kN, 0);
    auto index = [](Cell c) { return c.y * kN + c.x; };
    using Entry = std::tuple<int, int, int>;  // cost, y, x
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<size_t>(index(from))] = 0;
    open.emplace(0, from.y, from.x);
    while (!open.empty()) {
        auto [c, y, x] = open.top();
        open.pop();
        const Cell here{x, y};
        // A queue entry whose cost is higher than the best one known is stale and is skipped; this
        // is how Dijkstra works here without a decrease-key.
        if (c != cost[static_cast<size_t>(index(here))]) continue;
        // Once the goal is popped, its cost is final, so the search stops early.
        if (here == to) break;
        for (int vk : kArrows) {
            Cell next = StepOf(here, vk);
            if (next.x < 1 || next.y < 1 || next.x > kMapSize || next.y > kMapSize) continue;
            if (BlocksMovement(TileAt(s, next.x, next.y))) continue;
            // The goal itself is never charged, so a caller's negative cost on the goal does not
            // stop the path from ending there.
            const int extra = next == to ? 0 : extraCost(next);
            if (extra < 0) continue;
            // A step onto linked stairs is recorded at their far end: the far end gets the cost,
            // the parent and the one arrow key, so each key in the result is one move even when it
            // changes floor.
            if (auto target = StairsTarget(next)) next = *target;
            const int nc = c + 1 + extra;
            const size_t ni = static_cast<size_t>(index(next));
            if (nc < cost[ni]) {
                cost[ni] = nc;
                parent[ni] = index(here);
                keyTo[ni] = vk;
                open.emplace(nc, next.y, next.x);
            }
        }
    }
    if (cost[static_cast<size_t>(index(to))] == kUnseen) return std::nullopt;
    std::vector<int> keys;
    // Follows the parents back from the goal; when from equals to, the result is an empty list of
    // keys.
    for (int i = index(to); i != index(from); i = parent[static_cast<size_t>(i)]) keys.push_back(keyTo[static_cast<size_t>(i)]);
    std::reverse(keys.begin(), keys.end());
    return keys;
}

}  // namespace veldane::autoplay
