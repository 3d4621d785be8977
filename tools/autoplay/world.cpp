#include "world.h"

#include <algorithm>
#include <queue>
#include <tuple>

#include "core/map.h"

namespace veldane::autoplay {

namespace {

struct Link {
    Cell from, to;
};
constexpr std::array<Link, 10> kStairs{{
    {{14, 16}, {14, 46}}, {{14, 46}, {14, 16}}, {{25, 57}, {25, 87}}, {{25, 87}, {25, 57}},
    {{4, 76}, {4, 106}},  {{4, 106}, {4, 76}},  {{14, 107}, {14, 124}}, {{14, 124}, {14, 107}},
    {{19, 119}, {5, 130}}, {{5, 130}, {19, 119}},
}};

constexpr std::array<Cell, 15> kPlaceEvents{{
    kSwitch, {5, 11}, {23, 11}, kWeaponShop, kItemShop, kInn, {13, 26}, {14, 27}, {18, 26}, {17, 27},
    {24, 25}, {25, 18}, {24, 17}, kQuestGiver, {20, 18},
}};

constexpr std::array<int, 4> kArrows{37, 38, 39, 40};

}  // namespace

std::string ToString(Cell c) { return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }

int FloorOf(Cell c) {
    if (c.y <= 31) return 0;
    if (c.y <= 61) return 1;
    if (c.y <= 88) return 2;
    if (c.y <= 111) return 3;
    return c.x < 8 ? 5 : 4;
}

const char* FloorName(int floor) {
    static constexpr std::array<const char*, 6> kNames{"town", "B1F", "B2F", "B3F", "B4F", "B5F"};
    return floor >= 0 && floor <= 5 ? kNames[static_cast<size_t>(floor)] : "?";
}

std::optional<Cell> StairsTarget(Cell c) {
    for (const Link& l : kStairs)
        if (l.from == c) return l.to;
    return std::nullopt;
}

bool Blocks(int code) {
    switch (code) {
        case 2: case 4: case 6: case 8: case 9: case 10: case 11: case 12: case 19: return true;
        default: return false;
    }
}

bool HasPlaceEvent(Cell c) {
    if (c == Cell{21, 20}) return true;  // the drunkard's other cell
    return std::find(kPlaceEvents.begin(), kPlaceEvents.end(), c) != kPlaceEvents.end();
}

bool IsPlain(const GameState& s, Cell c) {
    if (c.x < 1 || c.y < 1 || c.x > kMapSize || c.y > kMapSize) return false;
    const int code = TileAt(s, c.x, c.y);
    if (Blocks(code)) return false;
    switch (code) {
        case 1: case 5: case 7: case 13: case 16: return false;
        default: break;
    }
    return !HasPlaceEvent(c) && !StairsTarget(c);
}

std::optional<Cell> FindBoss(const GameState& s) {
    for (int y = 1; y <= kMapSize; ++y)
        for (int x = 1; x <= kMapSize; ++x)
            if (TileAt(s, x, y) == 16) return Cell{x, y};
    return std::nullopt;
}

Cell StepOf(Cell c, int vk) {
    switch (vk) {
        case 37: return {c.x - 1, c.y};
        case 38: return {c.x, c.y - 1};
        case 39: return {c.x + 1, c.y};
        default: return {c.x, c.y + 1};
    }
}

std::optional<std::vector<int>> FindPath(const GameState& s, Cell from, Cell to,
                                         const std::function<int(Cell)>& extraCost) {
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
        if (c != cost[static_cast<size_t>(index(here))]) continue;
        if (here == to) break;
        for (int vk : kArrows) {
            Cell next = StepOf(here, vk);
            if (next.x < 1 || next.y < 1 || next.x > kMapSize || next.y > kMapSize) continue;
            if (Blocks(TileAt(s, next.x, next.y))) continue;
            const int extra = next == to ? 0 : extraCost(next);
            if (extra < 0) continue;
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
    for (int i = index(to); i != index(from); i = parent[static_cast<size_t>(i)]) keys.push_back(keyTo[static_cast<size_t>(i)]);
    std::reverse(keys.begin(), keys.end());
    return keys;
}

}  // namespace veldane::autoplay
