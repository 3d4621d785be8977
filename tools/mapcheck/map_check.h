#pragma once
// Checks a world map against what the game expects of it: the right tile at every
// place an event is bound to, every floor closed off and reached only by its stairs,
// each guardian a true gate, nothing the hero can reach left black.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace veldane::mapcheck {

// One fault found in a map.
struct Finding {
    std::string check;    // name of the check that found it (see kChecks)
    std::string message;  // what is wrong and where, cells written (column, row)
};

struct CheckInfo {
    std::string_view name;
    std::string_view what;
};

// Every check, in the order a report lists them.
inline constexpr std::array<CheckInfo, 10> kChecks{{
    {"file", "200 lines of 200 characters, CR LF line ends"},
    {"size", "200 rows of 200 cells"},
    {"codes", "only tile codes 0..9 and A..K"},
    {"places", "the right tile at every place the game names"},
    {"town", "king, shopkeepers, signs, bed and townspeople where they belong"},
    {"stray", "no chest, guardian, stairs or demon anywhere else; one demon"},
    {"reach", "every named place reachable from the start"},
    {"black", "no reachable black cell"},
    {"floors", "each floor inside its rows and reached only by its stairs"},
    {"gates", "guardians, locked doors and the switch wall are the only ways on"},
}};

// Walkable cells of one part of the world (the town or a floor) the hero can stand on.
struct FloorCount {
    std::string name;
    int cells = 0;
};

// Checks a loaded map (GameState::MapLines). An empty result means the map is sound.
std::vector<Finding> CheckMap(const GameState& state);

// Checks the file itself (line ends, line lengths), then reads it with ReadMapFile and
// checks the map.
std::vector<Finding> CheckMapFile(const std::filesystem::path& file);

// Walkable cells the hero can reach in the town and on each floor, in that order.
std::vector<FloorCount> CountFloorCells(const GameState& state);

}  // namespace veldane::mapcheck
