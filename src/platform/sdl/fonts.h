#pragma once
// The game's three faces, found with fontconfig and opened with SDL_ttf at the pixel
// sizes the display scale asks for.

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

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

// Looks the three faces up with fontconfig; throws StartupError naming the package to
// install when a face is missing. Needs nothing of SDL, so it can run while SDL starts.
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
    // The language of the texts (for line breaking).
    const std::string& Language() const { return files_.language; }

    // The font at the given size in pixels (already scaled), opened on first use.
    TTF_Font* Get(ui::FontFace face, int pixels, bool bold);
    TTF_Font* Get(const ui::Font& font, int scale) {
        return Get(font.face, ui::FontPixels(font) * scale, font.bold);
    }

    // Width of text in pixels.
    static int Width(TTF_Font* font, std::string_view text);

    // Rows of a rendered line that no glyph of the language's text reaches, above and
    // below. The Latin face keeps room for Japanese glyphs above its letters: without
    // these rows its text is as tall as the Japanese faces' and fits the same labels.
    // None for Japanese.
    struct Trim {
        int top = 0, bottom = 0;
        int gap = 0;  // rows between two lines' letters
        // Each line is cut to the line skip (Latin text, so the rows left out below the
        // letters never cover the next line); Japanese lines are drawn whole.
        bool cutToLineSkip = false;
    };
    Trim TrimOf(TTF_Font* font);
    // The distance between two lines' tops as drawn.
    int LineSkip(TTF_Font* font) {
        const Trim t = TrimOf(font);
        return TTF_FontLineSkip(font) - t.top - t.bottom + t.gap;
    }

private:
    GameFonts files_;
    std::map<std::tuple<int, int, bool>, TTF_Font*> open_;
    std::map<TTF_Font*, Trim> trims_;
};

}  // namespace veldane::platform
