#pragma once
// Values the status screen keeps for the whole run. Game holds them, so that they
// outlive the screen.

#include <cstdint>

namespace veldane {

struct StatusValues {
    int16_t ListMode = 0;  // 0 main menu, 1 item list, 2 spell list
};

}  // namespace veldane
