/*
 * Test support for saving without a window: a whole-file reader, a temporary folder for each test,
 * an in-memory SaveStore, a wrapper that runs a whole game over a chosen store, and a text dump of
 * a game's values. MemoryStore writes at once in the caller's thread. A failing Write is kept both
 * as the last outcome, which WaitForWrites reports, and as a pending failure that TakeWriteFailure
 * hands out once. SavingGame builds its game only in Start, so boxes must be scripted before
 * Start, and every accessor that reaches the game needs Start first.
 */
#include "save/save_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "field/field_values.h"
#include "game/game.h"

namespace veldane::testing {

std::string Slurp(const std::filesystem::path& path) {
    // A file that cannot be opened streams nothing, so the result is then empty.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TempFolder::TempFolder() {
    // The process id and a shared counter give each folder its own name, both within this process
    // and beside other test processes; anything already left under that name is removed first.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("veldane-save-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The error-code overloads keep the destructor from throwing.
    std::error_code ec;
    // Permissions a test took away come back first, so everything can go.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

SaveStore::ReadResult MemoryStore::Read() {
    if (unreadable) return {ReadKind::Unreadable, {}, *unreadable};
    if (!text) return {};
    return {ReadKind::Text, *text, {}};
}

void MemoryStore::Write(std::string t) {
    // Each call overwrites lastFailure, so a good write clears the last failure, while a failing
    // one leaves text and the write count as they were.
    lastFailure = writeFailure;
    if (writeFailure) {
        failureToTake = writeFailure;
        return;
    }
    text = std::move(t);
    ++writes;
}

std::optional<std::string> MemoryStore::TakeWriteFailure() {
    std::optional<std::string> failure = std::move(failureToTake);
    // Moving from the optional leaves it engaged, so it is reset, which makes each failure
    // reported only once.
    failureToTake.reset();
    return failure;
}

bool MemoryStore::WaitForWrites(std::string& error) {
    if (lastFailure) error = *lastFailure;
    return !lastFailure;
}

std::optional<std::string> MemoryStore::SetAside(std::string_view prefix, std::string&) {
    // An empty store has nothing to set aside; otherwise its text, or "" for an unreadable save,
    // is recorded, and the store is left empty.
    if (!text && !unreadable) return std::nullopt;
    asideNames.emplace_back(prefix);
    asideTexts.push_back(text.value_or(""));
    text.reset();
    unreadable.reset();
    return "/memory/" + std::string(prefix) + ".json";
}

std::filesystem::path ShippedDataFolder() { return VELDANE_ASSET_DIR; }

SavingGame::SavingGame(SaveStore* store, bool freshStart, uint64_t seed, std::filesystem::path data)
    : store_(store), freshStart_(freshStart), seed_(seed), data_(data.empty() ? ShippedDataFolder() : std::move(data)) {}

void SavingGame::Start() {
    h_ = std::make_unique<headless::HeadlessGame>(data_, seed_, &dialogs_, store_, freshStart_);
}

void SavingGame::Close() {
    if (ui::Screen* s = app().MainScreen()) app().RequestClose(*s);
    app().Collect();
}

std::string Describe(Game& game) {
    const GameState& s = game.State();
    std::ostringstream o;
    o << "view " << s.ViewX << "," << s.ViewY << " hero " << s.Hero().X << "," << s.Hero().Y << " sprite "
      << s.Hero().Sprite << "\nshop " << static_cast<int>(s.ShopKind) << " hp " << s.HP << "/" << s.MaxHP << " mp " << s.MP << "/"
      << s.MaxMP << " gil " << s.Gil << " level " << s.Level << " exp " << s.Exp << " str " << s.Strength
      << " sta " << s.Stamina << " weapon " << s.WeaponPower << " armour " << s.ArmorPower << "\ninventory";
    // Inventory, spells, floors and map rows count from 1, so each loop runs from 1 to its count
    // inclusive.
    for (int i = 1; i <= kSlots; ++i) o << " " << s.Inventory[i].Held << ":" << s.Inventory[i].ItemId;
    o << "\nspells";
    for (int i = 1; i <= kSpells; ++i) o << " " << s.SpellTable[i].Learned;
    o << "\nenemy " << s.Enemy.Name << " " << s.Enemy.HitPoints << " " << s.Enemy.Attack << " " << s.Enemy.Defense
      << " " << s.Enemy.ExpReward << " " << s.Enemy.GilReward << " " << s.Enemy.Kind;
    o << "\nfloor " << s.Floor << " ward " << s.NoEncounter << " open";
    for (int i = 1; i <= 4; ++i) o << " " << s.FloorOpen[i];
    o << " roll " << s.EncounterRoll << " answer " << s.Answer;
    const FieldValues& v = game.fieldValues;
    o << "\nfield " << v.KeyHeld << " " << v.SakeCarried << " " << v.DrunkardThanked << " " << v.MonsterNo;
    for (int y = 1; y <= kMapSize; ++y) o << "\n" << s.MapLines[y];
    return o.str();
}

}  // namespace veldane::testing
