// Windows drawn from widget trees: twips to pixels times the display scale, text rendered
// at the scaled size, pictures scaled nearest-neighbour, paint lines as blocks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/window_manager.h"
#include "sdl_fixture.h"
#include "support/test_doubles.h"
#include "ui/app.h"
#include "ui/keys.h"
#include "ui/painter.h"

namespace veldane::platform {
namespace {

constexpr ui::Rgb kRedText{255, 0, 0};

class Board : public ui::Screen {
public:
    explicit Board(ui::App& app) : ui::Screen(app, ui::WindowKind::Main) {
        SetCaption("盤");
        SetSize(6600, 4200);
        SetBackColor(ui::colours::kLightGrey);
        label.SetFont({ui::FontFace::Gothic, 12, false});
        label.SetForeColor(kRedText);
        label.SetBackColor(ui::colours::kWhite);
        ui::Image four(2, 2);
        four.Set(0, 0, {10, 20, 30});
        four.Set(1, 0, {40, 50, 60});
        four.Set(0, 1, {70, 80, 90});
        four.Set(1, 1, {100, 110, 120});
        picture.SetPicture(four);
    }
    void OnPaint(ui::Painter& p) override { ui::DrawBevel(p, framed, 1, 2); }

    // 200 by 40 pixels at (10, 10).
    ui::Label label{*this, 150, 150, 3000, 600, "日本語の文字"};
    // At (10, 60), 4 by 4 pixels.
    ui::PictureBox picture{*this, 150, 900, 60, 60};
    // At (12, 100), 20 by 20 pixels, with a two-ring raised bevel around it.
    ui::PictureBox framed{*this, 180, 1500, 300, 300};
};

class Pixels {
public:
    explicit Pixels(SDL_Renderer* r) {
        SDL_GetRendererOutputSize(r, &w, &h);
        data.resize(static_cast<size_t>(w) * h);
        EXPECT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, data.data(), w * 4), 0);
    }
    uint32_t At(int x, int y) const { return data[static_cast<size_t>(y) * w + x] & 0xFFFFFFu; }
    // Pixels inside [x0, x1) x [y0, y1) that are clearly the label's red.
    int RedIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint32_t p = At(x, y);
                if ((p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) < 90 && (p & 0xFF) < 90) ++n;
            }
        return n;
    }
    int w = 0, h = 0;
    std::vector<uint32_t> data;
};

class RenderTest : public testing::SdlVideoTest, public ::testing::WithParamInterface<int> {
protected:
    int Scale() const { return GetParam(); }
    // Draws the main window of a board and reads it back.
    Pixels DrawBoard(bool withMenu) {
        ui::App app(clock, dialogs);
        auto& board = app.Open(std::make_unique<Board>(app));
        if (withMenu) board.SetMenu({{"遊び方", [] {}}, {"バージョン情報", [] {}}});
        WindowManager windows(*fonts, DisplayGeometry{Scale(), {0, 0, 1920, 1080}});
        windows.Sync(app);
        windows.Redraw(app);
        EXPECT_NE(windows.Main(), nullptr);
        return Pixels(windows.Main()->renderer);
    }
    ui::ManualClock clock;
    ui::ScriptedDialogs dialogs;
};

TEST_P(RenderTest, WindowIsTheScreenSizeTimesTheScale) {
    Pixels px = DrawBoard(false);
    EXPECT_EQ(px.w, 440 * Scale());
    EXPECT_EQ(px.h, 280 * Scale());
}

TEST_P(RenderTest, JapaneseLabelShowsItsTextInsideItself) {
    const int s = Scale();
    Pixels px = DrawBoard(false);
    const int inside = px.RedIn(10 * s, 10 * s, 210 * s, 50 * s);
    // Six 16-pixel glyphs: a good share of their area is ink.
    EXPECT_GT(inside, 200 * s * s);
    EXPECT_EQ(px.RedIn(0, 0, px.w, px.h), inside) << "text outside the label";
    // The label's own white background, not the window's grey, in its corner.
    EXPECT_EQ(px.At(210 * s - 1, 50 * s - 1), 0xFFFFFFu);
    EXPECT_EQ(px.At(210 * s, 50 * s), 0xC0C0C0u);
}

TEST_P(RenderTest, PicturesAreScaledToCrispBlocks) {
    const int s = Scale();
    Pixels px = DrawBoard(false);
    const uint32_t colours[2][2] = {{0x0A141E, 0x28323C}, {0x46505A, 0x646E78}};
    for (int y = 0; y < 2 * s; ++y)
        for (int x = 0; x < 2 * s; ++x)
            EXPECT_EQ(px.At(10 * s + x, 60 * s + y), colours[y / s][x / s]) << x << "," << y;
    // The rest of the box shows its black background.
    EXPECT_EQ(px.At(10 * s + 3 * s, 60 * s + 3 * s), 0u);
}

