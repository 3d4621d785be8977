#pragma once
// Values the field screen keeps for the whole run. Game holds them, so that they outlive
// the screen; only the field's own files and its tests look inside.

#include <cstdint>

namespace veldane {

struct FieldValues {
    int16_t KeyHeld = 0;          // 1 from finding the key until a door takes it
    int16_t SakeCarried = 0;      // 1 while the hero carries sake to the drunkard
    int16_t DrunkardThanked = 0;  // 1 once the drunkard has had his sake
    int16_t MonsterNo = 0;        // monster row chosen on the last dungeon step
};

}  // namespace veldane
