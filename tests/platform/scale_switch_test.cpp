// The display scale changed while the game runs (the settings window): every window takes
// its size at the new scale at once, a side window stays wholly on the desktop, the main
// window in full screen keeps covering the display and takes its new size when it leaves
// full screen. Under the dummy video driver.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/window_manager.h"
#include "sdl_fixture.h"
#include "support/test_doubles.h"
#include "ui/app.h"

namespace veldane::platform {
namespace {

TEST(FittingScales, TheMainWindowWithItsMenuBarFitsTheDesktopWhole) {
    struct Case {
        int width, height;
        std::vector<int> scales;
    };
    const Case cases[] = {
        {1920, 1080, {1, 2, 3}},          // 1320 x 900 fits, 1760 x 1200 does not
        {1920, 1200, {1, 2, 3, 4}},       // 1760 x 1200 just fits
        {1024, 768, {1, 2}},
        {879, 600, {1}},                  // one pixel short of twice the width
        {300, 200, {1}},                  // smaller than the window: scale 1 all the same
        {3840, 2160, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) EXPECT_EQ(FittingScalesOf(c.width, c.height), c.scales) << c.width << "x" << c.height;
}

class Plain : public ui::Screen {
public:
    Plain(ui::App& app, ui::WindowKind kind, int width, int height, int left, int top)
        : ui::Screen(app, kind) {
        SetCaption("plain");
        SetSize(width, height);
        SetLeft(left);
        SetTop(top);
    }
};

class ScaleSwitchTest : public testing::SdlVideoTest {
protected:
    void SetUp() override {
        testing::SdlVideoTest::SetUp();
        windows = std::make_unique<WindowManager>(*fonts, DisplayGeometry{1, {0, 0, 1024, 768}});
    }
    void TearDown() override {
        windows.reset();
        testing::SdlVideoTest::TearDown();
    }
    void Settle() {
        app.Collect();
        windows->Sync(app);
        windows->Redraw(app);
    }
    static SDL_Rect Geometry(const WindowManager::Window* w) {
        SDL_Rect r{};
        SDL_GetWindowPosition(w->window, &r.x, &r.y);
        SDL_GetWindowSize(w->window, &r.w, &r.h);
        return r;
    }

    ui::ManualClock clock;
    ui::ScriptedDialogs dialogs;
    ui::App app{clock, dialogs};
    std::unique_ptr<WindowManager> windows;
};

TEST_F(ScaleSwitchTest, EveryWindowTakesItsSizeAtTheNewScale) {
    // The field (440 x 280) and a side window of 300 x 200 pixels beside it.
    app.Open(std::make_unique<Plain>(app, ui::WindowKind::Main, 6600, 4200, 1500, 1500));
    Plain& side = app.Open(std::make_unique<Plain>(app, ui::WindowKind::Side, 4500, 3000, 8100, 1500));
    Settle();
    ASSERT_EQ(Geometry(windows->Main()).w, 440);
    ASSERT_EQ(Geometry(windows->Of(&side)).w, 300);

    windows->SetScale(DisplayGeometry{2, {0, 0, 1024, 768}});
    Settle();
    const SDL_Rect main = Geometry(windows->Main());
    EXPECT_EQ(main.w, 880);
    EXPECT_EQ(main.h, 560);
    EXPECT_EQ(main.x, 200) << "the main window at its screen's place at the new scale";
    const SDL_Rect s = Geometry(windows->Of(&side));
    EXPECT_EQ(s.w, 600);
    EXPECT_EQ(s.h, 400);
    // Wholly on the 1024 x 768 desktop, though its screen's place (1080 pixels in at
    // scale 2) is not.
    EXPECT_GE(s.x, 0);
    EXPECT_LE(s.x + s.w, 1024);
    EXPECT_LE(s.y + s.h, 768);
    // The drawing follows: the painter of each window draws at the new scale.
    EXPECT_EQ(windows->Main()->painter->Scale(), 2);
    EXPECT_EQ(windows->Of(&side)->painter->Scale(), 2);

    windows->SetScale(DisplayGeometry{1, {0, 0, 1024, 768}});
    Settle();
    EXPECT_EQ(Geometry(windows->Main()).w, 440);
    EXPECT_EQ(Geometry(windows->Of(&side)).h, 200);
}

TEST_F(ScaleSwitchTest, InFullScreenTheNewSizeWaitsUntilItIsLeft) {
    app.Open(std::make_unique<Plain>(app, ui::WindowKind::Main, 6600, 4200, 1500, 1500));
    Settle();
    windows->SetFullScreen(true);
    Settle();
    const SDL_Rect covering = Geometry(windows->Main());
    windows->SetScale(DisplayGeometry{2, {0, 0, 1024, 768}});
    Settle();
    EXPECT_EQ(Geometry(windows->Main()).w, covering.w) << "full screen still covers the display";
    windows->SetFullScreen(false);
    Settle();
    EXPECT_EQ(Geometry(windows->Main()).w, 880);
    EXPECT_EQ(Geometry(windows->Main()).h, 560);
}

// A side window has a scale of its own: the game's, or the largest below it at which it
// fits a 1280 x 720 desktop (and the desktop it is on), frame included; so every scale the
// size row offers fits every window it sizes.
TEST(SideScale, TheGamesScaleOrTheLargestBelowItThatFits1280x720AndTheDesktop) {
    struct Case {
        const char* name;
        int width, height;  // the side window at scale 1
        int desktopWidth, desktopHeight;
        std::vector<int> scales;  // for each game scale offered on that desktop
    };
    // The settings window is 550 x 316 pixels at scale 1; with a frame of 2 + 2 by 22 + 2.
    const Case cases[] = {
        {"the settings window on 1600 x 1000", 550, 316, 1600, 1000, {1, 2, 2}},
        {"the settings window on 3840 x 2160", 550, 316, 3840, 2160, {1, 2, 2, 2, 2, 2, 2}},
        {"the settings window on 1280 x 720", 550, 316, 1280, 720, {1, 2}},
        {"the settings window on 1024 x 768", 550, 316, 1024, 768, {1, 1}},
        {"the how-to window on 1920 x 1200", 300, 200, 1920, 1200, {1, 2, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SDL_Rect usable{0, 0, c.desktopWidth, c.desktopHeight};
        const std::vector<int> offered = FittingScalesOf(c.desktopWidth, c.desktopHeight);
        ASSERT_EQ(offered.size(), c.scales.size());
        for (size_t i = 0; i < offered.size(); ++i) {
            const int scale = SideScale(c.width, c.height, 4, 24, offered[i], usable);
            EXPECT_EQ(scale, c.scales[i]) << "at the game's scale " << offered[i];
            EXPECT_LE(scale, offered[i]);
            EXPECT_LE(c.width * scale + 4, std::min(c.desktopWidth, 1280));
            EXPECT_LE(c.height * scale + 24, std::min(c.desktopHeight, 720));
        }
    }
}

TEST_F(ScaleSwitchTest, ASideWindowTakesItsOwnScaleAndDrawsAtIt) {
    windows = std::make_unique<WindowManager>(*fonts, DisplayGeometry{3, {0, 0, 1600, 1000}});
    app.Open(std::make_unique<Plain>(app, ui::WindowKind::Main, 6600, 4200, 0, 0));
    // The settings window's size: 550 x 316 pixels at scale 1.
    Plain& side = app.Open(std::make_unique<Plain>(app, ui::WindowKind::Side, 8250, 4740, 0, 0));
    Settle();
    EXPECT_EQ(Geometry(windows->Main()).w, 1320);
    SDL_Rect s = Geometry(windows->Of(&side));
    EXPECT_EQ(s.w, 1100) << "drawn at scale 2, not the game's 3";
    EXPECT_EQ(s.h, 632);
    EXPECT_EQ(windows->Of(&side)->painter->Scale(), 2);
    EXPECT_LE(s.x + s.w, 1600);
    windows->SetScale(DisplayGeometry{1, {0, 0, 1600, 1000}});
    Settle();
    s = Geometry(windows->Of(&side));
    EXPECT_EQ(s.w, 550);
    EXPECT_EQ(windows->Of(&side)->painter->Scale(), 1);
}

// From scale 2 to 1 the screens centre the main window anew: the side windows are placed
// around it where it is then, not where it was on the way.
TEST_F(ScaleSwitchTest, SideWindowsArePlacedAfterTheMainWindowHasItsNewPlace) {
    windows = std::make_unique<WindowManager>(*fonts, DisplayGeometry{2, {0, 0, 1600, 1000}});
    // The field centred on the 1600 x 1000 desktop at scale 2 (12000 x 7500 twips there).
    Plain& field = app.Open(std::make_unique<Plain>(app, ui::WindowKind::Main, 6600, 4200, 2700, 1650));
    // The settings window beside it, as it places itself.
    Plain& side = app.Open(std::make_unique<Plain>(app, ui::WindowKind::Side, 8250, 4740, 9300, 1650));
    Settle();
    windows->SetScale(DisplayGeometry{1, {0, 0, 1600, 1000}});
    // Centred again at scale 1 (24000 x 15000 twips), as Game::ChangeScale has the screens do.
    field.SetLeft(8700);
    field.SetTop(5400);
    Settle();
    const SDL_Rect main = Geometry(windows->Main());
    ASSERT_EQ(main.x, 580);
    ASSERT_EQ(main.w, 440);
    const SDL_Rect s = Geometry(windows->Of(&side));
    const bool overlaps = s.x < main.x + main.w && main.x < s.x + s.w && s.y < main.y + main.h && main.y < s.y + s.h;
    EXPECT_FALSE(overlaps) << "the side window at " << s.x << "," << s.y << " " << s.w << "x" << s.h
                           << " lies over the main window at " << main.x << "," << main.y;
    EXPECT_GE(s.x, 0);
    EXPECT_LE(s.x + s.w, 1600);
    EXPECT_LE(s.y + s.h, 1000);
}

}  // namespace
}  // namespace veldane::platform
