// English lettering on the pixel grid: the Latin pixel face drawn by the renderer in
// black on white is one solid colour per pixel, in blocks of the display scale, and its
// bold keeps the counters of M, m, W and w open (every row crosses as many strokes as in
// the regular weight, and the letters' middle rows cross three strokes or more).

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/fonts.h"
#include "platform/sdl/screen_renderer.h"
#include "sdl_fixture.h"

namespace veldane::platform {
namespace {

// A letter as drawn, one entry a pixel of the scale-1 grid: true for ink.
struct Glyph {
    int w = 0, h = 0;
    std::vector<bool> ink;
    bool At(int x, int y) const { return ink[static_cast<size_t>(y) * w + x]; }
    // The strokes a row crosses: its runs of ink.
    int Runs(int y) const {
        int runs = 0;
        for (int x = 0; x < w; ++x)
            if (At(x, y) && (x == 0 || !At(x - 1, y))) ++runs;
        return runs;
    }
};

class PixelLettering : public testing::SdlVideoTest {
protected:
    void SetUp() override {
        testing::SdlVideoTest::SetUp();
        fonts = std::make_unique<FontLibrary>(FindGameFonts("en"));
        window = SDL_CreateWindow("lettering", 0, 0, kSide, kSide, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        testing::SdlVideoTest::TearDown();
    }

    // Draws the letter at the scale and reads it back; failures are added for any pixel
    // that is neither black nor white and any block of scale x scale pixels that is not
    // one colour.
    Glyph Draw(const std::string& letter, const ui::Font& font, int scale) {
        ScreenRenderer painter(renderer, *fonts, scale);
        const SDL_Rect box{2 * scale, 2 * scale, 40 * scale, 40 * scale};
        painter.Fill({0, 0, kSide, kSide}, ui::colours::kWhite);
        painter.DrawText(letter, font, ui::colours::kBlack, box, ui::Align::Left);
        std::vector<uint32_t> px(static_cast<size_t>(box.w) * box.h);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &box, SDL_PIXELFORMAT_ARGB8888, px.data(), box.w * 4), 0);
        Glyph g;
        g.w = box.w / scale;
        g.h = box.h / scale;
        g.ink.assign(static_cast<size_t>(g.w) * g.h, false);
        int grey = 0, mixedBlocks = 0;
        for (int y = 0; y < box.h; ++y)
            for (int x = 0; x < box.w; ++x) {
                const uint32_t c = px[static_cast<size_t>(y) * box.w + x] & 0xFFFFFFu;
                if (c != 0 && c != 0xFFFFFFu) ++grey;
                const uint32_t corner = px[static_cast<size_t>(y / scale * scale) * box.w + x / scale * scale] & 0xFFFFFFu;
                if (c != corner) ++mixedBlocks;
                if (c == 0) g.ink[static_cast<size_t>(y / scale) * g.w + x / scale] = true;
            }
        EXPECT_EQ(grey, 0) << "\"" << letter << "\" has pixels between ink and paper";
        EXPECT_EQ(mixedBlocks, 0) << "\"" << letter << "\" is off the grid of " << scale << " x " << scale << " blocks";
        return g;
    }

    static constexpr int kSide = 200;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(PixelLettering, BoldAndRegularMmWwAreSolidOnTheGridWithOpenCounters) {
    // The game's two sizes of text: 12 points (labels) and 9 points (menus, buttons).
    for (double points : {12.0, 9.0})
        for (int scale = 1; scale <= 3; ++scale)
            for (const std::string letter : {"M", "m", "W", "w"}) {
                SCOPED_TRACE("\"" + letter + "\" at " + std::to_string(points) + " pt, scale " + std::to_string(scale));
                const Glyph regular = Draw(letter, {ui::FontFace::PGothic, points, false}, scale);
                const Glyph bold = Draw(letter, {ui::FontFace::PGothic, points, true}, scale);
                int regularMost = 0, boldMost = 0, boldInk = 0, regularInk = 0;
                for (int y = 0; y < regular.h; ++y) {
                    EXPECT_EQ(bold.Runs(y), regular.Runs(y)) << "row " << y << ": bold closes a counter";
                    regularMost = std::max(regularMost, regular.Runs(y));
                    boldMost = std::max(boldMost, bold.Runs(y));
                    for (int x = 0; x < regular.w; ++x) {
                        regularInk += regular.At(x, y);
                        boldInk += bold.At(x, y);
                    }
                }
                EXPECT_GE(regularMost, 3) << "the regular letter's strokes run together";
                EXPECT_GE(boldMost, 3) << "the bold letter's strokes run together";
                EXPECT_GT(boldInk, regularInk) << "bold is no heavier than regular";
            }
}

// The same width is measured as drawn: a line of bold text takes what TextWidth says.
TEST_F(PixelLettering, TextWidthIsTheWidthDrawn) {
    for (int scale = 1; scale <= 3; ++scale)
        for (bool bold : {false, true}) {
            const ui::Font font{ui::FontFace::PGothic, 12, bold};
            ScreenRenderer painter(renderer, *fonts, scale);
            const std::string text = "Warp Door";
            SDL_Surface* line = fonts->RenderLine(font, scale, text, SDL_Color{0, 0, 0, 255});
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->w, painter.TextWidth(text, font)) << "scale " << scale << (bold ? " bold" : "");
            EXPECT_EQ(line->w % scale, 0);
            SDL_FreeSurface(line);
        }
}

}  // namespace
}  // namespace veldane::platform
