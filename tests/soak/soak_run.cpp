/*
 * Drives a headless game with random player actions and checks the game's rules after each one.
 * SoakRun holds one Session at a time, a RandomDialogs box answerer plus the headless game, and
 * StartGame replaces it whenever the program has stopped running. Run repeats Step, which picks
 * one action in Act, then verifies, notes the screen, moves the clock on and verifies again.
 * RandomDialogs records the first malformed message box and SoakCounts tallies what the walk
 * reached. On failure the message carries the seed, the key count and the last logged actions.
 */
#include "soak/soak_run.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <typeinfo>

#include "battle/battle_screen.h"
#include "core/map.h"
#include "core/rules.h"
#include "core/world.h"
#include "field/field_screen.h"
#include "screens/about_screen.h"
#include "screens/ending_screen.h"
#include "screens/howto_screen.h"
#include "screens/warp_door_screen.h"
#include "shop/shop_screen.h"
#include "status/status_screen.h"
#include "support/headless_game.h"
#include "ui/keys.h"

namespace veldane::soak {

namespace keys = ui::keys;

namespace {

// How many recent actions Log keeps for the failure report; once full, the oldest is dropped.
constexpr size_t kHistory = 40;
// The view shows seven cells: its origin stays where all seven lie on the map.
constexpr int kLastViewOrigin = kMapSize - 6;
// Rows 1..31 are the town.
constexpr int kLastTownRow = 31;

// Codes whose cells start something of their own; they group the teleport targets and are excluded
// from plain walkable cells.
bool IsEventTile(int16_t code) {
    switch (code) {
        case kStairsDown: case kStairsUp: case kChest: case kGuardian: case kFinalBoss:
        case kWeaponSign: case kItemSign: case kTownsperson: case kKing: case kDoor: case kCounter:
            return true;
        default:
            return false;
    }
}

// A plain cell the hero may stand on, away from any event of its own.
bool IsPlainWalkable(int16_t code) {
    // Only codes 1..kTileKinds-1 are considered before BlocksMovement is asked.
    return code > 0 && code < kTileKinds && !BlocksMovement(code) && !IsEventTile(code);
}

// Readable key names for the log: letters A..Z print as themselves, and any other unnamed code
// prints as "vk" plus its number, e.g. 255 gives "vk255".
std::string KeyName(int vk) {
    switch (vk) {
        case keys::kLeft: return "Left";
        case keys::kUp: return "Up";
        case keys::kRight: return "Right";
        case keys::kDown: return "Down";
        case keys::kSpace: return "Space";
        case keys::kEnter: return "Enter";
        case keys::kEscape: return "Esc";
        case keys::kTab: return "Tab";
        case keys::kBack: return "Back";
        case keys::kF1: return "F1";
        default:
            if (vk >= 'A' && vk <= 'Z') return std::string(1, static_cast<char>(vk));
            return "vk" + std::to_string(vk);
    }
}

// Tests the derived types in order and returns the first match; null gives "none". These names are
// the keys of keysOn and appear in log lines.
std::string ScreenName(const ui::Screen* s) {
    if (!s) return "none";
    if (dynamic_cast<const FieldScreen*>(s)) return "field";
    if (dynamic_cast<const BattleScreen*>(s)) return "battle";
    if (dynamic_cast<const StatusScreen*>(s)) return "status";
    if (dynamic_cast<const ShopScreen*>(s)) return "shop";
    if (dynamic_cast<const WarpDoorScreen*>(s)) return "warp door";
    if (dynamic_cast<const EndingScreen*>(s)) return "ending";
    if (dynamic_cast<const HowToScreen*>(s)) return "how-to";
    if (dynamic_cast<const AboutScreen*>(s)) return "about";
    return "unknown";
}

}  // namespace

// ---- Boxes -------------------------------------------------------------------------

int RandomDialogs::Ask(const ui::BoxRequest& request) {
    // Every box is counted, but only the first problem is kept, so later boxes cannot overwrite
    // it. OK-only boxes get OK; others get Cancel when rng_() % 4 is 0, else OK.
    ++asked_;
    if (problem_.empty() && request.text.empty()) problem_ = "a message box without text";
    if (problem_.empty() && request.title.empty()) problem_ = "a message box without a title: \"" + request.text + "\"";
    if (request.buttons == ui::BoxButtons::OkOnly) return ui::kOk;
    return rng_() % 4 == 0 ? ui::kCancel : ui::kOk;
}

// One-line report for soak_main; the deepest floor index is printed plus one, so a deepestFloor of
// 1 reads "B2F".
std::string SoakCounts::Summary() const {
    std::ostringstream o;
    o << keys << " keys, " << games << " games, " << endings << " endings, " << closes << " closes; "
      << battles << " battles (" << victories << " won, " << defeats << " lost), shops " << shops[0] << "/"
      << shops[1] << "/" << shops[2] << ", " << statuses << " status, " << warpDoors << " warp doors, " << howTos
      << " how-to, " << abouts << " about, " << boxes << " boxes, " << teleports << " teleports, "
      << dungeonKeys << " keys in the dungeon, best level " << maxLevel << ", deepest floor opened B"
      << deepestFloor + 1 << "F; keys on:";
    // Appends each screen name with the number of keys pressed on it.
    for (const auto& [screen, n] : keysOn) o << " " << screen << " " << n;
    return o.str();
}

// ---- One game ----------------------------------------------------------------------

struct SoakRun::Session {
    // dialogs is declared before headless, so it is built first and the address handed to headless
    // points at a live object; app, game and sound are bound after headless exists.
    Session(const std::filesystem::path& dataDir, uint64_t gameSeed, uint64_t boxSeed)
        : dialogs(boxSeed), headless(dataDir, gameSeed, &dialogs) {}
    RandomDialogs dialogs;
    headless::HeadlessGame headless;  // its about dialog finds no registry entry and starts nothing
    ui::App& app = headless.app();
    Game* game = &headless.game();
    const ui::RecordingSound& sound = headless.sound();
};

// The first game starts at once, so session_ is set before any Step runs.
SoakRun::SoakRun(std::filesystem::path dataDir, uint64_t seed)
    : dataDir_(std::move(dataDir)), seed_(seed), rng_(seed) {
    StartGame();
}

SoakRun::~SoakRun() = default;

void SoakRun::StartGame() {
    // Boxes of the ending game go into pastBoxes_ before it is destroyed, so counts_.boxes totals
    // all games.
    if (session_) pastBoxes_ += session_->dialogs.Asked();
    session_.reset();
    // Both seeds come from rng_ in a fixed order, so the whole run replays from seed_ alone.
    const uint64_t gameSeed = rng_();
    const uint64_t boxSeed = rng_();
    session_ = std::make_unique<Session>(dataDir_, gameSeed, boxSeed);
    ++counts_.games;
    // Per-game tracking is reset so the first screen of the new game counts anew and an arrow run
    // does not carry over.
    lastScreen_ = nullptr;
    lastPhase_ = BattlePhase::Commands;
    hadHowTo_ = hadAbout_ = false;
    pendingRepeats_ = 0;
    Log("new game, seed " + std::to_string(gameSeed));

    // Walkable cells beside the events of this map, kept away from the edges so that a
    // view centred on them stays on the map.
    teleportCells_.clear();
    std::map<int16_t, std::vector<std::pair<int, int>>> byEvent;
    const GameState& s = session_->game->State();
    // Starting at 4 and stopping at kMapSize - 3 keeps every neighbour x±1, y±1 inside
    // 3..kMapSize-2.
    for (int y = 4; y <= kMapSize - 3; ++y) {
        for (int x = 4; x <= kMapSize - 3; ++x) {
            if (!IsPlainWalkable(TileAt(s, x, y))) continue;
            // A cell beside two different events goes into both lists; beside two cells of the
            // same event it is listed twice.
            for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int16_t code = TileAt(s, x + dx, y + dy);
                if (IsEventTile(code)) byEvent[code].emplace_back(x, y);
            }
        }
    }
    // One list per event code, so Teleport first picks an event kind evenly and then a cell,
    // making rare events as likely as common ones.
    for (auto& [code, cells] : byEvent) teleportCells_.push_back(std::move(cells));
}

