/*
 * Opens and caches SDL_ttf fonts for the game's three font files and draws single lines of text as
 * SDL surfaces. Get opens a face at a size once and keeps it in open_ until Use swaps the files or
 * the library is destroyed; TrimOf caches, per font, the unused rows above and below the letters.
 * Faces for which IsPixelFace holds take their own path: PixelSizeOf picks a render size and
 * sampling phase and measures the trim, RenderPixels turns a render into one ink byte per cell,
 * and Width, LineSkip and RenderLine scale those cells up into blocks.
 */
#include "platform/sdl/fonts.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "platform/sdl/sdl_platform.h"

namespace veldane::platform {

FontLibrary::FontLibrary(GameFonts files) : files_(std::move(files)) {}

// Closes every cached font, so any pointer handed out by Get is invalid after this.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
}

// Opens each of the three files at size 12 and closes it again, stopping at the first one that
// fails with its message left in error.
bool FontLibrary::CanOpen(const GameFonts& files, std::string& error) {
    for (const FontFile* file : {&files.gothic, &files.pgothic, &files.serif}) {
        TTF_Font* font = TTF_OpenFontIndex(file->path.c_str(), 12, file->index);
        if (!font) {
            error = "The font file " + file->path + " could not be opened (" + TTF_GetError() +
                    "). Reinstall the package that holds it.";
            return false;
        }
        TTF_CloseFont(font);
    }
    return true;
}

void FontLibrary::Use(GameFonts files) {
    // The cached sizes and trims all refer to the fonts being closed (trims_ is keyed by their
    // pointers), so all three caches are emptied before the new files are kept.
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    open_.clear();
    pixelSizes_.clear();
    trims_.clear();
    files_ = std::move(files);
}

// Gothic, and any value the switch does not name, falls back to the gothic file.
const FontFile& FontLibrary::FileOf(ui::FontFace face) const {
    switch (face) {
        case ui::FontFace::PGothic: return files_.pgothic;
        case ui::FontFace::Serif: return files_.serif;
        case ui::FontFace::Gothic: break;
    }
    return files_.gothic;
}

// Sizes below one pixel are raised to one. Face, size and boldness form the key, so bold and
// regular at one size are separate fonts; a file that fails to open throws StartupError instead of
// returning null.
TTF_Font* FontLibrary::Get(ui::FontFace face, int pixels, bool bold) {
    if (pixels < 1) pixels = 1;
    auto key = std::make_tuple(static_cast<int>(face), pixels, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const FontFile& file = FileOf(face);
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixels, file.index);
    if (!font)
        throw StartupError("The font file " + file.path + " could not be opened (" + TTF_GetError() +
                           "). Reinstall the package that holds it.");
    // The bold style goes only on this cached copy, leaving the regular entry of the same size
    // regular.
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    open_[key] = font;
    return font;
}

