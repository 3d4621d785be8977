#pragma once
// The game's three faces, found with fontconfig (on Windows by file, beside the game) and
// opened with SDL_ttf at the pixel sizes the display scale asks for.

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "ui/types.h"

namespace veldane::platform {

struct FontFile {
    std::string path;
    int index = 0;  // the face inside a .ttc collection
    std::string family;
};

// The files of the three faces, and the language they are to show.
struct GameFonts {
    FontFile gothic, pgothic, serif;
    std::string language = "ja";
};

// Looks the three faces up with fontconfig (fonts_fontconfig.cpp), or on Windows by file
// (windows/fonts_windows.cpp); throws StartupError naming the package to install (the
// file to restore) when a face is missing. Needs nothing of SDL, so it can run while SDL
// starts.
// Japanese takes the IPA Gothic faces; another language shows its Latin text in
// DotGothic16, a face drawn on the pixel grid like the game's pictures, for both the
// fixed and the proportional face.
GameFonts FindGameFonts(const std::string& language = "ja");

class FontLibrary {
public:
    // Opens faces from the files given (FindGameFonts() by default). Needs TTF_Init before
    // the first Get.
    explicit FontLibrary(GameFonts files = FindGameFonts());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    const FontFile& FileOf(ui::FontFace face) const;
    // Whether each face of files opens; false with the reason otherwise. Needs TTF_Init.
    static bool CanOpen(const GameFonts& files, std::string& error);
    // Shows another language from now on: its faces (found by FindGameFonts) and line
    // breaking. Every font of the old ones is closed: nothing drawn with them may be kept.
    void Use(GameFonts files);
    // The language of the texts (for line breaking).
    const std::string& Language() const { return files_.language; }

    // The font at the given size in pixels (already scaled), opened on first use.
    TTF_Font* Get(ui::FontFace face, int pixels, bool bold);
    TTF_Font* Get(const ui::Font& font, int scale) {
        return Get(font.face, ui::FontPixels(font) * scale, font.bold);
    }

    // Width of text in pixels.
    static int Width(TTF_Font* font, std::string_view text);

    // Text as the windows draw it, at a display scale. Japanese (and the Latin title face)
    // is rendered by SDL_ttf at the scaled size, antialiased. The Latin pixel face is drawn
    // on its own pixel grid: each line is rendered without antialiasing at the size for
    // scale 1, bolded by pixels where asked, and every pixel becomes a block of scale x
    // scale, so its strokes are as crisp as the pictures at every scale.
    int Width(const ui::Font& font, int scale, std::string_view text);
    // The distance between two lines' tops as drawn.
    int LineSkip(const ui::Font& font, int scale);
    // One line of text in the colour as an ARGB surface, its first row the first drawn
    // (the rows a Latin face keeps free above its letters are left out). Null for empty
    // text. The caller frees it.
    SDL_Surface* RenderLine(const ui::Font& font, int scale, std::string_view text, SDL_Color colour);
    // Whether the face is drawn on its pixel grid.
    bool IsPixelFace(ui::FontFace face) const { return files_.language != "ja" && face != ui::FontFace::Serif; }

    // Rows of a rendered line that no glyph of the language's text reaches, above and
    // below. The Latin face keeps room for Japanese glyphs above its letters: without
    // these rows its text is as tall as the Japanese faces' and fits the same labels.
    // None for Japanese.
    struct Trim {
        int top = 0, bottom = 0;
        int gap = 0;  // rows between two lines' letters
    };
    Trim TrimOf(TTF_Font* font);
    // The distance between two lines' tops as drawn.
    int LineSkip(TTF_Font* font) {
        const Trim t = TrimOf(font);
        return TTF_FontLineSkip(font) - t.top - t.bottom + t.gap;
    }

private:
    // The Latin pixel face at scale 1: ink bits of one line, one byte a pixel.
    struct PixelLine {
        int w = 0, h = 0;
        std::vector<uint8_t> ink;
        bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && ink[size_t(y) * w + x]; }
    };
    // The face's size for scale 1 and how it is rendered: at its native pixel size (or a
    // multiple) a line is rendered at twice the size and every other pixel kept, as the
    // face's outlines lie half a pixel off the grid and a direct rendering doubles every
    // vertical stroke.
    struct PixelSize {
        TTF_Font* font = nullptr;
        int factor = 1;       // rendered at factor x the size
        int phaseX = 0, phaseY = 0;  // the pixel of each factor x factor cell kept
        Trim trim;
    };
    PixelSize& PixelSizeOf(const ui::Font& font);
    PixelLine RenderPixels(PixelSize& size, std::string_view text, bool bold);

    GameFonts files_;
    std::map<std::pair<int, int>, PixelSize> pixelSizes_;
    std::map<std::tuple<int, int, bool>, TTF_Font*> open_;
    std::map<TTF_Font*, Trim> trims_;
};

}  // namespace veldane::platform
