/*
 * Reads the fuzzer's bytes as a save into a copy of one new game on the shipped map, built once
 * per process. A refused read must give a reason and leave the compared fields as they were. An
 * accepted read is checked against the ranges the game plays within. It is then written back, read
 * into another fresh copy and written again, and the two texts must match. The result is the first
 * broken rule, or empty text.
 */
#include "fuzz/save_harness.h"

#include <string_view>

#include "core/map.h"
#include "core/new_game.h"
#include "core/random.h"
#include "core/rules.h"
#include "core/save_format.h"
#include "core/world.h"

namespace veldane::fuzzing {

namespace {

// Built on the first call and shared by every later input, so MAP.TXT is read only once.
const GameState& NewGameOnShippedMap() {
    static const GameState fresh = [] {
        GameState s;
        Random r;
        NewGame(s, r, 1, std::filesystem::path(VELDANE_ASSET_DIR) / "MAP.TXT");
        return s;
    }();
    return fresh;
}

// Only these fields and inventory slots 1 to kSlots are compared; other fields of the state are
// not.
bool SameKept(const GameState& a, const GameState& b) {
    if (a.MapLines != b.MapLines || a.Hero().X != b.Hero().X || a.Hero().Y != b.Hero().Y || a.ViewX != b.ViewX ||
        a.ViewY != b.ViewY || a.HP != b.HP || a.Gil != b.Gil || a.Level != b.Level || a.Enemy.Name != b.Enemy.Name)
        return false;
    for (int i = 1; i <= kSlots; ++i)
        if (a.Inventory[i].Held != b.Inventory[i].Held || a.Inventory[i].ItemId != b.Inventory[i].ItemId) return false;
    return true;
}

}  // namespace

std::string RunSaveInput(const uint8_t* data, size_t size) {
    const GameState& fresh = NewGameOnShippedMap();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A copy, so the shared fresh game stays untouched for the next input.
    GameState s = fresh;
    const SaveReadResult r = ReadSave(text, s);
    if (!r.ok) {
        if (r.error.empty()) return "a refused save gives no reason";
        if (!SameKept(s, fresh)) return "a refused save changed the game";
        return {};
    }
    const Actor& hero = s.Hero();
    if (hero.X < 1 || hero.X > kMapSize || hero.Y < 1 || hero.Y > kMapSize) return "the hero is off the map";
    const int16_t code = TileAt(s, hero.X, hero.Y);
    if (code < 0 || code >= kTileKinds || BlocksMovement(code)) return "the hero stands where he cannot";
    if (hero.X < s.ViewX || hero.X > s.ViewX + 6 || hero.Y < s.ViewY || hero.Y > s.ViewY + 6)
        return "the hero is outside his view";
    if (s.ViewX < 1 || s.ViewX > kLastViewOrigin || s.ViewY < 1 || s.ViewY > kLastViewOrigin)
        return "the view reaches past the map";
    if (s.HP < 0 || s.HP > s.MaxHP || s.MP < 0 || s.MP > s.MaxMP) return "HP or MP outside 0..max";
    if (s.Level < 1 || s.Level > kMaxLevel) return "a level past the table";
    if (s.Exp < s.ExpTable[s.Level - 1]) return "a level the experience never reached";
    if (!WeaponName(s.WeaponPower) || !ArmorName(s.ArmorPower)) return "equipment with no name";
    // After the first empty slot, any held slot fails: items fill from slot 1 with no gaps. For
    // example, held, empty, held fails at slot 3.
    bool gap = false;
    for (int i = 1; i <= kSlots; ++i) {
        const InventorySlot& slot = s.Inventory[i];
        if (slot.Held == 0) {
            gap = true;
            if (slot.ItemId != 0) return "an empty slot with an item";
        } else if (gap || slot.ItemId < 1 || slot.ItemId > 7) {
            return "an inventory the game cannot hold";
        }
    }
    // Each character is looked up as a one-character tile code, which must fall in 0 to kTileKinds
    // - 1.
    for (int y = 1; y <= kMapSize; ++y)
        for (char c : s.MapLines[y])
            if (TileCodeOf(std::string_view(&c, 1)) < 0 || TileCodeOf(std::string_view(&c, 1)) >= kTileKinds)
                return "a map cell with no picture";
    // Written back and read again, it is the same game.
    const std::string again = WriteSave(s, r.contents.field, fresh.MapLines, r.contents.adventure, r.contents.unapplied);
    // Read into a fresh copy, as the first read was, so nothing carries over from s.
    GameState t = fresh;
    const SaveReadResult r2 = ReadSave(again, t);
    if (!r2.ok) return "a save written from an accepted one is refused: " + r2.error;
    // The rewrite may apply map changes, but it must not leave more unapplied than the first read
    // did.
    if (r2.contents.unapplied.size() > r.contents.unapplied.size()) return "a written save applies fewer map changes than it was read with";
    // Written once more, the text must be the same, so one write-back is already stable.
    if (WriteSave(t, r2.contents.field, fresh.MapLines, r2.contents.adventure, r2.contents.unapplied) != again)
        return "an accepted save does not write back the same";
    return {};
}

}  // namespace veldane::fuzzing
