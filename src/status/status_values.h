#pragma once
// Values the status screen keeps for the whole run. Game holds them, so that they
// outlive the screen.

#include <cstdint>

namespace veldane {

// What the status screen's menu shows: its main menu or one of its two lists.
enum class ListMode : int16_t {
    MainMenu = 0,   // "アイテム", "魔法", "やめる"
    ItemList = 1,   // the five inventory slots, then "やめる"
    SpellList = 2,  // the five field spells, then "やめる"
};

struct StatusValues {
    veldane::ListMode ListMode = veldane::ListMode::MainMenu;
};

}  // namespace veldane
