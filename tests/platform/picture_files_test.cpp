// Pictures from PNG files: loaded as they are, and a clear start-up error naming any file
// that is missing, unreadable or of the wrong size.

#include "platform/sdl/picture_files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "platform/sdl/sdl_platform.h"

namespace veldane::platform {
namespace {

namespace fs = std::filesystem;

void SavePng(const ui::Image& image, const fs::path& file) {
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.Pixels().data()), image.Width(),
                                                        image.Height(), 32, image.Width() * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// A pictures folder holding every file, in distinct colours.
class PictureFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("veldane_pictures_" + std::to_string(std::random_device{}()));
        for (ui::Pictures::Entry& e : plain.Entries()) SavePng(*e.image, dir / e.file);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string ErrorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const StartupError& e) {
            return e.what();
        }
        return "(no error)";
    }

    fs::path dir;
    ui::Pictures plain = ui::Pictures::Plain();
};

TEST_F(PictureFolder, EveryPictureLoadsWithItsPixels) {
    ui::Pictures loaded = LoadPictureFiles(dir);
    auto want = plain.Entries();
    auto got = loaded.Entries();
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i].image->Pixels(), want[i].image->Pixels()) << want[i].file;
}

TEST_F(PictureFolder, FaultyFileStopsTheStartWithItsName) {
    struct Case {
        const char* file;
        std::function<void(const fs::path&)> spoil;
        const char* why;
    };
    const Case cases[] = {
        {"tile05.png", [](const fs::path& f) { fs::remove(f); }, "missing"},
        {"monsters/monster14.png", [](const fs::path& f) { fs::remove(f); }, "missing"},
        {"actor1.png", [](const fs::path& f) { std::ofstream(f) << "not a picture"; }, "could not be read"},
        {"cursor_arrow.png", [](const fs::path& f) { SavePng(ui::Image(16, 32), f); }, "16 x 32"},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / c.file;
        c.spoil(file);
        const std::string message = ErrorOf([&] { LoadPictureFiles(dir); });
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.why), std::string::npos) << message;
        EXPECT_NE(message.find("assets/pictures"), std::string::npos) << message;
        SetUp();  // every file sound again for the next case
    }
}

}  // namespace
}  // namespace veldane::platform
