/*
 * Works out the selection over the offered rows. Stops lists them, StopIndex finds the cursor
 * among them, and Move and KeyToward step around that list, wrapping modulo its length.
 */
#include "ui/menu.h"

#include <algorithm>
#include <utility>

#include "ui/keys.h"

namespace veldane::ui {

// There is always at least one row, so Stops is never empty and the modulo in Move never divides
// by zero.
Menu::Menu(int rows) : rows_(std::max(rows, 1)) {}

void Menu::Select(int row) {
    if (row >= 0 && row < rows_) row_ = row;
}

void Menu::Offer(std::vector<int> rows) { offered_ = std::move(rows); }

bool Menu::Offers(int row) const {
    if (row < 0 || row >= rows_) return false;
    return offered_.empty() || std::find(offered_.begin(), offered_.end(), row) != offered_.end();
}

std::vector<int> Menu::Stops() const {
    if (!offered_.empty()) return offered_;
    std::vector<int> all(static_cast<size_t>(rows_));
    for (int i = 0; i < rows_; ++i) all[static_cast<size_t>(i)] = i;
    return all;
}

size_t Menu::StopIndex(const std::vector<int>& stops) const {
    const auto at = std::find(stops.begin(), stops.end(), row_);
    // A cursor that is not on any stop counts as standing on the last one, so Down takes it to the
    // first stop.
    return at == stops.end() ? stops.size() - 1 : static_cast<size_t>(at - stops.begin());
}

bool Menu::Move(int vk) {
    if (vk != keys::kDown && vk != keys::kUp) return false;
    const std::vector<int> stops = Stops();
    const size_t n = stops.size();
    const size_t i = StopIndex(stops);
    row_ = stops[vk == keys::kDown ? (i + 1) % n : (i + n - 1) % n];
    return true;
}

int Menu::KeyToward(int target) const {
    if (target == row_) return 0;
    const std::vector<int> stops = Stops();
    const int n = static_cast<int>(stops.size());
    const int from = static_cast<int>(StopIndex(stops));
    const auto at = std::find(stops.begin(), stops.end(), target);
    if (at == stops.end()) return 0;
    const int to = static_cast<int>(at - stops.begin());
    // This is the forward distance in stops, kept non-negative. From stop 3 to stop 1 among 5
    // stops it gives 3, against 2 going back, so the key is Up.
    const int down = ((to - from) % n + n) % n;
    return down <= n - down ? keys::kDown : keys::kUp;
}

}  // namespace veldane::ui
