#include "platform/sdl/fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "platform/sdl/sdl_platform.h"

namespace veldane::platform {

namespace {

constexpr FcChar32 kKanji = 0x6F22;  // 漢: a Japanese face must have it

// The font fontconfig picks for the pattern, if its family is one of the names asked for
// (fontconfig always answers with something, often a stand-in) and, for a Japanese face,
// it has kanji.
bool Match(FcConfig* config, const char* family, bool needKanji, FontFile& out) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pattern) return false;
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;

    bool ok = false;
    FcChar8* file = nullptr;
    FcChar8* name = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
            if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0) {
                ok = true;
                break;
            }
        }
    }
    if (ok && needKanji) {
        FcCharSet* chars = nullptr;
        ok = FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, kKanji);
    }
    if (ok) {
        int index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetString(match, FC_FAMILY, 0, &name);
        out = FontFile{reinterpret_cast<const char*>(file), index, reinterpret_cast<const char*>(name)};
    }
    FcPatternDestroy(match);
    return ok;
}

}  // namespace

GameFonts FindGameFonts(const std::string& language) {
    GameFonts found;
    found.language = language;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) throw StartupError("fontconfig could not be initialised, so no font can be found.");
    char message[512];
    if (language != "ja") {
        if (!Match(config, "DotGothic16", false, found.gothic)) {
            FcConfigDestroy(config);
            throw StartupError(
                "The font \"DotGothic16\" is missing. Install the Debian package fonts-dotgothic16 "
                "(sudo apt install fonts-dotgothic16) and start VELDANE again.");
        }
        found.pgothic = found.gothic;
    }
    const char* missingGothic =
        "The Japanese font \"%s\" is missing. Install the Debian package fonts-ipafont-gothic "
        "(sudo apt install fonts-ipafont-gothic) and start VELDANE again.";
    if (language == "ja" && !Match(config, "IPAGothic", true, found.gothic)) {
        FcConfigDestroy(config);
        std::snprintf(message, sizeof message, missingGothic, "IPAGothic");
        throw StartupError(message);
    }
    if (language == "ja" && !Match(config, "IPAPGothic", true, found.pgothic)) {
        FcConfigDestroy(config);
        std::snprintf(message, sizeof message, missingGothic, "IPAPGothic");
        throw StartupError(message);
    }
    // The Latin title face: Liberation Serif, else any serif face the system has.
    bool serif = false;
    for (const char* family : {"Liberation Serif", "DejaVu Serif", "Noto Serif", "FreeSerif"})
        if (!serif) serif = Match(config, family, false, found.serif);
    if (!serif) {
        FcConfigDestroy(config);
        throw StartupError(
            "No serif font was found (VELDANE looks for \"Liberation Serif\"). Install the Debian package "
            "fonts-liberation2 (sudo apt install fonts-liberation2) and start VELDANE again.");
    }
    FcConfigDestroy(config);
    return found;
}

FontLibrary::FontLibrary(GameFonts files) : files_(std::move(files)) {}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
}

const FontFile& FontLibrary::FileOf(ui::FontFace face) const {
    switch (face) {
        case ui::FontFace::PGothic: return files_.pgothic;
        case ui::FontFace::Serif: return files_.serif;
        case ui::FontFace::Gothic: break;
    }
    return files_.gothic;
}

TTF_Font* FontLibrary::Get(ui::FontFace face, int pixels, bool bold) {
    if (pixels < 1) pixels = 1;
    auto key = std::make_tuple(static_cast<int>(face), pixels, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const FontFile& file = FileOf(face);
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixels, file.index);
    if (!font)
        throw StartupError("The font file " + file.path + " could not be opened (" + TTF_GetError() +
                           "). Reinstall the package that holds it.");
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    open_[key] = font;
    return font;
}

FontLibrary::Trim FontLibrary::TrimOf(TTF_Font* font) {
    if (files_.language == "ja") return {};
    if (auto it = trims_.find(font); it != trims_.end()) return it->second;
    // The tallest and the deepest of the letters, digits and the punctuation of
    // sentences. Quote marks and the slash reach higher: one row above the letters is
    // kept for them, which shows an apostrophe whole but for its tip.
    int top = 0, bottom = 0;
    for (unsigned char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:;!?-&~+")) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics(font, c, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        top = std::max(top, maxy);
        bottom = std::max(bottom, -miny);
    }
    Trim t;
    t.top = std::max(0, TTF_FontAscent(font) - top - 1);
    t.bottom = std::max(0, -TTF_FontDescent(font) - bottom);
    // Lines a little apart: an eighth of the face's size.
    t.gap = std::max(1, TTF_FontHeight(font) / 12);
    t.cutToLineSkip = true;
    trims_[font] = t;
    return t;
}

int FontLibrary::Width(TTF_Font* font, std::string_view text) {
    if (text.empty()) return 0;
    std::string s(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace veldane::platform
