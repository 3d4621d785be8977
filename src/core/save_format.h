#pragma once
// The saved game: the values that decide what happens next, as versioned JSON text.
//
// A save holds the hero (values, equipment, inventory, spells, place and view), the
// values kept between screens (the last fixed battle, the ward, the floors reached, the
// kept encounter roll, the monster met, the quest and key flags) and the map cells that
// differ from the shipped map. The map itself is not saved: a save names each changed
// cell with what it was and what it is, and a cell applies again only where the map
// still holds what it was, so a later version's map still applies. A change that does not
// apply (a run on a missing, empty or different map) is not lost: it is carried, untouched,
// into every later save and applies again once the map holds what it was.
//
// Reading trusts nothing: the text must be our format and version, every value lies in
// its range, the inventory names real items in an unbroken run, and the hero stands on a
// cell he could have walked to. Anything else is refused with a reason; nothing is half
// applied.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace veldane {

inline constexpr std::string_view kSaveFormatName = "veldane-save";
constexpr int kSaveVersion = 1;
// The limits of a save, one set for the writer and the reader, so that every save the
// game writes is one it reads. A save names each cell of the map at most once (the reader
// refuses a cell named twice), so it holds at most kSaveMaxMapChanges changes, also after
// a run that carried changes it could not apply. As written, one change takes at most
// kMapChangeMaxBytes: four lines in its braces, two coordinates of three digits, "from" a
// byte that JSON writes at its longest ("\u001f") and "to" one tile code. All the rest of
// a save, every value at the far end of its range, takes well under kSaveRestMaxBytes.
// A save is a few kilobytes in play; a file over kSaveMaxBytes is not one of ours.
constexpr int kSaveMaxMapChanges = kMapSize * kMapSize;
constexpr size_t kMapChangeMaxBytes = 68;
constexpr size_t kSaveRestMaxBytes = 8 * 1024;
constexpr size_t kSaveMaxBytes = kSaveRestMaxBytes + kSaveMaxMapChanges * kMapChangeMaxBytes;  // about 2.6 MB

using MapRows = std::array<std::string, kMapSize + 1>;

// The field's own values that last between screens.
struct SavedFieldValues {
    bool keyHeld = false;
    bool sakeCarried = false;
    bool drunkardThanked = false;
    int16_t monsterNo = 0;  // monster row of the last dungeon step, 0..25
};

// A changed cell: at (x, y) the shipped map held from ("" for a cell past the end of its
// row), and the game made it to.
struct MapChange {
    int x = 0, y = 0;
    std::string from, to;
    bool operator==(const MapChange&) const = default;
};

struct SaveContents {
    std::string adventure;  // one id for every save of one game
    SavedFieldValues field;
    // The save's changes that the map did not let apply, in the save's order.
    std::vector<MapChange> unapplied;
};

// The JSON text of a save. shipped is the map as read from the map file; unapplied are
// changes read from the last save that did not apply to it, written again as they were
// (except where the game has changed that cell since).
std::string WriteSave(const GameState& state, const SavedFieldValues& field, const MapRows& shipped,
                      std::string_view adventure, const std::vector<MapChange>& unapplied = {});

struct SaveReadResult {
    bool ok = false;
    std::string error;  // why the text was refused (for the player and the log)
    SaveContents contents;
};

// Reads a save into state, which must hold a fresh new game on the shipped map (the
// catalogues, the start values). On success state holds the saved game; on failure it
// is left exactly as it was.
SaveReadResult ReadSave(std::string_view text, GameState& state);

}  // namespace veldane
