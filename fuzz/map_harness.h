#pragma once
// One fuzzing input through the map reader and the field's view: the bytes become
// MAP.TXT, a game starts on it, the view is drawn at several origins (one taken from the
// input), every cell is read with TileAt, rows are overwritten with OverwriteAt, and the
// hero takes a few steps chosen by the input. The libFuzzer target and the regression
// test both call this; it needs no libFuzzer.

#include <cstddef>
#include <cstdint>
#include <string>

namespace veldane::fuzzing {

// The first rule the game broke on this input, or the empty text.
std::string RunMapInput(const uint8_t* data, size_t size);

}  // namespace veldane::fuzzing
