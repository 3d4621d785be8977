#pragma once
// Opening the status screen the way the field's "B" key does: the status screen is shown
// and the field hidden.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "field/field_screen.h"
#include "status/status_screen.h"
#include "support/test_game.h"

namespace veldane::testing {

inline StatusScreen& OpenStatus(TestGame& t) {
    StatusScreen& status = t.game().ShowStatus();
    t.app().Hide(*t.game().Field());
    t.app().Collect();
    return status;
}

// Fills the inventory from slot 1 with these item numbers; the other slots are emptied.
inline void GiveItems(GameState& s, std::initializer_list<int> items) {
    for (int i = 1; i <= kSlots; ++i) s.Inventory[i] = {0, 0};
    int slot = 1;
    for (int item : items) s.Inventory[slot++] = {1, item};
}

// The five list rows of the status screen, top to bottom.
inline std::vector<std::string> Rows(const StatusScreen& st) {
    return {st.Label20.Text(), st.Label21.Text(), st.Label22.Text(), st.Label23.Text(), st.Label24.Text()};
}

inline void LearnSpells(GameState& s, std::initializer_list<int> spells) {
    for (int spell : spells) s.SpellTable[spell].Learned = 1;
}

}  // namespace veldane::testing
