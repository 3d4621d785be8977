#pragma once
// A long random session of the whole game without a window: keys pressed at random on
// whichever screen takes them, message boxes answered at random, the manual clock moved
// on between keys, and the game checked for soundness after every key. Everything
// follows one seed, so a failure replays exactly.
//
// A few test aids, used rarely and only where a player could have got on his own, make
// the walk cover more ground: the hero jumps to a walkable cell next to an event, finds
// a little money, an item or the experience for his next level, and a monster in a long
// fight weakens. None of them breaks a rule the checks look at.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_phase.h"
#include "game/game.h"
#include "support/headless_game.h"
#include "ui/app.h"

namespace veldane::soak {

// Answers every box at random from its own generator: OK three times in four.
class RandomDialogs : public ui::Dialogs {
public:
    explicit RandomDialogs(uint64_t seed) : rng_(seed) {}
    int Ask(const ui::BoxRequest& request) override;
    uint64_t Asked() const { return asked_; }
    // A box without text or title, or an OK-only box answered with Cancel, is noted here.
    const std::string& Problem() const { return problem_; }

private:
    std::mt19937_64 rng_;
    uint64_t asked_ = 0;
    std::string problem_;
};

// What the walk reached, to show that it went somewhere.
struct SoakCounts {
    uint64_t keys = 0;
    uint64_t games = 0;        // games started
    uint64_t endings = 0;      // runs that reached the ending screen
    uint64_t closes = 0;       // main windows closed by request
    uint64_t battles = 0;
    uint64_t victories = 0;    // battles left with the monster beaten
    uint64_t defeats = 0;      // wakings in the town
    uint64_t shops[3] = {};    // by ShopKind
    uint64_t statuses = 0;
    uint64_t warpDoors = 0;
    uint64_t howTos = 0;
    uint64_t abouts = 0;
    uint64_t boxes = 0;
    uint64_t teleports = 0;
    uint64_t dungeonKeys = 0;  // keys pressed with the hero below the town
    std::map<std::string, uint64_t> keysOn;  // keys pressed, by the screen that took them
    int maxLevel = 0;
    int deepestFloor = 0;      // highest FloorOpen entry reached (0: B1F at most)
    std::string Summary() const;
};

class SoakRun {
public:
    // dataDir holds MAP.TXT; seed decides everything.
    SoakRun(std::filesystem::path dataDir, uint64_t seed);
    ~SoakRun();

    // One random action (mostly a key) and the clock moved on, checking the game after
    // the key and after the time. Returns false at the first broken rule; Failure() then
    // tells it, with the last actions.
    bool Step();
    // Steps until n keys have been pressed or a rule breaks.
    bool Run(uint64_t n);

    const std::string& Failure() const { return failure_; }
    const SoakCounts& Counts() const { return counts_; }

    // The rules every state between two events keeps; empty when all hold.
    std::string CheckSound() const;

private:
    struct Session;

    void StartGame();
    void Act();
    void PressKey();
    void SideWindowAction();
    void Teleport();
    void Gift();
    void WeakenMonster();
    void CloseMainWindow();
    void AdvanceClock();
    bool Verify(const char* when);
    void NoteScreen();
    void Log(std::string action);
    int Below(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
    bool Chance(int oneIn) { return Below(oneIn) == 0; }

    std::filesystem::path dataDir_;
    uint64_t seed_;
    std::mt19937_64 rng_;
    std::unique_ptr<Session> session_;
    // Walkable cells next to events, by the event's tile code: a jump picks a code first,
    // so that the rare events (the final boss, a shop) get their share.
    std::vector<std::vector<std::pair<int, int>>> teleportCells_;
    int pendingArrow_ = 0;                             // an arrow held for a few more keys
    int pendingRepeats_ = 0;
    const void* lastScreen_ = nullptr;
    BattlePhase lastPhase_ = BattlePhase::Commands;
    bool hadHowTo_ = false, hadAbout_ = false;
    uint64_t pastBoxes_ = 0;
    std::deque<std::string> history_;
    std::string failure_;
    SoakCounts counts_;
};

}  // namespace veldane::soak
