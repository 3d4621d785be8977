#include "platform/sdl/picture_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "core/utf8_path.h"
#include "platform/sdl/sdl_platform.h"

namespace veldane::platform {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
    throw StartupError("The picture " + PathText(file) + " " + why +
                       ". The build copies assets/pictures beside the program; reinstall VELDANE or "
                       "build it again.");
}

// What is wrong with a path that should be a file (or, with folder, a folder), or empty.
std::string ProblemWith(const std::filesystem::path& path, bool folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found) return "is missing";
    if (ec) return "cannot be reached (" + ec.message() + ")";
    if (folder && st.type() != fs::file_type::directory) return "is not a folder";
    if (folder) {
        // A folder that cannot be listed (no read or search permission) hides every picture.
        fs::directory_iterator list(path, ec);
        if (ec) return "cannot be read (" + ec.message() + ")";
    }
    if (!folder && st.type() != fs::file_type::regular) return "is not a regular file";
    return {};
}

// The width and height a PNG file's header announces, read before any decoding, so that
// a picture of the wrong size is refused without decoding gigabytes of pixels.
struct PngHeader {
    std::string problem;  // empty when the header is sound
    uint32_t width = 0, height = 0;
};

PngHeader ReadPngHeader(const std::filesystem::path& file) {
    PngHeader h;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        h.problem = std::string("could not be read (") + std::strerror(errno) + ")";
        return h;
    }
    // The signature, the first chunk's length and type (always IHDR), then width and height.
    unsigned char b[24] = {};
    in.read(reinterpret_cast<char*>(b), sizeof b);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (in.gcount() != static_cast<std::streamsize>(sizeof b) || std::memcmp(b, kSignature, 8) != 0 ||
        std::memcmp(b + 12, "IHDR", 4) != 0) {
        h.problem = "could not be read (not a PNG picture)";
        return h;
    }
    auto big = [&](int at) {
        return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | uint32_t{b[at + 3]};
    };
    h.width = big(16);
    h.height = big(20);
    return h;
}

std::string SizeProblem(uint64_t w, uint64_t h, const ui::Pictures::Entry& entry) {
    if (w == static_cast<uint64_t>(entry.width) && h == static_cast<uint64_t>(entry.height)) return {};
    return "is " + std::to_string(w) + " x " + std::to_string(h) + " pixels where " + std::to_string(entry.width) +
           " x " + std::to_string(entry.height) + " are needed";
}

}  // namespace

ui::Pictures LoadPictureFiles(const std::filesystem::path& dir) {
    // A folder that cannot be read is named as such, not as its first missing picture.
    if (std::string why = ProblemWith(dir, true); !why.empty())
        throw StartupError("The pictures folder " + PathText(dir) + " " + why +
                           ". The build copies assets/pictures beside the program; reinstall VELDANE or "
                           "build it again.");
    ui::Pictures pictures;
    for (ui::Pictures::Entry& entry : pictures.Entries()) {
        const std::filesystem::path file = dir / std::filesystem::path(entry.file).make_preferred();
        if (std::string why = ProblemWith(file, false); !why.empty()) Fail(file, why);
        const PngHeader header = ReadPngHeader(file);
        if (!header.problem.empty()) Fail(file, header.problem);
        if (std::string why = SizeProblem(header.width, header.height, entry); !why.empty()) Fail(file, why);
        SDL_Surface* loaded = IMG_Load(PathText(file).c_str());
        if (!loaded) Fail(file, std::string("could not be read (") + IMG_GetError() + ")");
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (!argb) Fail(file, std::string("could not be converted (") + SDL_GetError() + ")");
        if (std::string why = SizeProblem(argb->w, argb->h, entry); !why.empty()) {
            SDL_FreeSurface(argb);
            Fail(file, why);
        }
        // ARGB8888 is a packed format: each pixel reads as 0xAARRGGBB, as ui::Image keeps it.
        ui::Image image(entry.width, entry.height);
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y)
            std::memcpy(&image.Pixels()[static_cast<size_t>(y) * entry.width],
                        static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                        static_cast<size_t>(entry.width) * 4);
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
        image.Touch();
        *entry.image = std::move(image);
    }
    return pictures;
}

}  // namespace veldane::platform
