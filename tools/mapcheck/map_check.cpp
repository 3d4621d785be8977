/*
 * Checks a world map against the fixed places in the game's rules. It covers the shape of the
 * file, the tile codes, where stairs, guardians, chests, doors and town places stand, and what the
 * hero can and cannot reach on each floor. A Walker floods the map by the movement rules.
 * OpenEverything repeats that flood, opening the switch wall and the locked doors once their
 * triggers are reached, until nothing changes. The Checker then runs each check against that
 * opened walker, copying it to shut or close single cells when testing gates. Findings are capped
 * per check.
 */
#include "mapcheck/map_check.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "core/map.h"
#include "core/world.h"

namespace veldane::mapcheck {
namespace {

std::string Where(Cell c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

// ---- The places the game's rules name (core/world.h) -----------------------------

constexpr Cell kStart = kStartCell;
constexpr Cell kDefeat = kWakeCell;

// A part of the world: where the hero comes in, the stairs down (none on B5F), the
// guardian before them (none in the town), and the rows and columns it must keep to.
struct Region {
    const char* name;
    Cell arrival;
    std::optional<Cell> down;
    std::optional<Cell> guardian;
    int top, bottom, left, right;
};
// The town's arrival is the start cell, and each floor's arrival is its stairs up. B4F and B5F
// share rows 115 to 200 and are told apart by column: B5F keeps to columns 1 to 7 and B4F to 8 to
// 200.
const std::array<Region, 6> kRegions{{
    {"town", kStart, kStairs[0].down, std::nullopt, 1, kLastTownRow, 1, 200},
    {"B1F", kStairs[0].up, kStairs[1].down, GuardianOf(1)->at, 32, 61, 1, 200},
    {"B2F", kStairs[1].up, kStairs[2].down, GuardianOf(2)->at, 62, 87, 1, 200},
    {"B3F", kStairs[2].up, kStairs[3].down, GuardianOf(3)->at, 92, 110, 1, 200},
    {"B4F", kStairs[3].up, kStairs[4].down, GuardianOf(4)->at, 115, 200, 8, 200},
    {"B5F", kStairs[4].up, std::nullopt, GuardianOf(5)->at, 115, 200, 1, 7},
}};

// Every chest: the equipment behind the locked doors, then the items.
std::vector<Cell> AllChests() {
    // Equipment chests come first, in table order, which kDoors relies on when pairing doors with
    // chests.
    std::vector<Cell> cells;
    for (const EquipmentChest& c : kEquipmentChests) cells.push_back(c.at);
    for (const ItemChest& c : kItemChests) cells.push_back(c.at);
    return cells;
}
const std::vector<Cell> kChests = AllChests();
// OpenEverything opens the locked doors only while this cell still shows a chest, as long as the
// key can be taken there.
const Cell kKeyChest = ChestHolding(kKey)->at;

struct LockedDoor {
    Cell trigger;  // where the key is used
    Cell door;     // the cell it opens, one row above
    std::array<Cell, 2> chests;
};
// The left door keeps the first two equipment chests, the right door the other two.
constexpr std::array<LockedDoor, 2> kDoors{{
    {kKeyDoors[0], DoorAbove(kKeyDoors[0]), {{kEquipmentChests[0].at, kEquipmentChests[1].at}}},
    {kKeyDoors[1], DoorAbove(kKeyDoors[1]), {{kEquipmentChests[2].at, kEquipmentChests[3].at}}},
}};

const Cell kSwitchChest = ChestHolding(kDragonTail)->at;

struct Shop {
    const char* name;
    Cell cell;
    int16_t mark;  // sign beside the shop, or the inn's bed
    // Near looks in a square of side 2 × range + 1: 5 × 5 cells for the shops, 11 × 11 for the
    // inn's bed.
    int markRange;
};
constexpr std::array<Shop, 3> kShops{{
    {"weapon shop", kWeaponShopCell, kWeaponSign, 2},
    {"item shop", kItemShopCell, kItemSign, 2},
    {"inn", kInnCell, kBed, 5},
}};

// The townspeople, the quest giver and the drunkard.
std::vector<Cell> TalkCells() {
    std::vector<Cell> cells;
    for (const Speaker& s : kSpeakers) cells.push_back(s.at);
    cells.push_back(kQuestGiver);
    cells.insert(cells.end(), kDrunkard.begin(), kDrunkard.end());
    return cells;
}
const std::vector<Cell> kTalkCells = TalkCells();

// Up, right, down, left. This order fixes the order in which Walk adds neighbours, and so the
// order ForEach reports them.
constexpr std::array<Cell, 4> kSteps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

bool InMap(Cell c) {
    return c.x >= 1 && c.x <= kMapSize && c.y >= 1 && c.y <= kMapSize;
}

// Codes whose tile event runs instead of the events bound to positions.
bool HasTileEvent(int16_t code) {
    return code == kStairsDown || code == kStairsUp || code == kChest || code == kGuardian ||
           code == kFinalBoss;
}

// ---- Walking ---------------------------------------------------------------------

class CellSet {
public:
    // Sized (kMapSize + 1) squared, so 1-based coordinates index it directly; row 0 and column 0
    // are never used.
    CellSet() : bits_((kMapSize + 1) * (kMapSize + 1), false) {}
    bool Has(Cell c) const { return InMap(c) && bits_[Index(c)]; }
    // c must lie on the map, since Add, unlike Has, does not check bounds.
    bool Add(Cell c) {  // true when c was not in the set yet
        if (bits_[Index(c)]) return false;
        bits_[Index(c)] = true;
        order_.push_back(c);
        return true;
    }
    // Visits the cells in the order they were added: for a walk, nearest first, so the
    // first cell of a fault is where it begins.
    template <typename F>
    void ForEach(F f) const {
        for (Cell c : order_) f(c);
    }

private:
    static size_t Index(Cell c) { return static_cast<size_t>(c.y) * (kMapSize + 1) + c.x; }
    std::vector<bool> bits_;
    std::vector<Cell> order_;
};

// The movement rules: the blocking tiles and the map's edges stop the hero; guardians
// and the demon are walked onto (a won fight leaves floor); linked stairs move him to
// their other end. Cells an event has turned into floor are in `opened`; `shut` holds
// cells a test treats as impassable.
struct Walker {
    const GameState& map;
    std::set<Cell> opened;
    std::set<Cell> shut;

    // Cells in opened read as floor whatever the map holds there.
    int16_t Code(Cell c) const {
        return opened.contains(c) ? int16_t{kFloor} : TileAt(map, c.x, c.y);
    }
    bool Blocks(Cell c) const { return shut.contains(c) || BlocksMovement(Code(c)); }

    // A cell leads on only when it still shows a stairs code and is an end of a linked pair. Each
    // link works both ways.
    std::optional<Cell> StairsTarget(Cell c) const {
        int16_t code = Code(c);
        if (code != kStairsDown && code != kStairsUp) return std::nullopt;
        for (const StairsLink& s : kStairs) {
            if (s.down == c) return s.up;
            if (s.up == c) return s.down;
        }
        return std::nullopt;
    }

    // Every cell the hero steps on, starting from `starts`. With `useStairs` a step onto
    // linked stairs goes on from their other end; without, it ends there.
    CellSet Walk(const std::vector<Cell>& starts, bool useStairs) const {
        // A breadth-first walk, so cells are added in order of their steps from the starts. The
        // starts themselves are added without any blocking test.
        CellSet seen;
        std::deque<Cell> queue;
        for (Cell s : starts)
            if (seen.Add(s)) queue.push_back(s);
        while (!queue.empty()) {
            Cell at = queue.front();
            queue.pop_front();
            for (Cell step : kSteps) {
                Cell next{at.x + step.x, at.y + step.y};
                if (!InMap(next) || Blocks(next)) continue;
                // A stairs cell is marked as seen but never expanded: the walk either jumps to the
                // other end (useStairs) or stops there. With the jump, the far end is queued only
                // when it is new.
                bool fresh = seen.Add(next);
                std::optional<Cell> target = StairsTarget(next);
                if (!target) {
                    if (fresh) queue.push_back(next);
                } else if (useStairs && seen.Add(*target)) {
                    queue.push_back(*target);
                }
            }
        }
        return seen;
    }

    CellSet FromStart() const { return Walk({kStart}, true); }
};

// Opens what the hero can open once he reaches it: the switch wall, and with the key
// the locked doors. Repeats until nothing more opens.
Walker OpenEverything(const GameState& state) {
    // opened can only grow and holds at most three cells (the switch wall and two doors), so the
    // loop ends after at most four floods.
    Walker w{state, {}, {}};
    for (;;) {
        CellSet seen = w.FromStart();
        std::set<Cell> before = w.opened;
        // The switch counts once its cell is reached and carries no tile event that would run
        // instead.
        if (seen.Has(kSwitch) && !HasTileEvent(w.Code(kSwitch))) w.opened.insert(kSwitchWall);
        // The doors open only when the key chest is reachable and each door's trigger cell is
        // reachable and free of tile events.
        if (seen.Has(kKeyChest) && w.Code(kKeyChest) == kChest)
            for (const LockedDoor& d : kDoors)
                if (seen.Has(d.trigger) && !HasTileEvent(w.Code(d.trigger)))
                    w.opened.insert(d.door);
        if (w.opened == before) return w;
    }
}

// A region is walked from where the hero arrives and, where there is one, from its stairs down, so
// both ends of the floor are covered.
std::vector<Cell> RegionStarts(const Region& r) {
    std::vector<Cell> starts{r.arrival};
    if (r.down) starts.push_back(*r.down);
    return starts;
}

// ---- The checks --------------------------------------------------------------------

class Checker {
public:
    // The fully opened walker is built once. Every check reads it or a copy of it.
    explicit Checker(const GameState& state) : map_(state), walker_(OpenEverything(state)) {}

    // Every check runs even when earlier ones fail, so a single run reports everything at once.
    std::vector<Finding> Run() {
        CheckSize();
        CheckCodes();
        CheckPlaces();
        CheckTown();
        CheckStray();
        CheckReach();
        CheckBlack();
        CheckFloors();
        CheckGates();
        // The overflow lines come after all checks. For example, 25 reach findings leave 20 listed
        // plus "and 5 more".
        for (const auto& [check, count] : counts_)
            if (count > kMaxPerCheck)
                findings_.push_back(
                    {check, "and " + std::to_string(count - kMaxPerCheck) + " more"});
        return std::move(findings_);
    }

private:
    static constexpr int kMaxPerCheck = 20;  // a broken map would otherwise bury the report

    // Every finding is counted, but only the first kMaxPerCheck of each check are kept.
    void Add(std::string_view check, std::string message) {
        if (++counts_[std::string(check)] <= kMaxPerCheck)
            findings_.push_back({std::string(check), std::move(message)});
    }
    int16_t Code(Cell c) const { return TileAt(map_, c.x, c.y); }
    std::string Named(Cell c) const { return Where(c) + " holds code " + std::to_string(Code(c)); }

    // MapLines is indexed by row from 1 to kMapSize.
    void CheckSize() {
        for (int y = 1; y <= kMapSize; ++y)
            if (map_.MapLines[y].size() != static_cast<size_t>(kMapSize))
                Add("size", "row " + std::to_string(y) + " has " +
                                std::to_string(map_.MapLines[y].size()) + " cells");
    }

    // Each character is read as one tile code; a code outside 0 to kTileKinds - 1 is reported.
    void CheckCodes() {
        for (int y = 1; y <= kMapSize; ++y) {
            const std::string& row = map_.MapLines[y];
            for (size_t i = 0; i < row.size(); ++i) {
                int16_t code = TileCodeOf(std::string_view(row).substr(i, 1));
                if (code < 0 || code >= kTileKinds) {
                    Add("codes", "character '" + std::string(1, row[i]) + "' at " +
                                     Where({static_cast<int>(i) + 1, y}) + " names no tile");
                    // Only the first bad character of a row is reported.
                    break;  // one finding a row is enough
                }
            }
        }
    }

    void Expect(Cell c, int16_t code, std::string_view what) {
        if (Code(c) != code)
            Add("places",
                std::string(what) + " " + Named(c) + ", expected " + std::to_string(code));
    }

    // A cell the hero steps on to meet a position event.
    void ExpectEventCell(Cell c, std::string_view what) {
        int16_t code = Code(c);
        if (BlocksMovement(code) || HasTileEvent(code))
            Add("places",
                std::string(what) + " " + Named(c) + ", which is not a plain walkable cell");
    }

    // Arriving on the cell centres the view on it: the view must stay on the map.
    void ExpectViewFits(Cell c) {
        // The cell must be at least three cells from each edge: x and y must run from 4 to
        // kMapSize - 3.
        if (c.x < 4 || c.y < 4 || c.x > kMapSize - 3 || c.y > kMapSize - 3)
            Add("places", "the view centred on " + Where(c) + " would leave the map");
    }

    void CheckPlaces() {
        ExpectEventCell(kStart, "the start");
        ExpectEventCell(kDefeat, "the cell after a defeat");
        ExpectViewFits(kStart);
        ExpectViewFits(kDefeat);
        for (const StairsLink& s : kStairs) {
            Expect(s.down, kStairsDown, "stairs down");
            Expect(s.up, kStairsUp, "stairs up");
            ExpectViewFits(s.down);
            ExpectViewFits(s.up);
        }
        for (const Region& r : kRegions)
            if (r.guardian) Expect(*r.guardian, kGuardian, std::string("guardian of ") + r.name);
        for (Cell c : kChests) Expect(c, kChest, "chest");
        for (const LockedDoor& d : kDoors) {
            Expect(d.door, kDoor, "locked door");
            ExpectEventCell(d.trigger, "the key's cell");
        }
        ExpectEventCell(kSwitch, "the switch");
        Expect(kSwitchWall, kWall, "the switch's wall");
        for (const Shop& s : kShops) ExpectEventCell(s.cell, s.name);
        for (Cell c : kTalkCells) ExpectEventCell(c, "talking cell");
    }

    bool NextTo(Cell c, int16_t code) const {
        return std::any_of(kSteps.begin(), kSteps.end(), [&](Cell s) {
            return Code({c.x + s.x, c.y + s.y}) == code;
        });
    }

    bool Near(Cell c, int16_t code, int range) const {
        for (int dy = -range; dy <= range; ++dy)
            for (int dx = -range; dx <= range; ++dx)
                if (Code({c.x + dx, c.y + dy}) == code) return true;
        return false;
    }

    // A shop is served when, in one of the four directions, the next cell is a counter and the one
    // after it a townsperson. For a shop at (10,10) with a counter at (10,9), a townsperson must
    // stand at (10,8).
    void CheckTown() {
        if (!NextTo(kDefeat, kKing)) Add("town", "no king beside " + Where(kDefeat));
        for (const Shop& s : kShops) {
            bool served = std::any_of(kSteps.begin(), kSteps.end(), [&](Cell d) {
                return Code({s.cell.x + d.x, s.cell.y + d.y}) == kCounter &&
                       Code({s.cell.x + 2 * d.x, s.cell.y + 2 * d.y}) == kTownsperson;
            });
            if (!served)
                Add("town", std::string(s.name) + " at " + Where(s.cell) +
                                ": no counter with a shopkeeper behind it");
            if (!Near(s.cell, s.mark, s.markRange))
                Add("town", std::string(s.name) + " at " + Where(s.cell) + ": no " +
                                (s.mark == kBed ? "bed" : "sign") + " near it");
        }
        for (Cell c : kTalkCells)
            if (!NextTo(c, kTownsperson)) Add("town", "nobody to talk to beside " + Where(c));
    }

    // Every chest, guardian and stairs code on the map must be one of the listed places. The final
    // boss code must appear exactly once.
    void CheckStray() {
        auto listed = [](Cell c, auto const& cells) {
            return std::find(cells.begin(), cells.end(), c) != cells.end();
        };
        std::vector<Cell> downs, ups, guardians;
        for (const StairsLink& s : kStairs) {
            downs.push_back(s.down);
            ups.push_back(s.up);
        }
        for (const Region& r : kRegions)
            if (r.guardian) guardians.push_back(*r.guardian);
        int demons = 0;
        for (int y = 1; y <= kMapSize; ++y) {
            for (int x = 1; x <= kMapSize; ++x) {
                Cell c{x, y};
                switch (Code(c)) {
                    case kChest:
                        if (!listed(c, kChests)) Add("stray", "chest at " + Where(c));
                        break;
                    case kGuardian:
                        if (!listed(c, guardians)) Add("stray", "guardian at " + Where(c));
                        break;
                    case kStairsDown:
                        if (!listed(c, downs)) Add("stray", "stairs down at " + Where(c));
                        break;
                    case kStairsUp:
                        if (!listed(c, ups)) Add("stray", "stairs up at " + Where(c));
                        break;
                    case kFinalBoss:
                        ++demons;
                        break;
                    default:
                        break;
                }
            }
        }
        if (demons != 1)
            Add("stray",
                "the map holds " + std::to_string(demons) + " final bosses instead of one");
    }

    // Reach is tested with the switch wall and doors opened, as a player who has used the switch
    // and the key would find the map.
    void CheckReach() {
        CellSet seen = walker_.FromStart();
        auto need = [&](Cell c, std::string_view what) {
            if (!seen.Has(c))
                Add("reach", std::string(what) + " at " + Where(c) + " cannot be reached");
        };
        need(kDefeat, "the cell after a defeat");
        for (const StairsLink& s : kStairs) {
            need(s.down, "stairs down");
            need(s.up, "stairs up");
        }
        for (const Region& r : kRegions)
            if (r.guardian) need(*r.guardian, std::string("guardian of ") + r.name);
        for (Cell c : kChests) need(c, c == kKeyChest ? "the key chest" : "chest");
        for (const LockedDoor& d : kDoors) need(d.trigger, "the key's cell");
        need(kSwitch, "the switch");
        for (const Shop& s : kShops) need(s.cell, s.name);
        for (Cell c : kTalkCells) need(c, "talking cell");
        // Bosses are checked cell by cell, so a map with several reports each one that cannot be
        // reached.
        for (Cell c : Demons())
            if (!seen.Has(c)) Add("reach", "the final boss at " + Where(c) + " cannot be reached");
    }

    void CheckBlack() {
        int black = 0;
        Cell first;
        // Walk order is breadth first, so the first black cell counted is the nearest one to the
        // start.
        walker_.FromStart().ForEach([&](Cell c) {
            if (walker_.Code(c) == kBlack && black++ == 0) first = c;
        });
        if (black > 0)
            Add("black", "the hero can reach " + std::to_string(black) +
                             " black cells, the nearest " + Where(first));
    }

    void CheckFloors() {
        std::set<Cell> allStairs;
        for (const StairsLink& s : kStairs) allStairs.insert({s.down, s.up});
        std::vector<const Region*> owner((kMapSize + 1) * (kMapSize + 1), nullptr);
        std::set<std::pair<const Region*, const Region*>> joined;
        for (const Region& r : kRegions) {
            std::vector<Cell> own = RegionStarts(r);
            int outside = 0;
            // The walk here does not take stairs, so it stays on the region's own floor unless the
            // map lets the hero walk off it.
            walker_.Walk(own, false).ForEach([&](Cell c) {
                if (c.y < r.top || c.y > r.bottom || c.x < r.left || c.x > r.right) {
                    // Only the first cell outside the bounds is named; the rest are summed up
                    // after the walk.
                    if (outside++ == 0)
                        Add("floors", std::string(r.name) + " reaches " + Where(c) +
                                          ", outside its rows and columns");
                }
                // Each floor's own stairs are its starts; reaching any other stairs on foot means
                // two floors are joined.
                if (allStairs.contains(c) && std::find(own.begin(), own.end(), c) == own.end())
                    Add("floors",
                        std::string(r.name) + " leads on foot to the stairs at " + Where(c));
                // Each cell remembers the first region that reached it. Regions are walked in
                // table order, so o is always the earlier one and each pair is reported once, at
                // the first cell they share.
                const Region*& o = owner[static_cast<size_t>(c.y) * (kMapSize + 1) + c.x];
                if (o == nullptr) {
                    o = &r;
                } else if (o != &r && joined.insert({o, &r}).second) {
                    Add("floors", std::string(o->name) + " and " + r.name + " meet at " + Where(c));
                }
            });
            if (outside > 1)
                Add("floors", std::string(r.name) + " has " + std::to_string(outside - 1) +
                                  " more cells outside its rows and columns");
        }
    }

    std::vector<Cell> Demons() const {
        std::vector<Cell> found;
        for (int y = 1; y <= kMapSize; ++y)
            for (int x = 1; x <= kMapSize; ++x)
                if (Code({x, y}) == kFinalBoss) found.push_back({x, y});
        return found;
    }

    void CheckGates() {
        // Each guardian: with his cell held shut, the way on is out of reach.
        for (const Region& r : kRegions) {
            if (!r.guardian) continue;
            // The goal past a guardian is the floor's stairs down; on B5F, which has none, the
            // goals are the boss cells.
            std::vector<Cell> goals = r.down ? std::vector<Cell>{*r.down} : Demons();
            Walker held = walker_;
            held.shut.insert(*r.guardian);
            // Walked from the arrival without stairs. Reaching a goal with the guardian's cell
            // held shut means the guardian can be walked round.
            CellSet seen = held.Walk({r.arrival}, false);
            for (Cell g : goals)
                if (seen.Has(g))
                    Add("gates", std::string("the guardian of ") + r.name + " at " +
                                     Where(*r.guardian) + " can be walked round to " + Where(g));
            // On the last floor, each boss must also lie on that floor at all, with the guardian
            // passable.
            if (!r.down) {
                CellSet floor = walker_.Walk({r.arrival}, false);
                for (Cell g : goals)
                    if (!floor.Has(g))
                        Add("gates", "the final boss at " + Where(g) + " is not on " + r.name);
            }
        }
        // The locked doors: each the one way to its own chests.
        for (size_t open = 0; open <= kDoors.size(); ++open) {
            Walker w = walker_;
            for (size_t i = 0; i < kDoors.size(); ++i)
                if (i != open) w.opened.erase(kDoors[i].door);
            CellSet seen = w.FromStart();
            for (size_t i = 0; i < kDoors.size(); ++i) {
                for (Cell c : kDoors[i].chests) {
                    if (seen.Has(c) && i != open)
                        Add("gates", "chest " + Where(c) + " can be reached without opening " +
                                         Where(kDoors[i].door));
                    if (!seen.Has(c) && i == open)
                        Add("gates", "chest " + Where(c) + " cannot be reached through " +
                                         Where(kDoors[i].door));
                }
            }
        }
        // The switch: the one way to the chest behind its wall.
        Walker w = walker_;
        // With the wall left shut, the chest behind it must be out of reach.
        w.opened.erase(kSwitchWall);
        if (w.FromStart().Has(kSwitchChest))
            Add("gates", "chest " + Where(kSwitchChest) + " can be reached without the switch");
    }

    const GameState& map_;
    Walker walker_;
    std::vector<Finding> findings_;
    std::map<std::string, int> counts_;
};

}  // namespace

std::vector<Finding> CheckMap(const GameState& state) {
    // Checks only the parsed map; the raw file checks are in CheckMapFile.
    return Checker(state).Run();
}

std::vector<Finding> CheckMapFile(const std::filesystem::path& file) {
    std::vector<Finding> findings;
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives a single file finding, and no map checks run.
    if (!in) {
        findings.push_back({"file", "cannot open " + file.string()});
        return findings;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int lines = 0, badEnds = 0, badLengths = 0;
    std::string firstBadEnd, firstBadLength;
    size_t pos = 0;
    while (pos < bytes.size()) {
        // A line ends at the next CR or LF, or at the end of the file when neither follows.
        size_t end = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
        // compare is allowed at end == size and then finds no CR LF, so a last line without a line
        // end counts as a bad end.
        bool crlf = bytes.compare(end, 2, "\r\n") == 0;
        ++lines;
        if (!crlf && badEnds++ == 0) firstBadEnd = std::to_string(lines);
        if (end - pos != static_cast<size_t>(kMapSize) && badLengths++ == 0)
            firstBadLength = std::to_string(lines) + " has " + std::to_string(end - pos);
        // A lone CR or LF skips one byte. For example, "ab\n" counts one line, one bad end and a
        // length of 2.
        pos = end + (crlf ? 2 : 1);
    }
    // The number of lines must equal the number of map rows.
    if (lines != kMapSize)
        findings.push_back({"file", "the file has " + std::to_string(lines) + " lines"});
    if (badEnds > 0)
        findings.push_back({"file", std::to_string(badEnds) +
                                        " lines do not end with CR LF (first: line " + firstBadEnd +
                                        ")"});
    if (badLengths > 0)
        findings.push_back({"file", std::to_string(badLengths) + " lines are not " +
                                        std::to_string(kMapSize) +
                                        " characters long (first: line " + firstBadLength + ")"});
    // The map is parsed and checked even when the file's shape is wrong, so both kinds of findings
    // appear together.
    GameState state;
    ReadMapFile(state, file);
    std::vector<Finding> more = CheckMap(state);
    findings.insert(findings.end(), more.begin(), more.end());
    return findings;
}

std::vector<FloorCount> CountFloorCells(const GameState& state) {
    Walker w = OpenEverything(state);
    std::vector<FloorCount> counts;
    for (const Region& r : kRegions) {
        int cells = 0;
        // Walk adds its start cells without testing them, so the filter keeps a blocking start
        // cell out of the count; all other cells it adds are passable.
        w.Walk(RegionStarts(r), false).ForEach([&](Cell c) {
            if (!BlocksMovement(w.Code(c))) ++cells;
        });
        counts.push_back({r.name, cells});
    }
    return counts;
}

}  // namespace veldane::mapcheck