TEST_P(RenderTest, PaintLinesAreDrawnAsBlocksOfTheScale) {
    const int s = Scale();
    Pixels px = DrawBoard(false);
    // Rings one and two pixels outside a 20 x 20 box at (12, 100): white top and left,
    // grey bottom and right.
    for (int ring = 1; ring <= 2; ++ring) {
        const int left = 12 - ring, top = 100 - ring, right = 31 + ring, bottom = 119 + ring;
        for (int d = 0; d < s; ++d) {
            EXPECT_EQ(px.At(left * s + d, 110 * s), 0xFFFFFFu) << "left ring " << ring;
            EXPECT_EQ(px.At(20 * s, top * s + d), 0xFFFFFFu) << "top ring " << ring;
            EXPECT_EQ(px.At(right * s + d, 110 * s), 0x808080u) << "right ring " << ring;
            EXPECT_EQ(px.At(20 * s, bottom * s + d), 0x808080u) << "bottom ring " << ring;
        }
    }
    EXPECT_EQ(px.At(9 * s, 110 * s), 0xC0C0C0u);
}

TEST_P(RenderTest, MenuBarPushesTheContentDown) {
    const int s = Scale();
    Pixels px = DrawBoard(true);
    const int bar = kMenuBarPixels * s;
    EXPECT_EQ(px.At(10 * s, 60 * s + bar), 0x0A141Eu);
    EXPECT_EQ(px.At(210 * s - 1, 50 * s - 1 + bar), 0xFFFFFFu);
    // The menu captions are drawn in the bar.
    int ink = 0;
    for (int y = 0; y < bar; ++y)
        for (int x = 0; x < 100 * s; ++x)
            if (px.At(x, y) == 0) ++ink;
    EXPECT_GT(ink, 20 * s * s);
}

// The field's menu: the keyboard's captions are the game's own.
std::vector<ui::MenuEntry> KeyedMenu() {
    return {{"遊び方", [] {}, ui::Command::HowToPlay, 'H', "遊び方(&H) F1"},
            {"バージョン情報", [] {}, ui::Command::About, 'A', "バージョン情報(&A) F2"}};
}

TEST_P(RenderTest, TheMenuBarWithTheKeyboardHighlightsItsEntryAndShowsTheKeys) {
    const int s = Scale();
    ui::App app(clock, dialogs);
    auto& board = app.Open(std::make_unique<Board>(app));
    board.SetMenu(KeyedMenu());
    WindowManager windows(*fonts, DisplayGeometry{s, {0, 0, 1920, 1080}});
    windows.Sync(app);
    windows.Redraw(app);
    ScreenRenderer& r = *windows.Main()->painter;
    const std::vector<SDL_Rect> normal = r.MenuEntryPlaces(board);
    // Blue pixels of the selection and white ones of its caption inside a place.
    auto count = [](const Pixels& px, const SDL_Rect& p, uint32_t colour) {
        int n = 0;
        for (int y = p.y; y < p.y + p.h; ++y)
            for (int x = p.x; x < p.x + p.w; ++x)
                if (px.At(x, y) == colour) ++n;
        return n;
    };
    constexpr uint32_t kBlue = 0x000080u, kWhite = 0xFFFFFFu;

    app.RunCommand(ui::Command::MenuBar);
    app.KeyDown(ui::keys::kRight);
    windows.Redraw(app);
    const Pixels keyboard(windows.Main()->renderer);
    const std::vector<SDL_Rect> keyed = r.MenuEntryPlaces(board);
    ASSERT_EQ(keyed.size(), 2u);
    for (size_t i = 0; i < keyed.size(); ++i) {
        EXPECT_EQ(keyed[i].w, r.TextWidth(ui::ParseAccessCaption(board.Menu()[i].keyCaption).shown, chrome::kMenuFont) + 14 * s)
            << "entry " << i << " is as wide as its caption with the keys";
        EXPECT_GT(keyed[i].w, normal[i].w);
    }
    EXPECT_LE(keyed[1].x + keyed[1].w, keyboard.w) << "the menu bar fits the window";
    EXPECT_EQ(r.MenuEntryAt(board, keyed[1].x + keyed[1].w - 1, 10), std::optional<size_t>(1))
        << "a click finds the entries where they are drawn";
    // The selected second entry: a blue bar with its caption in white, the first entry not.
    EXPECT_GT(count(keyboard, keyed[1], kBlue), keyed[1].w * keyed[1].h / 2);
    EXPECT_GT(count(keyboard, keyed[1], kWhite), 20 * s * s);
    EXPECT_EQ(count(keyboard, keyed[0], kBlue), 0);

    app.KeyDown(ui::keys::kV);
    windows.Redraw(app);
    const Pixels after(windows.Main()->renderer);
    const std::vector<SDL_Rect> back = r.MenuEntryPlaces(board);
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].x, normal[i].x);
        EXPECT_EQ(back[i].w, normal[i].w) << "leaving gives the entries their own widths back";
    }
    EXPECT_EQ(count(after, {0, 0, after.w, kMenuBarPixels * s}, kBlue), 0);
}

