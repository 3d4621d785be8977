#include "fuzz/map_harness.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/map.h"
#include "core/world.h"
#include "field/field_screen.h"
#include "game/game.h"
#include "support/headless_game.h"
#include "ui/app.h"
#include "ui/keys.h"
#include "ui/pictures.h"

namespace veldane::fuzzing {

namespace {

// Parameters come from the end of the input, so that its start reads like a map.
class Tail {
public:
    Tail(const uint8_t* data, size_t size) : data_(data), left_(size) {}
    uint8_t Byte() { return left_ == 0 ? 0 : data_[--left_]; }
    int16_t Int16() { return static_cast<int16_t>(Byte() | (Byte() << 8)); }

private:
    const uint8_t* data_;
    size_t left_;
};

// Answers boxes from the input: OK or Cancel.
class AnswerFromInput : public ui::Dialogs {
public:
    explicit AnswerFromInput(Tail& tail) : tail_(tail) {}
    int Ask(const ui::BoxRequest&) override { return (tail_.Byte() & 1) ? ui::kCancel : ui::kOk; }

private:
    Tail& tail_;
};

// The rows the file holds, worked out independently of the reader: CR LF, LF and CR end
// a line; at most 200 lines of at most 200 characters; a last line without its end counts
// when it has characters.
std::vector<std::string> ExpectedRows(const uint8_t* data, size_t size) {
    std::vector<std::string> rows;
    std::string row;
    bool inRow = false;
    size_t i = 0;
    while (i < size && rows.size() < static_cast<size_t>(kMapSize)) {
        const char c = static_cast<char>(data[i++]);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i < size && data[i] == '\n') ++i;
            rows.push_back(row);
            row.clear();
            inRow = false;
        } else {
            inRow = true;
            if (row.size() < static_cast<size_t>(kMapSize)) row.push_back(c);
        }
    }
    if (inRow && rows.size() < static_cast<size_t>(kMapSize)) rows.push_back(row);
    return rows;
}

int16_t ExpectedCode(const GameState& s, int x, int y) {
    if (x < 1 || x > kMapSize || y < 1 || y > kMapSize) return 0;
    const std::string& row = s.MapLines[y];
    if (static_cast<size_t>(x) > row.size()) return 0;
    const char c = row[static_cast<size_t>(x - 1)];
    if (c >= '0' && c <= '9') return static_cast<int16_t>(c - '0');
    if (c >= 'A' && c <= 'Z') return static_cast<int16_t>(c - 'A' + 10);
    return -1;
}

std::string Where(int x, int y) {
    std::ostringstream o;
    o << "(" << x << ", " << y << ")";
    return o.str();
}

// The 7 x 7 view at the state's origin: each cell shows its tile, or black for a code
// without a picture, and the hero's cell shows the hero.
std::string CheckView(FieldScreen& field, const GameState& s, const ui::Pictures& pics) {
    const ui::Image& canvas = field.Canvas();
    if (canvas.Width() != 224 || canvas.Height() != 224) return "the view canvas changed its size";
    if (field.Picture1.Canvas().Pixels() != canvas.Pixels())
        return "the view box does not show the canvas at origin " + Where(s.ViewX, s.ViewY);
    const Actor& hero = s.Hero();
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) {
            const int x = s.ViewX + i, y = s.ViewY + j;
            const ui::Image* expected;
            if (x == hero.X && y == hero.Y) {
                expected = &pics.actors[0];
            } else {
                int code = TileAt(s, x, y);
                if (code < 0 || code >= kTileKinds) code = 0;
                expected = &pics.tiles[static_cast<size_t>(code)];
            }
            if (canvas.At(32 * i + 16, 32 * j + 16) != expected->At(16, 16))
                return "the view cell " + Where(i, j) + " does not show map cell " + Where(x, y) +
                       " at origin " + Where(s.ViewX, s.ViewY);
        }
    }
    return {};
}

// OverwriteAt puts text at column p (from 1), keeping what lies before and after it; a
// row too short to reach column p gets the text at its end.
std::string CheckOverwrite(const std::string& row, std::string_view text, int p) {
    std::string after = row;
    OverwriteAt(after, text, p);
    const size_t start = static_cast<size_t>(std::max(p, 1) - 1);
    if (row.size() < start) {
        if (after != row + std::string(text)) return "OverwriteAt past the end did not append";
        return {};
    }
    const size_t end = start + text.size();
    if (after.size() != std::max(row.size(), end)) return "OverwriteAt left a row of the wrong length";
    if (after.compare(0, start, row, 0, start) != 0) return "OverwriteAt changed the row before its column";
    if (after.compare(start, text.size(), text) != 0) return "OverwriteAt did not write its text";
    if (end < row.size() && after.compare(end, std::string::npos, row, end, std::string::npos) != 0)
        return "OverwriteAt changed the row after its text";
    return {};
}

