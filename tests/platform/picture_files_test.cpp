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
    // SDL wraps the image's own pixels without copying them and takes a non-const pointer, so
    // const_cast is needed; nothing is written through it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.Pixels().data()), image.Width(),
                                                        image.Height(), 32, image.Width() * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// The first 24 bytes of a PNG file: its signature and a header chunk with this size.
void WritePngHeader(const fs::path& file, uint32_t w, uint32_t h) {
    // The width and height are stored big-endian, most significant byte first, after the 13-byte
    // length and the IHDR tag.
    const unsigned char bytes[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                     static_cast<unsigned char>(w >> 24), static_cast<unsigned char>(w >> 16),
                                     static_cast<unsigned char>(w >> 8), static_cast<unsigned char>(w),
                                     static_cast<unsigned char>(h >> 24), static_cast<unsigned char>(h >> 16),
                                     static_cast<unsigned char>(h >> 8), static_cast<unsigned char>(h)};
    // Only these 24 bytes are written, so nothing past the header can be decoded.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A pictures folder holding every file, in distinct colours.
class PictureFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Each SetUp picks a fresh folder under the temporary directory, named with a random
        // number, and writes every plain picture into it.
        dir = fs::temp_directory_path() / ("veldane_pictures_" + std::to_string(std::random_device{}()));
        for (ui::Pictures::Entry& e : plain.Entries()) SavePng(*e.image, dir / e.file);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Returns the message of a StartupError, or "(no error)" when f does not throw; other
    // exceptions pass through.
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
        // A header announcing 20000 x 20000 pixels: refused by its size before any decoding
        // (the rest of the file is not even there).
        {"tile00.png", [](const fs::path& f) { WritePngHeader(f, 20000, 20000); }, "20000 x 20000"},
        {"tile01.png", [](const fs::path& f) { fs::remove(f); fs::create_directory(f); }, "not a regular file"},
    };
    for (const Case& c : cases) {
        // The path is built from the folder of the latest SetUp, because each case ends by calling
        // SetUp.
        const fs::path file = dir / c.file;
        c.spoil(file);
        const std::string message = ErrorOf([&] { LoadPictureFiles(dir); });
        // The expected path is compared with the platform's separators, since the file names in
        // the cases are written with slashes.
        EXPECT_NE(message.find(fs::path(file).make_preferred().string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.why), std::string::npos) << message;
        EXPECT_NE(message.find("assets/pictures"), std::string::npos) << message;
        SetUp();  // every file sound again for the next case
    }
}

TEST_F(PictureFolder, AFaultyFolderIsNamedForWhatIsWrongWithIt) {
    struct Case {
        std::function<void()> spoil;
        const char* why;
    };
    const Case cases[] = {
        {[&] { fs::remove_all(dir); }, "is missing"},
        {[&] { fs::remove_all(dir); std::ofstream(dir) << "a file"; }, "is not a folder"},
    };
    for (const Case& c : cases) {
        c.spoil();
        const std::string message = ErrorOf([&] { LoadPictureFiles(dir); });
        // The folder's error names the folder and what is wrong with it, in that wording.
        EXPECT_NE(message.find("pictures folder " + dir.string() + " " + c.why), std::string::npos) << message;
        EXPECT_EQ(message.find("tile00.png"), std::string::npos) << "not blamed on a picture: " << message;
        // Clears whatever now stands at the path, folder or file, before SetUp writes a fresh
        // folder.
        fs::remove_all(dir);
        SetUp();
    }
}

}  // namespace
}  // namespace veldane::platform
