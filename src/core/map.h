#pragma once
// The world map: 200 text rows of tile codes, read once from MAP.TXT.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace veldane {

// The characters that name tile codes, in code order: "0" is 0, "A" is 10, "Z" is 35.
inline constexpr std::string_view kTileCodes = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Codes 0..20 have pictures.
constexpr int kTileKinds = 21;

// Tile codes by name.
enum Tile : int16_t {
    kBlack = 0,
    kStairsDown = 1,
    kWeaponSign = 2,
    kFloor = 3,
    kWall = 4,
    kStairsUp = 5,
    kCounter = 6,
    kChest = 7,
    kTownsperson = 8,
    kBarrel = 9,
    kKing = 10,
    kItemSign = 11,
    kDoor = 12,
    kGuardian = 13,
    kTree = 14,
    kGrass = 15,
    kFinalBoss = 16,
    kGlass = 17,
    kGrey = 18,
    kBed = 19,
    kCastle = 20,
};

// The most of MAP.TXT ever read: a whole map with CR LF line ends is 40,400 bytes, so this
// leaves room for long lines and trailing junk while a huge file cannot stall the start.
constexpr std::uintmax_t kMapReadLimit = 1024 * 1024;

// Reads up to 200 rows into MapLines. A missing or unreadable file, or one that is not a
// regular file (a folder, a FIFO, a device), leaves the rows empty; a short file leaves
// the rest empty. Accepts CR LF, LF or CR line ends, keeps at most the first 200
// characters of a row and reads no further than kMapReadLimit bytes.
void ReadMapFile(GameState& state, const std::filesystem::path& file);

// Code of a text of at most one character: 0..35, 0 for the empty text, -1 otherwise.
int16_t TileCodeOf(std::string_view c);

// Code of cell (x, y). A cell past the end of its row, or outside the map, is 0.
int16_t TileAt(const GameState& state, int x, int y);

// Replaces the characters of row from position p (from 1) by text; a row shorter than
// p - 1 gets text appended at its end.
void OverwriteAt(std::string& row, std::string_view text, int p);

// Turns cell (x, y) into plain floor (tile code 3): an opened chest, door or wall, a
// beaten guardian. A cell outside the map changes nothing.
void ClearCell(GameState& state, int x, int y);

// Does the hero stop at this code? (walls, counters, signs, people, barrels, doors, beds, the king)
bool BlocksMovement(int16_t code);

}  // namespace veldane