// The menu bar with the keyboard, its one entry showing keyCaption, read back.
Pixels DrawKeyedBar(FontLibrary& fonts, int scale, const std::string& keyCaption) {
    ui::ManualClock clock;
    ui::ScriptedDialogs dialogs;
    ui::App app(clock, dialogs);
    auto& board = app.Open(std::make_unique<Board>(app));
    board.SetMenu({{"Help", [] {}, ui::Command::HowToPlay, 'H', keyCaption}});
    WindowManager windows(fonts, DisplayGeometry{scale, {0, 0, 1920, 1080}});
    windows.Sync(app);
    windows.Redraw(app);
    app.RunCommand(ui::Command::MenuBar);
    EXPECT_TRUE(board.MenuHighlight().has_value());
    windows.Redraw(app);
    return Pixels(windows.Main()->renderer);
}

// An English menu underlines its access letter in the word: the only pixels a mark adds
// are one solid line of the display scale's thickness under that letter, below the
// letters. A Japanese caption names the key in brackets and underlines nothing.
TEST_P(RenderTest, AnEnglishAccessLetterIsUnderlinedAJapaneseOneIsNot) {
    const int s = Scale();
    const Pixels plain = DrawKeyedBar(*fonts, s, "Help F1");
    const Pixels marked = DrawKeyedBar(*fonts, s, "&Help F1");
    const Pixels shifted = DrawKeyedBar(*fonts, s, "H&elp F1");
    // Where two drawings differ: the rows and columns, and how many pixels.
    struct Diff {
        int count = 0, top = 1 << 20, bottom = -1, left = 1 << 20, right = -1;
    };
    auto diff = [](const Pixels& a, const Pixels& b) {
        Diff d;
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x)
                if (a.At(x, y) != b.At(x, y)) {
                    ++d.count;
                    d.top = std::min(d.top, y), d.bottom = std::max(d.bottom, y);
                    d.left = std::min(d.left, x), d.right = std::max(d.right, x);
                }
        return d;
    };
    const Diff h = diff(plain, marked), e = diff(plain, shifted);
    ASSERT_GT(h.count, 0) << "the marked letter is underlined";
    EXPECT_EQ(h.bottom - h.top + 1, s) << "one pixel of the scale thick";
    EXPECT_EQ(h.count, (h.right - h.left + 1) * s) << "one solid line";
    EXPECT_GE(h.right - h.left + 1, 4 * s) << "as wide as the letter";
    EXPECT_LT(h.bottom, kMenuBarPixels * s) << "inside the menu bar";
    // The letters' own rows: the underline lies below every ink row of the caption.
    int lowestInk = -1;
    for (int y = 0; y < h.top; ++y)
        for (int x = h.left; x <= h.right; ++x)
            if (plain.At(x, y) == 0xFFFFFFu) lowestInk = y;
    EXPECT_GT(lowestInk, 0);
    EXPECT_GT(h.top, lowestInk) << "below the letters";
    // A mark on the second letter underlines the second letter.
    ASSERT_GT(e.count, 0);
    EXPECT_EQ(e.top, h.top);
    EXPECT_GT(e.left, h.right - s);

    const Pixels japanese = DrawKeyedBar(*fonts, s, "遊び方(H) F1");
    const Pixels japaneseMarked = DrawKeyedBar(*fonts, s, "遊び方(&H) F1");
    EXPECT_EQ(diff(japanese, japaneseMarked).count, 0) << "Japanese shows (H), nothing underlined";
}

INSTANTIATE_TEST_SUITE_P(Scales, RenderTest, ::testing::Values(1, 2, 3));

using HitTest = testing::SdlVideoTest;

TEST_F(HitTest, MenuEntriesAndButtonsAreFoundWhereTheyAreDrawn) {
    ui::ManualClock clock;
    ui::ScriptedDialogs dialogs;
    ui::App app(clock, dialogs);
    auto& board = app.Open(std::make_unique<Board>(app));
    board.SetMenu({{"遊び方", [] {}}, {"バージョン情報", [] {}}});
    ui::Button ok(board, 1500, 1500, 1200, 375, "OK", [] {});
    WindowManager windows(*fonts, DisplayGeometry{2, {0, 0, 1920, 1080}});
    windows.Sync(app);
    ScreenRenderer& r = *windows.Main()->painter;
    EXPECT_EQ(r.MenuEntryAt(board, 10, 10), std::optional<size_t>(0));
    const int second = r.TextWidth("遊び方", chrome::kMenuFont) + 40;
    EXPECT_EQ(r.MenuEntryAt(board, second, 10), std::optional<size_t>(1));
    EXPECT_EQ(r.MenuEntryAt(board, 800, 10), std::nullopt);
    EXPECT_EQ(r.MenuEntryAt(board, 10, 60), std::nullopt);
    // The button: (100, 100) to (180, 125) in content pixels, below the 20-pixel bar, twice.
    EXPECT_EQ(r.ButtonAt(board, 2 * 100 + 1, 2 * (20 + 100) + 1), &ok);
    EXPECT_EQ(r.ButtonAt(board, 2 * 180 + 1, 2 * (20 + 100) + 1), nullptr);
    ok.SetVisible(false);
    EXPECT_EQ(r.ButtonAt(board, 2 * 100 + 1, 2 * (20 + 100) + 1), nullptr);
}

}  // namespace
}  // namespace veldane::platform
