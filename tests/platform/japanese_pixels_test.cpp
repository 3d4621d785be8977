// The Japanese game's windows, pixel for pixel: the field with its side panel, the status
// screen and the how-to window at scales 1 and 2 are compared with reference pictures
// kept beside this test (tests/platform/japanese_screens/), so a change to text drawing
// (faces, clipping, line spacing) cannot move a Japanese pixel unseen. The pictures are
// the plain ones of the headless game, so only the drawing of text and chrome counts.
//
// After a deliberate change to the Japanese look, write new references with
//   VELDANE_WRITE_REFERENCES=1 ctest --test-dir build-test -R JapanesePixels
// and look at every one before committing it.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/window_manager.h"
#include "screens/howto_screen.h"
#include "sdl_fixture.h"
#include "support/headless_game.h"
#include "ui/keys.h"

namespace veldane::platform {
namespace {

const std::filesystem::path kReferences = std::filesystem::path(VELDANE_SOURCE_DIR) / "tests/platform/japanese_screens";

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // 0xRRGGBB, row by row
};

Picture ReadWindow(const WindowManager::Window& window) {
    Picture p;
    SDL_GetRendererOutputSize(window.renderer, &p.w, &p.h);
    p.px.resize(static_cast<size_t>(p.w) * p.h);
    EXPECT_EQ(SDL_RenderReadPixels(window.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, p.px.data(), p.w * 4), 0);
    for (uint32_t& c : p.px) c &= 0xFFFFFFu;
    return p;
}

bool WritePng(const Picture& p, const std::filesystem::path& file) {
    std::vector<uint32_t> opaque = p.px;
    for (uint32_t& c : opaque) c |= 0xFF000000u;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), p.w, p.h, 32, p.w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool ReadPng(const std::filesystem::path& file, Picture& p) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    p.w = s->w;
    p.h = s->h;
    p.px.resize(static_cast<size_t>(p.w) * p.h);
    for (int y = 0; y < p.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < p.w; ++x) p.px[static_cast<size_t>(y) * p.w + x] = row[x] & 0xFFFFFFu;
    }
    SDL_FreeSurface(s);
    return true;
}

// Compares a window with its reference, or writes the reference when asked to.
void ExpectLikeReference(const WindowManager::Window& window, const std::string& name) {
    const Picture shown = ReadWindow(window);
    const std::filesystem::path file = kReferences / (name + ".png");
    if (std::getenv("VELDANE_WRITE_REFERENCES")) {
        std::filesystem::create_directories(kReferences);
        ASSERT_TRUE(WritePng(shown, file)) << file;
        return;
    }
    Picture expected;
    ASSERT_TRUE(ReadPng(file, expected)) << "no reference picture " << file;
    ASSERT_EQ(shown.w, expected.w) << name;
    ASSERT_EQ(shown.h, expected.h) << name;
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < shown.h; ++y)
        for (int x = 0; x < shown.w; ++x) {
            const size_t i = static_cast<size_t>(y) * shown.w + x;
            if (shown.px[i] == expected.px[i]) continue;
            if (differing++ == 0) firstX = x, firstY = y;
        }
    if (differing > 0) {
        // What was drawn, to look at beside the reference.
        const std::filesystem::path actual = std::filesystem::path(VELDANE_BUILD_DIR) / (name + "-actual.png");
        WritePng(shown, actual);
        ADD_FAILURE() << name << ": " << differing << " pixels differ from " << file << ", the first at (" << firstX
                      << ", " << firstY << "); drawn now: " << actual;
    }
}

class JapanesePixels : public testing::SdlVideoTest, public ::testing::WithParamInterface<int> {};

TEST_P(JapanesePixels, FieldStatusAndHowToDrawAsTheReferences) {
    const int scale = GetParam();
    const std::string suffix = "-" + std::to_string(scale);
    headless::HeadlessGame g(VELDANE_ASSET_DIR, 1);
    ui::App& app = g.app();
    WindowManager windows(*fonts, DisplayGeometry{scale, {0, 0, 1920, 1080}});
    auto show = [&] {
        windows.Sync(app);
        windows.Redraw(app, true);
    };

    show();
    ExpectLikeReference(*windows.Main(), "field" + suffix);

    g.Press(ui::keys::kB);
    ASSERT_NE(g.game().Status(), nullptr);
    show();
    ExpectLikeReference(*windows.Main(), "status" + suffix);

    g.Press(ui::keys::kV);
    g.game().ShowHowTo();
    show();
    const WindowManager::Window* howTo = windows.Of(g.game().HowTo());
    ASSERT_NE(howTo, nullptr);
    ExpectLikeReference(*howTo, "howto" + suffix);
}

INSTANTIATE_TEST_SUITE_P(Scales, JapanesePixels, ::testing::Values(1, 2));

}  // namespace
}  // namespace veldane::platform