std::string Run(const uint8_t* data, size_t size) {
    // One folder for the process, its MAP.TXT rewritten for each input; removed at exit.
    static headless::MapFolder folder(std::vector<std::string>{});
    if (!folder.WriteMap(std::string_view(reinterpret_cast<const char*>(data), size)))
        return {};  // a full disk is no finding

    // A game on that map: its load step reads the file.
    Tail tail(data, size);
    AnswerFromInput dialogs(tail);
    headless::HeadlessGame headless(folder.Path(), 1, &dialogs);
    ui::App& app = headless.app();
    Game& game = headless.game();
    const ui::Pictures& pictures = headless.pictures();
    FieldScreen* field = game.Field();
    if (!field || app.MainScreen() != field) return "the field does not show after the start";
    GameState& s = game.State();
    const std::vector<std::string> expected = ExpectedRows(data, size);
    if (!s.MapLines[0].empty()) return "ReadMapFile wrote row 0";
    for (int y = 1; y <= kMapSize; ++y) {
        const size_t i = static_cast<size_t>(y - 1);
        if (s.MapLines[static_cast<size_t>(y)] != (i < expected.size() ? expected[i] : std::string()))
            return "ReadMapFile read row " + std::to_string(y) + " differently";
    }

    // The view at the start, at the corners, past the edges and where the input says.
    if (std::string e = CheckView(*field, s, pictures); !e.empty()) return e;
    const int16_t heroX = tail.Int16(), heroY = tail.Int16();
    const int16_t viewX = tail.Int16(), viewY = tail.Int16();
    const std::array<std::array<int, 4>, 7> views{{
        {1, 1, 14, 8},
        {kMapSize - 6, kMapSize - 6, kMapSize, kMapSize},
        {-6, -6, 1, 1},
        {kMapSize, kMapSize, kMapSize, kMapSize},
        {viewX % 220, viewY % 220, viewX % 220 + 3, viewY % 220 + 3},
        {viewX, viewY, heroX, heroY},
        {-32768, 32767, -32768, 32767},
    }};
    for (const auto& v : views) {
        s.ViewX = static_cast<int16_t>(v[0]);
        s.ViewY = static_cast<int16_t>(v[1]);
        s.Hero().X = static_cast<int16_t>(v[2]);
        s.Hero().Y = static_cast<int16_t>(v[3]);
        field->DrawView();
        if (std::string e = CheckView(*field, s, pictures); !e.empty()) return e;
    }

    // Every cell of a few rows (the edges, and rows the input names), a step beyond each
    // edge, and the cells just outside the map of every row.
    const int16_t rowA = tail.Int16(), rowB = tail.Int16();
    for (int y : {-1, 0, 1, 2, kMapSize - 1, kMapSize, kMapSize + 1, rowA % 203, rowB % 203, heroY % 203})
        for (int x = -1; x <= kMapSize + 2; ++x)
            if (TileAt(s, x, y) != ExpectedCode(s, x, y))
                return "TileAt" + Where(x, y) + " gives " + std::to_string(TileAt(s, x, y));
    for (int y = 1; y <= kMapSize; ++y) {
        const int n = static_cast<int>(s.MapLines[static_cast<size_t>(y)].size());
        for (int x : {-1, 0, 1, n, n + 1, kMapSize, kMapSize + 1})
            if (TileAt(s, x, y) != ExpectedCode(s, x, y))
                return "TileAt" + Where(x, y) + " gives " + std::to_string(TileAt(s, x, y));
    }

    // Overwrites over the rows, as the events that clear a cell make them.
    const int anyColumn = tail.Int16() % 260;
    const std::string longer(static_cast<size_t>(tail.Byte() % 8), '3');
    for (int y = 1; y <= kMapSize; ++y) {
        const std::string& row = s.MapLines[y];
        const int n = static_cast<int>(row.size());
        for (int p : {anyColumn, 1, n, n + 1, n + 2, y})
            for (std::string_view text : {std::string_view("3"), std::string_view(longer)})
                if (std::string e = CheckOverwrite(row, text, p); !e.empty())
                    return e + " (row " + std::to_string(y) + ", column " + std::to_string(p) + ")";
    }

    // A few steps from the start, the view following the hero.
    s.Hero().X = 14;
    s.Hero().Y = 8;
    CentreView(s);
    field->DrawView();
    static constexpr int kArrows[] = {ui::keys::kLeft, ui::keys::kUp, ui::keys::kRight, ui::keys::kDown};
    const int steps = tail.Byte() % 32;
    for (int k = 0; k < steps && app.Running(); ++k) {
        app.KeyDown(kArrows[tail.Byte() % 4]);
        app.Collect();
        const Actor& hero = s.Hero();
        if (hero.X < 1 || hero.X > kMapSize || hero.Y < 1 || hero.Y > kMapSize)
            return "the hero walked off the map to " + Where(hero.X, hero.Y);
        if (app.MainScreen() == field) {
            if (s.ViewX < 1 || s.ViewX > kMapSize - 6 || s.ViewY < 1 || s.ViewY > kMapSize - 6)
                return "the view origin went to " + Where(s.ViewX, s.ViewY) + " with the hero at " +
                       Where(hero.X, hero.Y);
            if (std::string e = CheckView(*field, s, pictures); !e.empty()) return e;
        }
    }
    return {};
}

}  // namespace

std::string RunMapInput(const uint8_t* data, size_t size) { return Run(data, size); }

}  // namespace veldane::fuzzing
