#pragma once
// The player: looks at the screen that is up and at the game's values, and presses
// one key at a time, as a person at the keyboard would. It answers the message boxes
// too. A plan for the field says where to go next (shops, the inn, a chest, a guardian,
// a place to fight monsters); the battle, status, shop and warp door screens are worked
// through their cursors and menus.

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "combat.h"
#include "harness.h"
#include "world.h"

namespace veldane {
class BattleScreen;
class FieldScreen;
class ShopScreen;
class StatusScreen;
class WarpDoorScreen;
}  // namespace veldane

namespace veldane::autoplay {

struct RunStats {
    long keys = 0;      // key presses
    long steps = 0;     // cells walked
    long waits = 0;     // pauses without a key
    long battles = 0;
    long won = 0;
    long fled = 0;
    long defeats = 0;
    long boxes = 0;
    long rests = 0;
    long warps = 0;
};

class Bot {
public:
    struct Config {
        bool trace = false;
        long keyBudget = 400'000;  // key presses before giving up (a game takes some 12 000)
        long stallKeys = 60'000;   // key presses without any progress
        int keyMs = 150;             // the player's time between two keys
    };

    Bot(Harness& harness, Config config);

    // Plays until the ending screen shows (true) or the bot is stuck (false).
    bool Run();

    const RunStats& Stats() const { return stats_; }
    // Mismatches between what the screens show and what the game holds, one per kind.
    const std::vector<std::string>& Anomalies() const { return anomalyNotes_; }
    const std::string& StuckReason() const { return stuck_; }

private:
    // One thing to do on the next key.
    struct Step {
        int key = 0;   // 0: let time pass
        int waitMs = 0;
    };

    // What the field plan wants now.
    struct Plan {
        enum class Kind { Walk, Grind, Status, Idle } kind = Kind::Idle;
        std::string what;
        Cell target{};
        bool enter = false;  // the target's event must run, also when standing on it
        int floor = 0;       // Grind: the floor
        int spell = 0;       // Status: spell to cast
        int item = 0;        // Status: item to use
        int warpFloor = -1;  // Status with the warp door: where to
    };

    // Screens.
    Step OnField(FieldScreen& field);
    Step OnBattle(BattleScreen& battle);
    Step OnStatus(StatusScreen& status);
    Step OnShop(ShopScreen& shop);
    Step OnWarp(WarpDoorScreen& warp);
    int AnswerBox(const ui::BoxRequest& box);

    // The field plan.
    Plan PlanField();
    Plan GoTown(const std::string& why);
    Plan Descend(int floor, Cell finalTarget, const std::string& why);
    Plan StatusJob(const std::string& what, int spell, int item, int warpFloor = -1);
    Plan Walk(const std::string& what, Cell target, bool enter = false);
    Step WalkStep(const Plan& plan);
    Step GrindStep(const Plan& plan);
    int PathCost(Cell c) const;

    // The hero as the fight model sees him.
    Hero HeroNow() const;
    Hero HeroRested() const;
    Foe FoeOfRow(int row) const;
    Cell HeroCell() const;

    // Judgements, some from simulated fights (cached).
    int Frontier() const;  // 1..5 the first guardian standing, 6 the final boss
    bool GuardianBeaten(int floor) const;
    const Outlook& OutlookOf(const Hero& h, int row, bool fixed, int runs);
    bool ReadyFor(int frontier);
    bool FloorSafe(int floor);
    int SafeHp(int floor);
    int GrindFloor();
    std::optional<int> FieldHeal(const Hero& h, int floor, bool topUp) const;
    bool WantItemChest(const ItemChest& c, const Hero& h) const;
    bool KeyWanted() const;
    bool TailWanted() const;
    bool WantGearChest(const EquipmentChest& c) const;
    int NextGearRow(int gil) const;           // weapon shop row 1..4, or 0
    int NextItemBuy(int gil) const;           // item number, or 0
    int NextGearPrice() const;
    bool ShoppingTripWorthIt() const;
    int Destination();                        // floor of the next place to be
    std::pair<Cell, Cell> GrindSpot(int floor);

    // Book-keeping, trace and the watchdog.
    void NoteScreen(ui::Screen* screen);
    void NoteProgress();
    void CheckScreen(ui::Screen* screen);
    std::string Fingerprint() const;
    std::string Where() const;
    bool Unreachable(Cell c) const;
    std::string ItemsText() const;
    void Trace(const std::string& line) const;
    bool Stuck(const std::string& reason);

    Harness& h_;
    Config config_;
    RunStats stats_;
    std::string stuck_;

    // Field.
    Plan plan_;
    Cell pathTarget_{};
    std::vector<int> pathKeys_;
    std::vector<Cell> pathCells_;  // where the hero stands after each key
    size_t pathNext_ = 0;
    Cell pathStart_{};
    std::vector<Cell> unreachable_;  // chests no way leads to
    std::map<int, std::pair<Cell, Cell>> grindSpots_;
    std::string lastTarget_;
    long targetSteps_ = 0;
    int approaches_ = 0;     // walks towards the frontier guardian cut short for healing
    bool restTrip_ = false;  // on the way to the inn
    std::array<int, 7> postponed_{};  // by frontier: the level at which its fight was put off

    // Battle.
    std::optional<Action> pending_;
    bool forceAttack_ = false;
    bool sawWin_ = false, sawDefeat_ = false;

    // Warp door.
    int warpFloor_ = 0;

    // Inn.
    bool restPaid_ = false;

    // Simulated fights by hero and monster.
    std::map<std::string, Outlook> outlooks_;

    // Watchdog and trace.
    ui::Screen* lastScreen_ = nullptr;
    std::string lastScreenName_;
    long lastProgressKey_ = 0;
    int32_t lastExp_ = -2, lastLevel_ = -1;
    std::string lastKit_;
    int lastFrontier_ = -1;
    std::string lastFingerprint_;
    int sameFingerprint_ = 0;
    std::deque<std::string> recentBoxes_;
    std::set<std::string> anomalies_;
    std::vector<std::string> anomalyNotes_;
};

}  // namespace veldane::autoplay
