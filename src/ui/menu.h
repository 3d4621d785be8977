#pragma once
// A menu's selected row, kept apart from where a screen draws its cursor: rows
// 0..Rows()-1, moved by the arrow keys and wrapping at both ends. A menu may offer only
// some of its rows (the status screen's main menu shows three of its six); the arrows
// step over the others, and a cursor left on a row that is not offered moves as if it
// stood on the last offered row. Each screen turns the row into its cursor's position
// in one place; the player bot and the tests read the row.

#include <cstddef>
#include <vector>

namespace veldane::ui {

class Menu {
public:
    explicit Menu(int rows);

    int Row() const { return row_; }
    int Rows() const { return rows_; }
    // Any row 0..Rows()-1, offered or not; others are ignored.
    void Select(int row);
    // The rows the arrows stop at, in order; every row when none are named.
    void Offer(std::vector<int> rows);
    void OfferAll() { offered_.clear(); }
    bool Offers(int row) const;

    // Up or Down: one offered row on, wrapping. False (nothing moved) for any other key.
    bool Move(int vk);
    // The arrow key that reaches target in the fewest presses (Down when both ways are
    // as short), or 0 when the cursor is already there.
    int KeyToward(int target) const;

private:
    // The offered rows in order, and where the cursor stands among them.
    std::vector<int> Stops() const;
    std::size_t StopIndex(const std::vector<int>& stops) const;

    int rows_;
    int row_ = 0;
    std::vector<int> offered_;
};

}  // namespace veldane::ui
