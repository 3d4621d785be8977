// The game's faces on Windows, where there is no fontconfig: found by file name. The
// Windows build ships the four font files (with their licences) in the fonts folder beside
// the game, which is looked in first; then the user's and the system's font folders, where
// a player may have installed them.

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/utf8_path.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/sdl_platform.h"

namespace veldane::platform {

namespace fs = std::filesystem;

namespace {

struct Face {
    const wchar_t* file;
    const char* family;
};

std::vector<fs::path> FontFolders() {
    std::vector<fs::path> folders;
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (n == 0) break;
        if (n < program.size()) {
            program.resize(n);
            const fs::path folder = fs::path(program).parent_path();
            folders.push_back(folder / L"fonts");
            folders.push_back(folder);
            break;
        }
        program.resize(program.size() * 2);
    }
    if (const wchar_t* local = _wgetenv(L"LOCALAPPDATA"); local && *local)
        folders.push_back(fs::path(local) / L"Microsoft" / L"Windows" / L"Fonts");
    if (const wchar_t* windows = _wgetenv(L"WINDIR"); windows && *windows) folders.push_back(fs::path(windows) / L"Fonts");
    return folders;
}

// The first of the faces found in the first folder that has it.
bool Find(const std::vector<fs::path>& folders, std::initializer_list<Face> faces, FontFile& out) {
    for (const Face& face : faces) {
        for (const fs::path& folder : folders) {
            std::error_code ec;
            const fs::path file = folder / face.file;
            if (fs::is_regular_file(file, ec)) {
                out = FontFile{PathText(file), 0, face.family};
                return true;
            }
        }
    }
    return false;
}

[[noreturn]] void Missing(const char* family, const char* file) {
    throw StartupError(std::string("The font \"") + family + "\" (" + file +
                       ") is missing from the fonts folder beside the game. Unpack VELDANE again and start it "
                       "again.");
}

}  // namespace

GameFonts FindGameFonts(const std::string& language) {
    GameFonts found;
    found.language = language;
    const std::vector<fs::path> folders = FontFolders();
    if (language != "ja") {
        if (!Find(folders, {{L"DotGothic16-Regular.ttf", "DotGothic16"}}, found.gothic))
            Missing("DotGothic16", "DotGothic16-Regular.ttf");
        found.pgothic = found.gothic;
    }
    if (language == "ja" && !Find(folders, {{L"ipag.ttf", "IPAGothic"}}, found.gothic)) Missing("IPAGothic", "ipag.ttf");
    if (language == "ja" && !Find(folders, {{L"ipagp.ttf", "IPAPGothic"}}, found.pgothic))
        Missing("IPAPGothic", "ipagp.ttf");
    // The Latin title face: Liberation Serif, else Times New Roman, whose widths it shares.
    if (!Find(folders, {{L"LiberationSerif-Regular.ttf", "Liberation Serif"}, {L"times.ttf", "Times New Roman"}},
              found.serif))
        Missing("Liberation Serif", "LiberationSerif-Regular.ttf");
    return found;
}

}  // namespace veldane::platform
