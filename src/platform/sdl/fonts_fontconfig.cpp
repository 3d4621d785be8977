// The game's faces found with fontconfig (Linux and other fontconfig systems).

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <initializer_list>

#include "platform/sdl/fonts.h"
#include "platform/sdl/sdl_platform.h"

namespace veldane::platform {

namespace {

constexpr FcChar32 kKanji = 0x6F22;  // 漢: a Japanese face must have it

// The font fontconfig picks for the pattern, if its family is one of the names asked for
// (fontconfig always answers with something, often a stand-in) and, for a Japanese face,
// it has kanji.
bool Match(FcConfig* config, const char* family, bool needKanji, FontFile& out) {
    // Parses the family name as a fontconfig pattern; a name that does not parse is no match.
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pattern) return false;
    // The config and default substitutions must run before FcFontMatch, or the match ignores the
    // system's font rules.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    // From here on only match is owned, and it is destroyed at the end of every path.
    FcPatternDestroy(pattern);
    if (!match) return false;

    bool ok = false;
    FcChar8* file = nullptr;
    FcChar8* name = nullptr;
    // A match without a file is refused. A face can list several family names, so each one is
    // compared, ignoring case, with the name asked for.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
            if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0) {
                ok = true;
                break;
            }
        }
    }
    // Only the Japanese faces are asked for kanji; a face without a charset fails the test.
    if (ok && needKanji) {
        FcCharSet* chars = nullptr;
        ok = FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, kKanji);
    }
    if (ok) {
        int index = 0;
        // index stays 0 when the match has no FC_INDEX. file and name belong to match, so they are
        // copied into the strings before it is destroyed.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The family stored is the match's first family, which need not be the spelling asked for.
        FcPatternGetString(match, FC_FAMILY, 0, &name);
        out = FontFile{reinterpret_cast<const char*>(file), index, reinterpret_cast<const char*>(name)};
    }
    FcPatternDestroy(match);
    return ok;
}

}  // namespace

// One fontconfig config serves every lookup and is destroyed before each throw and before the
// return.
GameFonts FindGameFonts(const std::string& language) {
    GameFonts found;
    found.language = language;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) throw StartupError("fontconfig could not be initialised, so no font can be found.");
    char message[512];
    // Any language but "ja" uses DotGothic16, without a kanji test, for both the fixed and the
    // proportional face.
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
    // Japanese needs both IPA faces, each with kanji; the error message names the one missing.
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
    // The first family that matches wins, and once serif is true the later names are not tried.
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

}  // namespace veldane::platform
