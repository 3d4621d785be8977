#pragma once
// A game's state in a few lines and in one number: what a replay prints at its end, and
// what tells two games apart (a replay from the game it replays, say).

#include <cstdint>
#include <string>

namespace veldane {

class Game;

// The open screens (the main one first), the hero's values and the clock, one line each,
// each starting with two spaces. The values line is the player bot's own:
//   "  level 12, exp 3400, gil 120, weapon ..., armour ..."
std::string StateSummary(Game& game);

// FNV-1a (64 bits) of everything that decides what the game does next: the game as a save
// would hold it (against the map file as shipped), the generator's state, the clock and
// the open screens, which of them are shown and which takes the keys.
uint64_t StateHash(Game& game);

// The game clock's milliseconds as hours, minutes and seconds: "1:02:03".
std::string ClockText(int64_t ms);

// The hash as the replay prints it: 16 hexadecimal digits.
std::string HashText(uint64_t hash);

}  // namespace veldane
