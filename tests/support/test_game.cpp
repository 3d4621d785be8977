/*
 * Sets up the unit tests' game. MapFolder writes a throwaway MAP.TXT from text rows and removes it
 * again. TestGame builds an App on a manual clock, scripted boxes and recorded sound, starts the
 * game, and gives helpers for keys, time, answers and placing the hero.
 */
#include "support/test_game.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <unistd.h>

#include "field/field_screen.h"

namespace veldane::testing {

MapFolder::MapFolder(const std::vector<std::string>& rows) {
    static std::atomic<int> counter{0};
    // The process id plus a per-process counter keeps apart the folders of parallel processes and
    // of one test's several maps.
    path_ = std::filesystem::temp_directory_path() /
            ("veldane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
    std::ofstream out(path_ / "MAP.TXT", std::ios::binary);
    for (const auto& row : rows) out << row << "\r\n";
}

MapFolder::~MapFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> MapFolder::Filled(char fill, const std::vector<Cell>& cells) {
    std::vector<std::string> rows(200, std::string(200, fill));
    // Cells are 1-based; at() throws std::out_of_range for a cell outside the 200 x 200 grid.
    for (const Cell& c : cells) rows.at(c.y - 1).at(c.x - 1) = c.code;
    return rows;
}

std::filesystem::path ShippedData() { return VELDANE_ASSET_DIR; }

TestGame::TestGame(const std::filesystem::path& dataDir, uint64_t seed)
    : pictures_(ui::Pictures::Plain()), app_(clock_, dialogs_) {
    app_.SetDesktop({1920 * 15, 1080 * 15});
    game_ = std::make_unique<Game>(app_, sound_, pictures_, dataDir, seed);
    game_->Start();
    app_.Collect();
}

TestGame::~TestGame() {
    // The game goes first, while the app and doubles it was given still exist.
    game_.reset();
}

void TestGame::Press(int vk) {
    app_.KeyDown(vk);
    app_.Collect();
}

void TestGame::Press(std::initializer_list<int> keys) {
    for (int k : keys) Press(k);
}

void TestGame::Advance(int64_t ms) { app_.Advance(clock_, ms); }

void TestGame::Answer(int answer, std::string expectedText) { dialogs_.Answer(answer, std::move(expectedText)); }

void TestGame::Place(int x, int y) {
    GameState& s = state();
    s.Hero().X = static_cast<int16_t>(x);
    s.Hero().Y = static_cast<int16_t>(y);
    // The view starts three cells up and left of the hero and is kept within 1..194: x = 2 gives
    // 1, x = 200 gives 194.
    s.ViewX = static_cast<int16_t>(std::clamp(x - 3, 1, 194));
    s.ViewY = static_cast<int16_t>(std::clamp(y - 3, 1, 194));
    if (auto* f = game_->Field()) f->DrawView();
}

}  // namespace veldane::testing
