#include "platform/sdl/picture_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "platform/sdl/sdl_platform.h"

namespace veldane::platform {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
    throw StartupError("The picture " + file.string() + " " + why +
                       ". The build copies assets/pictures beside the program; reinstall VELDANE or "
                       "build it again.");
}

}  // namespace

ui::Pictures LoadPictureFiles(const std::filesystem::path& dir) {
    ui::Pictures pictures;
    for (ui::Pictures::Entry& entry : pictures.Entries()) {
        const std::filesystem::path file = dir / std::filesystem::path(entry.file).make_preferred();
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) Fail(file, "is missing");
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (!loaded) Fail(file, std::string("could not be read (") + IMG_GetError() + ")");
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (!argb) Fail(file, std::string("could not be converted (") + SDL_GetError() + ")");
        if (argb->w != entry.width || argb->h != entry.height) {
            const std::string size = std::to_string(argb->w) + " x " + std::to_string(argb->h);
            SDL_FreeSurface(argb);
            Fail(file, "is " + size + " pixels where " + std::to_string(entry.width) + " x " +
                           std::to_string(entry.height) + " are needed");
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