void SoakRun::Log(std::string action) {
    if (history_.size() == kHistory) history_.pop_front();
    history_.push_back(std::move(action));
}

// ---- Actions -----------------------------------------------------------------------

bool SoakRun::Run(uint64_t n) {
    // The end is relative to the keys already counted, so Run can be called again to continue. Act
    // adds one per Step, so this runs n steps unless one fails.
    const uint64_t end = counts_.keys + n;
    while (counts_.keys < end)
        if (!Step()) return false;
    return true;
}

// Order per step: act, collect, check; only if that passes, note the screen, advance the clock,
// collect, check again.
bool SoakRun::Step() {
    try {
        // A main window closed in an earlier step ends the program; the next step starts a fresh
        // game.
        if (!session_->app.Running()) StartGame();
        Act();
        session_->app.Collect();
        // Verify sets failure_ itself, and the block below turns it into the full report.
        if (Verify("after the key")) {
            NoteScreen();
            AdvanceClock();
            if (Verify("after the clock moved on")) NoteScreen();
        }
    } catch (const std::exception& e) {
        // Exceptions escaping the game become failures rather than ending the soak.
        failure_ = std::string("exception: ") + e.what();
    } catch (...) {
        failure_ = "an exception that is not a std::exception";
    }
    // The report names the seed and key count, then the logged actions oldest first, enough to
    // replay the run.
    if (!failure_.empty()) {
        std::ostringstream o;
        o << "soak seed " << seed_ << ", key " << counts_.keys << ": " << failure_ << "\nlast actions:";
        for (const std::string& h : history_) o << "\n  " << h;
        failure_ = o.str();
        return false;
    }
    return true;
}