FontLibrary::Trim FontLibrary::TrimOf(TTF_Font* font) {
    // With the language "ja" nothing is trimmed and nothing is cached.
    if (files_.language == "ja") return {};
    if (auto it = trims_.find(font); it != trims_.end()) return it->second;
    // The tallest and the deepest of the letters, digits and the punctuation of
    // sentences. Quote marks and the slash reach higher: one row above the letters is
    // kept for them, which shows an apostrophe whole but for its tip.
    int top = 0, bottom = 0;
    for (unsigned char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:;!?-&~+")) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        // A character the font cannot measure is skipped.
        if (TTF_GlyphMetrics(font, c, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        top = std::max(top, maxy);
        bottom = std::max(bottom, -miny);
    }
    Trim t;
    // Example: ascent 20 with the tallest sample glyph reaching 16 gives a top trim of 20 − 16 − 1
    // = 3; descent −5 with the deepest reaching 3 gives a bottom trim of 2.
    t.top = std::max(0, TTF_FontAscent(font) - top - 1);
    t.bottom = std::max(0, -TTF_FontDescent(font) - bottom);
    // Lines a little apart: an eighth of the face's size.
    t.gap = std::max(1, TTF_FontHeight(font) / 12);
    trims_[font] = t;
    return t;
}

namespace {

// DotGothic16 is drawn on a grid of 16 pixels to the em.
constexpr int kPixelFaceGrid = 16;

// The letters, digits and sentence punctuation whose ink sets a Latin face's trim.
constexpr std::string_view kTrimSample = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:;!?-&~+";

// Whether pixel (x, y) of an 8-bit surface rendered by TTF_RenderUTF8_Solid is ink.
bool SolidInk(const SDL_Surface* s, int x, int y) {
    // Coordinates outside the surface count as blank, so callers may probe past its edges; the
    // solid render's background is palette index 0.
    return x >= 0 && y >= 0 && x < s->w && y < s->h && static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x] != 0;
}

}  // namespace

FontLibrary::PixelSize& FontLibrary::PixelSizeOf(const ui::Font& font) {
    const int pixels = std::max(1, ui::FontPixels(font));
    const auto key = std::make_pair(static_cast<int>(font.face), pixels);
    if (auto it = pixelSizes_.find(key); it != pixelSizes_.end()) return it->second;
    PixelSize size;
    // A size on the 16-pixel grid is rendered at double size and sampled back, e.g. 32 renders at
    // 64 with factor 2; other sizes render as they are with factor 1.
    size.factor = pixels % kPixelFaceGrid == 0 ? 2 : 1;
    size.font = Get(font.face, pixels * size.factor, false);
    // Monochrome hinting keeps every pixel fully inked or blank, which the ink tests below rely
    // on.
    TTF_SetFontHinting(size.font, TTF_HINTING_MONO);
    if (size.factor > 1) {
        // The cell pixel that every stroke covers whole: the phase at which the rendered
        // pixels pair up.
        if (SDL_Surface* s = TTF_RenderUTF8_Solid(size.font, "HMmWw0", SDL_Color{0, 0, 0, 255})) {
            // Each of the factor × factor phases is tried; the one whose sampled pixels most often
            // match their right and lower neighbours inside the cell wins, a tie keeping the
            // earlier phase. If the render fails, the phase is left as PixelSize starts it.
            int best = -1;
            for (int py = 0; py < size.factor; ++py)
                for (int px = 0; px < size.factor; ++px) {
                    int mismatches = 0;
                    for (int y = py; y < s->h; y += size.factor)
                        for (int x = px; x < s->w; x += size.factor)
                            for (int d = 1; d < size.factor; ++d)
                                mismatches += (SolidInk(s, x, y) != SolidInk(s, x + d, y)) +
                                              (SolidInk(s, x, y) != SolidInk(s, x, y + d));
                    if (best < 0 || mismatches < best) {
                        best = mismatches;
                        size.phaseX = px;
                        size.phaseY = py;
                    }
                }
            SDL_FreeSurface(s);
        }
    }
    // Stored first, so the sample below renders with the chosen font and phase through kept.
    auto& kept = pixelSizes_[key] = size;
    // Rows that no letter reaches, above and below; one row above the letters is kept
    // for the tips of quote marks.
    const PixelLine sample = RenderPixels(kept, kTrimSample, false);
    // first and last are the top and bottom rows holding any ink; ink on rows 3 to 14 of a 17-row
    // sample gives a top trim of 2 and a bottom trim of 2.
    int first = -1, last = -1;
    for (int y = 0; y < sample.h; ++y)
        for (int x = 0; x < sample.w; ++x)
            if (sample.At(x, y)) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    // A sample with no ink leaves top and bottom as they were.
    if (first >= 0) {
        kept.trim.top = std::max(0, first - 1);
        kept.trim.bottom = sample.h - 1 - last;
    }
    // Lines a little apart: an eighth of the face's size.
    kept.trim.gap = std::max(1, sample.h / 12);
    return kept;
}

// Reads one pixel per factor-sized block at the chosen phase into one byte per cell; sizes round
// up, so a render 33 pixels wide at factor 2 gives 17 cells. Empty text or a failed render gives
// an empty line.
FontLibrary::PixelLine FontLibrary::RenderPixels(PixelSize& size, std::string_view text, bool bold) {
    PixelLine line;
    if (text.empty()) return line;
    const std::string s(text);
    SDL_Surface* surface = TTF_RenderUTF8_Solid(size.font, s.c_str(), SDL_Color{0, 0, 0, 255});
    if (!surface) return line;
    const int f = size.factor;
    const int w = (surface->w + f - 1) / f;
    line.h = (surface->h + f - 1) / f;
    // Bold adds one column on the right for the widening below.
    line.w = w + (bold ? 1 : 0);
    line.ink.assign(static_cast<size_t>(line.w) * line.h, 0);
    for (int y = 0; y < line.h; ++y)
        for (int x = 0; x < w; ++x)
            line.ink[static_cast<size_t>(y) * line.w + x] = SolidInk(surface, x * f + size.phaseX, y * f + size.phaseY);
    SDL_FreeSurface(surface);
    if (bold) {
        // Each stroke one pixel wider to the right, except where that would close the
        // one-pixel gap before the next stroke: the counters of m, w, M and W stay open.
        const std::vector<uint8_t> regular = line.ink;
        auto inkAt = [&](int x, int y) { return x < line.w && regular[static_cast<size_t>(y) * line.w + x] != 0; };
        for (int y = 0; y < line.h; ++y)
            for (int x = 0; x + 1 < line.w; ++x)
                if (inkAt(x, y) && !inkAt(x + 1, y) && !inkAt(x + 2, y)) line.ink[static_cast<size_t>(y) * line.w + x + 1] = 1;
    }
    return line;
}

// Other faces are measured directly at the scaled size. A pixel face's render width is rounded up
// to cells, one is added for bold as RenderPixels does, and the sum is scaled: 41 pixels at factor
// 2, bold, scale 3 gives (21 + 1) × 3 = 66.
int FontLibrary::Width(const ui::Font& font, int scale, std::string_view text) {
    if (!IsPixelFace(font.face)) return Width(Get(font, scale), text);
    if (text.empty()) return 0;
    PixelSize& size = PixelSizeOf(font);
    const int w = (Width(size.font, text) + size.factor - 1) / size.factor;
    return (w + (font.bold ? 1 : 0)) * scale;
}

// For a pixel face: the font height in cells, less both trims, plus the gap, times scale; height
// 18, trims 2 and 1, gap 1 and scale 2 give 32.
int FontLibrary::LineSkip(const ui::Font& font, int scale) {
    if (!IsPixelFace(font.face)) return LineSkip(Get(font, scale));
    PixelSize& size = PixelSizeOf(font);
    const int height = (TTF_FontHeight(size.font) + size.factor - 1) / size.factor;
    const Trim& t = size.trim;
    return (height - t.top - t.bottom + t.gap) * scale;
}

SDL_Surface* FontLibrary::RenderLine(const ui::Font& font, int scale, std::string_view text, SDL_Color colour) {
    if (text.empty()) return nullptr;
    const std::string s(text);
    if (!IsPixelFace(font.face)) {
        TTF_Font* f = Get(font, scale);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(f, s.c_str(), colour);
        const Trim trim = TrimOf(f);
        if (!surface || trim.top == 0) return surface;
        // Copies the line without its top trim rows; with blending off the source's alpha is
        // copied as it is instead of being mixed onto the empty target. If the new surface cannot
        // be made, null is returned.
        SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, surface->w, std::max(1, surface->h - trim.top), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
        if (cut) {
            SDL_Rect from{0, trim.top, surface->w, cut->h};
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(surface, &from, cut, nullptr);
        }
        SDL_FreeSurface(surface);
        return cut;
    }
    PixelSize& size = PixelSizeOf(font);
    const PixelLine line = RenderPixels(size, text, font.bold);
    const int top = size.trim.top;
    // The top trim rows are skipped, keeping at least one row so the surface is never zero rows
    // high.
    const int rows = std::max(1, line.h - top);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, line.w * scale), rows * scale, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const Uint32 ink = SDL_MapRGBA(out->format, colour.r, colour.g, colour.b, 255);
    // The background is the ink's own colour at zero alpha, so only the alpha differs between ink
    // and background.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, colour.r, colour.g, colour.b, 0));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < line.w; ++x)
            if (line.At(x, y + top)) {
                // Each ink cell becomes a scale × scale block.
                SDL_Rect block{x * scale, y * scale, scale, scale};
                SDL_FillRect(out, &block, ink);
            }
    return out;
}

// Zero for empty text or when SDL_ttf cannot size it.
int FontLibrary::Width(TTF_Font* font, std::string_view text) {
    if (text.empty()) return 0;
    std::string s(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace veldane::platform
