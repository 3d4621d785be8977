/*
 * Plays the game to its ending by choosing one key at a time and pressing it through the harness.
 * Run reads the main screen each turn. It records screen changes and progress, compares the panels
 * with the game state and looks for untranslated text. It then asks a handler for the battle,
 * status, shop, warp door or field screen for a Step, which is a key or a wait. The field and
 * status handlers rebuild the whole plan from the current state on every call, using battle
 * outlooks cached by OutlookOf to decide on fights, grinding, healing, rest and shopping. Member
 * state such as pending_, the path cache, restTrip_ and warpFloor_ carries decisions between
 * turns, and Stuck records the first failure, which ends the run.
 */
#include "bot.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <queue>
#include <sstream>

#include "battle/battle_screen.h"
#include "core/catalogues.h"
#include "core/map.h"
#include "core/rules.h"
#include "field/field_screen.h"
#include "game/state_summary.h"
#include "screens/ending_screen.h"
#include "screens/warp_door_screen.h"
#include "shop/shop_screen.h"
#include "status/status_screen.h"
#include "ui/keys.h"

namespace veldane::autoplay {

namespace {

using ui::keys::kB;
using ui::keys::kDown;
using ui::keys::kLeft;
using ui::keys::kRight;
using ui::keys::kSpace;
using ui::keys::kUp;
using ui::keys::kV;
// The order of these keys sets which neighbour is tried first when stepping off a cell and when
// searching for a grind spot.
constexpr std::array<int, 4> kArrows{kLeft, kUp, kRight, kDown};

// Win rates wanted before a fixed battle: from a full rest, and as the hero stands.
constexpr double kGuardianReadyRested = 0.95;
constexpr double kGuardianReadyNow = 0.85;
constexpr double kBossReadyRested = 0.85;
constexpr double kBossReadyNow = 0.75;
// Simulated fights per outlook against a guardian or the boss; the count is also part of the
// outlook cache key.
constexpr int kGuardianRuns = 400;
// Simulated fights per outlook against an ordinary monster, where speed matters more than
// precision.
constexpr int kMonsterRuns = 120;

// The monster rows of a floor a hero of this level may meet there.
std::pair<int, int> MonsterRowsOf(int floor, int32_t level) {
    // At level 1 only the beginners' monster counts, whatever the floor.
    if (level == 1) return {kBeginnersMonster, kBeginnersMonster};
    // A floor's rows start one past its offset: with an offset of 10 and four monsters per floor
    // this gives rows 11..14.
    const int first = kFloorMonsterOffset[static_cast<size_t>(floor)] + 1;
    return {first, first + kMonstersPerFloor - 1};
}

int PriceOf(int32_t item) { return kItemTable[static_cast<size_t>(item)].price; }
// Money kept back when shopping: a night at the inn and a warp door home.
int NightAndDoor() { return kInnPrice + PriceOf(kWarpDoor); }

// The piece on row 1..4 of the weapon shop is stronger than the one the hero wears.
bool Stronger(const GameState& s, int row) {
    // The shop table counts from 0, the rows here from 1.
    const ShopEquipment& e = kShopEquipment[static_cast<size_t>(row - 1)];
    // A weapon is compared with the worn weapon's power, anything else with the armour's.
    return (e.weapon ? s.WeaponPower : s.ArmorPower) < e.power;
}

// A guardian or the final boss: one of the monsters a fixed battle is fought against.
bool IsFixedBattleMonster(const GameState& s, const std::string& name) {
    // Scans every monster row from the first guardian's to the final boss's and matches by name,
    // so any monster sharing one of those names counts as fixed.
    for (int row = FixedBattleRow(1); row <= FixedBattleRow(kFinalBossFloor); ++row)
        if (name == s.MonsterTable[static_cast<size_t>(row)].Name) return true;
    return false;
}

// The key that moves a menu's cursor towards row, or Space once it stands there.
int KeyTo(const ui::Menu& menu, int row) {
    // KeyToward gives 0 once the cursor already stands on the row, and that turns into the
    // confirming Space.
    const int key = menu.KeyToward(row);
    return key != 0 ? key : kSpace;
}

// Text for trace lines only; a spell's arg is its spell number and an item's arg is an inventory
// slot.
std::string ActionText(const Action& a, const GameState& s) {
    switch (a.act) {
        case Act::Attack: return "attack";
        case Act::Flee: return "flee";
        case Act::Spell: return s.SpellTable[static_cast<size_t>(a.arg)].Name;
        case Act::Item: {
            const int id = s.Inventory[static_cast<size_t>(a.arg)].ItemId;
            return id >= 1 && id <= kItems ? s.ItemTable[static_cast<size_t>(id)].Name : "item?";
        }
    }
    return "?";
}

}  // namespace

// Every message box the game raises is answered by AnswerBox through this callback, which captures
// this, so the Bot must outlive the harness's use of it.
Bot::Bot(Harness& harness, Config config) : h_(harness), config_(config) {
    h_.dialogs().answer = [this](const ui::BoxRequest& box) { return AnswerBox(box); };
}

// ---- The loop ---------------------------------------------------------------------

bool Bot::Run() {
    // Returns true only once the ending is reached; every other exit goes through Stuck and
    // returns false.
    for (;;) {
        // The harness may have swapped the game for one continued from its save.
        Game& game = h_.game();
        if (game.Ending()) {
            Trace("the ending screen is up");
            // It closes by itself after ten seconds, and the program with it.
            if (config_.observe) config_.observe(h_.app());
            CheckLanguage();
            // Waits past the ending's own display time so that its closing shows in the Running
            // check below.
            h_.Wait(EndingScreen::kShowMs + 1000);
            if (h_.app().Running()) Trace("the ending screen is still up ten seconds later");
            else Trace("the program has ended");
            return true;
        }
        // Three limits end the run before any key is chosen: no screens left, the key budget
        // spent, or stallKeys keys without the progress that NoteProgress records.
        if (!h_.app().Running()) return Stuck("every screen closed before the ending");
        if (stats_.keys >= config_.keyBudget) return Stuck("key budget used up");
        if (stats_.keys - lastProgressKey_ > config_.stallKeys) return Stuck("no progress for a long time");

        ui::Screen* screen = h_.app().MainScreen();
        // NoteScreen must run before the handlers, because entering a battle clears pending_ and a
        // screen change drops the cached path.
        NoteScreen(screen);
        NoteProgress();
        CheckScreen(screen);
        CheckLanguage();
        if (config_.observe) config_.observe(h_.app());

        Step step;
        if (auto* battle = dynamic_cast<BattleScreen*>(screen)) step = OnBattle(*battle);
        else if (auto* status = dynamic_cast<StatusScreen*>(screen)) step = OnStatus(*status);
        else if (auto* shop = dynamic_cast<ShopScreen*>(screen)) step = OnShop(*shop);
        else if (auto* warp = dynamic_cast<WarpDoorScreen*>(screen)) step = OnWarp(*warp);
        else if (auto* field = dynamic_cast<FieldScreen*>(screen)) step = OnField(*field);
        else return Stuck("no screen takes the keyboard");
        // A handler that called Stuck returns an empty Step, which must not be pressed.
        if (!stuck_.empty()) return false;

        // A key of 0 means wait, for the handler's waitMs if it gave one, else for one key's time.
        if (step.key == 0) {
            ++stats_.waits;
            if (config_.observeKey) config_.observeKey(0, step.waitMs > 0 ? step.waitMs : config_.keyMs);
            h_.Wait(step.waitMs > 0 ? step.waitMs : config_.keyMs);
        } else {
            // A step is counted only when a field key actually moved the hero.
            const Cell before = HeroCell();
            const bool onField = dynamic_cast<FieldScreen*>(screen) != nullptr;
            ++stats_.keys;
            if (config_.observeKey) config_.observeKey(step.key, config_.keyMs);
            h_.Press(step.key, config_.keyMs);
            if (onField && !(HeroCell() == before)) ++stats_.steps;
        }

        // Waits count too: 300 turns in a row with an unchanged fingerprint, meaning the same
        // screen, position, stats, menus and bag, end the run.
        const std::string print = Fingerprint();
        if (print == lastFingerprint_) {
            if (++sameFingerprint_ > 300) return Stuck("the keys change nothing any more");
        } else {
            sameFingerprint_ = 0;
            lastFingerprint_ = print;
        }
    }
}

// ---- Field -------------------------------------------------------------------------

Bot::Step Bot::OnField(FieldScreen&) {
    // The plan is rebuilt on every field turn and kept in plan_ so that Stuck can report it.
    plan_ = PlanField();
    if (!stuck_.empty()) return {};
    switch (plan_.kind) {
        case Plan::Kind::Status:
            // The warp floor is kept in the member because the warp door screen only appears after
            // the status screen has used the door.
            if (plan_.warpFloor >= 0) warpFloor_ = plan_.warpFloor;
            Trace("status screen: " + plan_.what);
            // B brings up the status screen, where OnStatus carries out the spell or item.
            return {kB, 0};
        case Plan::Kind::Walk: return WalkStep(plan_);
        case Plan::Kind::Grind: return GrindStep(plan_);
        case Plan::Kind::Idle: break;
    }
    // An idle plan just waits one key's time.
    return {0, config_.keyMs};
}

// With enter set, WalkStep steps off and back when the hero already stands on the target, so the
// cell's event fires again.
Bot::Plan Bot::Walk(const std::string& what, Cell target, bool enter) {
    Plan p;
    p.kind = Plan::Kind::Walk;
    p.what = what;
    p.target = target;
    p.enter = enter;
    return p;
}

// Spell is a spell number and item an item id, 0 for none; a negative warpFloor leaves the
// remembered warp floor alone.
Bot::Plan Bot::StatusJob(const std::string& what, int spell, int item, int warpFloor) {
    Plan p;
    p.kind = Plan::Kind::Status;
    p.what = what;
    p.spell = spell;
    p.item = item;
    p.warpFloor = warpFloor;
    return p;
}

// From floor 2 or deeper the Return spell is preferred, then a warp door to floor 0; otherwise,
// and always on floor 1, the hero walks to the inn cell and enters it.
Bot::Plan Bot::GoTown(const std::string& why) {
    const Hero h = HeroNow();
    const int floor = FloorOf(HeroCell());
    if (floor >= 2 && h.Knows(Spell::Return) && h.mp >= MPCostOf(Spell::Return))
        return StatusJob("return spell to town: " + why, Number(Spell::Return), 0);
    if (floor >= 2 && h.SlotOf(kWarpDoor)) return StatusJob("warp door to town: " + why, 0, kWarpDoor, 0);
    return Walk("walk to town: " + why, kInnCell, true);
}

// A warp door is used only from the town, only to floor 2 or deeper, and only to a floor whose
// FloorOpen entry is 1; otherwise the hero walks.
Bot::Plan Bot::Descend(int floor, Cell finalTarget, const std::string& why) {
    const GameState& s = h_.state();
    const Hero h = HeroNow();
    if (FloorOf(HeroCell()) == 0 && floor >= 2 && s.FloorOpen[static_cast<size_t>(floor - 1)] == 1 &&
        h.SlotOf(kWarpDoor))
        return StatusJob(std::string("warp door to ") + FloorName(floor) + ": " + why, 0, kWarpDoor, floor);
    return Walk(why, finalTarget);
}

// The checks run in a fixed order and the first that applies wins: pick a target, finish a rest
// trip, heal in the dungeon, use the key, fetch gear behind a door, do the town chores, and only
// then pursue the target.
Bot::Plan Bot::PlanField() {
    GameState& s = h_.state();
    const Hero h = HeroNow();
    const Cell at = HeroCell();
    const int floor = FloorOf(at);
    const int frontier = Frontier();

    // What to aim at next, beyond the chores.
    struct Target {
        enum Kind { Guardian, Boss, Chest, Switch, Grind } kind = Grind;
        int floor = 1;
        Cell cell{};
        int row = 0;
        std::string what;
    } t;
    const int grind = GrindFloor();
    // ReadyFor judges a fully rested hero, and the actual HP is weighed later on the guardian's
    // own floor.
    if (frontier <= 5 && ReadyFor(frontier)) {
        t = {Target::Guardian, frontier, GuardianCellOf(frontier), FixedBattleRow(frontier),
             std::string("guardian of ") + FloorName(frontier)};
    } else if (frontier == 6 && ReadyFor(6)) {
        // After the fifth guardian the boss is looked for on the map itself.
        const auto boss = FindBoss(s);
        if (!boss) {
            Stuck("the final boss is nowhere on the map");
            return {};
        }
        t = {Target::Boss, FloorOf(*boss), *boss, FixedBattleRow(kFinalBossFloor), "the final boss"};
    } else {
        // Grinding is the fallback; the first wanted and reachable chest in table order replaces
        // it.
        t = {Target::Grind, grind, {}, 0, std::string("fight monsters on ") + FloorName(grind)};
        for (const ItemChest& c : kItemChests) {
            const int cf = FloorOf(c.at);
            if (!WantItemChest(c, h) || Unreachable(c.at)) continue;
            // A chest deeper than the grind floor is taken only up to the frontier and only on a
            // safe floor: with grind 2 and frontier 4, a chest on floor 3 needs FloorSafe(3).
            if (cf > grind && !(cf <= frontier && FloorSafe(cf))) continue;
            t = {Target::Chest, cf, c.at, 0, "chest at " + ToString(c.at)};
            // While the switch wall still blocks movement, the switch is visited first so that the
            // dragon's tail chest can be reached.
            if (c.item == kDragonTail && BlocksMovement(TileAt(s, kSwitchWall.x, kSwitchWall.y)))
                t = {Target::Switch, cf, kSwitch, 0, "the switch before the dragon's tail"};
            break;
        }
    }

    // A trip to the inn, once decided, goes on until the hero has slept there.
    if (restTrip_) {
        // The trip ends in the town once the hero is full or cannot pay for the inn; while it is
        // on in the town, the town chores below walk him into the inn.
        if (floor == 0 && ((h.hp == h.maxHp && h.mp == h.maxMp) || s.Gil < kInnPrice)) restTrip_ = false;
        else if (floor > 0) return GoTown("rest");
    }

    // Healing in the dungeon: by spell or potion, else back to the inn. The monsters
    // of the floor the hero is on, or of the one he is heading for, set the bar.
    if (floor > 0 && t.kind != Target::Guardian && t.kind != Target::Boss) {
        // The bar comes from the deeper of the current floor and the target floor capped at 5: on
        // floor 2 heading for floor 4, SafeHp(4) applies.
        if (h.hp < SafeHp(std::max(floor, std::min(t.floor, 5)))) {
            if (auto heal = FieldHeal(h, floor, false)) {
                // FieldHeal's encoding: below 100 is a spell number, otherwise 100 plus an item
                // id.
                const bool spell = *heal < 100;
                return StatusJob("heal", spell ? *heal : 0, spell ? 0 : *heal - 100);
            }
            // Far from the town with no quick way back: the stores kept for the big
            // fights are better spent than the hero's life.
            const bool quickWayBack = (h.Knows(Spell::Return) && h.mp >= MPCostOf(Spell::Return)) || h.SlotOf(kWarpDoor);
            // An ether is used only when a known spell, Cure or Return, can turn the MP into
            // safety.
            if (floor >= 2 && !quickWayBack) {
                if (h.SlotOf(kEther) && (h.Knows(Spell::Cure) || h.Knows(Spell::Return)))
                    return StatusJob("ether in need", 0, kEther);
                if (h.SlotOf(kElixir)) return StatusJob("elixir in need", 0, kElixir);
            }
            // Without the price of a night the hero presses on instead of turning back.
            if (s.Gil >= kInnPrice) {
                restTrip_ = true;
                return GoTown("rest");
            }
        }
    }

    // The key opens the right-hand door of the castle.
    const bool rightDoorShut = TileAt(s, kRightDoor.x, kRightDoor.y) == kDoor;
    // KeyHeld 1 means the key is carried; it is walked to the right-hand door, fetched from the
    // dungeon first if need be.
    if (h_.game().fieldValues.KeyHeld == 1 && rightDoorShut) {
        if (floor > 0) return GoTown("the key");
        return Walk("open the right-hand door", kKeyDoors[1], true);
    }
    // Only the first wanted, reachable gear chest matters; it takes the hero back to town first if
    // he is in the dungeon.
    for (const EquipmentChest& c : kEquipmentChests) {
        if (!WantGearChest(c) || Unreachable(c.at)) continue;
        if (floor > 0) return GoTown("the treasure behind the door");
        return Walk("treasure at " + ToString(c.at), c.at);
    }

    // Town chores: the inn, then the shops.
    if (floor == 0) {
        // The inn comes before the shops, so money is spent on rest before gear and items.
        if ((h.hp < h.maxHp || h.mp < h.maxMp) && s.Gil >= kInnPrice) return Walk("rest at the inn", kInnCell, true);
        if (NextGearRow(s.Gil)) return Walk("buy gear", kWeaponShopCell, true);
        if (NextItemBuy(s.Gil)) return Walk("buy items", kItemShopCell, true);
    } else if (ShoppingTripWorthIt()) {
        return GoTown("shopping");
    }

    switch (t.kind) {
        case Target::Guardian:
        case Target::Boss: {
            // No random battles on the way to a fixed one, where the spell is known.
            if (floor > 0 && s.NoEncounter == 0 && h.Knows(Spell::Repel) && h.mp >= MPCostOf(Spell::Repel))
                return StatusJob("keep monsters away on the way to " + t.what, Number(Spell::Repel), 0);
            if (floor != t.floor) return Descend(t.floor, t.cell, "to " + t.what);
            // Unlike ReadyFor, this outlook uses the hero's actual HP and MP.
            const Outlook& now = OutlookOf(h, t.row, true, kGuardianRuns);
            const double enough = t.kind == Target::Boss ? kBossReadyNow : kGuardianReadyNow;
            if (now.win >= enough) return Walk("fight " + t.what, t.cell, true);
            if (auto heal = FieldHeal(h, floor, true)) {
                const bool spell = *heal < 100;
                return StatusJob("heal before " + t.what, spell ? *heal : 0, spell ? 0 : *heal - 100);
            }
            // Too poor for the inn, the hero fights as he is rather than looping.
            if (s.Gil < kInnPrice) return Walk("fight " + t.what, t.cell, true);
            // Each failed approach counts; at the third the guardian is put off until the level
            // changes, and NoteScreen and NoteProgress reset the count when a fixed battle starts
            // or the frontier moves.
            if (++approaches_ >= 3) {
                // The way there wears the hero down every time: grow stronger first.
                postponed_[static_cast<size_t>(frontier)] = s.Level;
                approaches_ = 0;
                Trace("put off " + t.what + " until the next level");
            }
            restTrip_ = true;
            return GoTown("rest before " + t.what);
        }
        case Target::Chest:
        case Target::Switch: {
            if (t.kind == Target::Chest && h.FreeSlots() == 0) {
                // Make room by using up the least useful thing carried.
                for (int item : {kPotion, kHiPotion, kEther, kElixir, kWarpDoor}) {
                    if (!h.SlotOf(item)) continue;
                    int where = floor;
                    // A used warp door takes the hero to his own floor if it is open, else to the
                    // town; other items pass -1, which leaves the warp floor alone.
                    if (where >= 2 && s.FloorOpen[static_cast<size_t>(where - 1)] != 1) where = 0;
                    return StatusJob("make room for " + t.what, 0, item, item == kWarpDoor ? where : -1);
                }
            }
            // Descend is tried only from the town, and only towards floor 2 or deeper.
            if (floor == 0 && t.floor >= 2) return Descend(t.floor, t.cell, t.what);
            // Only the switch needs its event run again by entering; a chest's event fires when
            // the hero steps onto it.
            return Walk(t.what, t.cell, t.kind == Target::Switch);
        }
        case Target::Grind: {
            // NoEncounter 1 means the ward is still up, which would stop the random fights
            // grinding needs.
            if (floor > 0 && s.NoEncounter == 1) {
                // The monster ward is still up: stairs take it down.
                if (auto up = StairsTarget(EntranceOf(floor)))
                    return Walk("take the stairs to end the monster ward", *up);
            }
            if (floor != t.floor) {
                // The first cell of the grind spot is where the walk there ends.
                auto spot = GrindSpot(t.floor);
                if (floor == 0 && t.floor >= 2) return Descend(t.floor, spot.first, t.what);
                return Walk(t.what, spot.first);
            }
            // On the grind floor itself the Grind plan paces between the two spot cells.
            Plan p;
            p.kind = Plan::Kind::Grind;
            p.what = t.what;
            p.floor = t.floor;
            return p;
        }
    }
    return {};
}

// Per-cell cost handed to FindPath: high costs steer routes around shops, the quest giver and
// unwanted chests, and each dungeon cell costs 1 against 0 in the town.
int Bot::PathCost(Cell c) const {
    const GameState& s = h_.state();
    const int code = TileAt(s, c.x, c.y);
    if (code == kGuardian || code == kFinalBoss) return -1;  // fixed battles only when meant
    if (c == kQuestGiver) return 500;
    if (HasPlaceEvent(c)) {
        // With the key in hand a door cell costs 500, so the path avoids using the key at the
        // wrong door.
        if (c == kKeyDoors[0] || c == kKeyDoors[1]) return h_.game().fieldValues.KeyHeld == 1 ? 500 : 0;
        if (c == kInnCell || c == kWeaponShopCell || c == kItemShopCell) return 300;
        if (c == kSwitch) return 50;
        return 2;
    }
    if (code == kChest) {
        for (const ItemChest& chest : kItemChests)
            if (chest.at == c) return WantItemChest(chest, HeroNow()) ? 0 : 300;
        for (const EquipmentChest& chest : kEquipmentChests)
            if (chest.at == c) return WantGearChest(chest) ? 0 : 300;
        return 300;
    }
    // Every dungeon step may bring a fight: the town is the cheaper way round.
    return FloorOf(c) > 0 ? 1 : 0;
}

// targetSteps_ counts the turns spent on one target, keyed by plan text and cell, and the run is
// stuck after 6000 of them.
Bot::Step Bot::WalkStep(const Plan& p) {
    const GameState& s = h_.state();
    const Cell at = HeroCell();
    const std::string key = p.what + ToString(p.target);
    if (key != lastTarget_) {
        lastTarget_ = key;
        targetSteps_ = 0;
    }
    if (++targetSteps_ > 6000) {
        Stuck("cannot get to " + ToString(p.target) + " (" + p.what + ")");
        return {};
    }
    // Without enter there is nothing to do at the target but wait for the next plan.
    if (at == p.target) {
        if (!p.enter) return {0, config_.keyMs};
        // Step off and come back, so that the cell's event runs again.
        for (int vk : kArrows)
            if (IsPlain(s, StepOf(at, vk))) return {vk, 0};
        for (int vk : kArrows) {
            const Cell n = StepOf(at, vk);
            if (!BlocksMovement(TileAt(s, n.x, n.y))) return {vk, 0};
        }
        return {0, config_.keyMs};
    }
    // The cached path holds while the target is unchanged, keys are left, and the hero stands
    // where the previous key was expected to leave him, or at the start; a battle, stairs or a
    // warp breaks that and forces a new search.
    const bool onPath = pathTarget_ == p.target && pathNext_ < pathKeys_.size() &&
                        (pathNext_ == 0 ? pathCells_.empty() || pathStart_ == at : pathCells_[pathNext_ - 1] == at);
    if (!onPath) {
        auto keys = FindPath(s, at, p.target, [this](Cell c) { return PathCost(c); });
        // An unreachable chest is added to unreachable_ and skipped from then on; any other
        // unreachable target is fatal.
        if (!keys || keys->empty()) {
            bool chest = false;
            for (const ItemChest& c : kItemChests) chest = chest || c.at == p.target;
            for (const EquipmentChest& c : kEquipmentChests) chest = chest || c.at == p.target;
            const std::string what = "no way from " + ToString(at) + " to " + ToString(p.target) + " (" + p.what + ")";
            if (chest) {
                // Give that chest up and go on with the rest.
                unreachable_.push_back(p.target);
                Trace(what);
            } else {
                Stuck(what);
            }
            return {0, config_.keyMs};
        }
        pathTarget_ = p.target;
        pathStart_ = at;
        pathKeys_ = *keys;
        pathCells_.clear();
        // The expected cell after each key is recorded, jumping to the far end of stairs, so that
        // the check above can notice a detour.
        Cell c = at;
        for (int vk : pathKeys_) {
            c = StepOf(c, vk);
            if (auto to = StairsTarget(c)) c = *to;
            pathCells_.push_back(c);
        }
        pathNext_ = 0;
    }
    // The first key is taken at index 0, and pathNext_ then points at the next one.
    return {pathKeys_[pathNext_++], 0};
}

// Paces between the two adjacent spot cells to invite random battles, and otherwise walks to the
// first cell.
Bot::Step Bot::GrindStep(const Plan& p) {
    const auto [a, b] = GrindSpot(p.floor);
    const Cell at = HeroCell();
    // Clearing lastTarget_ makes the following WalkStep restart its step count, so the 6000-turn
    // limit is not reached while heading for the grind spot.
    lastTarget_.clear();
    if (at == a || at == b) {
        const Cell other = at == a ? b : a;
        for (int vk : kArrows)
            if (StepOf(at, vk) == other) return {vk, 0};
    }
    Plan walk = Walk(p.what, a);
    return WalkStep(walk);
}

// Results are cached per floor, and the cache is never cleared.
std::pair<Cell, Cell> Bot::GrindSpot(int floor) {
    if (auto it = grindSpots_.find(floor); it != grindSpots_.end()) return it->second;
    const GameState& s = h_.state();
    const Cell start = EntranceOf(floor);
    // A breadth-first search from the floor's entrance over open cells of this floor, with stairs
    // excluded.
    std::map<std::pair<int, int>, int> dist;
    std::queue<Cell> open;
    open.push(start);
    dist[{start.x, start.y}] = 0;
    std::pair<Cell, Cell> spot{start, start};
    bool found = false;
    while (!open.empty() && !found) {
        const Cell c = open.front();
        open.pop();
        const int d = dist[{c.x, c.y}];
        for (int vk : kArrows) {
            const Cell n = StepOf(c, vk);
            // Map cells count from 1 to kMapSize.
            if (n.x < 1 || n.y < 1 || n.x > kMapSize || n.y > kMapSize) continue;
            if (FloorOf(n) != floor || BlocksMovement(TileAt(s, n.x, n.y)) || StairsTarget(n)) continue;
            if (dist.count({n.x, n.y})) continue;
            dist[{n.x, n.y}] = d + 1;
            open.push(n);
            // A spot must be at least two steps from the entrance on a plain cell, with a plain
            // neighbour on the same floor that is not the entrance.
            if (d + 1 < 2 || !IsPlain(s, n)) continue;
            for (int vk2 : kArrows) {
                const Cell m = StepOf(n, vk2);
                if (FloorOf(m) == floor && IsPlain(s, m) && !(m == start)) {
                    spot = {n, m};
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
    }
    // When no spot exists, the run is stuck but the entrance pair is still cached and returned.
    if (!found) Stuck(std::string("no place to fight monsters on ") + FloorName(floor));
    grindSpots_[floor] = spot;
    return spot;
}

// ---- Battle ------------------------------------------------------------------------

Bot::Step Bot::OnBattle(BattleScreen& b) {
    // Dispatches on the battle phase, choosing one action per turn and then steering the menus to
    // it one key at a time.
    const GameState& s = h_.state();
    BattleValues& v = h_.game().battleValues;
    switch (v.Phase) {
        case BattlePhase::Commands: {
            // The action is decided once and kept in pending_ until its menu work is done, so the
            // steps that follow all serve the same choice.
            if (!pending_) {
                if (forceAttack_) {
                    pending_ = Action{Act::Attack, 0};
                    forceAttack_ = false;
                } else {
                    const Hero hero = HeroNow();
                    Foe foe{s.Enemy.HitPoints, s.Enemy.Attack, s.Enemy.Defense, s.Enemy.Kind};
                    const Matchup m(hero, foe);
                    const bool fixed = IsFixedBattleMonster(s, s.Enemy.Name);
                    // Decide is told whether the hero is on floor 0 and whether the foe is a
                    // fixed-battle monster.
                    pending_ = Decide(hero, foe, m, s.Floor == 0, fixed);
                    if (pending_->act != Act::Attack)
                        Trace("  " + ActionText(*pending_, s) + " (HP " + std::to_string(s.HP) + "/" +
                              std::to_string(s.MaxHP) + ", MP " + std::to_string(s.MP) + ", foe HP " +
                              std::to_string(s.Enemy.HitPoints) + ")");
                }
            }
            BattleCommand target = BattleCommand::Attack;
            switch (pending_->act) {
                case Act::Attack: target = BattleCommand::Attack; break;
                case Act::Spell: target = BattleCommand::Magic; break;
                case Act::Item: target = BattleCommand::Item; break;
                case Act::Flee: target = BattleCommand::Flee; break;
            }
            // Moves the command cursor one row per turn until it rests on the chosen command.
            if (b.Command() != target) return {KeyTo(b.CommandMenu(), static_cast<int>(target)), 0};
            // Attack and flee are complete after Space; a spell or item keeps pending_ for the
            // submenu that follows.
            if (pending_->act == Act::Attack || pending_->act == Act::Flee) pending_.reset();
            return {kSpace, 0};
        }
        case BattlePhase::ItemMenu:
        case BattlePhase::MagicMenu: {
            const bool magic = v.Phase == BattlePhase::MagicMenu;
            int marked = 0;
            // The highlighted line is the last of the four message lines that has a border.
            for (int line = 1; line <= 4; ++line)
                if (b.MessageLine(line).Border()) marked = line;
            const bool fits = pending_ && pending_->act == (magic ? Act::Spell : Act::Item);
            // If the submenu does not match the plan or shows no highlight, V backs out and the
            // next command is forced to be an attack.
            if (!fits || marked == 0) {
                Trace("  the menu does not offer what was chosen: attacking instead");
                pending_.reset();
                forceAttack_ = true;
                return {kV, 0};
            }
            int page = 0, line = 1;
            if (magic) {
                // The page and line the battle's magic menu shows the spell on; line 0
                // when it is not on the menu.
                line = 0;
                // Every page is scanned, and the last match wins.
                for (size_t pg = 0; pg < BattleScreen::kMagicPages.size(); ++pg)
                    for (size_t ln = 0; ln < BattleScreen::kMagicPages[pg].size(); ++ln)
                        if (BattleScreen::kMagicPages[pg][ln] == pending_->SpellCast()) {
                            page = static_cast<int>(pg);
                            line = static_cast<int>(ln) + 1;
                        }
            } else if (pending_->arg == 5) {
                page = 1;
            } else {
                line = pending_->arg;
            }
            if (line == 0) {
                pending_.reset();
                forceAttack_ = true;
                return {kV, 0};
            }
            // Pages are turned first, then the highlight is moved line by line.
            if (v.MenuPage != page) return {page > v.MenuPage ? kDown : kUp, 0};
            if (marked != line) return {line > marked ? kDown : kUp, 0};
            pending_.reset();
            return {kSpace, 0};
        }
        case BattlePhase::HeroFell:
            // sawDefeat_ is cleared when a battle starts, so each defeat counts once.
            if (!sawDefeat_) {
                sawDefeat_ = true;
                ++stats_.defeats;
            }
            break;
        case BattlePhase::MonsterFell: sawWin_ = true; break;
        default: break;
    }
    // Every other phase only needs Space to move the messages on.
    pending_.reset();
    return {kSpace, 0};
}

// ---- Status screen -----------------------------------------------------------------

Bot::Step Bot::OnStatus(StatusScreen& st) {
    // Carries out the status job of a freshly rebuilt plan: V backs out of lists and menus, and
    // arrows plus Space pick the spell or item.
    const GameState& s = h_.state();
    const ListMode listMode = h_.game().statusValues.ListMode;
    const ui::Menu menu = st.Menu();
    const Plan p = PlanField();
    if (!stuck_.empty()) return {};
    // When the plan no longer wants the status screen, V climbs out one level per turn.
    if (p.kind != Plan::Kind::Status) return {kV, 0};  // from a list to the menu, then away
    if (p.warpFloor >= 0) warpFloor_ = p.warpFloor;
    auto rowKey = [&](int row) -> Step { return {KeyTo(menu, row), 0}; };
    if (p.spell) {
        if (listMode == ListMode::ItemList) return {kV, 0};
        if (listMode == ListMode::MainMenu) return rowKey(StatusScreen::kSpellsRow);
        // Spell numbers count from 1 and the list's rows from 0.
        return rowKey(p.spell - 1);
    }
    int slot = 0;
    // Uses the first held slot that carries the item; if none holds it, the screen is left.
    for (int i = 1; i <= kSlots; ++i)
        if (s.Inventory[static_cast<size_t>(i)].Held == 1 && s.Inventory[static_cast<size_t>(i)].ItemId == p.item) {
            slot = i;
            break;
        }
    if (slot == 0) return {kV, 0};
    if (listMode == ListMode::SpellList) return {kV, 0};
    if (listMode == ListMode::MainMenu) return rowKey(StatusScreen::kItemsRow);
    return rowKey(slot - 1);
}

// ---- Shops -------------------------------------------------------------------------

Bot::Step Bot::OnShop(ShopScreen& sh) {
    // The shop kind comes from the game state and the money from the shop screen.
    const GameState& s = h_.state();
    const ui::Menu& menu = sh.Menu();
    // While the inn rest runs, the bot only waits.
    if (sh.InnResting()) return {0, 250};
    // Rows count from 1 here: the goods' order.
    auto go = [&](int row) -> Step { return {KeyTo(menu, row - 1), 0}; };
    switch (s.ShopKind) {
        case ShopKind::Inn:
            // restPaid_ limits the rest to one payment per inn visit, and NoteScreen clears it on
            // each arrival at the inn.
            if (!restPaid_ && (s.HP < s.MaxHP || s.MP < s.MaxMP) && sh.ShopGil() >= kInnPrice) {
                // With the cursor on row 0, the Space returned next pays, so this is the moment
                // the rest is counted.
                if (menu.Row() == 0) {
                    restPaid_ = true;
                    ++stats_.rests;
                    Trace("rest at the inn (" + std::to_string(sh.ShopGil()) + " gil)");
                }
                return go(1);
            }
            return {kV, 0};
        case ShopKind::Weapons:
            if (int row = NextGearRow(sh.ShopGil())) {
                // The trace is written when the cursor is on the row, just before the Space that
                // buys.
                if (menu.Row() == row - 1)
                    Trace("buy " + h_.game().Tr(EquipmentName(kShopEquipment[static_cast<size_t>(row - 1)])));
                return go(row);
            }
            return {kV, 0};
        case ShopKind::Items:
            if (int item = NextItemBuy(sh.ShopGil())) {
                // The goods' row is the item's position in kShopItems plus one.
                const int row = static_cast<int>(std::find(kShopItems.begin(), kShopItems.end(), item) - kShopItems.begin()) + 1;
                if (menu.Row() == row - 1) Trace("buy " + s.ItemTable[static_cast<size_t>(item)].Name);
                return go(row);
            }
            return {kV, 0};
        default: return {kV, 0};
    }
}

// ---- Warp door ---------------------------------------------------------------------

Bot::Step Bot::OnWarp(WarpDoorScreen& w) {
    // The floor is clamped to the menu's rows: a warp floor of 7 on a six-row menu picks row 5.
    const int target = std::clamp(warpFloor_, 0, w.Menu().Rows() - 1);
    if (w.Menu().Row() == target) {
        ++stats_.warps;
        Trace(std::string("warp door to ") + FloorName(warpFloor_));
        return {kSpace, 0};
    }
    return {KeyTo(w.Menu(), target), 0};
}

// ---- Message boxes -----------------------------------------------------------------

int Bot::AnswerBox(const ui::BoxRequest& box) {
    ++stats_.boxes;
    if (config_.observeBox) config_.observeBox(box);
    CheckTranslated("a message box", box.text);
    CheckTranslated("a message box's title", box.title);
    recentBoxes_.push_back(box.text);
    if (recentBoxes_.size() > 6) recentBoxes_.pop_front();
    const Cell at = HeroCell();
    const std::string& t = box.text;
    int answer = ui::kOk;
    // For the chest question the answer is OK if a listed chest at the hero's cell is wanted, or
    // if no list holds this cell.
    if (t == Tr("宝箱がある。取りますか？")) {
        answer = ui::kCancel;
        for (const ItemChest& c : kItemChests)
            if (c.at == at && WantItemChest(c, HeroNow())) answer = ui::kOk;
        for (const EquipmentChest& c : kEquipmentChests)
            if (c.at == at && WantGearChest(c)) answer = ui::kOk;
        bool listed = false;
        for (const ItemChest& c : kItemChests) listed = listed || c.at == at;
        for (const EquipmentChest& c : kEquipmentChests) listed = listed || c.at == at;
        if (!listed) answer = ui::kOk;  // an unknown chest: see what it holds
        Trace(std::string(answer == ui::kOk ? "open" : "leave") + " the chest at " + ToString(at));
    } else if (t == Tr("カギを使いますか？")) {
        // The key is used only at the right-hand door.
        answer = at == kKeyDoors[1] ? ui::kOk : ui::kCancel;
        Trace(std::string(answer == ui::kOk ? "use" : "keep") + " the key at " + ToString(at));
    } else if (t == Tr("お酒を持っていきますか？")) {
        // This question is always declined.
        answer = ui::kCancel;
    } else if (t == Tr("まだその階には行けません！")) {
        Trace("the warp door refuses " + std::string(FloorName(warpFloor_)));
        // When the warp door refuses a floor, the next warp goes to row 0 instead.
        warpFloor_ = 0;
    } else if (t == Tr("アイテムがいっぱいです！") || t == Tr("スイッチがある。押しますか？") ||
               t == Tr("ドラゴンのしっぽを手に入れた！力と体力がそれぞれ15ポイントずつ上がった！") ||
               MatchesPattern(t, "{0}を使いますか？") || MatchesPattern(t, "{0}を使ってもよろしいですか？")) {
        Trace("box: " + t);
    } else {
        Trace("unexpected box: " + t);
    }
    // -1 and -2 tell the observer that OK or Cancel was given in place of a key.
    if (config_.observeKey) config_.observeKey(answer == ui::kOk ? -1 : -2, 0);
    return answer;
}

// ---- Judgements --------------------------------------------------------------------

Hero Bot::HeroNow() const {
    // A snapshot of the hero for the judging code; slots 1 to kSlots, with 0 for an empty one.
    const GameState& s = h_.state();
    Hero h;
    h.hp = s.HP;
    h.maxHp = s.MaxHP;
    h.mp = s.MP;
    h.maxMp = s.MaxMP;
    h.strength = s.Strength;
    h.stamina = s.Stamina;
    h.weapon = s.WeaponPower;
    h.armour = s.ArmorPower;
    for (int i = 1; i <= kSpells; ++i) h.spells[static_cast<size_t>(i)] = s.SpellTable[static_cast<size_t>(i)].Learned == 1;
    for (int i = 1; i <= kSlots; ++i)
        h.items[static_cast<size_t>(i)] =
            s.Inventory[static_cast<size_t>(i)].Held == 1 ? s.Inventory[static_cast<size_t>(i)].ItemId : 0;
    return h;
}

// The same hero at full HP and MP, used to judge readiness apart from current wounds.
Hero Bot::HeroRested() const {
    Hero h = HeroNow();
    h.hp = h.maxHp;
    h.mp = h.maxMp;
    return h;
}

Foe Bot::FoeOfRow(int row) const {
    const MonsterRow& m = h_.state().MonsterTable[static_cast<size_t>(row)];
    return {m.HitPoints, m.Attack, m.Defense, m.Kind};
}

Cell Bot::HeroCell() const {
    const Actor& a = h_.state().Hero();
    return {a.X, a.Y};
}

// A guardian counts as beaten once the tile at its cell no longer holds the guardian code.
bool Bot::GuardianBeaten(int floor) const {
    const Cell g = GuardianCellOf(floor);
    return TileAt(h_.state(), g.x, g.y) != kGuardian;
}

// The first floor from 1 to 5 whose guardian still stands, or 6 once all are beaten and only the
// boss is left.
int Bot::Frontier() const {
    for (int f = 1; f <= 5; ++f)
        if (!GuardianBeaten(f)) return f;
    return 6;
}

// The key holds every input the simulation sees, and the bag is sorted so that the same items in
// other slots give the same key.
const Outlook& Bot::OutlookOf(const Hero& h, int row, bool fixed, int runs) {
    // Fleeing is allowed only against an ordinary monster while the hero is on floor 0.
    const bool canFlee = !fixed && h_.state().Floor == 0;
    std::ostringstream key;
    key << row << ' ' << fixed << canFlee << ' ' << runs << ' ' << h.hp << ' ' << h.maxHp << ' ' << h.mp << ' '
        << h.maxMp << ' ' << h.strength << ' ' << h.stamina << ' ' << h.weapon << ' ' << h.armour << ' ';
    for (int i = 1; i <= kSpells; ++i) key << h.spells[static_cast<size_t>(i)];
    Hero sorted = h;
    std::sort(sorted.items.begin() + 1, sorted.items.end());
    for (int i = 1; i <= 5; ++i) key << sorted.items[static_cast<size_t>(i)];
    const std::string k = key.str();
    auto it = outlooks_.find(k);
    if (it == outlooks_.end()) {
        // Seeding from the key's hash makes the same situation give the same outlook every time.
        const uint64_t seed = std::hash<std::string>{}(k);
        it = outlooks_.emplace(k, Simulate(h, FoeOfRow(row), canFlee, fixed, runs, seed)).first;
    }
    return it->second;
}

bool Bot::ReadyFor(int frontier) {
    // A postponed fight stays off until the level differs from the one recorded.
    if (postponed_[static_cast<size_t>(frontier)] == h_.state().Level) return false;
    const int row = FixedBattleRow(frontier);
    const size_t known = outlooks_.size();
    const Outlook& o = OutlookOf(HeroRested(), row, true, kGuardianRuns);
    // The outlook is traced only when it was newly simulated, which shows as a larger cache.
    if (outlooks_.size() != known)
        Trace("outlook against " + h_.state().MonsterTable[static_cast<size_t>(row)].Name + ": " +
              std::to_string(static_cast<int>(o.win * 100 + 0.5)) + "% (level " + std::to_string(h_.state().Level) +
              ", attack " + std::to_string(HeroNow().Attack()) + ", defence " + std::to_string(HeroNow().Defence()) +
              ", items " + ItemsText() + ")");
    if (frontier <= 5) return o.win >= kGuardianReadyRested;
    // At the top level with nothing more to carry, try the odds there are.
    const GameState& s = h_.state();
    // At the top level, with no room or not enough money for an ether plus a night and a door, the
    // bar drops to 0.25.
    const bool maxedOut = s.Level == kMaxLevel && (HeroNow().FreeSlots() == 0 || s.Gil < PriceOf(kEther) + NightAndDoor());
    return o.win >= (maxedOut ? 0.25 : kBossReadyRested);
}

bool Bot::FloorSafe(int floor) {
    const GameState& s = h_.state();
    const Hero h = HeroRested();
    const auto [first, last] = MonsterRowsOf(floor, s.Level);
    // At level 1 only the beginners' monster is checked, and only for deaths.
    if (s.Level == 1) {
        const Outlook& o = OutlookOf(h, first, false, kMonsterRuns);
        return o.death <= 0.005;
    }
    for (int row = first; row <= last; ++row) {
        const Outlook& o = OutlookOf(h, row, false, kMonsterRuns);
        // Every row must keep deaths at or below 0.5%, the mean HP loss at or below 40% of max HP,
        // and the win rate at 50% or more.
        if (o.death > 0.005 || o.hpLossMean > 0.4 * h.maxHp || o.win < 0.5) return false;
    }
    return true;
}

// The lowest HP at which to stay on a floor: with 200 max HP, a worst loss of 30 plus a top hit of
// 20 gives 50, and a need of 190 is capped at 170.
int Bot::SafeHp(int floor) {
    const GameState& s = h_.state();
    const Hero h = HeroRested();
    double need = 1;
    const auto [first, last] = MonsterRowsOf(floor, s.Level);
    for (int row = first; row <= last; ++row) {
        const Outlook& o = OutlookOf(h, row, false, kMonsterRuns);
        const Matchup m(h, FoeOfRow(row));
        // For each row, the high HP loss from the simulation plus one more of the monster's
        // biggest hits.
        need = std::max(need, o.hpLossHigh + m.hitMax);
    }
    // Some room above that for the way home.
    need = std::max(need, 0.25 * h.maxHp);
    return static_cast<int>(std::min(need, 0.85 * h.maxHp));
}

// The deepest safe floor up to the frontier, at most floor 5, and floor 1 at level 1 or when no
// floor is safe.
int Bot::GrindFloor() {
    if (h_.state().Level == 1) return 1;
    const int deepest = std::min(Frontier(), 5);
    for (int f = deepest; f >= 1; --f)
        if (FloorSafe(f)) return f;
    return 1;
}

// The heal to use on the field now: a spell number (1..3), or 100 + an item number.
std::optional<int> Bot::FieldHeal(const Hero& h, int floor, bool topUp) const {
    // A full hero needs nothing; with topUp, 90% of max HP is enough.
    const int deficit = h.maxHp - h.hp;
    if (deficit <= 0) return std::nullopt;
    if (topUp && h.hp >= 0.9 * h.maxHp) return std::nullopt;
    // Below floor 1 the MP for Return is kept back.
    const int keep = floor >= 2 && h.Knows(Spell::Return) ? MPCostOf(Spell::Return) : 0;
    auto can = [&](Spell spell) { return h.Knows(spell) && h.mp - MPCostOf(spell) >= keep; };
    // The strongest heal that the wound justifies: a deficit of 70 with Cura and Cure known gives
    // Cura.
    if (can(Spell::Curaga) && deficit >= 150) return Number(Spell::Curaga);
    if (can(Spell::Cura) && deficit >= 60) return Number(Spell::Cura);
    if (can(Spell::Cure) && deficit >= 20) return Number(Spell::Cure);
    // In need and not just topping up, any castable heal is taken, and then any potion.
    if (!topUp) {
        if (can(Spell::Cura)) return Number(Spell::Cura);
        if (can(Spell::Cure)) return Number(Spell::Cure);
        if (can(Spell::Curaga)) return Number(Spell::Curaga);
    }
    if (h.SlotOf(kHiPotion) && deficit >= 100) return 100 + kHiPotion;
    if (h.SlotOf(kPotion) && deficit >= 35) return 100 + kPotion;
    if (!topUp) {
        if (h.SlotOf(kHiPotion)) return 100 + kHiPotion;
        if (h.SlotOf(kPotion)) return 100 + kPotion;
    }
    return std::nullopt;
}

// Wanted only while its chest is unopened, the key is not held and both doors are still shut.
bool Bot::KeyWanted() const {
    const GameState& s = h_.state();
    const Cell key = ChestHolding(kKey)->at;
    return TileAt(s, key.x, key.y) == kChest && h_.game().fieldValues.KeyHeld == 0 &&
           TileAt(s, kRightDoor.x, kRightDoor.y) == kDoor && TileAt(s, kLeftDoor.x, kLeftDoor.y) == kDoor;
}

bool Bot::TailWanted() const {
    const Cell tail = ChestHolding(kDragonTail)->at;
    return TileAt(h_.state(), tail.x, tail.y) == kChest;
}

// Key and tail follow their own rules; other items keep a slot free for each of the two that is
// still wanted. With two free slots and both wanted, nothing else is taken.
bool Bot::WantItemChest(const ItemChest& c, const Hero& h) const {
    const GameState& s = h_.state();
    if (TileAt(s, c.at.x, c.at.y) != kChest) return false;
    if (c.item == kKey) return KeyWanted();
    if (c.item == kDragonTail) return true;
    // Past level 6 potions are left in their chests.
    if (c.item == kPotion && s.Level > 6) return false;
    const int reserve = (KeyWanted() ? 1 : 0) + (TailWanted() ? 1 : 0);
    return h.FreeSlots() - reserve >= 1;
}

bool Bot::WantGearChest(const EquipmentChest& c) const {
    const GameState& s = h_.state();
    if (TileAt(s, c.at.x, c.at.y) != kChest) return false;
    // Only chests behind an opened door can be reached at all.
    const Cell door = c.at.x < 14 ? kLeftDoor : kRightDoor;
    if (TileAt(s, door.x, door.y) == kDoor) return false;
    if (c.weaponPower) return c.weaponPower > s.WeaponPower;
    return c.armorPower > s.ArmorPower;
}

// The price of the cheapest shop piece stronger than what is worn, or 0 if none is; NextItemBuy
// keeps this much back.
int Bot::NextGearPrice() const {
    const GameState& s = h_.state();
    int price = 0;
    auto consider = [&](bool wanted, int p) {
        if (wanted && (price == 0 || p < price)) price = p;
    };
    for (int row = 1; row <= static_cast<int>(kShopEquipment.size()); ++row)
        consider(Stronger(s, row), kShopEquipment[static_cast<size_t>(row - 1)].price);
    return price;
}

int Bot::NextGearRow(int gil) const {
    const GameState& s = h_.state();
    // The dear pieces first.
    for (int row : {2, 4, 1, 3})
        if (Stronger(s, row) && gil >= kShopEquipment[static_cast<size_t>(row - 1)].price) return row;
    return 0;
}

// Picks at most one item to buy in this order of priority: warp door, ether, hi-potion, potion.
// Each keeps money back for gear and a night, and slots back for the key and the tail.
int Bot::NextItemBuy(int gil) const {
    const GameState& s = h_.state();
    const Hero h = HeroNow();
    const int reserve = (KeyWanted() ? 1 : 0) + (TailWanted() ? 1 : 0);
    const int free = h.FreeSlots() - reserve;
    if (free <= 0) return 0;
    const int savings = NextGearPrice();
    const int dest = const_cast<Bot*>(this)->Destination();
    // Warp doors: one for the way down, and before the last fight one more to get home
    // from a floor where the hero has run out of everything.
    int doors = dest >= 2 && s.FloorOpen[static_cast<size_t>(dest - 1)] == 1 ? 1 : 0;
    if (dest >= 2 && Frontier() <= 5) ++doors;
    if (h.Count(kWarpDoor) < doors && gil >= NightAndDoor()) return kWarpDoor;
    // Ethers for the last fights, keeping a slot for the warp door down.
    const bool doorRoom = h.SlotOf(kWarpDoor) || dest < 2;
    // Ethers are bought from the fifth guardian on, keeping a slot for a warp door still to be
    // bought.
    if (Frontier() >= 5 && free >= (doorRoom ? 1 : 2) && gil - PriceOf(kEther) >= savings + NightAndDoor()) return kEther;
    if (s.Level >= 6 && !h.Knows(Spell::Curaga) && h.Count(kHiPotion) < 1 && free >= 2 && gil - PriceOf(kHiPotion) >= savings + NightAndDoor())
        return kHiPotion;
    if (s.Level >= 2 && s.Level <= 7 && h.Count(kPotion) < 2 && free >= 2 && gil - PriceOf(kPotion) >= savings + kInnPrice)
        return kPotion;
    return 0;
}

bool Bot::ShoppingTripWorthIt() const {
    // The price of a night is taken off first, so a trip never leaves the hero unable to rest.
    const int gil = h_.state().Gil - kInnPrice;
    return NextGearRow(gil) != 0 || NextItemBuy(gil) == kEther;
}

// The floor the next task is on: the frontier when the hero is ready for its guardian, floor 5
// when he is ready for the boss, else the grind floor.
int Bot::Destination() {
    const int frontier = Frontier();
    if (frontier <= 5 && ReadyFor(frontier)) return frontier;
    if (frontier == 6 && ReadyFor(6)) return 5;
    return GrindFloor();
}

// ---- Book-keeping ------------------------------------------------------------------

void Bot::NoteScreen(ui::Screen* screen) {
    // Runs only when the main screen object changes.
    if (screen == lastScreen_) return;
    const GameState& s = h_.state();
    std::string name = "none";
    if (dynamic_cast<BattleScreen*>(screen)) name = "battle";
    else if (dynamic_cast<StatusScreen*>(screen)) name = "status";
    else if (dynamic_cast<ShopScreen*>(screen)) name = s.ShopKind == ShopKind::Weapons ? "weapon shop" : s.ShopKind == ShopKind::Items ? "item shop" : "inn";
    else if (dynamic_cast<WarpDoorScreen*>(screen)) name = "warp door";
    else if (dynamic_cast<FieldScreen*>(screen)) name = "field";
    else if (dynamic_cast<EndingScreen*>(screen)) name = "ending";

    // Leaving a battle settles its outcome: a defeat, else a win, else the hero fled.
    if (lastScreenName_ == "battle") {
        if (sawDefeat_) Trace("  defeated: the hero wakes in the town with " + std::to_string(s.Gil) + " gil");
        else if (sawWin_) ++stats_.won;
        else {
            ++stats_.fled;
            Trace("  got away");
        }
    }
    std::string line = lastScreenName_.empty() ? name : lastScreenName_ + " -> " + name;
    if (name == "battle") {
        ++stats_.battles;
        // A fixed battle actually reached resets the count of failed approaches.
        if (IsFixedBattleMonster(s, s.Enemy.Name)) approaches_ = 0;
        sawWin_ = sawDefeat_ = false;
        pending_.reset();
        forceAttack_ = false;
        line += ": " + s.Enemy.Name + " (HP " + std::to_string(s.Enemy.HitPoints) + ") hero HP " +
                std::to_string(s.HP) + "/" + std::to_string(s.MaxHP) + " MP " + std::to_string(s.MP) + "/" +
                std::to_string(s.MaxMP);
    }
    // Each arrival at the inn allows one new payment.
    if (name == "inn") restPaid_ = false;
    // A screen change may have changed the map: plan the way afresh.
    pathKeys_.clear();
    pathNext_ = 0;
    Trace(line + " at " + Where());
    lastScreen_ = screen;
    lastScreenName_ = name;
}

// Moves lastProgressKey_ forward on a level change outside battle, a new frontier, new experience
// or a changed weapon, armour or bag.
void Bot::NoteProgress() {
    const GameState& s = h_.state();
    const bool fighting = dynamic_cast<BattleScreen*>(h_.app().MainScreen()) != nullptr;
    // Levels are noted only outside battle, when the panels have settled.
    if (s.Level != lastLevel_ && !fighting) {
        if (lastLevel_ >= 0)
            Trace("level " + std::to_string(s.Level) + ": HP " + std::to_string(s.MaxHP) + " MP " +
                  std::to_string(s.MaxMP) + " str " + std::to_string(s.Strength) + " sta " +
                  std::to_string(s.Stamina));
        lastLevel_ = s.Level;
        lastProgressKey_ = stats_.keys;
    }
    const int frontier = Frontier();
    if (frontier != lastFrontier_) {
        if (lastFrontier_ >= 0) Trace(std::string("the guardian of ") + FloorName(lastFrontier_) + " is beaten");
        lastFrontier_ = frontier;
        approaches_ = 0;
        lastProgressKey_ = stats_.keys;
    }
    // Progress: experience while it still counts, better gear, a changed bag.
    const int32_t exp = s.Level < kMaxLevel ? s.Exp : -1;
    const std::string kit = std::to_string(s.WeaponPower) + "/" + std::to_string(s.ArmorPower) + " " + ItemsText();
    if (exp != lastExp_ || kit != lastKit_) {
        lastExp_ = exp;
        lastKit_ = kit;
        lastProgressKey_ = stats_.keys;
    }
}

// What a careful player would notice: the panels showing other numbers than the game
// holds. Each kind of mismatch is told once; the run goes on.
std::string Bot::Tr(const char* japanese) const { return h_.game().Tr(japanese); }

// A pattern with "{0}" matches text that starts with its head and ends with its tail and is
// strictly longer than both, so the gap cannot be empty: "A{0}B" matches "AxB" but not "AB".
bool Bot::MatchesPattern(const std::string& text, const char* japanesePattern) const {
    const std::string pattern = Tr(japanesePattern);
    const size_t at = pattern.find("{0}");
    if (at == std::string::npos) return text == pattern;
    const std::string head = pattern.substr(0, at), tail = pattern.substr(at + 3);
    return text.size() > head.size() + tail.size() && text.compare(0, head.size(), head) == 0 &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

namespace {
// Kana, kanji, Japanese punctuation and full-width forms (U+3000..U+9FFF, U+FF00..U+FFEF).
bool HasJapanese(const std::string& text) {
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]), b1 = static_cast<unsigned char>(text[i + 1]);
        // In UTF-8, lead bytes 0xE3 to 0xE9 start the three-byte forms of U+3000 to U+9FFF.
        if (b0 >= 0xE3 && b0 <= 0xE9) return true;
        // Lead byte 0xEF with a second byte from 0xBC to 0xBF covers U+FF00 and above.
        if (b0 == 0xEF && b1 >= 0xBC && b1 <= 0xBF) return true;
    }
    return false;
}

// Calls visit on every label, looking into nested frames at any depth.
void VisitLabels(const ui::Container& c, const std::function<void(const ui::Label&)>& visit) {
    for (const ui::Widget* w : c.Children()) {
        if (w->Kind() == ui::WidgetKind::Label) visit(static_cast<const ui::Label&>(*w));
        else if (w->Kind() == ui::WidgetKind::Frame) VisitLabels(static_cast<const ui::Frame&>(*w), visit);
    }
}
}  // namespace

void Bot::CheckTranslated(const std::string& where, const std::string& text) {
    // Japanese is expected when the translator is set to it, so nothing is checked then.
    if (h_.game().Translator().Language() == "ja" || !HasJapanese(text)) return;
    ++untranslated_;
    // Every hit is counted, but each distinct text is noted only once.
    if (anomalies_.insert("untranslated: " + text).second) {
        anomalyNotes_.push_back(where + " shows untranslated \"" + text + "\" (at key " + std::to_string(stats_.keys) +
                                ", " + Where() + ")");
        Trace("ANOMALY: " + anomalyNotes_.back());
    }
}

void Bot::CheckLanguage() {
    if (h_.game().Translator().Language() == "ja") return;
    // Checks every visible screen, not just the main one.
    for (const auto& screen : h_.app().Screens()) {
        if (!screen->Visible()) continue;
        CheckTranslated("a window's caption", screen->Caption());
        for (const ui::MenuEntry& e : screen->Menu()) CheckTranslated("a menu", e.caption);
        for (const ui::Button* b : screen->Buttons()) CheckTranslated("a button", b->Caption());
        VisitLabels(*screen, [&](const ui::Label& l) {
            if (l.Shown()) CheckTranslated("a label", l.Text());
        });
    }
}

void Bot::CheckScreen(ui::Screen* screen) {
    const GameState& s = h_.state();
    auto expect = [&](const std::string& where, const std::string& shown, const std::string& held) {
        if (shown == held) return;
        const std::string what = where + " shows \"" + shown + "\" where the game holds \"" + held + "\"";
        // Mismatches are noted once per panel, keyed by where, so a value that keeps changing is
        // still reported only once.
        if (anomalies_.insert(where).second) {
            anomalyNotes_.push_back(what + " (at key " + std::to_string(stats_.keys) + ", " + Where() + ")");
            Trace("ANOMALY: " + anomalyNotes_.back());
        }
    };
    auto fraction = [](int32_t a, int32_t b) { return std::to_string(a) + " / " + std::to_string(b); };
    if (auto* field = dynamic_cast<FieldScreen*>(screen)) {
        expect("the field's HP", field->lblHP.Text(), std::to_string(s.HP));
        expect("the field's MP", field->lblMP.Text(), std::to_string(s.MP));
        expect("the field's gil", field->lblMoney.Text(), std::to_string(s.Gil));
        expect("the field's weapon", field->lblWeapon.Text(), h_.game().Tr(WeaponName(s.WeaponPower).value_or("?")));
        expect("the field's armour", field->lblArmor.Text(), h_.game().Tr(ArmorName(s.ArmorPower).value_or("?")));
        const int dx = s.Hero().X - s.ViewX, dy = s.Hero().Y - s.ViewY;
        // The hero must sit within seven cells, 0 to 6, of the view's corner.
        if (dx < 0 || dx > 6 || dy < 0 || dy > 6) expect("the field's view", "hero outside the view", "hero in view");
    } else if (auto* battle = dynamic_cast<BattleScreen*>(screen)) {
        // Battle panels are compared only in the command phase.
        if (h_.game().battleValues.Phase == BattlePhase::Commands) {
            expect("the battle's HP", battle->Lb_HP.Text(), fraction(s.HP, s.MaxHP));
            expect("the battle's MP", battle->Lb_MP.Text(), fraction(s.MP, s.MaxMP));
            expect("the battle's level", battle->Lb_LV.Text(), std::to_string(s.Level));
        }
    } else if (auto* status = dynamic_cast<StatusScreen*>(screen)) {
        expect("the status screen's level", status->Label2.Text(), std::to_string(s.Level));
        expect("the status screen's HP", status->Label4.Text(), fraction(s.HP, s.MaxHP));
        expect("the status screen's MP", status->Label6.Text(), fraction(s.MP, s.MaxMP));
        expect("the status screen's gil", status->Label30.Text(), std::to_string(s.Gil));
    } else if (auto* shop = dynamic_cast<ShopScreen*>(screen)) {
        // During the inn's rest the shop's money panel is not compared.
        if (!shop->InnResting()) expect("the shop's money", shop->Label9.Text(), std::to_string(shop->ShopGil()));
    }
}

// Joins everything a key could change into one string for the stall check in Run.
std::string Bot::Fingerprint() const {
    const GameState& s = h_.state();
    const Game& g = h_.game();
    std::ostringstream o;
    o << h_.app().MainScreen() << ' ' << s.Hero().X << ',' << s.Hero().Y << ' ' << s.HP << ' ' << s.MP << ' '
      << s.Gil << ' ' << s.Exp << ' ' << static_cast<int>(g.battleValues.Phase) << ' ' << g.battleValues.MenuPage << ' '
      << static_cast<int>(g.statusValues.ListMode) << ' ' << s.Enemy.HitPoints;
    for (int i = 1; i <= kSlots; ++i) o << ' ' << s.Inventory[static_cast<size_t>(i)].ItemId;
    // Each open screen adds its own cursor, and the battle adds its message highlights.
    if (auto* b = g.Battle()) {
        o << " b" << b->CommandMenu().Row();
        for (int line = 1; line <= 4; ++line) o << b->MessageLine(line).Border();
    }
    if (auto* st = g.Status()) o << " s" << st->Menu().Row();
    if (auto* sh = g.Shop()) o << " h" << sh->Menu().Row() << sh->InnResting();
    if (auto* w = g.WarpDoor()) o << " w" << w->Menu().Row();
    return o.str();
}

std::string Bot::ItemsText() const {
    const GameState& s = h_.state();
    std::string text;
    for (int i = 1; i <= kSlots; ++i) {
        const InventorySlot& slot = s.Inventory[static_cast<size_t>(i)];
        if (slot.Held != 1) continue;
        if (!text.empty()) text += " ";
        text += slot.ItemId >= 1 && slot.ItemId <= kItems ? s.ItemTable[static_cast<size_t>(slot.ItemId)].Name : "?";
    }
    // Slots that are not held are skipped, and an empty bag reads "none".
    return text.empty() ? "none" : text;
}

// Chests that WalkStep gave up on.
bool Bot::Unreachable(Cell c) const {
    return std::find(unreachable_.begin(), unreachable_.end(), c) != unreachable_.end();
}

std::string Bot::Where() const {
    const Cell at = HeroCell();
    return ToString(at) + " " + FloorName(FloorOf(at));
}

// Each line starts with the key count so far and the harness clock.
void Bot::Trace(const std::string& line) const {
    if (!config_.trace) return;
    std::printf("[%7ld %s] %s\n", stats_.keys, ClockText(h_.NowMs()).c_str(), line.c_str());
}

// Only the first reason is kept, together with the plan, the hero's state and the last boxes; it
// returns false so that callers can return its result directly.
bool Bot::Stuck(const std::string& reason) {
    if (!stuck_.empty()) return false;
    const GameState& s = h_.state();
    std::ostringstream o;
    o << reason << "\n  at " << Where() << " on the " << (lastScreenName_.empty() ? "?" : lastScreenName_)
      << " screen; plan: " << (plan_.what.empty() ? "none" : plan_.what);
    if (plan_.kind == Plan::Kind::Walk) o << " " << ToString(plan_.target);
    o << "\n  level " << s.Level << ", HP " << s.HP << "/" << s.MaxHP << ", MP " << s.MP << "/" << s.MaxMP
      << ", gil " << s.Gil << ", battle phase " << static_cast<int>(h_.game().battleValues.Phase) << ", Floor " << s.Floor
      << ", items: " << ItemsText() << "\n  last boxes:";
    for (const std::string& b : recentBoxes_) o << " [" << b << "]";
    stuck_ = o.str();
    return false;
}

}  // namespace veldane::autoplay