// The choices are tried in order and each one taken returns, so counts_.keys counts every action,
// not only key presses. Teleport and Gift need the field as main screen; WeakenMonster needs a
// battle.
void SoakRun::Act() {
    ++counts_.keys;
    ui::App& app = session_->app;
    ui::Screen* main = app.MainScreen();
    const bool onField = dynamic_cast<FieldScreen*>(main) != nullptr;
    // Counts actions taken while the hero is below the town rows.
    if (session_->game->State().Hero().Y > kLastTownRow) ++counts_.dungeonKeys;

    if (Chance(40000)) {
        CloseMainWindow();
        return;
    }
    if (onField && Chance(400)) {
        Teleport();
        return;
    }
    if (onField && Chance(1500)) {
        Gift();
        return;
    }
    if (dynamic_cast<BattleScreen*>(main) && Chance(60)) {
        WeakenMonster();
        return;
    }
    if (Chance(150)) {
        SideWindowAction();
        return;
    }
    PressKey();
}

void SoakRun::PressKey() {
    static constexpr int kArrows[] = {keys::kLeft, keys::kUp, keys::kRight, keys::kDown};
    int vk;
    // The rest of an arrow run repeats the same arrow without a new roll.
    if (pendingRepeats_ > 0) {
        vk = pendingArrow_;
        --pendingRepeats_;
    } else {
        // Bands of the roll: 0..51 arrows, 52..73 Space, 74..78 Enter, 79..85 V, 86..89 Escape,
        // 90..92 B, 93 F1, 94..99 one of the others.
        const int roll = Below(100);
        if (roll < 52) {
            // Arrows come in short runs, so that the hero gets somewhere.
            vk = kArrows[Below(4)];
            pendingArrow_ = vk;
            // Below(7) adds 0..6 repeats, so a run is 1 to 7 presses of one arrow.
            pendingRepeats_ = Below(7);
        } else if (roll < 74) {
            vk = keys::kSpace;
        } else if (roll < 79) {
            vk = keys::kEnter;
        } else if (roll < 86) {
            vk = keys::kV;
        } else if (roll < 90) {
            vk = keys::kEscape;
        } else if (roll < 93) {
            vk = keys::kB;
        } else if (roll < 94) {
            vk = keys::kF1;
        } else {
            // Includes codes no screen names, such as 0 and 255, to see that they are ignored.
            static constexpr int kOthers[] = {keys::kTab, keys::kBack, keys::kS, 'A', 'Z', 'Q', '0', '9', 0, 255};
            vk = kOthers[Below(static_cast<int>(std::size(kOthers)))];
        }
    }
    // The name is taken before the press, so the key counts toward the screen that received it.
    const std::string on = ScreenName(session_->app.MainScreen());
    ++counts_.keysOn[on];
    Log(KeyName(vk) + " on " + on);
    headless::PressAsPlayer(session_->app, vk);
}

