#include "core/map.h"

#include <algorithm>
#include <fstream>

namespace veldane {

void ReadMapFile(GameState& state, const std::filesystem::path& file) {
    // Only a regular file is a map: a FIFO would block the start for good, and a device
    // such as /dev/zero would never end. Anything else counts as a missing map.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    std::string row;
    int y = 1;
    bool inRow = false;
    bool afterCr = false;  // a "\r" ended the last row: a "\n" right after it belongs to it
    auto finishRow = [&] {
        if (y <= kMapSize) state.MapLines[y] = row;
        ++y;
        row.clear();
        inRow = false;
    };
    // The file is read in blocks, and never more than kMapReadLimit bytes of it: a file far
    // larger than any map (a line of a gigabyte) costs no more time than that.
    char block[64 * 1024];
    std::uintmax_t total = 0;
    while (y <= kMapSize && total < kMapReadLimit) {
        const auto want = static_cast<std::streamsize>(std::min<std::uintmax_t>(sizeof block, kMapReadLimit - total));
        in.read(block, want);
        const std::streamsize got = in.gcount();
        if (got <= 0) break;
        total += static_cast<std::uintmax_t>(got);
        for (std::streamsize i = 0; i < got && y <= kMapSize; ++i) {
            const char c = block[i];
            if (afterCr) {
                afterCr = false;
                if (c == '\n') continue;
            }
            if (c == '\r') {
                finishRow();
                afterCr = true;
            } else if (c == '\n') {
                finishRow();
            } else {
                inRow = true;
                // Nothing past column 200 is ever looked at, so a long line costs no memory.
                if (row.size() < static_cast<size_t>(kMapSize)) row.push_back(c);
            }
        }
    }
    if (inRow && y <= kMapSize) finishRow();  // a last line without a line end
}

int16_t TileCodeOf(std::string_view c) {
    if (c.empty()) return 0;
    auto pos = kTileCodes.find(c.substr(0, 1));
    return pos == std::string_view::npos ? int16_t{-1} : static_cast<int16_t>(pos);
}

int16_t TileAt(const GameState& state, int x, int y) {
    if (x < 1 || x > kMapSize || y < 1 || y > kMapSize) return 0;
    const std::string& row = state.MapLines[y];
    if (static_cast<size_t>(x) > row.size()) return 0;
    return TileCodeOf(std::string_view(row).substr(x - 1, 1));
}

void OverwriteAt(std::string& row, std::string_view text, int p) {
    if (p < 1) p = 1;
    size_t start = static_cast<size_t>(p - 1);
    if (row.size() < start) {
        row.append(text);
        return;
    }
    size_t end = start + text.size();
    std::string tail = end < row.size() ? row.substr(end) : std::string();
    row.resize(start);
    row.append(text);
    row.append(tail);
}

void ClearCell(GameState& state, int x, int y) {
    if (y < 1 || y > kMapSize || x < 1) return;
    OverwriteAt(state.MapLines[y], kTileCodes.substr(kFloor, 1), x);
}

bool BlocksMovement(int16_t code) {
    switch (code) {
        case kWeaponSign: case kWall: case kCounter: case kTownsperson: case kBarrel:
        case kKing: case kItemSign: case kDoor: case kBed:
            return true;
        default:
            return false;
    }
}

}  // namespace veldane
