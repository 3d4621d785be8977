#pragma once
// One fuzzing input through the save reader: the bytes are read as a save into a new
// game on the shipped map. A refused save must leave the game untouched; an accepted one
// must hold only values the game can play on, and must write back to a save that reads
// the same. The libFuzzer target and the regression test both call this.

#include <cstddef>
#include <cstdint>
#include <string>

namespace veldane::fuzzing {

// The first rule the reader broke on this input, or the empty text.
std::string RunSaveInput(const uint8_t* data, size_t size);

}  // namespace veldane::fuzzing