// Rolls 0..2, or any roll with no side window open, use the field's menu; 3..6 close a random side
// window; 7..9 press a key on it.
void SoakRun::SideWindowAction() {
    ui::App& app = session_->app;
    Game& game = *session_->game;
    std::vector<ui::Screen*> sides;
    for (const auto& s : app.Screens())
        if (s->Kind() == ui::WindowKind::Side) sides.push_back(s.get());
    const int roll = Below(10);
    if (roll < 3 || sides.empty()) {
        // The field's menu: the how-to legend or the about dialog.
        FieldScreen* field = game.Field();
        // The menu is used only while the field is the main screen.
        if (!field || app.MainScreen() != field) return;
        const size_t entry = static_cast<size_t>(Below(2));
        Log(entry == 0 ? "menu: how to play" : "menu: about");
        app.ClickMenu(*field, entry);
        return;
    }
    ui::Screen& side = *sides[static_cast<size_t>(Below(static_cast<int>(sides.size())))];
    if (roll < 7) {
        Log("close the " + ScreenName(&side) + " window");
        app.RequestClose(side);
    } else {
        static constexpr int kSideKeys[] = {keys::kEnter, keys::kEscape, keys::kSpace, keys::kTab,
                                            keys::kLeft,  keys::kRight,  keys::kS,     keys::kDown};
        const int vk = kSideKeys[Below(static_cast<int>(std::size(kSideKeys)))];
        Log(KeyName(vk) + " on the " + ScreenName(&side) + " window");
        headless::PressAsPlayer(app, vk, false, &side);
    }
}

// A test aid: the hero stands on a walkable cell next to an event, the view around him.
void SoakRun::Teleport() {
    // Empty when no event on the map has a plain walkable neighbour.
    if (teleportCells_.empty()) return;
    Game& game = *session_->game;
    GameState& s = game.State();
    const auto& cells = teleportCells_[static_cast<size_t>(Below(static_cast<int>(teleportCells_.size())))];
    const auto [x, y] = cells[static_cast<size_t>(Below(static_cast<int>(cells.size())))];
    // The cell is checked again now, since the list was built when the game started.
    if (BlocksMovement(TileAt(s, x, y))) return;
    Log("test aid: teleport to (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    s.Hero().X = static_cast<int16_t>(x);
    s.Hero().Y = static_cast<int16_t>(y);
    FieldScreen* field = game.Field();
    // The view is centred and redrawn after the move, so the view checks in CheckSound still hold.
    // Act calls Teleport only with the field up.
    CentreView(s);
    field->DrawView();
    ++counts_.teleports;
}

// A test aid: what a lucky player finds on the way, with the field's panel kept true.
void SoakRun::Gift() {
    Game& game = *session_->game;
    GameState& s = game.State();
    switch (Below(3)) {
        case 0: {
            // Adds 100..2099 Gil and updates the panel, which CheckSound compares with Gil.
            s.Gil += 100 + Below(2000);
            game.Panel()->ShowGil(s.Gil);
            Log("test aid: money, Gil " + std::to_string(s.Gil));
            break;
        }
        case 1: {
            // Any item but the key, of which there is only one in the game.
            static constexpr int32_t kGifts[] = {1, 2, 3, 4, 5, 7};
            // No gift when every slot is full; filling the first free slot keeps the held slots
            // packed from slot 1.
            if (auto slot = FirstFreeSlot(s)) {
                const int32_t item = kGifts[Below(static_cast<int>(std::size(kGifts)))];
                s.Inventory[*slot] = {1, item};
                Log("test aid: item " + std::to_string(item) + " in slot " + std::to_string(*slot));
            }
            break;
        }
        default:
            // Sets Exp one short of the next level, e.g. ExpTable[Level] = 500 gives 499, so the
            // next win levels up. Skipped at the top level or when already past it.
            if (s.Level < kMaxLevel && s.Exp < s.ExpTable[s.Level]) {
                s.Exp = s.ExpTable[s.Level] - 1;
                Log("test aid: experience " + std::to_string(s.Exp));
            }
            break;
    }
}

// A test aid: the monster is nearly beaten, so that fixed battles are won now and then.
void SoakRun::WeakenMonster() {
    GameState& s = session_->game->State();
    // Only lowers HP, and logs only when something changed.
    if (s.Enemy.HitPoints > 1) {
        s.Enemy.HitPoints = 1;
        Log("test aid: the monster has 1 HP left");
    }
}

void SoakRun::CloseMainWindow() {
    ui::App& app = session_->app;
    ui::Screen* main = app.MainScreen();
    // Nothing to close once the program has ended.
    if (!main) return;
    Log("close the main window on " + ScreenName(main));
    app.RequestClose(*main);
    ++counts_.closes;
}

void SoakRun::AdvanceClock() {
    const int roll = Below(100);
    int64_t ms;
    // Steps: 0..60 ms for rolls 0..69, 60..400 ms for 70..94, 400..3500 ms for 95..98, and 10001
    // ms for 99.
    if (roll < 70) ms = Below(61);
    else if (roll < 95) ms = 60 + Below(341);
    else if (roll < 99) ms = 400 + Below(3101);
    else ms = 10001;
    session_->headless.Advance(ms);
    // Collected again so the check after the clock sees the settled state.
    session_->app.Collect();
}

// ---- Checks ------------------------------------------------------------------------

bool SoakRun::Verify(const char* when) {
    // Game state is checked before dialogs; the first problem found wins and gets the moment
    // appended, e.g. "(after the key)".
    std::string problem = CheckSound();
    if (problem.empty()) problem = session_->dialogs.Problem();
    if (problem.empty()) return true;
    failure_ = problem + " (" + when + ")";
    return false;
}

std::string SoakRun::CheckSound() const {
    const ui::App& app = session_->app;
    Game& game = *session_->game;
    const GameState& s = game.State();
    const ui::RecordingSound& sound = session_->sound;
    std::ostringstream o;

    // Once ended, only the shutdown is checked: no screens, no sound, and a last sound call with
    // an empty name, taken as the stop.
    if (!app.Running()) {
        // The program has ended: every screen is gone and the sound is stopped.
        if (!app.Screens().empty()) return "the program ended with screens left open";
        if (!sound.playing.empty()) return "the program ended with \"" + sound.playing + "\" playing";
        if (sound.calls.empty() || !sound.calls.back().name.empty())
            return "the program ended without stopping the sound";
        return {};
    }

    // Exactly one full screen shows and takes the keys.
    int mains = 0;
    // Counts visible main windows; exactly one must exist and MainScreen must be non-null.
    for (const auto& scr : app.Screens())
        if (scr->Kind() == ui::WindowKind::Main && scr->Visible()) ++mains;
    const ui::Screen* main = app.MainScreen();
    if (!main || mains != 1) {
        o << mains << " full screens are shown (" << ScreenName(main) << " takes the keys)";
        return o.str();
    }

    if (s.MaxHP < 1) return "MaxHP is " + std::to_string(s.MaxHP);
    if (s.HP < 0 || s.HP > s.MaxHP) {
        o << "HP " << s.HP << " outside 0.." << s.MaxHP;
        return o.str();
    }
    if (s.MaxMP < 0 || s.MP < 0 || s.MP > s.MaxMP) {
        o << "MP " << s.MP << " outside 0.." << s.MaxMP;
        return o.str();
    }
    if (s.Level < 1 || s.Level > kMaxLevel) return "level " + std::to_string(s.Level);
    if (s.Gil < 0) return "Gil " + std::to_string(s.Gil);
    if (s.Exp < 0) return "Exp " + std::to_string(s.Exp);

    // Held slots run unbroken from slot 1 and hold real items; empty slots are {0, 0}.
    bool gap = false;
    // Slots 1..kSlots: once an empty slot appears, a held slot after it fails, e.g. {1,3} {0,0}
    // {1,2} fails at the third slot.
    for (int i = 1; i <= kSlots; ++i) {
        const InventorySlot& slot = s.Inventory[i];
        const bool held = slot.Held == 1 && slot.ItemId >= 1 && slot.ItemId <= 7;
        const bool empty = slot.Held == 0 && slot.ItemId == 0;
        if ((!held && !empty) || (held && gap)) {
            o << "inventory not packed with real items:";
            for (int j = 1; j <= kSlots; ++j) o << " {" << s.Inventory[j].Held << "," << s.Inventory[j].ItemId << "}";
            return o.str();
        }
        if (empty) gap = true;
    }

    const Actor& hero = s.Hero();
    if (hero.X < 1 || hero.X > kMapSize || hero.Y < 1 || hero.Y > kMapSize) {
        o << "the hero stands outside the map at (" << hero.X << ", " << hero.Y << ")";
        return o.str();
    }
    if (s.ViewX < 1 || s.ViewX > kLastViewOrigin || s.ViewY < 1 || s.ViewY > kLastViewOrigin) {
        o << "the view origin (" << s.ViewX << ", " << s.ViewY << ") lies outside 1.." << kLastViewOrigin
          << " with the hero at (" << hero.X << ", " << hero.Y << ")";
        return o.str();
    }
    // The view is seven cells wide: with ViewX 10 the hero's X must lie in 10..16.
    if (hero.X < s.ViewX || hero.X >= s.ViewX + 7 || hero.Y < s.ViewY || hero.Y >= s.ViewY + 7) {
        o << "the hero at (" << hero.X << ", " << hero.Y << ") is outside the view at (" << s.ViewX << ", "
          << s.ViewY << ")";
        return o.str();
    }
    // The hero may never stand on a cell that blocks movement.
    if (BlocksMovement(TileAt(s, hero.X, hero.Y))) {
        o << "the hero stands on a blocking cell (" << hero.X << ", " << hero.Y << ") code "
          << TileAt(s, hero.X, hero.Y);
        return o.str();
    }

    // The field's panel shows the current values whenever the field is up.
    if (const FieldScreen* field = dynamic_cast<const FieldScreen*>(main)) {
        if (field->lblHP.Text() != std::to_string(s.HP))
            return "the panel shows HP " + field->lblHP.Text() + " for " + std::to_string(s.HP);
        if (field->lblMP.Text() != std::to_string(s.MP))
            return "the panel shows MP " + field->lblMP.Text() + " for " + std::to_string(s.MP);
        if (field->lblMoney.Text() != std::to_string(s.Gil))
            return "the panel shows Gil " + field->lblMoney.Text() + " for " + std::to_string(s.Gil);
    }
    return {};
}

// Counts what the walk reached.
void SoakRun::NoteScreen() {
    Game& game = *session_->game;
    ui::App& app = session_->app;
    const GameState& s = game.State();
    // Best level reached across all games.
    counts_.maxLevel = std::max<int>(counts_.maxLevel, s.Level);
    // Floors 1..4; a FloorOpen value of 1 marks the floor as opened.
    for (int f = 1; f <= 4; ++f)
        if (s.FloorOpen[f] == 1) counts_.deepestFloor = std::max(counts_.deepestFloor, f);
    counts_.boxes = pastBoxes_ + session_->dialogs.Asked();

    const ui::Screen* main = app.Running() ? app.MainScreen() : nullptr;
    // The typeid address identifies the screen's dynamic type, so staying on one screen kind
    // counts once; a new count needs a different kind in between.
    const void* type = main ? static_cast<const void*>(&typeid(*main)) : nullptr;
    if (type != lastScreen_ && main) {
        if (dynamic_cast<const BattleScreen*>(main)) ++counts_.battles;
        else if (dynamic_cast<const StatusScreen*>(main)) ++counts_.statuses;
        else if (dynamic_cast<const WarpDoorScreen*>(main)) ++counts_.warpDoors;
        else if (dynamic_cast<const EndingScreen*>(main)) ++counts_.endings;
        else if (dynamic_cast<const ShopScreen*>(main)) {
            const int kind = static_cast<int>(s.ShopKind);
            // Shop kinds outside 0..2 are not counted.
            if (kind >= 0 && kind <= 2) ++counts_.shops[kind];
        }
    }
    lastScreen_ = type;
    const BattlePhase phase = game.battleValues.Phase;
    // Phase changes count only while the battle screen is up, so each win or death is counted
    // once.
    if (dynamic_cast<const BattleScreen*>(main) && phase != lastPhase_) {
        if (phase == BattlePhase::MonsterFell) ++counts_.victories;
        if (phase == BattlePhase::DeathTold) ++counts_.defeats;
    }
    lastPhase_ = phase;
    // The how-to and about windows count when they appear, not while they stay open.
    const bool howTo = game.HowTo() != nullptr, about = game.About() != nullptr;
    if (howTo && !hadHowTo_) ++counts_.howTos;
    if (about && !hadAbout_) ++counts_.abouts;
    hadHowTo_ = howTo;
    hadAbout_ = about;
}

}  // namespace veldane::soak
